#pragma once

// The messages of a Qt Linguist file, read with Qt's own XML reader.

#include <QFile>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <map>
#include <utility>

struct TsMessage {
    QString translation;  // the first of the forms when it has several
    QStringList forms;    // a numerus message's forms by count ("1 Zug", "2 Züge"); else none
    bool numerus = false;  // given a count, whether translated yet or not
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
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == u"message") ts.messages[{context, source}] = message;
            continue;
        }
        if (xml.name() == u"name") context = xml.readElementText();
        else if (xml.name() == u"message") {
            message = {}, source.clear();
            numerus = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
            message.numerus = numerus;
        }
        else if (xml.name() == u"source") source = xml.readElementText();
        else if (xml.name() == u"translation") {
            message.finished = xml.attributes().value(QStringLiteral("type")).isEmpty();
            if (!numerus) message.translation = xml.readElementText();
        } else if (xml.name() == u"numerusform") {
            message.forms << xml.readElementText();
            message.translation = message.forms.first();
        }
    }
    ts.read = !xml.hasError();
    if (xml.hasError()) ts.error = path + ": " + xml.errorString();
    return ts;
}
