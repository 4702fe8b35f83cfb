// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the benchmarks share: the screens they run on (the scales are the
// bench's own TimeScales), and how they keep the sweep going without the
// Clear at the right edge.

#include "bench.h"
#include "traces.h"

#include <QList>
#include <QSize>

namespace noci {

const QList<QSize> ScreenSizes{{1024, 768}, {1920, 1080}, {3840, 1080}, {3840, 2160}};

// Before the sweep would reach the right edge and clear, sends it back to the
// left with the pens' colours inverted, so that the next sweep changes the
// pixels an ordinary one changes and every measured tick is an ordinary tick.
inline void wrapSweep(TraceSet& traces, qint32 step) {
    const int lastPos = traces.canvas[int(TraceChannel::Spinal)].image.width() - SweepMargin;
    if (traces.SweepPos + 2 * step <= lastPos)
        return;
    const int baselineY = 3 * traces.canvas[int(TraceChannel::Nociceptor)].image.height() / 4;
    traces.SweepPos = 0;
    for (TraceCanvas& c : traces.canvas) {
        traceMoveTo(c, QPoint(SweepMargin + step, baselineY));
        c.pen ^= 0x00ffffff;
    }
}

} // namespace noci
