// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Makes a pseudo-language's .ts file from the translation files: every message
// they hold, its translation the French source between ⟦ ⟧ ("marked"), each
// of its lines lengthened by 40 % besides ("long"). A text the checks find
// shown without the markers is missing from the translation files; a text cut
// off once 40 % longer leaves a translation no room.
// Usage: noci_pseudolanguage marked|long OUT.ts IN.ts...

#include <QFile>
#include <QList>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>
#include <cstdio>

namespace {

struct Message {
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
};

// Each line 40 % longer, with its own letters and spaces (a line of wide
// letters grows by wide ones, a line of words by words), after a space where
// the line has words.
QString lengthened(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        QString letters;
        for (const QChar c : line)
            if (c.isLetter() || (c == QLatin1Char(' ') && !letters.endsWith(c)))
                letters += c;
        letters = letters.trimmed();
        if (letters.isEmpty())
            letters = QStringLiteral("x");
        const int more = int(std::lround(line.size() * 0.4));
        QString filler;
        for (int i = 0; i < more; ++i)
            filler += letters.at(i % letters.size());
        if (!filler.isEmpty() && line.contains(QLatin1Char(' ')))
            filler.prepend(QLatin1Char(' '));
        line += filler;
    }
    return lines.join(QLatin1Char('\n'));
}

bool readMessages(const QString& path, QList<Message>& messages) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    bool inMessage = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("name") && !inMessage) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                inMessage = true;
                message = Message{context,
                                  {},
                                  {},
                                  xml.attributes().value(QLatin1String("numerus")) ==
                                      QLatin1String("yes")};
            } else if (name == QLatin1String("source") && inMessage) {
                message.source = xml.readElementText();
            } else if (name == QLatin1String("comment") && inMessage) {
                message.comment = xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            messages << message;
            inMessage = false;
        }
    }
    if (xml.hasError()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(xml.errorString()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s marked|long OUT.ts IN.ts...\n", argv[0]);
        return 2;
    }
    const QString mode = QString::fromUtf8(argv[1]);
    const bool longer = mode == QLatin1String("long");
    if (!longer && mode != QLatin1String("marked")) {
        std::fprintf(stderr, "unknown pseudo-language %s\n", argv[1]);
        return 2;
    }
    QList<Message> messages;
    for (int i = 3; i < argc; ++i)
        if (!readMessages(QString::fromLocal8Bit(argv[i]), messages))
            return 1;

    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "%s: %s\n", argv[2], qPrintable(out.errorString()));
        return 1;
    }
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    xml.writeStartElement(QStringLiteral("TS"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    xml.writeAttribute(QStringLiteral("language"), QStringLiteral("en_GB"));
    xml.writeAttribute(QStringLiteral("sourcelanguage"), QStringLiteral("fr_FR"));
    for (const Message& m : messages) {
        xml.writeStartElement(QStringLiteral("context"));
        xml.writeTextElement(QStringLiteral("name"), m.context);
        xml.writeStartElement(QStringLiteral("message"));
        if (m.numerus)
            xml.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
        xml.writeTextElement(QStringLiteral("source"), m.source);
        if (!m.comment.isEmpty())
            xml.writeTextElement(QStringLiteral("comment"), m.comment);
        const QString text =
            QStringLiteral("⟦") + (longer ? lengthened(m.source) : m.source) + QStringLiteral("⟧");
        xml.writeStartElement(QStringLiteral("translation"));
        if (m.numerus) {
            // English's two forms, the singular and the plural.
            xml.writeTextElement(QStringLiteral("numerusform"), text);
            xml.writeTextElement(QStringLiteral("numerusform"), text);
        } else {
            xml.writeCharacters(text);
        }
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return out.error() == QFile::NoError ? 0 : 1;
}
