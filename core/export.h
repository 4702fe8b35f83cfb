// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the learner takes home: a spreadsheet of the whole record and a
// picture of the sweep on screen.

#include "language.h"
#include "record.h"
#include "traces.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>

namespace noci {

// How a spreadsheet of the language reads a table: in French ";" between the
// fields and a decimal comma, in English "," and a decimal point.
struct CsvFormat {
    char separator = ';';
    char decimalMark = ',';
    bool operator==(const CsvFormat&) const = default;
};
CsvFormat csvFormatOf(Language language);

// One row per tick: time (s), each variable of the table (the heat as its
// temperature), level, the three rates (imp/s), recorded (oui / non), marker,
// in `format`, the program's language's by default; a time holding the
// separator, and fields holding a separator, a quote or a line's end, are
// quoted. UTF-8 with a byte-order mark, which LibreOffice Calc and Excel take
// as UTF-8 for the accents; lines end in CR LF. The headers, « oui », « non »
// and the markers are in the program's language.
QByteArray recordCsv(const SessionRecord& record,
                     CsvFormat format = csvFormatOf(currentLanguage()));

// "Echelle temporelle : Normale (1 graduation = 1 seconde)" and the like.
QString timeScaleText(qint32 sweepStep);

// The caption: the date and time the sweep began, as the program's language
// writes them, and the time scale.
QString sweepCaption(const QDateTime& begun, qint32 sweepStep);

// The three traces as the window shows them (their places and the gaps between
// them), with the caption on a white strip below.
QImage sweepPicture(const TraceSet& traces, const QString& caption);

QByteArray pngBytes(const QImage& image);

} // namespace noci
