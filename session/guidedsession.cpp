// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "guidedsession.h"

#include "experimentkeys.h"

#include <QStringList>
#include <cmath>

namespace noci {

namespace {

qint32 rateOf(const NerveRates& r, size_t channel) {
    return channel == 0 ? r.NociceptorRate : channel == 1 ? r.SomestheticRate : r.SpinalRate;
}

} // namespace

bool conditionMet(const StimulusSample& s, const SessionMeasure& measure) {
    const StimulusSample& wanted = measure.condition;
    return s.feu == wanted.feu && s.stim == wanted.stim && s.gratte == wanted.gratte &&
           s.morphine == wanted.morphine &&
           (!measure.naloxoneMatters || s.naloxone == wanted.naloxone);
}

double MeasureResult::rate(TraceChannel channel) const {
    if (ticks <= 0)
        return 0;
    return double(sums[size_t(channel)]) / ticks;
}

bool tickCounts(const SessionTick& tick, const SessionMeasure& measure) {
    return tick.recorded && conditionMet(tick.sample, measure) &&
           tick.level == targetLevel(measure.condition.feu);
}

Trend trendBetween(double from, double to) {
    if (std::abs(to - from) < 0.5)
        return Trend::Same;
    if (to > from)
        return Trend::Rises;
    return to < 0.5 ? Trend::Silenced : Trend::Falls;
}

GuidedSession::GuidedSession(SessionScript script, QObject* parent)
    : QObject(parent), m_script(std::move(script)) {
    m_records.resize(m_script.experiments.size());
    for (int i = 0; i < m_records.size(); ++i)
        m_records[i].measures.resize(m_script.experiments[i].measures.size());
    if (m_script.challenge)
        m_challenge.measures.resize(m_script.challenge->measures.size());
}

const QVector<SessionMeasure>& GuidedSession::currentMeasures() const {
    if (m_step >= SessionStep::ChallengeOffer && m_script.challenge)
        return m_script.challenge->measures;
    return m_script.experiments[m_experiment].measures;
}

const QVector<MeasureResult>& GuidedSession::currentResults() const {
    if (m_step >= SessionStep::ChallengeOffer && m_script.challenge)
        return m_challenge.measures;
    return m_records[m_experiment].measures;
}

QVector<MeasureResult>& GuidedSession::results() {
    return const_cast<QVector<MeasureResult>&>(std::as_const(*this).currentResults());
}

StepLog& GuidedSession::log() {
    if (m_step >= SessionStep::ChallengeOffer)
        return m_challenge.log;
    return m_records[m_experiment].log;
}

int GuidedSession::currentMeasure() const {
    const QVector<MeasureResult>& r = currentResults();
    for (int i = 0; i < r.size(); ++i)
        if (!r[i].done && !r[i].skipped)
            return i;
    return int(r.size());
}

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

void GuidedSession::setAnswer(const QString& answer) {
    m_records[m_experiment].answer = answer.simplified();
    emit changed();
}

void GuidedSession::setChallengeAnswer(int channel, const QString& why) {
    m_challenge.answer = channel >= 0 && channel < 3 ? channel : -1;
    m_challenge.why = why.simplified();
    emit changed();
}

bool GuidedSession::canAdvance() const {
    switch (m_step) {
    case SessionStep::Identity:
        return !m_name.isEmpty();
    case SessionStep::Predict:
        for (Trend t : m_records[m_experiment].predicted)
            if (t == Trend::None)
                return false;
        return true;
    case SessionStep::Do:
    case SessionStep::ChallengeDo:
        return currentMeasure() == currentResults().size();
    case SessionStep::ChallengeAnswer:
        return m_challenge.answer >= 0;
    case SessionStep::Finished:
        return false;
    default:
        return true;
    }
}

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
        m_step = SessionStep::Explain;
        break;
    case SessionStep::Explain:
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

void GuidedSession::observe(const SessionTick& tick) {
    if (m_step != SessionStep::Do && m_step != SessionStep::ChallengeDo)
        return;
    const DoHint before = m_hint;
    const bool sampleChanged = tick.sample != m_lastSample;
    m_lastSample = tick.sample;
    const int index = currentMeasure();
    const qint64 serial = tick.recorded ? log().append(tick) : -1;
    bool progressed = false;
    if (index < currentResults().size()) {
        const SessionMeasure& m = currentMeasures()[index];
        if (!tick.recorded)
            m_hint = DoHint::NotRecording;
        else if (!conditionMet(tick.sample, m))
            m_hint = DoHint::WrongCondition;
        else if (tick.level != targetLevel(m.condition.feu))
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
            if (r.ticks >= m.seconds * TicksPerSecond) {
                r.done = true;
                r.endSerial = serial;
            }
            progressed = true;
        }
    }
    if (currentMeasure() == currentResults().size())
        m_hint = DoHint::Done;
    if (progressed || m_hint != before || sampleChanged)
        emit changed();
}

QString mismatchText(const StimulusSample& now, const SessionMeasure& measure) {
    if (conditionMet(now, measure))
        return {};
    const StimulusSample& wanted = measure.condition;
    QStringList parts;
    if (now.feu != wanted.feu)
        parts << QStringLiteral("la thermode à %1 (elle est à %2)")
                     .arg(heatLabel(wanted.feu), heatLabel(now.feu));
    if (now.stim != wanted.stim)
        parts << QStringLiteral("le toucher à l’intensité %1 (il est à %2)")
                     .arg(wanted.stim)
                     .arg(now.stim);
    if (now.gratte != wanted.gratte)
        parts << (wanted.gratte ? QStringLiteral("le grattage")
                                : QStringLiteral("pas de grattage"));
    if (now.morphine != wanted.morphine)
        parts << QStringLiteral("la morphine à %1 (elle est à %2%3)")
                     .arg(wanted.morphine)
                     .arg(now.morphine)
                     .arg(now.naloxone && wanted.morphine > now.morphine
                              ? QStringLiteral(", et la naloxone l’empêche d’agir")
                              : QString());
    if (measure.naloxoneMatters && now.naloxone != wanted.naloxone)
        parts << (wanted.naloxone ? QStringLiteral("la naloxone")
                                  : QStringLiteral("pas de naloxone (elle agit jusqu’au repos)"));
    return QStringLiteral("Il faut ") + parts.join(QStringLiteral(", ")) +
           QStringLiteral("\u00a0: ") + keysText(now, keysTo(now, measure)) + QLatin1Char('.');
}

} // namespace noci
