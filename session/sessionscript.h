// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The guided session's script: its experiments, their steps and texts, read
// from a plain text file ("seance.txt") that a teacher can write. The format
// is documented at the head of the shipped file, in French in the French one
// and in English in the English one; its keys are French in both.

#include "model.h"
#include "traces.h"
#include "variables.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace noci {

// What a trace does between two measures, as the learner predicts it and as
// the record shows it.
enum class Trend { None = -1, Rises = 0, Same = 1, Falls = 2, Silenced = 3 };
constexpr int TrendCount = 4;

// "augmente", "ne change pas", "diminue", "s’éteint"; "sans réponse" for None.
QString trendText(Trend trend);

// One measure of a step: a steady state the learner sets up and records.
struct SessionMeasure {
    QString label;            // "52 °C", shown in tables and on the report
    StimulusSample condition; // what the experiment must be doing
    quint64 named = 0;        // the variables the condition names, a bit per place in the table
    int seconds = 5;          // recorded seconds at steady level that the measure needs
    QString instruction;      // the "Faire" sentence

    // Whether the condition checks the table's variable at `place`: every
    // one it names, and those at rest it leaves out unless they are optional.
    bool checks(qsizetype place) const {
        return (named >> place & 1) || !stimulusVariables()[place].optionalInCondition;
    }
    bool checks(const StimulusVariable& v) const {
        return checks(&v - stimulusVariables().constData());
    }
};

// One choice of a question: the answer, whether it is the right one, and
// what the learner is told on choosing it (for a wrong one, the idea it
// stands for and why it does not hold).
struct SessionChoice {
    QString text;
    bool right = false;
    QString feedback; // empty in a file written before choices had feedback
};

inline bool operator==(const SessionChoice& a, const SessionChoice& b) {
    return a.text == b.text && a.right == b.right && a.feedback == b.feedback;
}

struct SessionExperiment {
    QString title;
    QString predict; // the question asked before the experiment
    QVector<SessionMeasure> measures;
    int compareFrom = 0;    // the prediction is about the change from this measure…
    int compareTo = 1;      // …to this one (indices into measures)
    bool rateTable = false; // nociceptor rates per measure and the coding curve
    QString explanation;    // paragraphs separated by '\n'
    QString question;
    QVector<SessionChoice> choices; // empty: the answer is free text
};

// The optional last step: the three traces' titles and colours are hidden,
// shown in an order of the session's own, and the learner names each one.
struct SessionChallenge {
    QString title;
    TraceChannel hidden = TraceChannel::Spinal; // read from older files; all three are hidden now
    QVector<SessionMeasure> measures;
    QString question;
    QString explanation;
};

struct SessionScript {
    QString title;
    QString intro;
    QVector<SessionExperiment> experiments;
    std::optional<SessionChallenge> challenge;
};

constexpr qint64 MaxSessionFileSize = 256 * 1024;
constexpr int MaxMeasureSeconds = 120;

// The file's name in the working folder and in the program's resources.
QString sessionFileName();

// Parses the text of a session file. Throws Error with a message that
// names the file and the line: "seance.txt, ligne 12 : …".
SessionScript parseSessionScript(const QString& text, const QString& fileName);

// Reads and parses a file: UTF-8 (a byte order mark is allowed), at most
// MaxSessionFileSize bytes. Throws Error as parseSessionScript does, and for
// a file that cannot be read.
SessionScript readSessionScript(const QString& path);

// Whether the shipped session is the English edition's: the program speaks English.
bool shippedInEnglish();
// The shipped session's file, "seance-en.txt" in English, and the session
// built into the program from it.
QString shippedSessionFileName();
SessionScript shippedSessionScript();

struct LoadedSession {
    SessionScript script;
    QString source;  // the file read, or the shipped session's name
    QString problem; // why the working folder's file was not used, or empty
};

// The working folder's file when there is one and it is right, otherwise the
// shipped session, with the teacher's file's mistake in `problem`. In English
// the folder's "seance-en.txt" comes first, then its "seance.txt".
LoadedSession loadSession(const QString& workingFolder);

// Name of a trace, as the bench's legend gives it: "fibre nociceptive C",
// "fibre somesthésique Aβ", "neurone nociceptif médullaire".
QString channelShortName(TraceChannel channel);
// Where a trace stands on the bench, for the challenge: "tracé du haut",
// "tracé du milieu", "tracé du bas" for places 0, 1, 2.
QString challengePlace(int place);

// "le tracé de la fibre nociceptive C", "le tracé du neurone nociceptif médullaire".
QString channelTrace(TraceChannel channel);

} // namespace noci
