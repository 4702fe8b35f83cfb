// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The ticks a Faire step recorded, kept to redraw its traces on the report:
// the one place that holds them, bounded to the last MaxStepTicks.

#include "model.h"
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
    qint32 sweepStep = 8;
    qint64 recordIndex = -1; // this tick in the session's record, −1 when unknown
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
    std::array<QImage, 3> images; // by TraceChannel, white background, black pens
    QVector<TraceMarker> markers; // to label above the images (those in them excluded)
    qint32 sweepStep = 8;
};

class SessionRecord;

// The sweep of `record` that holds most of the ticks `indices` (a measure's
// counted ticks; of two sweeps holding as many, the later), redrawn as it was
// drawn live on traces of `sizes` up to the last of those ticks it holds, then
// turned to ink on paper: the background white, everything drawn black. A
// measure whose last tick falls at a sweep's wrap thus shows the sweep that
// holds it, not the nearly empty one that follows. Only the markers of
// changes within the sweep are drawn: a change from a tick of an earlier
// sweep (another recording, minutes before) is not what the learner did
// there. Empty images when the record holds none of the ticks.
StepTraces recordedSweep(const SessionRecord& record, const QVector<qint64>& indices,
                         const std::array<QSize, 3>& sizes);

// "32 °C", "45 °C", "52 °C" for heat 0, 1, 2.
QString heatLabel(qint32 feu);

// The short word for what a sample does: "52 °C", "toucher 1", "grattage",
// "morphine 2", joined by ", ", or "repos".
QString sampleLabel(const StimulusSample& sample);

// Redraws, from a clear sweep `width` × `height` pixels per trace, the last
// ticks of `log` up to `endSerial` (included) that one sweep holds, with a
// marker where the sample changes between two ticks, and at the first one.
StepTraces drawStepTraces(const StepLog& log, qint64 endSerial, int width, int height);

} // namespace noci
