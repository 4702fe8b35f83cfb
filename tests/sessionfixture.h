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
        level = smoothLevel(level, targetLevel(s.feu));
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

// A whole session: every prediction given ("augmente" with a reason for the
// first trace), every measure done, every answer the first choice or a
// sentence, and the challenge taken and answered with `challengeAnswer`.
inline void runWholeSession(GuidedSession& session, ModelBench& bench, int challengeAnswer = 2) {
    session.setIdentity(QStringLiteral("Léa Martin"), QStringLiteral("TP 3"),
                        QDateTime(QDate(2026, 12, 23), QTime(10, 30)));
    session.advance();
    while (session.step() == SessionStep::Predict) {
        session.setPrediction(TraceChannel::Nociceptor, Trend::Rises,
                              QStringLiteral("la chaleur l’active"));
        session.setPrediction(TraceChannel::Somesthetic, Trend::Same, QString());
        session.setPrediction(TraceChannel::Spinal, Trend::Falls, QString());
        session.advance();
        doAllMeasures(session, bench);
        session.advance(); // to Observe
        session.advance(); // to Explain
        const SessionExperiment& e = session.experiment();
        session.setAnswer(e.answers.isEmpty() ? QStringLiteral("Le toucher ferme la porte.")
                                              : e.answers.first());
        session.advance();
    }
    if (session.step() == SessionStep::ChallengeOffer) {
        session.advance();
        doAllMeasures(session, bench);
        session.advance();
        session.setChallengeAnswer(challengeAnswer, QStringLiteral("le toucher le freine"));
        session.advance();
        session.advance();
    }
}

} // namespace noci::test
