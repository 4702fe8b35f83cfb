// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export.h"

#include "timescales.h"
#include "variables.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>

namespace noci {

namespace {

constexpr int CaptionPadding = 6;
const QRgb GapColour = qRgb(192, 192, 192);

// Tests for both separators whatever the format, so a text with a comma is quoted in a ";" table
// too. Inner quotes are doubled before the outer ones are added, otherwise the outer ones would be
// doubled as well: a;"b becomes "a;""b".
QByteArray field(const QString& text) {
    QByteArray bytes = text.toUtf8();
    if (bytes.contains(';') || bytes.contains(',') || bytes.contains('"') || bytes.contains('\n') ||
        bytes.contains('\r')) {
        bytes.replace('"', "\"\"");
        bytes = '"' + bytes + '"';
    }
    return bytes;
}

// Quoted where the decimal mark is a comma: a spreadsheet that splits at
// commas still reads one number.
QByteArray seconds(qint64 ticks, CsvFormat format) {
    // tickSeconds writes the language's decimal mark, which may not be the format's.
    QByteArray text = tickSeconds(ticks).toUtf8();
    // Both marks are mapped, so whichever one the text came with ends as the format's: "1.5"
    // becomes "1,5" for a comma format, and "1,5" becomes "1.5" for a point format.
    text.replace(',', format.decimalMark).replace('.', format.decimalMark);
    return format.decimalMark == ',' ? '"' + text + '"' : text;
}

} // namespace

CsvFormat csvFormatOf(Language language) {
    return language == Language::English ? CsvFormat{',', '.'} : CsvFormat{';', ','};
}

QByteArray recordCsv(const SessionRecord& record, CsvFormat format) {
    const char sep = format.separator;
    QByteArray out("\xEF\xBB\xBF");
    out.reserve(out.size() + 64 * (record.size() + 1));
    // The cells named as the traces' legend names them.
    QStringList head{QCoreApplication::translate("Export", "temps (s)")};
    // A variable read through another gets no column of its own. The row loop below applies the
    // same test in the same table order, which keeps each cell under its header; change both
    // together.
    for (const StimulusVariable& v : stimulusVariables())
        if (!readThroughOther(v))
            head << shownText(v.csvHeader);
    head << QCoreApplication::translate("Export", "niveau")
         << QCoreApplication::translate("Export", "fibre nociceptive C (imp/s)")
         << QCoreApplication::translate("Export", "fibre somesthésique Aβ (imp/s)")
         << QCoreApplication::translate("Export", "neurone nociceptif médullaire (imp/s)")
         << QCoreApplication::translate("Export", "enregistré")
         << QCoreApplication::translate("Export", "repère");
    // Translated and encoded once here rather than for each tick, since a long record has many
    // rows.
    const QByteArray recorded = field(QCoreApplication::translate("Export", "oui"));
    const QByteArray notRecorded = field(QCoreApplication::translate("Export", "non"));
    for (qsizetype i = 0; i < head.size(); ++i)
        out += (i ? QByteArray(1, sep) : QByteArray()) + field(head[i]);
    out += "\r\n";
    // endIndex() is one past the last tick, hence the - 1.
    record.visit(record.firstIndex(), record.endIndex() - 1,
                 [&](qint64 i, const TickEntry& e, const QString& label) {
                     // The time comes from the tick's index in the session, not from the row
                     // number, so a record whose oldest ticks were dropped starts later than zero.
                     out += seconds(i, format);
                     for (const StimulusVariable& v : stimulusVariables())
                         if (!readThroughOther(v)) {
                             // The variable shown in this column is chosen from each tick's own
                             // sample, and both the value and its text must come from that choice,
                             // not from v.
                             const StimulusVariable& shown = shownIn(v, e.sample);
                             out += sep + field(csvText(shown, shown.of(e.sample)));
                         }
                     // Same order as the headers: level, C fibre, Aβ fibre, spinal neurone.
                     for (qint32 v : {e.level, e.rates.NociceptorRate, e.rates.SomestheticRate,
                                      e.rates.SpinalRate})
                         out += sep + QByteArray::number(v);
                     // The closing separator opens the marker cell, so a tick without a marker
                     // still has as many cells as the header.
                     out += sep + (e.has(TickRecorded) ? recorded : notRecorded) + sep;
                     out += field(label);
                     out += "\r\n";
                 });
    return out;
}

// A step that matches no entry of TimeScales gives a negative index; the caption then states the
// step itself in pixels.
QString timeScaleText(qint32 sweepStep) {
    const int scale = timeScaleOfStep(sweepStep);
    const QString name =
        scale >= 0 ? TimeScales[size_t(scale)].captionText()
                   : QCoreApplication::translate("Export", "%1 pixels par dixième de seconde")
                         .arg(sweepStep);
    return QCoreApplication::translate("Export",
                                       "Echelle temporelle\u00a0: %1 (1 graduation = 1 seconde)")
        .arg(name);
}

// The date pattern is itself translated, so each language can order day and month its own way; the
// time pattern is fixed.
QString sweepCaption(const QDateTime& begun, qint32 sweepStep) {
    const QLocale locale = languageLocale();
    return QCoreApplication::translate("Export", "Nociception, balayage du %1 à %2 — %3")
        .arg(locale.toString(begun,
                             QCoreApplication::translate("Export", "dd/MM/yyyy",
                                                         "the date in the caption of a sweep")),
             locale.toString(begun, QStringLiteral("HH:mm:ss")), timeScaleText(sweepStep));
}

// Works in window coordinates first: the union of the trace rectangles sets the picture's size and
// origin. Without a trace image the result is a null image.
QImage sweepPicture(const TraceSet& traces, const QString& caption) {
    QRect area;
    for (const TraceCanvas& c : traces.canvas)
        if (!c.image.isNull())
            area |= QRect(c.topLeft, c.image.size());
    if (area.isEmpty())
        return {};
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    const QFontMetrics fm(font);
    // On as many lines as the picture's width needs (two at 1024 × 768).
    const int textWidth = qMax(1, area.width() - 2 * CaptionPadding);
    // The height given is only a generous bound, so the width alone decides the wrapping and the
    // rectangle returned has the height really needed.
    const QRect text =
        fm.boundingRect(QRect(0, 0, textWidth, 1 << 16), Qt::AlignLeft | Qt::TextWordWrap, caption);
    // At least one line high, even for an empty caption. Two lines measuring 32 pixels give a
    // strip of 44.
    const int strip = qMax(fm.height(), text.height()) + 2 * CaptionPadding;
    QImage picture(area.width(), area.height() + strip, QImage::Format_RGB32);
    // A new QImage holds undefined pixels; this fill must come before the traces and is what shows
    // between them.
    picture.fill(GapColour);
    QPainter p(&picture);
    for (const TraceCanvas& c : traces.canvas)
        if (!c.image.isNull())
            p.drawImage(c.topLeft - area.topLeft(), c.image);
    const QRect captionBox(0, area.height(), area.width(), strip);
    p.fillRect(captionBox, Qt::white);
    p.setFont(font);
    p.setPen(Qt::black);
    // The side insets and the wrap flag match those used to measure the text; otherwise the lines
    // could break elsewhere and outgrow the strip.
    p.drawText(captionBox.adjusted(CaptionPadding, 0, -CaptionPadding, 0),
               Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, caption);
    return picture;
}

// A null image, such as sweepPicture returns when there are no traces, gives an empty array.
QByteArray pngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace noci
