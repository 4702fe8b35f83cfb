// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pdfsubsets.h"

#include <QHash>
#include <QRegularExpression>
#include <QVector>
#include <algorithm>

namespace noci {

namespace {

// Copies the six-letter subset tag found in a PDF's font descriptors to the /BaseFont names that
// lack it, then corrects the file offsets that the added bytes displace. tagFontSubsets() gathers
// the tags, readXref() lists the objects in use, and these lead to the font dictionaries. Places
// are all measured in the input, so offsets are rewritten first and tags inserted last. If a step
// finds nothing to work on or an unexpected layout, the input is returned unchanged.
constexpr qsizetype XrefEntrySize = 20; // "0000012345 00000 n \n"

struct XrefEntry {
    qsizetype at = 0; // where the entry's offset is written
    qsizetype offset = 0;
};

// "0000012345 00000 n \n": offset, generation, in use or free.
bool isXrefEntry(const QByteArray& entry) {
    // The size is tested first: near the end of the file mid() returns fewer bytes, and the fixed
    // indexes would run past them.
    if (entry.size() != XrefEntrySize || entry[10] != ' ' || entry[16] != ' ' ||
        (entry[17] != 'n' && entry[17] != 'f') || entry[19] != '\n')
        return false;
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15})
        if (entry[i] < '0' || entry[i] > '9')
            return false;
    return true;
}

// The cross-reference table's in-use entries, or false when the file does not
// end with one table as Qt writes it.
bool readXref(const QByteArray& pdf, qsizetype& tableAt, QVector<XrefEntry>& entries,
              qsizetype& startAt) {
    // The last one is taken, as an updated PDF may hold several. startAt ends on the digits after
    // the keyword, where the caller writes the new offset.
    startAt = pdf.lastIndexOf("startxref\n");
    if (startAt < 0)
        return false;
    startAt += qsizetype(qstrlen("startxref\n"));
    bool ok = false;
    const qsizetype lineEnd = pdf.indexOf('\n', startAt);
    tableAt = pdf.mid(startAt, lineEnd - startAt).trimmed().toLongLong(&ok);
    // A file with a cross-reference stream instead of a table has no "xref" line here and is
    // refused.
    if (!ok || tableAt < 0 || !pdf.mid(tableAt).startsWith("xref\n"))
        return false;
    qsizetype at = tableAt + qsizetype(qstrlen("xref\n"));
    static const QRegularExpression section(QStringLiteral("^(\\d+) (\\d+)\\s*$"));
    while (true) {
        const qsizetype end = pdf.indexOf('\n', at);
        if (end < 0)
            return false;
        const QRegularExpressionMatch m = section.match(QString::fromLatin1(pdf.mid(at, end - at)));
        if (!m.hasMatch())
            return true; // the trailer
        at = end + 1;
        // A header "0 3" announces three entries, 60 bytes in all; the loop leaves `at` on the
        // next header or the trailer.
        const qsizetype count = m.captured(2).toLongLong();
        for (qsizetype i = 0; i < count; ++i, at += XrefEntrySize) {
            const QByteArray entry = pdf.mid(at, XrefEntrySize);
            if (!isXrefEntry(entry))
                return false;
            // The number in a free entry names another free object, not a place in the file, so it
            // must not be shifted.
            if (entry[17] == 'n')
                entries.append({at, entry.left(10).toLongLong()});
        }
    }
}

} // namespace

QByteArray tagFontSubsets(const QByteArray& pdf) {
    // Name → tag, from the font descriptors.
    QHash<QByteArray, QByteArray> tags;
    // "/FontName /ABCDEF+Name" is stored as Name → "ABCDEF+", the plus sign included.
    static const QRegularExpression tagged(
        QStringLiteral("/FontName /([A-Z]{6}\\+)([^\\s/<>\\[\\]()%]+)"));
    // Latin-1 turns each byte into one character, so binary streams do no harm to the search.
    const QString text = QString::fromLatin1(pdf);
    for (auto it = tagged.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        tags.insert(m.captured(2).toLatin1(), m.captured(1).toLatin1());
    }
    qsizetype tableAt = 0;
    qsizetype startAt = 0;
    QVector<XrefEntry> entries;
    if (tags.isEmpty() || !readXref(pdf, tableAt, entries, startAt))
        return pdf;

    // Where each tag goes: in the dictionaries of the font objects, never in a stream.
    struct Insertion {
        qsizetype at;
        QByteArray tag;
    };
    QVector<Insertion> insertions;
    const QByteArray key = "/BaseFont /";
    for (const XrefEntry& e : entries) {
        // The dictionary ends at "stream" or "endobj", whichever comes first.
        qsizetype end = pdf.indexOf("endobj", e.offset);
        const qsizetype stream = pdf.indexOf("stream", e.offset);
        if (end < 0 || e.offset >= tableAt)
            return pdf;
        if (stream >= 0 && stream < end)
            end = stream;
        const QByteArray head = pdf.mid(e.offset, end - e.offset);
        // Also true of /FontDescriptor objects, which have no /BaseFont and so add nothing.
        if (!head.contains("/Type /Font"))
            continue;
        for (qsizetype at = head.indexOf(key); at >= 0; at = head.indexOf(key, at + 1)) {
            const qsizetype nameAt = at + key.size();
            qsizetype nameEnd = nameAt;
            while (nameEnd < head.size() && !QByteArray(" \t\r\n/<>[]()%").contains(head[nameEnd]))
                ++nameEnd;
            // A name already tagged is looked up with its tag, does not match the bare name, and
            // is not tagged twice.
            const auto found = tags.constFind(head.mid(nameAt, nameEnd - nameAt));
            if (found != tags.cend())
                insertions.append({e.offset + nameAt, *found});
        }
    }
    if (insertions.isEmpty())
        return pdf;
    // The table follows object numbers, not places in the file, and the insertion from the end
    // needs ascending places.
    std::sort(insertions.begin(), insertions.end(),
              [](const Insertion& a, const Insertion& b) { return a.at < b.at; });
    const auto moved = [&insertions](qsizetype offset) {
        qsizetype shift = 0;
        // A tag is 7 bytes: with two inserted before it, offset 5000 becomes 5014. An object's own
        // tag lies after its start and does not move it.
        for (const Insertion& i : insertions)
            if (i.at < offset)
                shift += i.tag.size();
        return offset + shift;
    };

    QByteArray out = pdf;
    // Ten digits replace ten, so no place recorded earlier shifts.
    for (const XrefEntry& e : entries)
        out.replace(e.at, 10, QByteArray::number(moved(e.offset)).rightJustified(10, '0'));
    const qsizetype startEnd = out.indexOf('\n', startAt);
    // This number may change length, but the entries are already written and the tags go in before
    // it.
    out.replace(startAt, startEnd - startAt, QByteArray::number(moved(tableAt)) + ' ');
    // From the end, so that each insertion leaves the places before it where they were.
    for (auto i = insertions.crbegin(); i != insertions.crend(); ++i)
        out.insert(i->at, i->tag);
    return out;
}

} // namespace noci
