// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The guided session's state machine: for each experiment Prédire (with a
// reason), Faire, Observer (the learner counts the spikes), Comparer (the
// program's rates beside the learner's, and each gap explained), Répondre
// and only then Expliquer; then the optional challenge. It watches the
// bench's ticks during Faire and measures each step's rates from the
// recorded ones. Nothing the program measured or knows is given before the
// learner's own answer.

#include "sessionscript.h"
#include "steplog.h"

#include <QDateTime>
#include <QObject>
#include <array>

namespace noci {

enum class SessionStep {
    Identity,         // name and group
    Predict,          // Prédire
    Do,               // Faire
    Observe,          // Observer: the learner's counts
    Compare,          // Comparer: the program's rates, the gaps explained
    Question,         // Répondre
    Explain,          // Expliquer: the choices' feedback, then the explanation
    ChallengeOffer,   // take the challenge or finish
    ChallengeDo,      // the hidden traces' measures
    ChallengeAnswer,  // which element gives each trace
    ChallengeExplain, // the answers revealed
    Finished,
};

// What Faire says about the measure in progress.
enum class DoHint { NotRecording, WrongCondition, Settling, Measuring, Done };

struct MeasureResult {
    bool done = false;
    bool skipped = false;
    int ticks = 0;                // recorded ticks at steady level that matched
    std::array<qint64, 3> sums{}; // of the three rates over those ticks
    qint64 firstSerial = -1;      // the step log's serial of the first counted tick
    qint64 endSerial = -1;        // the step log's serial of the tick that completed it
    // Mean rate over the counted ticks, in impulses per second (0 when none).
    double rate(TraceChannel channel) const;
};

// What the learner counted on one measure's traces: spikes over a number of
// graduations (one a second).
struct LearnerCount {
    std::array<int, 3> spikes{-1, -1, -1}; // by TraceChannel, −1 until typed
    int graduations = 1;
    bool complete() const { return spikes[0] >= 0 && spikes[1] >= 0 && spikes[2] >= 0; }
    // In impulses per second, −1 when not typed.
    double rate(TraceChannel channel) const;
};

struct ExperimentRecord {
    std::array<Trend, 3> predicted{Trend::None, Trend::None, Trend::None};
    std::array<QString, 3> why;
    QVector<MeasureResult> measures;
    QVector<LearnerCount> counts; // by measure
    std::array<QString, 3> gap;   // why the observation differs from the prediction
    // With the coding curve, where the learner puts the nociceptor's
    // threshold from the counts, in °C (−1 until given).
    double threshold = -1;
    bool doSkipped = false;
    QString answer;           // the choice's text, or the learner's sentence
    int choice = -1;          // index into the experiment's choices, −1 for none
    QVector<int> choiceOrder; // the choices as this session shows them
    StepLog log;
};

struct ChallengeRecord {
    bool taken = false;
    QVector<MeasureResult> measures;
    bool doSkipped = false;
    // The channel each place (top, middle, bottom) shows during the challenge.
    std::array<TraceChannel, 3> shown{TraceChannel::Nociceptor, TraceChannel::Somesthetic,
                                      TraceChannel::Spinal};
    std::array<int, 3> answers{-1, -1, -1}; // by place: the TraceChannel named, −1 for none
    std::array<QString, 3> why;             // by place
    StepLog log;
    int rightAnswers() const;
};

// Whether the experiment does what a measure asks: each variable its
// condition checks (SessionMeasure::checks) as the condition says.
bool conditionMet(const StimulusSample& sample, const SessionMeasure& measure);

// Whether a tick counts for a measure: recorded, the experiment doing what
// the measure asks, and the level settled at that heat's target.
bool tickCounts(const SessionTick& tick, const SessionMeasure& measure);

// The change from one measured rate to another, as the learner predicts it:
// equal within half an impulse per second "ne change pas", down to zero from
// a firing trace "s’éteint".
Trend trendBetween(double from, double to);

// The trend the record shows for `channel` between the compared measures,
// None when one of them is not measured.
Trend observedTrend(const SessionExperiment& x, const ExperimentRecord& r, TraceChannel channel);

// Whether that trend differs from the learner's prediction (false while not measured).
bool observationDiffers(const SessionExperiment& x, const ExperimentRecord& r,
                        TraceChannel channel);

// Whether Comparer asks the learner for the nociceptor's threshold: with the
// coding curve, once a measure is counted.
bool thresholdAsked(const SessionExperiment& x, const ExperimentRecord& r);

// What to change for the experiment to do what a measure asks, in the order
// of the table, and the keys that do it, in the program's language ("Il faut le toucher à
// l’intensité 0 (il est à 1) : T jusqu’à Intensité 0."), or empty when it does.
QString mismatchText(const StimulusSample& now, const SessionMeasure& wanted);

class GuidedSession : public QObject {
    Q_OBJECT
public:
    // `seed` draws the order of each question's choices and of the
    // challenge's traces: one of its own for each session.
    explicit GuidedSession(SessionScript script, quint32 seed, QObject* parent = nullptr);
    explicit GuidedSession(SessionScript script, QObject* parent = nullptr);

    const SessionScript& script() const { return m_script; }
    SessionStep step() const { return m_step; }
    int experimentIndex() const { return m_experiment; }
    const SessionExperiment& experiment() const { return m_script.experiments[m_experiment]; }
    const QVector<ExperimentRecord>& records() const { return m_records; }
    const ChallengeRecord& challengeRecord() const { return m_challenge; }
    QString name() const { return m_name; }
    QString group() const { return m_group; }
    QDateTime started() const { return m_started; }
    QString conclusion() const { return m_conclusion; }

    // The measures of the current Faire step, or of the challenge's.
    const QVector<SessionMeasure>& currentMeasures() const;
    const QVector<MeasureResult>& currentResults() const;
    int currentMeasure() const; // the first not done, or the count when all are
    DoHint doHint() const { return m_hint; }
    // What the experiment was doing at the last tick Faire saw.
    const StimulusSample& lastSample() const { return m_lastSample; }

    void setIdentity(const QString& name, const QString& group, const QDateTime& when);
    void setPrediction(TraceChannel channel, Trend trend, const QString& why);
    // Observer: what the learner counted on measure `measure`'s traces.
    void setCount(int measure, const LearnerCount& count);
    // Comparer: why `channel` did not do what was predicted.
    void setGap(TraceChannel channel, const QString& why);
    // Comparer, with the coding curve: the learner's threshold, in °C (−1 for none).
    void setThreshold(double celsius);
    // Répondre, free text.
    void setAnswer(const QString& answer);
    // Répondre, one of the choices (an index into the experiment's choices).
    void setChoice(int choice);
    // The challenge: the element the learner names for the trace at `place`.
    void setChallengeAnswer(int place, int channel, const QString& why);
    void setConclusion(const QString& text);

    // Whether Suivant may go on from the current step: the name is given, the
    // three predictions chosen with their reasons, Faire's measures done (or
    // skipped), every done measure counted, every gap explained, the
    // question answered, each hidden trace named with a reason.
    bool canAdvance() const;
    void advance();
    // Faire only: leaves the remaining measures undone; the report says so.
    void skipDo();
    // At the challenge's offer: finish without it.
    void declineChallenge();

    // Feeds the record: every tick of the bench, recorded or not.
    void observe(const SessionTick& tick);

signals:
    void changed();

private:
    void enterDo();
    QVector<MeasureResult>& results();
    StepLog& log();

    SessionScript m_script;
    SessionStep m_step = SessionStep::Identity;
    int m_experiment = 0;
    QVector<ExperimentRecord> m_records;
    ChallengeRecord m_challenge;
    QString m_name;
    QString m_group;
    QString m_conclusion;
    QDateTime m_started;
    DoHint m_hint = DoHint::NotRecording;
    StimulusSample m_lastSample;
};

} // namespace noci
