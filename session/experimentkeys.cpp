// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "experimentkeys.h"

#include "sessionscript.h"

#include <QCoreApplication>
#include <QStringList>

namespace noci {

namespace {

// The key of `v` that sets `value` at once, or null.
const StimulusKey* settingKey(const StimulusVariable& v, qint32 value) {
    for (const StimulusKey& k : v.keys)
        if (!k.typed.isNull() && k.does == StimulusKey::Does::Set && k.value == value)
            return &k;
    return nullptr;
}

// The key of `v` that goes one up, or null.
const StimulusKey* risingKey(const StimulusVariable& v) {
    for (const StimulusKey& k : v.keys)
        if (!k.typed.isNull() && k.does != StimulusKey::Does::Set)
            return &k;
    return nullptr;
}

// Whether `v`'s keys bring it from its value in `now` to `wanted` without the rest key.
bool reachable(const StimulusVariable& v, const StimulusSample& now, qint32 wanted) {
    if (v.of(now) == wanted || settingKey(v, wanted))
        return true;
    // The keys of the variable it refines bring a finer setting back to rest.
    if (v.finerOf && wanted == v.rest)
        return true;
    const StimulusKey* up = risingKey(v);
    if (!up || wanted < v.min || wanted > v.max)
        return false;
    if (up->does == StimulusKey::Does::Step)
        return true;
    return wanted > v.of(now) && !isBlocked(v, now);
}

const StimulusVariable* owner(int key) {
    for (const StimulusVariable& v : stimulusVariables())
        for (const StimulusKey& k : v.keys)
            if (k.key == key)
                return &v;
    return nullptr;
}

QChar typed(int key) {
    if (const StimulusVariable* v = owner(key))
        for (const StimulusKey& k : v->keys)
            if (k.key == key)
                return k.typed;
    return QLatin1Char('R');
}

QString timesText(int times) {
    static const char* const words[] = {"", QT_TRANSLATE_NOOP("ExperimentKeys", "une fois"),
                                        QT_TRANSLATE_NOOP("ExperimentKeys", "deux fois"),
                                        QT_TRANSLATE_NOOP("ExperimentKeys", "trois fois")};
    return times >= 1 && times <= 3
               ? QCoreApplication::translate("ExperimentKeys", words[times])
               : QCoreApplication::translate("ExperimentKeys", "%n fois", nullptr, times);
}

} // namespace

QVector<int> keysTo(const StimulusSample& now, const SessionMeasure& measure) {
    const QVector<StimulusVariable>& table = stimulusVariables();
    QVector<int> keys;
    StimulusSample s = now;
    const auto press = [&](int key) {
        keys.append(key);
        s = pressed(s, key);
    };
    for (qsizetype i = 0; i < table.size(); ++i)
        if (measure.checks(i) && !reachable(table[i], now, table[i].of(measure.condition))) {
            press(RestKey);
            break;
        }
    for (qsizetype i = 0; i < table.size(); ++i) {
        const StimulusVariable& v = table[i];
        const qint32 wanted = v.of(measure.condition);
        // A finer setting asked for brings this one back to rest with its
        // key; one to end comes back to rest with this one's key.
        const StimulusVariable* finer = finerSetting(v);
        if (finer && !finer->atRest(measure.condition))
            continue;
        const bool endFiner = finer && !finer->atRest(s);
        if (!measure.checks(i) || (v.of(s) == wanted && !endFiner))
            continue;
        if (const StimulusKey* k = settingKey(v, wanted)) {
            press(k->key);
        } else if (const StimulusKey* up = risingKey(v)) {
            for (qint32 guard = v.min; v.of(s) != wanted && guard <= v.max; ++guard)
                press(up->key);
        }
    }
    return keys;
}

QString keysText(const StimulusSample& now, const QVector<int>& keys) {
    QStringList parts;
    StimulusSample s = now;
    for (qsizetype i = 0; i < keys.size();) {
        const int key = keys[i];
        int run = 0;
        for (; i < keys.size() && keys[i] == key; ++i, ++run)
            s = pressed(s, key);
        const StimulusVariable* v = owner(key);
        if (!v) {
            parts << QCoreApplication::translate("ExperimentKeys", "R remet tout au repos");
            continue;
        }
        const QString words =
            shownText(v->atRest(s) && !v->keyWordsEnd.isEmpty() ? v->keyWordsEnd : v->keyWords);
        parts << QString(words)
                     .replace(QLatin1String("%1"), typed(key))
                     .replace(QLatin1String("%2"), valueText(*v, v->of(s)))
                     .replace(QLatin1String("%3"), timesText(run));
    }
    return parts.join(QCoreApplication::translate("ExperimentKeys", ", puis "));
}

} // namespace noci
