// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "experimentkeys.h"

#include "sessionscript.h"
#include "steplog.h"

#include <QStringList>

namespace noci {

StimulusSample pressed(const StimulusSample& now, ExperimentKey key) {
    StimulusSample s = now;
    switch (key) {
    case ExperimentKey::Heat0:
        s.feu = 0;
        break;
    case ExperimentKey::Heat1:
        s.feu = 1;
        break;
    case ExperimentKey::Heat2:
        s.feu = 2;
        break;
    case ExperimentKey::Touch:
        s.stim = (s.stim + 1) % (HighestTouch + 1);
        break;
    case ExperimentKey::Scratch:
        s.gratte = s.gratte == 1 ? 0 : 1;
        break;
    case ExperimentKey::Morphine:
        if (s.naloxone == 0 && s.morphine < HighestMorphine)
            ++s.morphine;
        break;
    case ExperimentKey::Naloxone:
        s.naloxone = 1;
        s.morphine = 0;
        break;
    case ExperimentKey::Rest:
        s = StimulusSample();
        break;
    }
    return s;
}

QChar keyChar(ExperimentKey key) {
    static const char chars[] = "012TGMNR";
    return QLatin1Char(chars[int(key)]);
}

QVector<ExperimentKey> keysTo(const StimulusSample& now, const SessionMeasure& measure) {
    const StimulusSample& wanted = measure.condition;
    static const StimulusVariable& antagonist = *stimulusVariable(QStringLiteral("naloxone"));
    const bool naloxoneMatters = measure.checks(antagonist);
    QVector<ExperimentKey> keys;
    StimulusSample s = now;
    const auto press = [&](ExperimentKey key) {
        keys.append(key);
        s = pressed(s, key);
    };
    const bool naloxoneMustGo =
        s.naloxone != 0 && ((naloxoneMatters && wanted.naloxone == 0) || wanted.morphine > 0);
    if (naloxoneMustGo || s.morphine > wanted.morphine)
        press(ExperimentKey::Rest);
    if (s.feu != wanted.feu && wanted.feu >= 0 && wanted.feu <= HighestHeat)
        press(ExperimentKey(int(ExperimentKey::Heat0) + wanted.feu));
    for (int guard = 0; s.stim != wanted.stim && guard <= HighestTouch; ++guard)
        press(ExperimentKey::Touch);
    if (s.gratte != wanted.gratte)
        press(ExperimentKey::Scratch);
    for (int guard = 0; s.morphine < wanted.morphine && guard < HighestMorphine; ++guard)
        press(ExperimentKey::Morphine);
    if (naloxoneMatters && wanted.naloxone != 0 && s.naloxone == 0)
        press(ExperimentKey::Naloxone);
    return keys;
}

QString keysText(const StimulusSample& now, const QVector<ExperimentKey>& keys) {
    static const char* const times[] = {"", "une fois", "deux fois", "trois fois"};
    QStringList parts;
    StimulusSample s = now;
    for (int i = 0; i < keys.size();) {
        const ExperimentKey key = keys[i];
        int run = 0;
        for (; i < keys.size() && keys[i] == key; ++i, ++run)
            s = pressed(s, key);
        switch (key) {
        case ExperimentKey::Heat0:
        case ExperimentKey::Heat1:
        case ExperimentKey::Heat2:
            parts << QStringLiteral("%1 (thermode à %2)")
                         .arg(keyChar(key))
                         .arg(valueText(*stimulusVariable(QStringLiteral("feu")), s.feu));
            break;
        case ExperimentKey::Touch:
            parts << QStringLiteral("T jusqu’à Intensité %1").arg(s.stim);
            break;
        case ExperimentKey::Scratch:
            parts << (s.gratte ? QStringLiteral("G met le grattage")
                               : QStringLiteral("G arrête le grattage"));
            break;
        case ExperimentKey::Morphine:
            parts << QStringLiteral("M %1").arg(QString::fromUtf8(times[std::min(run, 3)]));
            break;
        case ExperimentKey::Naloxone:
            parts << QStringLiteral("N injecte la naloxone");
            break;
        case ExperimentKey::Rest:
            parts << QStringLiteral("R remet tout au repos");
            break;
        }
    }
    return parts.join(QStringLiteral(", puis "));
}

} // namespace noci
