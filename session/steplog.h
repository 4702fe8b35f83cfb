// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The ticks a Faire step recorded, kept to redraw each measure's traces for
// the learner to count and on the report: the one place that holds them,
// bounded to the last MaxStepTicks.

#include "model.h"
#include "timescales.h"
#include "traces.h"

#include <QImage>
#include <QSize>
#include <QVector>
#include <array>
#include <deque>

namespace noci {

// What the session needs of one tick of the bench.
struct SessionTick {
    StimulusSample sample;
    qint32 level = RestLevel;
    NerveRates rates;
    bool recorded = false;
    qint32 sweepStep = NormalSweepStep;
};

constexpr int MaxStepTicks = 36000; // an hour at ten ticks a second

class StepLog {
public:
    // Keeps a recorded tick and returns its serial (0, 1, 2… over the step).
    qint64 append(const SessionTick& tick);
    qint64 size() const { return m_next; }
    // The kept ticks with serials in [from, to).
    QVector<SessionTick> range(qint64 from, qint64 to) const;

private:
    std::deque<SessionTick> m_ticks;
    qint64 m_next = 0; // serial of the next tick
};

// A stimulus marker: the column of the tick where what the learner does changed.
struct TraceMarker {
    int x = 0;
    QString label;
};

struct StepTraces {
    std::array<QImage, 3> images;            // by TraceChannel, white background, black pens
    std::array<QVector<TraceText>, 3> texts; // drawn on each, to be drawn again finer
    QVector<TraceMarker> markers;            // to label above the images (those in them excluded)
    qint32 sweepStep = NormalSweepStep;
};

// The short words for what a sample does: the marker word (variables.h) of
// each variable away from rest and of those always named, "52 °C, toucher 1,
// grattage, morphine 2"; "repos" when every variable is at rest.
QString sampleLabel(const StimulusSample& sample);

// A measure's own window, redrawn from a Clear on traces `height` pixels
// high: the counted ticks from `firstSerial` to `endSerial` of `log`, after
// what led to them (the ticks since the last change the learner made, and a
// second before it, a few seconds at most), with a marker at each change and
// at the first tick. As wide as that takes at the last tick's sweep step.
StepTraces drawMeasureWindow(const StepLog& log, qint64 firstSerial, qint64 endSerial, int height);

// Where the markers' labels go above a figure, in two rows: each label, given
// its marker's line and its width, takes the first row where it clears the
// label before it by `gap`; where neither row is clear, the row that clears
// first, the label moved right until it does. Lines in increasing order.
struct MarkerLabelPlace {
    int row = 0;
    double x = 0;
    bool operator==(const MarkerLabelPlace&) const = default;
};
QVector<MarkerLabelPlace> placeMarkerLabels(const QVector<double>& lines,
                                            const QVector<double>& widths, double gap);

// The window as one picture, as the learner sees it to count: the markers'
// labels in a band above the three traces, a dotted line at each marker. At a
// device pixel ratio above 1 the picture has the screen's resolution, its
// texts drawn finer and the traces' pixels as blocks.
QImage measureFigure(const StepTraces& traces, qreal ratio = 1);

// The seconds of lead a measure's window shows at most before its first counted tick.
constexpr int MeasureLeadSeconds = 6;

} // namespace noci
