// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The time scales, narrowest first. A scale is one entry of this table:
// the menu's entries, the panel's commands, the exported picture's caption,
// the movies' rehearsal, the sound's clicks and the benchmarks' rows all
// loop over it.

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>
#include <array>
#include <string_view>

namespace noci {

struct TimeScale {
    const char* name;    // as the benchmarks name their rows
    qint32 sweepStep;    // pixels the sweep advances per tick
    const char* caption; // the menu entry's text and the exported caption's, in French, UTF-8
    const char* command; // the panel movie's command
    const char* help;    // what the panel's button says the scale does, in French, UTF-8

    // The columns one tick's sound shares its 100 ms among: the column it
    // shares with the tick before, then its own.
    constexpr int soundColumns() const { return sweepStep + 1; }
    // The texts as shown, in the program's language.
    QString captionText() const { return QCoreApplication::translate("TimeScale", caption); }
    QString commandText() const { return QString::fromLatin1(command); }
    QString helpText() const { return QCoreApplication::translate("TimeScale", help); }
};

inline constexpr std::array TimeScales{
    TimeScale{"etroite", 4, QT_TRANSLATE_NOOP("TimeScale", "Etroite"), "echelle1",
              QT_TRANSLATE_NOOP("TimeScale", "balayage lent")},
    TimeScale{"normale", 8, QT_TRANSLATE_NOOP("TimeScale", "Normale"), "echelle2",
              QT_TRANSLATE_NOOP("TimeScale", "réglage de départ")},
    TimeScale{"large", 12, QT_TRANSLATE_NOOP("TimeScale", "Large"), "echelle3",
              QT_TRANSLATE_NOOP("TimeScale", "balayage rapide")},
    TimeScale{"tres-large", 16, QT_TRANSLATE_NOOP("TimeScale", "Très large"), "echelle4",
              QT_TRANSLATE_NOOP("TimeScale", "potentiels étalés")},
};

// The index in TimeScales of the scale named `name`, or of the one that
// advances `sweepStep` pixels per tick; -1 for none.
constexpr int timeScaleNamed(std::string_view name) {
    for (std::size_t i = 0; i < TimeScales.size(); ++i)
        if (std::string_view(TimeScales[i].name) == name)
            return int(i);
    return -1;
}
constexpr int timeScaleOfStep(qint32 sweepStep) {
    for (std::size_t i = 0; i < TimeScales.size(); ++i)
        if (TimeScales[i].sweepStep == sweepStep)
            return int(i);
    return -1;
}

// The scale checked at start-up.
inline constexpr int NormalTimeScale = timeScaleNamed("normale");
static_assert(NormalTimeScale >= 0);
inline constexpr qint32 NormalSweepStep = TimeScales[NormalTimeScale].sweepStep;

constexpr qint32 widestSweepStep() {
    qint32 widest = 0;
    for (const TimeScale& s : TimeScales)
        widest = s.sweepStep > widest ? s.sweepStep : widest;
    return widest;
}
inline constexpr qint32 WidestSweepStep = widestSweepStep();

} // namespace noci
