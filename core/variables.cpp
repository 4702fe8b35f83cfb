// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "variables.h"

namespace noci {

namespace {

QVector<StimulusVariable> makeTable() {
    QVector<StimulusVariable> table;

    StimulusVariable heat;
    heat.field = &StimulusSample::feu;
    heat.name = QStringLiteral("feu");
    heat.journalSlot = 0;
    heat.max = 2;
    heat.keys = {Qt::Key_0,         Qt::Key_1,      Qt::Key_2, Qt::Key_Agrave,
                 Qt::Key_Ampersand, Qt::Key_Eacute, Qt::Key_C};
    // The experiment shows its three heat levels as skin temperatures.
    heat.degrees = {QStringLiteral("32"), QStringLiteral("45"), QStringLiteral("52")};
    heat.screenName = QStringLiteral("la thermode");
    heat.csvHeader = QStringLiteral("chaleur (°C)");
    heat.markerSet = QStringLiteral("chaleur %1");
    heat.alwaysNamed = true;
    heat.hint = QStringLiteral("%1 à %2 (elle est à %3%4)");
    table << heat;

    StimulusVariable touch;
    touch.field = &StimulusSample::stim;
    touch.name = QStringLiteral("stim");
    touch.journalSlot = 1;
    touch.max = 2;
    touch.keys = {Qt::Key_T};
    touch.screenName = QStringLiteral("le toucher");
    touch.csvHeader = QStringLiteral("toucher (intensité)");
    touch.markerEnd = QStringLiteral("fin du toucher");
    touch.markerSet = QStringLiteral("toucher %1");
    touch.hint = QStringLiteral("%1 à l’intensité %2 (il est à %3%4)");
    table << touch;

    StimulusVariable scratching;
    scratching.field = &StimulusSample::gratte;
    scratching.name = QStringLiteral("gratte");
    scratching.journalSlot = 2;
    scratching.max = 1;
    scratching.keys = {Qt::Key_G};
    scratching.screenName = QStringLiteral("le grattage");
    scratching.csvHeader = QStringLiteral("grattage");
    scratching.markerEnd = QStringLiteral("fin du grattage");
    scratching.markerOne = QStringLiteral("grattage");
    scratching.markerSet = QStringLiteral("grattage %1");
    scratching.hintSet = QStringLiteral("le grattage");
    scratching.hintEnd = QStringLiteral("pas de grattage");
    table << scratching;

    StimulusVariable morphine;
    morphine.field = &StimulusSample::morphine;
    morphine.name = QStringLiteral("morphine");
    morphine.journalSlot = 3;
    morphine.max = 3;
    morphine.keys = {Qt::Key_M};
    morphine.screenName = QStringLiteral("la morphine");
    morphine.csvHeader = QStringLiteral("morphine (dose)");
    morphine.markerEnd = QStringLiteral("fin de la morphine");
    morphine.markerSet = QStringLiteral("morphine %1");
    morphine.endedByRest = true;
    morphine.hint = QStringLiteral("%1 à %2 (elle est à %3%4)");
    table << morphine;

    // 1 once the antagonist was given, until everything is set back to rest.
    StimulusVariable antagonist;
    antagonist.field = &StimulusSample::naloxone;
    antagonist.name = QStringLiteral("naloxone");
    antagonist.journalSlot = 4;
    antagonist.max = 1;
    antagonist.keys = {Qt::Key_N};
    antagonist.screenName = QStringLiteral("la naloxone");
    antagonist.csvHeader = QStringLiteral("naloxone");
    antagonist.markerEnd = QStringLiteral("fin de la naloxone");
    antagonist.markerSet = QStringLiteral("naloxone");
    antagonist.cancels = &StimulusSample::morphine;
    antagonist.endedByRest = true;
    antagonist.optionalInCondition = true;
    antagonist.hintSet = QStringLiteral("la naloxone");
    antagonist.hintEnd = QStringLiteral("pas de naloxone (elle agit jusqu’au repos)");
    antagonist.hintBlocks = QStringLiteral("la naloxone l’empêche d’agir");
    antagonist.cancelsWhy = QStringLiteral(
        "une fois la naloxone injectée, la morphine n’agit plus jusqu’au repos (touche R).");
    table << antagonist;

#ifdef NOCI_TEST_VARIABLE_ENTRY
#include NOCI_TEST_VARIABLE_ENTRY
#endif
    return table;
}

} // namespace

const QVector<StimulusVariable>& stimulusVariables() {
    static const QVector<StimulusVariable> table = makeTable();
    return table;
}

const StimulusVariable* stimulusVariable(const QString& name) {
    for (const StimulusVariable& v : stimulusVariables())
        if (v.name == name)
            return &v;
    return nullptr;
}

QString stimulusNames() {
    QStringList names;
    for (const StimulusVariable& v : stimulusVariables())
        names << v.name;
    const QString last = names.takeLast();
    return names.isEmpty() ? last
                           : names.join(QStringLiteral(", ")) + QStringLiteral(" et ") + last;
}

StimulusSample restSample() {
    StimulusSample s;
    for (const StimulusVariable& v : stimulusVariables())
        v.set(s, v.rest);
    return s;
}

bool atRest(const StimulusSample& s) {
    return s == restSample();
}

StimulusSample sampleOfValues(std::initializer_list<qint32> values) {
    StimulusSample s = restSample();
    const QVector<StimulusVariable>& table = stimulusVariables();
    qsizetype i = 0;
    for (qint32 value : values)
        if (i < table.size())
            table[i++].set(s, value);
    return s;
}

QString valueText(const StimulusVariable& v, qint32 value) {
    if (v.degrees.isEmpty())
        return QString::number(value);
    if (value >= 0 && value < v.degrees.size())
        return v.degrees[value] + QStringLiteral("\u00a0°C");
    return v.markerSet.arg(value);
}

QString markerWord(const StimulusVariable& v, qint32 value) {
    if (!v.degrees.isEmpty())
        return valueText(v, value);
    if (value == v.rest && !v.markerEnd.isEmpty())
        return v.markerEnd;
    if (value == 1 && !v.markerOne.isEmpty())
        return v.markerOne;
    return v.markerSet.contains(QLatin1String("%1")) ? v.markerSet.arg(value) : v.markerSet;
}

QString csvText(const StimulusVariable& v, qint32 value) {
    if (v.degrees.isEmpty())
        return QString::number(value);
    return value >= 0 && value < v.degrees.size() ? v.degrees[value] : QString();
}

bool isStimulusKey(int key) {
    if (key == RestKey)
        return true;
    for (const StimulusVariable& v : stimulusVariables())
        if (v.keys.contains(key))
            return true;
    return false;
}

} // namespace noci
