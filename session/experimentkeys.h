// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The experiment movie's keys as the session knows them, so that Faire can
// tell the learner which keys lead from what the experiment does to what a
// measure asks: 0, 1 and 2 set the heat, T steps the touch 0 → 1 → 2 → 0, G
// turns the scratching on or off, M gives one more dose up to the third, N
// injects the naloxone (the dose goes, and M does nothing until R), R sets
// everything back to rest.

#include "model.h"

#include <QString>
#include <QVector>

namespace noci {

struct SessionMeasure;

enum class ExperimentKey { Heat0, Heat1, Heat2, Touch, Scratch, Morphine, Naloxone, Rest };

// The highest value the experiment movie lets each control take.
constexpr qint32 HighestHeat = 2;
constexpr qint32 HighestTouch = 2;
constexpr qint32 HighestScratch = 1;
constexpr qint32 HighestMorphine = 3;

// What the experiment does after `key` is pressed.
StimulusSample pressed(const StimulusSample& now, ExperimentKey key);

// The key as the learner types it: "0", "T", "R".
QChar keyChar(ExperimentKey key);

// The keys that lead from `now` to what `wanted` asks, in order; empty when
// it is met already. R comes first when a dose must go or the naloxone must
// stop acting: the experiment has no other way back.
QVector<ExperimentKey> keysTo(const StimulusSample& now, const SessionMeasure& wanted);

// Those keys in French: "R remet tout au repos, puis 2, puis M deux fois".
QString keysText(const StimulusSample& now, const QVector<ExperimentKey>& keys);

} // namespace noci
