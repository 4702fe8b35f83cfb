// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "guidedsession.h"

#include "experimentkeys.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QStringList>
#include <cmath>

namespace noci {

namespace {

// Runs the session as a state machine: setters store what the learner gives, canAdvance() tests
// whether the current step is complete, and advance() moves m_step on. During the two Do steps
// observe() takes the bench's ticks, logs the recorded ones and adds those that match to the first
// open measure. The rates summed there become means, then trends set against the learner's
// predictions. Through currentMeasures(), currentResults() and log(), m_step also selects whether
// the experiment's record or the challenge's is in use.
qint32 rateOf(const NerveRates& r, size_t channel) {
    return channel == 0 ? r.NociceptorRate : channel == 1 ? r.SomestheticRate : r.SpinalRate;
}

} // namespace

// Variables the measure does not check are ignored, so a measure that checks none is met by any
// sample.
bool conditionMet(const StimulusSample& s, const SessionMeasure& measure) {
    const QVector<StimulusVariable>& table = stimulusVariables();
    for (qsizetype i = 0; i < table.size(); ++i)
        if (measure.checks(i) && table[i].of(s) != table[i].of(measure.condition))
            return false;
    return true;
}

// The sums are integers, so one side is made double first: a sum of 25 over 4 ticks gives 6.25,
// not 6.
double MeasureResult::rate(TraceChannel channel) const {
    if (ticks <= 0)
        return 0;
    return double(sums[size_t(channel)]) / ticks;
}

// The level must equal its target exactly: the condition may already be set while the level is
// still on its way, and those ticks would pull the mean off the steady rate.
bool tickCounts(const SessionTick& tick, const SessionMeasure& measure) {
    return tick.recorded && conditionMet(tick.sample, measure) &&
           tick.level == targetLevel(measure.condition);
}

// The near-equality test comes first, so 0.3 to 0 is Same and not Silenced. Past it the rates
// differ by 0.5 or more: 10 to 10.5 Rises, 12 to 0.4 is Silenced, 12 to 8 Falls.
Trend trendBetween(double from, double to) {
    if (std::abs(to - from) < 0.5)
        return Trend::Same;
    if (to > from)
        return Trend::Rises;
    return to < 0.5 ? Trend::Silenced : Trend::Falls;
}

// A typed count of 24 spikes over 5 graduations gives 4.8; a count of 0 is a real answer, distinct
// from the −1 of a blank one.
double LearnerCount::rate(TraceChannel channel) const {
    const int n = spikes[size_t(channel)];
    if (n < 0 || graduations <= 0)
        return -1;
    return double(n) / graduations;
}

// A place left at −1 equals no channel, so it adds nothing.
int ChallengeRecord::rightAnswers() const {
    int right = 0;
    for (size_t p = 0; p < 3; ++p)
        right += answers[p] == int(shown[p]);
    return right;
}

// compareFrom and compareTo index the measures directly and must lie within the experiment's list.
// A skipped measure is not done, so it yields None even if it had counted some ticks.
Trend observedTrend(const SessionExperiment& x, const ExperimentRecord& r, TraceChannel c) {
    const MeasureResult& from = r.measures[x.compareFrom];
    const MeasureResult& to = r.measures[x.compareTo];
    if (!from.done || !to.done)
        return Trend::None;
    return trendBetween(from.rate(c), to.rate(c));
}

// One finished measure is enough; when Faire was skipped before any was done, no threshold is
// asked and Comparer does not wait for one.
bool thresholdAsked(const SessionExperiment& x, const ExperimentRecord& r) {
    if (!x.rateTable)
        return false;
    for (const MeasureResult& m : r.measures)
        if (m.done)
            return true;
    return false;
}

// None means there is nothing to compare, not a difference: without this test a skipped Faire
// would demand an explanation for each trace.
bool observationDiffers(const SessionExperiment& x, const ExperimentRecord& r, TraceChannel c) {
    const Trend seen = observedTrend(x, r, c);
    return seen != Trend::None && seen != r.predicted[size_t(c)];
}

GuidedSession::GuidedSession(SessionScript script, QObject* parent)
    : GuidedSession(std::move(script), QRandomGenerator::global()->generate(), parent) {}

// Both orders come from `seed` alone, so the same seed and script give the same session. The
// choices are drawn first, then the challenge's traces; changing that sequence changes what a
// given seed yields.
GuidedSession::GuidedSession(SessionScript script, quint32 seed, QObject* parent)
    : QObject(parent), m_script(std::move(script)) {
    QRandomGenerator random(seed);
    // Fisher–Yates from the end: each item is swapped with one at 0 to i, itself included, which
    // keeps all orders equally likely.
    const auto shuffle = [&random](auto& items) {
        for (qsizetype i = items.size() - 1; i > 0; --i)
            std::swap(items[i], items[random.bounded(i + 1)]);
    };
    // The records run parallel to the script: one per experiment, with one result and one count
    // per measure, so the same index serves in each list.
    m_records.resize(m_script.experiments.size());
    for (int i = 0; i < m_records.size(); ++i) {
        const SessionExperiment& x = m_script.experiments[i];
        ExperimentRecord& r = m_records[i];
        r.measures.resize(x.measures.size());
        r.counts.resize(x.measures.size());
        // Only these indexes are shuffled; the script's choices keep their order, and a choice is
        // still stored by its script index.
        for (int c = 0; c < x.choices.size(); ++c)
            r.choiceOrder.append(c);
        shuffle(r.choiceOrder);
    }
    if (m_script.challenge) {
        m_challenge.measures.resize(m_script.challenge->measures.size());
        // No trace at its own place: where a trace stands does not name it.
        const auto somewhereElse = [this] {
            for (size_t p = 0; p < 3; ++p)
                if (m_challenge.shown[p] == TraceChannel(int(p)))
                    return false;
            return true;
        };
        // `shown` starts with each trace at its own place, so at least one shuffle takes place. Of
        // the six orders only two pass, {1, 2, 0} and {2, 0, 1}, hence about three shuffles on
        // average.
        while (!somewhereElse())
            shuffle(m_challenge.shown);
    }
}

// The comparison relies on the order of SessionStep: the challenge's steps and Finished must stay
// after those of the experiments. When Finished is reached in a script without a challenge, the
// last experiment's measures are returned.
const QVector<SessionMeasure>& GuidedSession::currentMeasures() const {
    if (m_step >= SessionStep::ChallengeOffer && m_script.challenge)
        return m_script.challenge->measures;
    return m_script.experiments[m_experiment].measures;
}

// Must select by the same test as currentMeasures(), because observe() uses one index in both
// lists.
const QVector<MeasureResult>& GuidedSession::currentResults() const {
    if (m_step >= SessionStep::ChallengeOffer && m_script.challenge)
        return m_challenge.measures;
    return m_records[m_experiment].measures;
}

// Reuses the selection above rather than repeating it. Casting const away is valid here, as this
// method is not const and the vectors belong to the session itself.
QVector<MeasureResult>& GuidedSession::results() {
    return const_cast<QVector<MeasureResult>&>(std::as_const(*this).currentResults());
}

StepLog& GuidedSession::log() {
    if (m_step >= SessionStep::ChallengeOffer)
        return m_challenge.log;
    return m_records[m_experiment].log;
}

// Skipped measures are passed over like done ones. An empty list gives 0, which is also its size,
// so such a step counts as complete at once.
int GuidedSession::currentMeasure() const {
    const QVector<MeasureResult>& r = currentResults();
    for (int i = 0; i < r.size(); ++i)
        if (!r[i].done && !r[i].skipped)
            return i;
    return int(r.size());
}

// simplified() trims and collapses blanks, so a name made only of spaces becomes empty and
// canAdvance() refuses it.
void GuidedSession::setIdentity(const QString& name, const QString& group, const QDateTime& when) {
    m_name = name.simplified();
    m_group = group.simplified();
    m_started = when;
    emit changed();
}

void GuidedSession::setPrediction(TraceChannel channel, Trend trend, const QString& why) {
    ExperimentRecord& r = m_records[m_experiment];
    r.predicted[size_t(channel)] = trend;
    r.why[size_t(channel)] = why.simplified();
    emit changed();
}

// Counts are taken only in Observe: once Comparer is reached they can no longer be adjusted.
void GuidedSession::setCount(int measure, const LearnerCount& count) {
    ExperimentRecord& r = m_records[m_experiment];
    if (m_step != SessionStep::Observe || measure < 0 || measure >= r.counts.size())
        return;
    r.counts[measure] = count;
    // At least one graduation, so that LearnerCount::rate() can divide and does not return −1 for
    // a count that was typed.
    r.counts[measure].graduations = std::max(1, count.graduations);
    emit changed();
}

// A negative value is stored as −1, which canAdvance() reads as not given; 0 °C is a valid
// threshold.
void GuidedSession::setThreshold(double celsius) {
    m_records[m_experiment].threshold = celsius >= 0 ? celsius : -1;
    emit changed();
}

void GuidedSession::setGap(TraceChannel channel, const QString& why) {
    m_records[m_experiment].gap[size_t(channel)] = why.simplified();
    emit changed();
}

// The answer is the learner's until Suivant: then Expliquer shows the
// feedback, and the answer stands.
void GuidedSession::setAnswer(const QString& answer) {
    if (m_step != SessionStep::Question)
        return;
    m_records[m_experiment].answer = answer.simplified();
    // Free text replaces a choice made earlier, so the index and the text cannot disagree.
    m_records[m_experiment].choice = -1;
    emit changed();
}

// `choice` is an index into the script's list, not a row on screen: with choiceOrder {2, 0, 1},
// the first choice shown is 2.
void GuidedSession::setChoice(int choice) {
    const SessionExperiment& x = m_script.experiments[m_experiment];
    if (m_step != SessionStep::Question || choice < 0 || choice >= x.choices.size())
        return;
    m_records[m_experiment].choice = choice;
    // The text is copied too, so canAdvance() has a single field to test for both kinds of answer.
    m_records[m_experiment].answer = x.choices[choice].text;
    emit changed();
}

// A place out of range is ignored, but a channel out of range clears the answer at that place back
// to −1.
void GuidedSession::setChallengeAnswer(int place, int channel, const QString& why) {
    if (m_step != SessionStep::ChallengeAnswer || place < 0 || place > 2)
        return;
    m_challenge.answers[size_t(place)] = channel >= 0 && channel < 3 ? channel : -1;
    m_challenge.why[size_t(place)] = why.simplified();
    emit changed();
}

// trimmed(), not simplified(): line breaks inside the conclusion are kept.
void GuidedSession::setConclusion(const QString& text) {
    m_conclusion = text.trimmed();
    emit changed();
}

bool GuidedSession::canAdvance() const {
    switch (m_step) {
    case SessionStep::Identity:
        return !m_name.isEmpty();
    case SessionStep::Predict: {
        const ExperimentRecord& r = m_records[m_experiment];
        for (size_t c = 0; c < 3; ++c)
            if (r.predicted[c] == Trend::None || r.why[c].isEmpty())
                return false;
        return true;
    }
    case SessionStep::Do:
    case SessionStep::ChallengeDo:
        // currentMeasure() equals the size only when no measure is left open, whether done or
        // skipped.
        return currentMeasure() == currentResults().size();
    case SessionStep::Observe: {
        const ExperimentRecord& r = m_records[m_experiment];
        // Only done measures need counts; after a skipped Faire the others do not hold the learner
        // back.
        for (int m = 0; m < r.measures.size(); ++m)
            if (r.measures[m].done && !r.counts[m].complete())
                return false;
        return true;
    }
    case SessionStep::Compare: {
        const ExperimentRecord& r = m_records[m_experiment];
        for (size_t c = 0; c < 3; ++c)
            if (observationDiffers(experiment(), r, TraceChannel(int(c))) && r.gap[c].isEmpty())
                return false;
        return !thresholdAsked(experiment(), r) || r.threshold >= 0;
    }
    case SessionStep::Question:
        return !m_records[m_experiment].answer.isEmpty();
    case SessionStep::ChallengeAnswer:
        for (size_t p = 0; p < 3; ++p)
            if (m_challenge.answers[p] < 0 || m_challenge.why[p].isEmpty())
                return false;
        return true;
    case SessionStep::Finished:
        return false;
    // Explain, ChallengeOffer and ChallengeExplain ask nothing of the learner.
    default:
        return true;
    }
}

// Clears the hint left by an earlier Faire, which may be Done, until the first tick of this one
// sets it.
void GuidedSession::enterDo() {
    m_hint = DoHint::NotRecording;
}

void GuidedSession::advance() {
    if (!canAdvance())
        return;
    switch (m_step) {
    case SessionStep::Identity:
        m_step = SessionStep::Predict;
        break;
    case SessionStep::Predict:
        m_step = SessionStep::Do;
        enterDo();
        break;
    case SessionStep::Do:
        m_step = SessionStep::Observe;
        break;
    case SessionStep::Observe:
        m_step = SessionStep::Compare;
        break;
    case SessionStep::Compare:
        m_step = SessionStep::Question;
        break;
    case SessionStep::Question:
        m_step = SessionStep::Explain;
        break;
    case SessionStep::Explain:
        // The index moves only when another experiment follows, so it stays valid, on the last
        // one, through the challenge and Finished.
        if (m_experiment + 1 < m_script.experiments.size()) {
            ++m_experiment;
            m_step = SessionStep::Predict;
        } else {
            m_step = m_script.challenge ? SessionStep::ChallengeOffer : SessionStep::Finished;
        }
        break;
    case SessionStep::ChallengeOffer:
        m_challenge.taken = true;
        m_step = SessionStep::ChallengeDo;
        enterDo();
        break;
    case SessionStep::ChallengeDo:
        m_step = SessionStep::ChallengeAnswer;
        break;
    case SessionStep::ChallengeAnswer:
        m_step = SessionStep::ChallengeExplain;
        break;
    case SessionStep::ChallengeExplain:
        m_step = SessionStep::Finished;
        break;
    case SessionStep::Finished:
        break;
    }
    emit changed();
}

// Leaves the step without canAdvance(). Measures already done keep their results; one in progress
// is marked skipped and never becomes done.
void GuidedSession::skipDo() {
    if (m_step != SessionStep::Do && m_step != SessionStep::ChallengeDo)
        return;
    for (MeasureResult& r : results())
        if (!r.done)
            r.skipped = true;
    if (m_step == SessionStep::Do) {
        m_records[m_experiment].doSkipped = true;
        m_step = SessionStep::Observe;
    } else {
        m_challenge.doSkipped = true;
        m_step = SessionStep::ChallengeAnswer;
    }
    emit changed();
}

void GuidedSession::declineChallenge() {
    if (m_step != SessionStep::ChallengeOffer)
        return;
    m_step = SessionStep::Finished;
    emit changed();
}

// Each recorded tick is logged, matching or not, but only those that pass tickCounts() add to the
// measure.
void GuidedSession::observe(const SessionTick& tick) {
    if (m_step != SessionStep::Do && m_step != SessionStep::ChallengeDo)
        return;
    const DoHint before = m_hint;
    const bool sampleChanged = tick.sample != m_lastSample;
    m_lastSample = tick.sample;
    // Read before the tick is added, so the tick that completes a measure still belongs to it and
    // not to the next.
    const int index = currentMeasure();
    const qint64 serial = tick.recorded ? log().append(tick) : -1;
    bool progressed = false;
    if (index < currentResults().size()) {
        const SessionMeasure& m = currentMeasures()[index];
        // The tests follow those of tickCounts(), and the first that fails gives the hint;
        // Measuring therefore appears exactly when the tick counts.
        if (!tick.recorded)
            m_hint = DoHint::NotRecording;
        else if (!conditionMet(tick.sample, m))
            m_hint = DoHint::WrongCondition;
        else if (tick.level != targetLevel(m.condition))
            m_hint = DoHint::Settling;
        else
            m_hint = DoHint::Measuring;
        if (tickCounts(tick, m)) {
            MeasureResult& r = results()[index];
            if (r.ticks == 0)
                r.firstSerial = serial;
            ++r.ticks;
            for (size_t c = 0; c < 3; ++c)
                r.sums[c] += rateOf(tick.rates, c);
            // The ticks need not be consecutive: a wrong condition pauses the measure without
            // resetting it, so the log from firstSerial to endSerial may also hold ticks that were
            // not counted.
            if (r.ticks >= m.seconds * TicksPerSecond) {
                r.done = true;
                r.endSerial = serial;
            }
            progressed = true;
        }
    }
    // Asked again because this tick may have completed the last measure; Done then replaces the
    // hint set above.
    if (currentMeasure() == currentResults().size())
        m_hint = DoHint::Done;
    // Ticks that alter nothing the learner can see stay silent, which spares listeners a refresh
    // on each one.
    if (progressed || m_hint != before || sampleChanged)
        emit changed();
}

QString mismatchText(const StimulusSample& now, const SessionMeasure& measure) {
    if (conditionMet(now, measure))
        return {};
    const QVector<StimulusVariable>& table = stimulusVariables();
    QStringList parts;
    for (qsizetype i = 0; i < table.size(); ++i) {
        const StimulusVariable& v = table[i];
        // A finer setting is said with the variable it refines, as one.
        if (readThroughOther(v) || !measure.checks(i) || readsSame(v, now, measure.condition))
            continue;
        const StimulusVariable& isShown = shownIn(v, now);
        const StimulusVariable& shouldShown = shownIn(v, measure.condition);
        const qint32 is = isShown.of(now);
        const qint32 should = shouldShown.of(measure.condition);
        // These variables have fixed sentences without values: one to set them, one to bring them
        // back to rest.
        if (!v.hintSet.isEmpty()) {
            parts << shownText(should != v.rest ? v.hintSet : v.hintEnd);
            continue;
        }
        // What keeps it from rising, when it must rise: a variable given that cancels it.
        QString kept;
        // Only a rise can be held back, so the blocking variable is not mentioned when the value
        // must go down.
        for (const StimulusVariable& other : table)
            if (other.cancels == v.field && !other.atRest(now) && should > is)
                kept += QCoreApplication::translate("GuidedSession", ", et %1")
                            .arg(shownText(other.hintBlocks));
        // One arg() call with all four texts fills the places in a single pass, so a % sign inside
        // one text is not taken for a place. `kept` is often empty.
        parts << shownText(v.hint).arg(shownText(v.screenName), valueText(shouldShown, should),
                                       valueText(isShown, is), kept);
    }
    return QCoreApplication::translate("GuidedSession", "Il faut %1\u00a0: %2.")
        .arg(parts.join(QStringLiteral(", ")), keysText(now, keysTo(now, measure)));
}

} // namespace noci
