// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Drives a guided session with ticks computed by the bench's own model and
// the shipped curve, as the bench would feed it while the learner works.

#include "curve.h"
#include "guidedsession.h"
#include "model.h"

#include <QDateTime>
#include <cmath>

namespace noci::test {

inline ResponseCurveTable shippedCurve() {
    ResponseCurveTable curve{};
    loadResponseCurve(QStringLiteral(NOCI_DATA_DIR "/c1.crb"), curve);
    return curve;
}

// The bench's tick without its drawing: smoothing, then the rates.
struct ModelBench {
    ResponseCurveTable curve = shippedCurve();
    qint32 level = RestLevel;
    bool recording = true;
    qint32 sweepStep = 8;

    SessionTick tick(const StimulusSample& s) {
        level = smoothLevel(level, targetLevel(s));
        SessionTick t;
        t.sample = s;
        t.level = level;
        t.rates = nerveRates(level, s, curve);
        t.recorded = recording;
        t.sweepStep = sweepStep;
        return t;
    }
    void run(GuidedSession& session, const StimulusSample& s, int ticks) {
        for (int i = 0; i < ticks; ++i)
            session.observe(tick(s));
    }
};

// Sets up each measure of the current Faire step in turn and records until it is done.
inline void doAllMeasures(GuidedSession& session, ModelBench& bench) {
    for (int guard = 0; guard < 100000; ++guard) {
        const int i = session.currentMeasure();
        if (i >= session.currentMeasures().size())
            return;
        session.observe(bench.tick(session.currentMeasures()[i].condition));
    }
}

// Observer: the learner's counts are the program's rates over one graduation.
inline void countAsMeasured(GuidedSession& session) {
    const ExperimentRecord& r = session.records()[session.experimentIndex()];
    for (int m = 0; m < r.measures.size(); ++m) {
        if (!r.measures[m].done)
            continue;
        LearnerCount count;
        for (size_t c = 0; c < 3; ++c)
            count.spikes[c] = int(std::lround(r.measures[m].rate(TraceChannel(int(c)))));
        session.setCount(m, count);
    }
}

// Comparer: every gap explained, and the threshold put where the counts
// say, between the last silent temperature and the first that fires.
inline void explainGaps(GuidedSession& session) {
    if (session.experiment().rateTable)
        session.setThreshold(43);
    for (TraceChannel c :
         {TraceChannel::Nociceptor, TraceChannel::Somesthetic, TraceChannel::Spinal})
        if (observationDiffers(session.experiment(), session.records()[session.experimentIndex()],
                               c))
            session.setGap(c, QStringLiteral("je n’avais pas pensé à la moelle"));
}

// The index of the experiment's right choice, −1 when none is marked.
inline int rightChoice(const SessionExperiment& e) {
    for (int i = 0; i < e.choices.size(); ++i)
        if (e.choices[i].right)
            return i;
    return -1;
}

// A whole session: every prediction given ("augmente" with a reason for the
// first trace), every measure done and counted as measured, every gap
// explained, every answer the right choice or a sentence, and the challenge
// taken, each place named `challengeAnswer` when it is 0 to 2, else rightly.
inline void runWholeSession(GuidedSession& session, ModelBench& bench, int challengeAnswer = -1) {
    session.setIdentity(QStringLiteral("Léa Martin"), QStringLiteral("TP 3"),
                        QDateTime(QDate(2026, 12, 23), QTime(10, 30)));
    session.advance();
    while (session.step() == SessionStep::Predict) {
        session.setPrediction(TraceChannel::Nociceptor, Trend::Rises,
                              QStringLiteral("la chaleur l’active"));
        session.setPrediction(TraceChannel::Somesthetic, Trend::Same, QStringLiteral("toucher"));
        session.setPrediction(TraceChannel::Spinal, Trend::Falls, QStringLiteral("inhibé"));
        session.advance();
        doAllMeasures(session, bench);
        session.advance(); // to Observe
        countAsMeasured(session);
        session.advance(); // to Compare
        explainGaps(session);
        session.advance(); // to Question
        const SessionExperiment& e = session.experiment();
        if (e.choices.isEmpty())
            session.setAnswer(QStringLiteral("Le toucher ferme la porte."));
        else
            session.setChoice(std::max(0, rightChoice(e)));
        session.advance(); // to Explain
        session.advance();
    }
    if (session.step() == SessionStep::ChallengeOffer) {
        session.advance();
        doAllMeasures(session, bench);
        session.advance();
        for (int place = 0; place < 3; ++place)
            session.setChallengeAnswer(place,
                                       challengeAnswer >= 0
                                           ? challengeAnswer
                                           : int(session.challengeRecord().shown[size_t(place)]),
                                       QStringLiteral("le toucher le freine"));
        session.advance();
        session.advance();
    }
}

} // namespace noci::test
