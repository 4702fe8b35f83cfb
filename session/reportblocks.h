// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The report's content as blocks (headings, texts, tables, traces, the coding
// curve), and the routine that lays them out on A4 pages. Shared by the two
// halves of the report: what it says (report.cpp) and how it is drawn
// (reportpages.cpp).

#include "report.h"

#include <QPointF>
#include <QStringList>
#include <QVector>

namespace noci::reportdetail {

// The size a step's traces are redrawn at when the record cannot give them.
constexpr int TraceImageWidth = 680;
constexpr int TraceImageHeight = 84;

struct Block {
    enum class Kind { Title, Heading, Text, Note, Table, Traces, Curve };
    Kind kind = Kind::Text;
    QString text;
    QVector<QStringList> rows; // first row: the header
    QVector<double> columns;   // widths, as fractions of the area
    StepTraces traces;
    QVector<QPointF> points; // measured (temperature, rate) on the curve
};

QVector<Block> buildBlocks(const GuidedSession& s, const ResponseCurveTable& curve,
                           const SessionReport::SweepSource& source);

// Lays `blocks` out within `area` of each page, calling `newPage` between
// pages (false stops). Returns the pages drawn.
int drawBlocks(QPainter& painter, const QRectF& area, const ResponseCurveTable& curve,
               const std::function<bool()>& newPage, const QVector<Block>& blocks);

} // namespace noci::reportdetail
