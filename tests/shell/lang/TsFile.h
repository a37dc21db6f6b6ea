#pragma once

// The messages of a Qt Linguist file, read with Qt's own XML reader.

#include <QFile>
#include <QString>
#include <QXmlStreamReader>

#include <map>
#include <utility>

struct TsMessage {
    QString translation;
    bool finished = true;  // no type="unfinished", "vanished" or "obsolete"
};

using TsKey = std::pair<QString, QString>;  // context, source

struct TsFile {
    bool read = false;
    QString error;
    std::map<TsKey, TsMessage> messages;
};

inline TsFile readTsFile(const QString& path) {
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = path + ": cannot be opened";
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context, source;
    TsMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == u"message") ts.messages[{context, source}] = message;
            continue;
        }
        if (xml.name() == u"name") context = xml.readElementText();
        else if (xml.name() == u"message") message = {}, source.clear();
        else if (xml.name() == u"source") source = xml.readElementText();
        else if (xml.name() == u"translation") {
            message.finished = xml.attributes().value(QStringLiteral("type")).isEmpty();
            message.translation = xml.readElementText();
        }
    }
    ts.read = !xml.hasError();
    if (xml.hasError()) ts.error = path + ": " + xml.errorString();
    return ts;
}
