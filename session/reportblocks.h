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

// The height each trace of a measure's window is redrawn at, and the width
// at which the report's figures fill the page's width: the windows share one
// scale, so that a second is as long on every figure.
constexpr int TraceImageHeight = 84;
constexpr int FigureWidth = 1000;

struct Block {
    enum class Kind { Title, Heading, Text, Note, Table, Traces, Curve };
    Kind kind = Kind::Text;
    QString text;
    QVector<QStringList> rows; // first row: the header
    QVector<double> columns;   // widths, as fractions of the area
    StepTraces traces;
    QVector<QPointF> points; // (temperature, rate) the program measured
    QVector<QPointF> own;    // (temperature, rate) the learner counted
    double threshold = -1;   // the learner's estimate, in °C
};

QVector<Block> buildBlocks(const GuidedSession& s);

// Lays `blocks` out within `area` of each page, calling `newPage` between
// pages (false stops). Returns the pages drawn.
int drawBlocks(QPainter& painter, const QRectF& area, const std::function<bool()>& newPage,
               const QVector<Block>& blocks);

} // namespace noci::reportdetail
