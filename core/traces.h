// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The three electroneurogram traces, drawn on off-screen images: Clear, the
// sweep step and Copy to window. Plain code on QImage, free of widgets.

#include "layout.h"
#include "model.h"
#include "tracetexts.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <QVector>
#include <array>

class QPainter;

namespace noci {

enum class TraceChannel { Nociceptor = 0, Somesthetic = 1, Spinal = 2 };

// One hidden trace image with the state its canvas keeps from tick to tick.
// The window paints its traces from the images themselves: every operation
// that draws ends with its Copy to window, before the window can repaint, so
// a second image holding what the last copy showed would only double the
// memory and the work.
struct TraceCanvas {
    QImage image;             // what is drawn, RGB32, and what the window shows
    QPoint topLeft;           // Left, Top in the main window's client area
    QRgb pen = 0;             // pen (and font) colour
    QPoint penPos;            // current pen position, carried over between ticks
    QRect dirty;              // area drawn since the last Copy to window, image coordinates
    int lastSpike = -1;       // column of the last spike drawn since the last Clear
    QVector<TraceText> texts; // drawn since the last Clear, for screens of higher density
};

// The traces of the main screen, indexed by TraceChannel.
// Stimulus markers of the sweep in progress whose labels stand as one, so
// that no label covers another (markers.h lays them out).
struct MarkerGroup {
    QVector<int> lines; // columns of the dotted lines, left to right
    QString text;       // what the label shows
    int labelX = 0;     // where the label's text begins
    int left = 0;       // columns the group takes, its label included
    int right = -1;
};

struct TraceSet {
    std::array<TraceCanvas, 3> canvas;
    qint32 SweepPos = 0;
    qint32 PenState = -1; // ≤ 0: the next sweep step only places the pens
    // The first column drawn with the last sweep step's rates: where that
    // step began, or where the next one begins when it only placed the pens.
    // A stimulus marker for that step's sample stands there.
    int stepStart = 0;
    QRect windowUpdate; // window area changed by copies since the screen last repainted
    QVector<MarkerGroup> markerGroups; // of the sweep in progress
};

constexpr int TicksPerSecond = 10;            // the bench's tick…
constexpr int TickMs = 1000 / TicksPerSecond; // …every 100 ms

// The time `ticks` take, in seconds to the tenth with the program's language's
// decimal mark, as the learner reads it: 1234 ticks is "123,4" ("123.4").
QString tickSeconds(qint64 ticks);
constexpr int SweepMargin = 8; // the trace is drawn 8 pixels right of the graduations
constexpr int GraduationHeight = 16;
constexpr int LabelFontSize = 8;

QString traceTitle(TraceChannel channel);
QRgb penColour(TraceChannel channel, bool blackBackground);
QRgb backgroundColour(bool blackBackground);

// The labels' font: DejaVu Sans at 8 points, not antialiased, so every
// machine draws the same pixels.
QFont traceFont();

// The gap, in columns, between two spikes of the sweep for `rate`:
// (10 × sweepStep) div rate. Where the rate does not divide 10 × sweepStep
// the gaps alternate between it and the next integer. A rate above
// 10 × sweepStep gives 0 (a spike on every column), a rate ≤ 0 also 0 (no spike).
qint32 spikeSpacing(qint32 sweepStep, qint32 rate);

// x of the graduation marks: i × sweepStep × 10 for i = 0 .. (width div sweepStep) div 10.
// A sweepStep ≤ 0 gives no mark.
QVector<int> graduationPositions(int spinalWidth, qint32 sweepStep);

// The canvas's pen: one pixel wide, no antialiasing, clipped to the image.
// Line to colours the pixels from the pen position up to `to`, not `to`
// itself, then leaves the pen at `to`. Both grow `dirty` by what they colour.
void traceMoveTo(TraceCanvas& canvas, QPoint to);
void traceLineTo(TraceCanvas& canvas, QPoint to);

// Gives each image the size and place of the layout, blank.
void placeTraces(TraceSet& traces, const BenchLayout& layout);

// SweepPos := 0, PenState := −1; fills each image with the background, draws
// the graduations and the labels, then copies to the window.
void clearTraces(TraceSet& traces, bool blackBackground, qint32 sweepStep);

// What one sweep step did beyond moving the sweep.
struct SweepOutcome {
    bool restarted = false; // the sweep passed the right edge: cleared, back at the left
    // x, in each image (indexed by TraceChannel), of the spikes this step drew,
    // left to right. The column a step shares with the one before it is
    // reported by the step that struck it first, so each spike on an image is
    // reported once.
    std::array<QVector<int>, 3> spikeColumns;
};

// One sweep step with the tick's rates. When the sweep would pass the right
// edge it clears (with its copy) and restarts at the left. Ends with a copy.
// The step examines the columns of sweep positions p = SweepPos − sweepStep ..
// SweepPos and draws a spike for a rate r on the column of p when
// ⌊p·r ÷ (10 × sweepStep)⌋ > ⌊(p − 1)·r ÷ (10 × sweepStep)⌋: a graduation (a
// second of sweep) holds exactly r spikes, evenly spread, every column from
// r = 10 × sweepStep up, and a rate dividing 10 × sweepStep strikes every
// (10 × sweepStep) ÷ r positions, on their multiples. A rate ≤ 0 draws none.
// A sweepStep ≤ 0 neither advances nor draws; the step still copies.
// Touches at most three times (sweepStep + 1) columns and one baseline segment.
SweepOutcome sweepTraces(TraceSet& traces, const NerveRates& rates, qint32 sweepStep,
                         bool blackBackground);

// Copy to window: the area drawn since the last copy (`dirty`) is to be shown;
// empties `dirty`. Returns that area in window coordinates (empty when
// nothing was drawn), for the window to repaint; it is also added to
// `windowUpdate`.
QRect copyTraces(TraceSet& traces);

// The window area that copies changed since the last call, for the screen to
// repaint; copyTraces (also within Clear and the sweep step) and placeTraces add to it.
inline QRect takeWindowUpdate(TraceSet& traces) {
    const QRect area = traces.windowUpdate;
    traces.windowUpdate = QRect();
    return area;
}

// Paints the images at their places, within `exposed` (window coordinates).
void paintTraces(QPainter& painter, const TraceSet& traces, const QRect& exposed);

} // namespace noci
