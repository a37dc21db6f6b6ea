#pragma once

#include <QProcess>
#include <QString>

// An Xvfb display of the test's own, with no client but the test: Xvfb picks a free number and
// writes it once it listens. Empty name when no Xvfb could be started.
class PrivateDisplay {
public:
    PrivateDisplay() {
        server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "640x480x24", "-nolisten", "tcp"});
        if (!server_.waitForStarted(10000)) return;
        QByteArray number;
        while (!number.contains('\n') && server_.waitForReadyRead(10000)) number += server_.readAllStandardOutput();
        if (number.contains('\n')) name_ = ":" + QString::fromLatin1(number.trimmed());
    }
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;
    ~PrivateDisplay() {
        server_.terminate();
        server_.waitForFinished(5000);
    }

    const QString& name() const { return name_; }

private:
    QProcess server_;
    QString name_;
};
