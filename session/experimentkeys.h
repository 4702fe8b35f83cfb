// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The experiment movie's keys as the session knows them from the table of
// variables (core/variables.h: each variable's keys and what they do), so
// that Faire can tell the learner which keys lead from what the experiment
// does to what a measure asks.

#include "variables.h"

#include <QString>
#include <QVector>

namespace noci {

struct SessionMeasure;

// The keys (Qt::Key) that lead from `now` to what `wanted` asks, in order;
// empty when it is met already. The rest key comes first when a variable the
// measure checks cannot get there otherwise: a dose that must go down, a
// drug given once that must stop acting, a dose that one given keeps from
// rising. The experiment has no other way back.
QVector<int> keysTo(const StimulusSample& now, const SessionMeasure& wanted);

// Those keys in words, in the program's language: "R remet tout au repos, puis 2, puis M deux
// fois".
QString keysText(const StimulusSample& now, const QVector<int>& keys);

} // namespace noci
