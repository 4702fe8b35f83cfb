// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "variables.h"

#include <QCoreApplication>

namespace noci {

namespace {

// A text of the table, in French as the entry holds it; shownText translates it.
QString french(const char* text) {
    // QT_TRANSLATE_NOOP only marks a literal for the translation tools and returns it unchanged,
    // so what arrives here is the French source text in UTF-8, accents included.
    return QString::fromUtf8(text);
}

// Builds the entries one by one and appends a copy of each. The order of the appends is the
// table's order, which sampleOfValues relies on to match values to variables. What an entry leaves
// unset keeps the header's default: each one built here has 0 as its lowest value and as its rest.
QVector<StimulusVariable> makeTable() {
    QVector<StimulusVariable> table;

    StimulusVariable heat;
    heat.field = &StimulusSample::feu;
    heat.name = QStringLiteral("feu");
    // Written out rather than taken from the entry's position, so moving an entry in the table
    // leaves its slot in the journal alone.
    heat.journalSlot = 0;
    heat.max = 2;
    // 0, 1 and 2 (the AZERTY row's à, & and é too); C goes round the three.
    heat.keys = {{Qt::Key_0, QLatin1Char('0'), StimulusKey::Does::Set, 0},
                 {Qt::Key_1, QLatin1Char('1'), StimulusKey::Does::Set, 1},
                 {Qt::Key_2, QLatin1Char('2'), StimulusKey::Does::Set, 2},
                 {Qt::Key_Agrave, {}, StimulusKey::Does::Set, 0},
                 {Qt::Key_Ampersand, {}, StimulusKey::Does::Set, 1},
                 {Qt::Key_Eacute, {}, StimulusKey::Does::Set, 2},
                 {Qt::Key_C, {}, StimulusKey::Does::Step, 0}};
    heat.keyWords = french(QT_TRANSLATE_NOOP("StimulusVariable", "%1 (%2)"));
    // The experiment shows its three heat levels as skin temperatures.
    for (qint32 degrees : HeatDegrees)
        heat.degrees << QString::number(degrees);
    heat.screenName = french(QT_TRANSLATE_NOOP("StimulusVariable", "la thermode"));
    heat.csvHeader = french(QT_TRANSLATE_NOOP("StimulusVariable", "chaleur (°C)"));
    heat.markerSet = french(QT_TRANSLATE_NOOP("StimulusVariable", "chaleur %1"));
    heat.alwaysNamed = true;
    heat.hint = french(QT_TRANSLATE_NOOP("StimulusVariable", "%1 à %2 (elle est à %3%4)"));
    table << heat;

    StimulusVariable touch;
    touch.field = &StimulusSample::stim;
    touch.name = QStringLiteral("stim");
    touch.journalSlot = 1;
    touch.max = 2;
    // A single key goes round all the values: 0, 1, 2, then 0 again.
    touch.keys = {{Qt::Key_T, QLatin1Char('T'), StimulusKey::Does::Step, 0}};
    touch.keyWords = french(QT_TRANSLATE_NOOP("StimulusVariable", "%1 jusqu’à Intensité %2"));
    touch.screenName = french(QT_TRANSLATE_NOOP("StimulusVariable", "le toucher"));
    touch.csvHeader = french(QT_TRANSLATE_NOOP("StimulusVariable", "toucher (intensité)"));
    touch.markerEnd = french(QT_TRANSLATE_NOOP("StimulusVariable", "fin du toucher"));
    touch.markerSet = french(QT_TRANSLATE_NOOP("StimulusVariable", "toucher %1"));
    touch.hint =
        french(QT_TRANSLATE_NOOP("StimulusVariable", "%1 à l’intensité %2 (il est à %3%4)"));
    table << touch;

    StimulusVariable scratching;
    scratching.field = &StimulusSample::gratte;
    scratching.name = QStringLiteral("gratte");
    scratching.journalSlot = 2;
    scratching.max = 1;
    // With a highest value of 1, Step works as a switch: one press starts the scratching, the next
    // ends it.
    scratching.keys = {{Qt::Key_G, QLatin1Char('G'), StimulusKey::Does::Step, 0}};
    scratching.keyWords = french(QT_TRANSLATE_NOOP("StimulusVariable", "%1 met le grattage"));
    scratching.keyWordsEnd = french(QT_TRANSLATE_NOOP("StimulusVariable", "%1 arrête le grattage"));
    scratching.screenName = french(QT_TRANSLATE_NOOP("StimulusVariable", "le grattage"));
    scratching.csvHeader = french(QT_TRANSLATE_NOOP("StimulusVariable", "grattage"));
    scratching.markerEnd = french(QT_TRANSLATE_NOOP("StimulusVariable", "fin du grattage"));
    scratching.markerOne = french(QT_TRANSLATE_NOOP("StimulusVariable", "grattage"));
    // markerWord takes markerEnd for 0 and markerOne for 1, so this text serves only for a value
    // outside the variable's range.
    scratching.markerSet = french(QT_TRANSLATE_NOOP("StimulusVariable", "grattage %1"));
    scratching.hintSet = french(QT_TRANSLATE_NOOP("StimulusVariable", "le grattage"));
    scratching.hintEnd = french(QT_TRANSLATE_NOOP("StimulusVariable", "arrêter le grattage"));
    table << scratching;

    StimulusVariable morphine;
    morphine.field = &StimulusSample::morphine;
    morphine.name = QStringLiteral("morphine");
    morphine.journalSlot = 3;
    morphine.max = 3;
    // Four presses from rest give 1, 2, 3 and 3. No key takes one dose away: the way back to 0 is
    // the rest key or the naloxone.
    morphine.keys = {{Qt::Key_M, QLatin1Char('M'), StimulusKey::Does::More, 0}};
    morphine.keyWords = french(QT_TRANSLATE_NOOP("StimulusVariable", "%1 %3"));
    morphine.screenName = french(QT_TRANSLATE_NOOP("StimulusVariable", "la morphine"));
    morphine.csvHeader = french(QT_TRANSLATE_NOOP("StimulusVariable", "morphine (dose)"));
    morphine.markerEnd = french(QT_TRANSLATE_NOOP("StimulusVariable", "fin de la morphine"));
    morphine.markerSet = french(QT_TRANSLATE_NOOP("StimulusVariable", "morphine %1"));
    morphine.endedByRest = true;
    morphine.hint = french(QT_TRANSLATE_NOOP("StimulusVariable", "%1 à %2 (elle est à %3%4)"));
    table << morphine;

    // 1 once the antagonist was given, until everything is set back to rest.
    StimulusVariable antagonist;
    antagonist.field = &StimulusSample::naloxone;
    antagonist.name = QStringLiteral("naloxone");
    antagonist.journalSlot = 4;
    antagonist.max = 1;
    // Set and not Step: a second press leaves the value at 1 instead of switching it off.
    antagonist.keys = {{Qt::Key_N, QLatin1Char('N'), StimulusKey::Does::Set, 1}};
    antagonist.keyWords = french(QT_TRANSLATE_NOOP("StimulusVariable", "%1 injecte la naloxone"));
    antagonist.screenName = french(QT_TRANSLATE_NOOP("StimulusVariable", "la naloxone"));
    antagonist.csvHeader = french(QT_TRANSLATE_NOOP("StimulusVariable", "naloxone"));
    antagonist.markerEnd = french(QT_TRANSLATE_NOOP("StimulusVariable", "fin de la naloxone"));
    // No %1 here: the marker is the same whatever the value, and markerWord looks for the
    // placeholder before filling it.
    antagonist.markerSet = french(QT_TRANSLATE_NOOP("StimulusVariable", "naloxone"));
    // The link is the member pointer itself: isBlocked and pressed find the morphine's entry by
    // comparing this with its `field`.
    antagonist.cancels = &StimulusSample::morphine;
    antagonist.endedByRest = true;
    antagonist.optionalInCondition = true;
    antagonist.hintSet = french(QT_TRANSLATE_NOOP("StimulusVariable", "la naloxone"));
    antagonist.hintEnd = french(
        QT_TRANSLATE_NOOP("StimulusVariable", "revenir sans naloxone (elle agit jusqu’au repos)"));
    antagonist.hintBlocks =
        french(QT_TRANSLATE_NOOP("StimulusVariable", "la naloxone l’empêche d’agir"));
    antagonist.cancelsWhy = french(QT_TRANSLATE_NOOP(
        "StimulusVariable",
        "une fois la naloxone injectée, la morphine n’agit plus jusqu’au repos (touche R)."));
    table << antagonist;

    // The saline injection, the control before the morphine: the same
    // catheter and volume with nothing that acts, so no effect in the model.
    StimulusVariable saline;
    saline.field = &StimulusSample::serum;
    saline.name = QStringLiteral("serum");
    saline.journalSlot = 5;
    saline.max = 1;
    saline.keys = {{Qt::Key_P, QLatin1Char('P'), StimulusKey::Does::Set, 1}};
    saline.keyWords =
        french(QT_TRANSLATE_NOOP("StimulusVariable", "%1 injecte le sérum physiologique"));
    saline.screenName = french(QT_TRANSLATE_NOOP("StimulusVariable", "le sérum physiologique"));
    saline.csvHeader = french(QT_TRANSLATE_NOOP("StimulusVariable", "sérum physiologique"));
    saline.markerEnd = french(QT_TRANSLATE_NOOP("StimulusVariable", "fin du sérum"));
    // The percent sign ends the text and is not a %1 placeholder, so markerWord shows it as it
    // stands. The non-breaking space keeps the sign on the same line as the number.
    saline.markerSet = french(QT_TRANSLATE_NOOP("StimulusVariable", "NaCl 0,9\u00a0%"));
    saline.endedByRest = true;
    saline.optionalInCondition = true;
    saline.hintSet =
        french(QT_TRANSLATE_NOOP("StimulusVariable", "le sérum physiologique (NaCl 0,9\u00a0%)"));
    saline.hintEnd = french(QT_TRANSLATE_NOOP(
        "StimulusVariable", "revenir sans sérum physiologique (il reste jusqu’au repos)"));
    table << saline;

    // The thermode's finer settings, between the heat's three: its
    // temperature itself, in °C, which sets the level by the one rule of
    // model.h; 0 leaves the heat to its three levels. The digits after the
    // heat's 0, 1 and 2 (on the AZERTY row, ", ', (, - and è).
    StimulusVariable thermode;
    thermode.field = &StimulusSample::thermode;
    thermode.name = QStringLiteral("thermode");
    thermode.journalSlot = 6;
    // The range alone is too wide here, as it holds every whole degree from 0 up; isSetting
    // narrows it to the temperatures the keys set.
    thermode.max = HeatDegrees.back();
    thermode.valuesInDegrees = true;
    // Each pair is two keys for one temperature, matched with `finer` by index: 3 and the double
    // quote give 38, 7 and è give 50. The two arrays must stay the same length.
    const std::pair<int, int> settings[] = {{Qt::Key_3, Qt::Key_QuoteDbl},
                                            {Qt::Key_4, Qt::Key_Apostrophe},
                                            {Qt::Key_5, Qt::Key_ParenLeft},
                                            {Qt::Key_6, Qt::Key_Minus},
                                            {Qt::Key_7, Qt::Key_Egrave}};
    const qint32 finer[] = {38, 41, 43, 47, 50};
    // Qt's code for a digit key is the character's own code, so the key also gives the name shown
    // in hints.
    for (std::size_t i = 0; i < std::size(settings); ++i)
        thermode.keys << StimulusKey{settings[i].first, QChar(settings[i].first),
                                     StimulusKey::Does::Set, finer[i]};
    // These second keys get no `typed` character, so typedKeys passes them by and a hint names the
    // digit only.
    for (std::size_t i = 0; i < std::size(settings); ++i)
        thermode.keys << StimulusKey{settings[i].second, {}, StimulusKey::Does::Set, finer[i]};
    thermode.keyWords = french(QT_TRANSLATE_NOOP("StimulusVariable", "%1 (%2)"));
    thermode.finerOf = &StimulusSample::feu;
    thermode.finerWhy = french(
        QT_TRANSLATE_NOOP("StimulusVariable", "la thermode n’a qu’une température à la fois."));
    // The same words as the heat's, since the learner reads the two variables as one.
    thermode.screenName = heat.screenName;
    thermode.csvHeader = french(QT_TRANSLATE_NOOP("StimulusVariable", "thermode (°C)"));
    thermode.hint = heat.hint;
    table << thermode;

#ifdef NOCI_TEST_VARIABLE_ENTRY
#include NOCI_TEST_VARIABLE_ENTRY
#endif
    // An entry included just above is code in this function's body: it can append to `table`
    // before the table is returned.
    return table;
}

} // namespace

QString shownText(const QString& tableText) {
    // An empty text means that the entry has none; it stays empty, with no lookup.
    if (tableText.isEmpty())
        return tableText;
    // The French text is itself the lookup key, so it must match the marked literal exactly. When
    // no translation is found, translate gives the French back. Looking it up at each call lets
    // the table outlast a change of language.
    return QCoreApplication::translate("StimulusVariable", tableText.toUtf8().constData());
}

const QVector<StimulusVariable>& stimulusVariables() {
    // Built once, on the first call, and const from then on: the pointers and references to
    // entries that other functions return stay valid until the program ends.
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
    // takeLast needs a list that is not empty, which the table ensures. Taking the last name off
    // leaves the others to be joined with commas: "feu, stim, gratte, morphine, naloxone, serum et
    // thermode".
    const QString last = names.takeLast();
    return names.isEmpty() ? last
                           : QCoreApplication::translate("StimulusVariable", "%1 et %2")
                                 .arg(names.join(QStringLiteral(", ")), last);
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

// {2, 1} gives feu 2 and stim 1. Values past the end of the table are dropped. Each value is
// stored as given: neither the ranges nor the rules between variables that `pressed` applies are
// checked here.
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
    // Tested before `degrees`, which is empty for such a variable. At rest the value is no
    // temperature but "not in use", and goes on to show as a plain 0.
    if (v.valuesInDegrees && value != v.rest)
        return QString::number(value) + QStringLiteral("\u00a0°C");
    if (v.degrees.isEmpty())
        return QString::number(value);
    // The value is an index into `degrees`, so it is checked on both sides first. A value outside
    // falls through to markerSet, which therefore needs a %1 in any entry that has `degrees`.
    if (value >= 0 && value < v.degrees.size())
        return v.degrees[value] + QStringLiteral("\u00a0°C");
    return shownText(v.markerSet).arg(value);
}

QString markerWord(const StimulusVariable& v, qint32 value) {
    // A temperature has no "end" word: the heat going back to 0 is marked by the temperature of
    // that level.
    if (!v.degrees.isEmpty() || v.valuesInDegrees)
        return valueText(v, value);
    if (value == v.rest && !v.markerEnd.isEmpty())
        return shownText(v.markerEnd);
    if (value == 1 && !v.markerOne.isEmpty())
        return shownText(v.markerOne);
    const QString set = shownText(v.markerSet);
    // arg() on a text without a placeholder prints a warning at run time, hence the test.
    return set.contains(QLatin1String("%1")) ? set.arg(value) : set;
}

QString csvText(const StimulusVariable& v, qint32 value) {
    // The thermode not in use leaves its cell empty, where a 0 would read as 0 °C.
    if (v.valuesInDegrees && value == v.rest)
        return {};
    if (v.degrees.isEmpty())
        return QString::number(value);
    return value >= 0 && value < v.degrees.size() ? v.degrees[value] : QString();
}

bool isSetting(const StimulusVariable& v, qint32 value) {
    if (value < v.min || value > v.max)
        return false;
    // The rest is accepted before the keys are searched, because none of the thermode's own keys
    // sets 0.
    if (!v.valuesInDegrees || value == v.rest)
        return true;
    // For the thermode, 43 is found among the keys and 44 is not, so 44 is refused even where it
    // lies within the range.
    for (const StimulusKey& k : v.keys)
        if (k.does == StimulusKey::Does::Set && k.value == value)
            return true;
    return false;
}

// Gives the first match, so a variable is expected to have one finer setting at most. An entry
// that refines nothing has a null `finerOf`, which equals no entry's `field`.
const StimulusVariable* finerSetting(const StimulusVariable& v) {
    for (const StimulusVariable& finer : stimulusVariables())
        if (finer.finerOf == v.field)
            return &finer;
    return nullptr;
}

// With thermode at 43, feu is read through the thermode's entry; with thermode at 0, through its
// own. In that second case the result is `v` itself, which must outlive the reference.
const StimulusVariable& shownIn(const StimulusVariable& v, const StimulusSample& s) {
    const StimulusVariable* finer = finerSetting(v);
    return finer && !finer->atRest(s) ? *finer : v;
}

bool readsSame(const StimulusVariable& v, const StimulusSample& a, const StimulusSample& b) {
    const StimulusVariable* finer = finerSetting(v);
    // Comparing `v` alone would miss a change from 38 to 41 on the thermode, during which feu
    // stays at 0.
    return v.of(a) == v.of(b) && (!finer || finer->of(a) == finer->of(b));
}

bool isStimulusKey(int key) {
    // The rest key belongs to no entry, so the search below would not find it.
    if (key == RestKey)
        return true;
    for (const StimulusVariable& v : stimulusVariables())
        for (const StimulusKey& k : v.keys)
            if (k.key == key)
                return true;
    return false;
}

bool isBlocked(const StimulusVariable& v, const StimulusSample& s) {
    // A variable that cancels nothing has a null `cancels` and matches no field. In this table
    // only the morphine can be blocked, by a naloxone that is not at rest.
    for (const StimulusVariable& other : stimulusVariables())
        if (other.cancels == v.field && !other.atRest(s))
            return true;
    return false;
}

// Works on a copy, so a key that no variable has gives `now` back unchanged. Once the key has
// acted, the variables tied to it are brought back to rest. From feu 2, key 5 gives thermode 43
// and feu 0; from there key 1 gives feu 1 and thermode 0. Any key of the heat ends the thermode,
// even 0, which leaves feu at rest.
StimulusSample pressed(const StimulusSample& now, int key) {
    if (key == RestKey)
        return restSample();
    StimulusSample s = now;
    for (const StimulusVariable& v : stimulusVariables())
        for (const StimulusKey& k : v.keys) {
            if (k.key != key)
                continue;
            const qint32 value = v.of(s);
            switch (k.does) {
            case StimulusKey::Does::Set:
                v.set(s, k.value);
                break;
            case StimulusKey::Does::Step:
                // A value outside the range, on either side, also starts again from the lowest:
                // with a highest value of 2, both 2 and 5 go to 0.
                v.set(s, value >= v.max || value < v.min ? v.min : value + 1);
                break;
            case StimulusKey::Does::More:
                // At the highest value or while blocked the press changes nothing: after the
                // naloxone, M leaves the morphine at 0.
                if (!isBlocked(v, s) && value < v.max)
                    v.set(s, value + 1);
                break;
            }
            // Checked on the new value, after the switch: N pressed with the morphine at 2 sets
            // naloxone to 1 and the morphine to 0.
            if (v.cancels && !v.atRest(s))
                for (const StimulusVariable& cancelled : stimulusVariables())
                    if (cancelled.field == v.cancels)
                        cancelled.set(s, cancelled.rest);
            // A finer setting and the variable it refines set one thing.
            for (const StimulusVariable& other : stimulusVariables())
                if ((v.finerOf == other.field && !v.atRest(s)) || other.finerOf == v.field)
                    other.set(s, other.rest);
            // The first entry that has the key ends the search. Two variables sharing a key would
            // leave the later one without effect.
            return s;
        }
    return s;
}

// With the entries above: 0, 1, 2, T, G, M, N, P, 3 to 7, then R. C is left out, having no `typed`
// character, though isStimulusKey accepts it.
QVector<int> typedKeys() {
    QVector<int> keys;
    for (const StimulusVariable& v : stimulusVariables())
        for (const StimulusKey& k : v.keys)
            if (!k.typed.isNull())
                keys << k.key;
    return keys << RestKey;
}

} // namespace noci
