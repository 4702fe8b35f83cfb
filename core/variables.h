// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The experiment's variables, one entry each: what the learner does to the
// rat, as the experiment movie holds it and as the program reads, names,
// records and checks it. A variable is a field of StimulusSample and an entry
// of stimulusVariables(); the movie's reading, the movies' `banc`, the
// markers and « repos », the journal, the spreadsheet, the session's
// conditions and hints and the report's words all loop over the table.

#include "model.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <QtCore/qnamespace.h>
#include <initializer_list>

namespace noci {

// A key of the experiment movie and what it does to its variable.
struct StimulusKey {
    enum class Does {
        Set,  // sets `value` (and brings back to rest what the variable cancels)
        Step, // one more, back to the lowest past the highest
        More, // one more up to the highest; nothing while a variable that cancels it is given
    };
    int key = 0; // Qt::Key
    QChar typed; // the key as a hint names it; none for a second key doing the same
    Does does = Does::Set;
    qint32 value = 0;
};

struct StimulusVariable {
    qint32 StimulusSample::*field = nullptr;
    // The experiment movie's property, the session file's key: "feu".
    QString name;
    // Its place in a journal's tick, never given to another variable.
    int journalSlot = 0;
    // The values the experiment movie lets it take, which a session file may
    // ask for, and the value at rest (key R).
    qint32 min = 0;
    qint32 max = 0;
    qint32 rest = 0;
    // The experiment movie's keys that change it, and what the session's hint
    // says of pressing one: %1 the key, %2 the value it leads to, %3 how many
    // times ("deux fois"); `keyWordsEnd`, when there is one, for a press that
    // brings it back to rest.
    QVector<StimulusKey> keys;
    QString keyWords;
    QString keyWordsEnd;
    // The skin temperatures its values stand for, in °C: its values are then
    // shown as these; empty for a variable shown as a number.
    QStringList degrees;
    // Its values are themselves temperatures in °C, shown so: a session file
    // may ask only its keys' ones (or the rest, which means not in use).
    bool valuesInDegrees = false;
    // A finer setting of another variable: given, it stands in for that one,
    // which is then at rest. A key of either brings the other back to rest,
    // and the learner reads the two as one: the words, markers, hints and
    // the spreadsheet's cells name the one given, in the other's place; a
    // session file may not ask for both (`finerWhy`).
    qint32 StimulusSample::*finerOf = nullptr;
    QString finerWhy;
    // Its name on screen, and the spreadsheet's column header.
    QString screenName;
    QString csvHeader;
    // Marker words: on a change back to rest, on a change to 1 (empty: as
    // any other value), on a change to another value (%1 the value).
    QString markerEnd;
    QString markerOne;
    QString markerSet;
    // Given, it brings `cancels` back to rest and keeps it there until the
    // rest key: the marker names this one and not the end of the other, which
    // is its effect; a session's hint says why the other cannot rise
    // (`hintBlocks`), and a session file may not ask for both (`cancelsWhy`).
    qint32 StimulusSample::*cancels = nullptr;
    QString hintBlocks;
    QString cancelsWhy;
    // Only the rest key brings it back: its end with everything at rest is « repos ».
    bool endedByRest = false;
    // A sample's words name it even at rest (the heat always shows).
    bool alwaysNamed = false;
    // A session's condition checks it only when it names it.
    bool optionalInCondition = false;
    // The session's hint when it is not what a measure asks: %1 the screen
    // name, %2 the value asked, %3 the value now, %4 what keeps it from
    // rising. A variable with a hint to set it and one to end it (on or off,
    // a drug given once) uses those instead.
    QString hint;
    QString hintSet;
    QString hintEnd;

    qint32 of(const StimulusSample& s) const { return s.*field; }
    void set(StimulusSample& s, qint32 value) const { s.*field = value; }
    bool atRest(const StimulusSample& s) const { return of(s) == rest; }
};

// The key that sets every variable back to rest.
constexpr int RestKey = Qt::Key_R;

// A text of the table as the learner reads it, in the program's language:
// the entries hold their texts in French, each marked for translation in the
// "StimulusVariable" context, and are translated where they are shown.
QString shownText(const QString& tableText);

// The table, in the order the markers, the columns and the words follow.
const QVector<StimulusVariable>& stimulusVariables();
// The entry named `name` (exactly), or nullptr.
const StimulusVariable* stimulusVariable(const QString& name);

// The variables' names as a list ("a, b et c"), for messages.
QString stimulusNames();

// Every variable at rest.
StimulusSample restSample();
bool atRest(const StimulusSample& s);

// A sample of the table's first variables, in order, the others at rest:
// the movies' `banc.taux` takes them so.
StimulusSample sampleOfValues(std::initializer_list<qint32> values);

// A value as the learner reads it: "52 °C" for a temperature ("chaleur 7"
// outside the table's, "43 °C" for a value in degrees), otherwise the number.
QString valueText(const StimulusVariable& v, qint32 value);
// The marker's word for a change to `value`: "52 °C", "toucher 1",
// "grattage", "fin de la morphine".
QString markerWord(const StimulusVariable& v, qint32 value);
// The spreadsheet's cell: the temperature without its unit (empty outside
// the table's) or the number.
QString csvText(const StimulusVariable& v, qint32 value);

// Whether a session file may ask `v` for `value`: within its values, and
// for temperatures one of its keys' or the rest.
bool isSetting(const StimulusVariable& v, qint32 value);

// The finer setting that stands in for `v` when given, or nullptr.
const StimulusVariable* finerSetting(const StimulusVariable& v);
// The variable the learner reads `v` through in `s`: the finer setting of
// `v` when it is given there, otherwise `v`. A finer setting is read through
// the variable it refines: the loops over what the learner reads pass it by.
const StimulusVariable& shownIn(const StimulusVariable& v, const StimulusSample& s);
// Whether `v` is read through another (a finer setting).
inline bool readThroughOther(const StimulusVariable& v) {
    return v.finerOf != nullptr;
}
// Whether `v`, with its finer setting, reads the same in `a` and `b`.
bool readsSame(const StimulusVariable& v, const StimulusSample& a, const StimulusSample& b);

// Whether `key` is one of the experiment movie's own keys (the rest key included).
bool isStimulusKey(int key);

// Whether a variable given that cancels `v` keeps it from rising in `s`.
bool isBlocked(const StimulusVariable& v, const StimulusSample& s);

// What the experiment does after `key` is pressed, as the movie does it.
StimulusSample pressed(const StimulusSample& now, int key);

// The keys hints name, each variable's in the table's order, then the rest key.
QVector<int> typedKeys();

} // namespace noci
