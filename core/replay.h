// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Past ticks drawn again on traces of their own, exactly as the sweep drew them
// live: the record's past sweeps, and the guided session's measure windows.

#include "record.h"
#include "traces.h"

#include <QString>
#include <QVector>
#include <functional>

namespace noci {

// One past tick as the sweep draws it again.
struct ReplayedTick {
    NerveRates rates;
    qint32 sweepStep = 0;
    bool black = false;
    QString marker; // the condition's label where this tick changed it, else empty
};

// The one replay loop: each tick's sweep step with its own rates, then, where
// it changed the condition, `mark` with the pens where that step began
// (TraceSet::stepStart is the marker's column).
void replayTicks(TraceSet& traces, const QVector<ReplayedTick>& ticks,
                 const std::function<void(const ReplayedTick&)>& mark);

// Redraws `span` of `record` on `traces`, which hold the images placed as
// when the sweep was drawn: the Clear (or the restart at the right edge) that
// began it, then every recorded tick's sweep step and marker, as the bench
// drew them. Ends with a copy to the window.
void replaySweep(const SessionRecord& record, const SweepSpan& span, TraceSet& traces);

} // namespace noci
