// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the learner takes home: a spreadsheet of the whole record and a
// picture of the sweep on screen.

#include "record.h"
#include "traces.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>

namespace noci {

// One row per tick: time (s), each variable of the table (the heat as its
// temperature), level, the three rates (imp/s), recorded (oui / non), marker. Fields are separated
// by
// ";" and decimals written with a comma, as a French-locale spreadsheet reads
// them; fields holding a comma or a quote are quoted. UTF-8 with a byte-order
// mark, which LibreOffice Calc and Excel take as UTF-8 for the accents; lines
// end in CR LF. The headers, « oui », « non » and the markers are in the
// program's language.
QByteArray recordCsv(const SessionRecord& record);

// "Echelle temporelle : Normale (1 graduation = 1 seconde)" and the like.
QString timeScaleText(qint32 sweepStep);

// The caption: the date and time the sweep began, and the time scale.
QString sweepCaption(const QDateTime& begun, qint32 sweepStep);

// The three traces as the window shows them (their places and the gaps between
// them), with the caption on a white strip below.
QImage sweepPicture(const TraceSet& traces, const QString& caption);

QByteArray pngBytes(const QImage& image);

} // namespace noci
