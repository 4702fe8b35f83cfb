// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The guided session: its file, its steps, and the rates it measures from the ticks.
#include "error.h"
#include "experimentkeys.h"
#include "failonwarning.h"
#include "guidedsession.h"
#include "markers.h"
#include "sessionfixture.h"
#include "sessionscript.h"

#include <algorithm>
#include <functional>

#include <QFile>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace noci;

Q_DECLARE_METATYPE(noci::SessionMeasure)
using namespace noci::test;

namespace {

const char* const MinimalHead = "titre : Essai\n"
                                "[expérience]\n"
                                "titre : Chaleur\n"
                                "prédire : Que se passe-t-il ?\n"
                                "mesure : 32 °C | feu=0 | 1 | Restez au repos.\n"
                                "mesure : 52 °C | feu=2 | 2 | Chauffez.\n"
                                "expliquer : Parce que.\n"
                                "question : Pourquoi ?\n";

// The place in the table of the variable named `name`.
qsizetype placeOf(const char* name) {
    const StimulusVariable* v = stimulusVariable(QString::fromLatin1(name));
    return v ? v - stimulusVariables().constData() : -1;
}

// Turns the outcome of a parse into text: the message of the Error thrown, or an empty string when
// the text was accepted. A mistake that slips through therefore fails the prefix check in
// mistakes().
QString parseError(const QString& text) {
    try {
        parseSessionScript(text, QStringLiteral("seance.txt"));
    } catch (const Error& e) {
        return e.message();
    }
    return QString();
}

// The file is closed, and so flushed, when `f` goes out of scope, before the caller reads it back.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class TestSession : public QObject {
    Q_OBJECT
private slots:
    void init() { failOnAnyWarning(); }
    void shippedSession();
    void relaxedSpelling();
    void mistakes_data();
    void mistakes();
    void fileReading();
    void teacherFileReplacesShipped();
    void trends_data();
    void trends();
    void mismatch();
    void noDeadEnd_data();
    void noDeadEnd();
    void stepsWaitForTheLearner();
    void gapsWaitForTheirExplanation();
    void ordersAreTheSessions();
    void measuresCountSteadyRecordedTicksInOrder();
    void wholeSessionMeasuresTheModel();
    void skippingIsRecorded();
    void measureWindowHoldsTheMeasure();
    void markerLabelsStayClear_data();
    void markerLabelsStayClear();
};

void TestSession::shippedSession() {
    const SessionScript s = shippedSessionScript();
    QCOMPARE(s.experiments.size(), 4);
    const SessionExperiment& heat = s.experiments[0];
    QVERIFY(heat.rateTable);
    // The learner's own coding curve: five temperatures at least, from the
    // skin's to the strongest, rising, on both sides of the threshold.
    QVERIFY(heat.measures.size() >= 5);
    QList<qint32> degrees;
    for (const SessionMeasure& m : heat.measures)
        degrees << sampleDegrees(m.condition);
    QVERIFY(std::is_sorted(degrees.begin(), degrees.end()));
    QCOMPARE(std::adjacent_find(degrees.begin(), degrees.end()), degrees.end());
    QCOMPARE(degrees.first(), HeatDegrees.front());
    QCOMPARE(degrees.last(), HeatDegrees.back());
    // The shipped curve fires from level 54, 43 °C.
    const auto below = [](qint32 d) { return degreesLevel(d) < 54; };
    QVERIFY(std::count_if(degrees.begin(), degrees.end(), below) >= 2);
    QVERIFY(std::count_if(degrees.begin(), degrees.end(), std::not_fn(below)) >= 3);
    QCOMPARE(heat.compareFrom, 0);
    QCOMPARE(heat.compareTo, heat.measures.size() - 1);
    QCOMPARE(s.experiments[1].measures[1].condition.stim, 1);
    // Saline as the control of the injection, then morphine: the prediction
    // is about the morphine after the saline.
    const SessionExperiment& morphine = s.experiments[2];
    QCOMPARE(morphine.measures.size(), 3);
    QCOMPARE(morphine.measures[1].condition.serum, 1);
    QCOMPARE(morphine.compareFrom, 1);
    QCOMPARE(morphine.compareTo, 2);
    QVERIFY(morphine.measures[2].condition.morphine > 0);
    // Then the naloxone, the counter-test with its own prediction: from the
    // doses back to no morphine at the same heat.
    const SessionExperiment& naloxone = s.experiments[3];
    QCOMPARE(naloxone.measures.size(), 2);
    QVERIFY(naloxone.measures[0].condition.morphine > 0);
    QCOMPARE(naloxone.measures[1].condition.morphine, 0);
    QVERIFY(naloxone.measures[1].label.contains(QStringLiteral("naloxone")));
    // The counter-test needs the naloxone given: R then 2, without it, is not it.
    const SessionMeasure& control = naloxone.measures[1];
    QVERIFY(control.checks(placeOf("naloxone")));
    QVERIFY(conditionMet({2, 0, 0, 0, 1}, control));
    QVERIFY(!conditionMet({2, 0, 0, 0, 0}, control));
    // The measures before it ask for none; the challenge does not look at it
    // (it stays given until R).
    for (int m = 0; m < 3; ++m)
        QVERIFY(morphine.measures[m].checks(placeOf("naloxone")));
    QVERIFY(naloxone.measures[0].checks(placeOf("naloxone")));
    QVERIFY(!conditionMet({2, 0, 0, 0, 1}, morphine.measures[0]));
    QVERIFY(conditionMet({2, 0, 0, 0, 1}, s.challenge->measures[0]));
    QVERIFY(s.challenge.has_value());
    // Each question: one right answer, wrong ones, feedback for each; the
    // explanation that follows does not say the right answer again.
    for (const SessionExperiment& x : s.experiments) {
        int right = 0;
        for (const SessionChoice& c : x.choices) {
            right += c.right;
            QVERIFY2(!c.feedback.isEmpty(), qPrintable(c.text));
            if (c.right)
                QVERIFY2(!x.explanation.contains(c.text, Qt::CaseInsensitive), qPrintable(c.text));
        }
        QCOMPARE(right, 1);
        QVERIFY(x.choices.size() >= 3);
    }
    // The copy beside the movies is the same file.
    QFile beside(QStringLiteral(NOCI_DATA_DIR "/seance.txt"));
    QFile built(QStringLiteral(":/session/seance.txt"));
    QVERIFY(beside.open(QIODevice::ReadOnly));
    QVERIFY(built.open(QIODevice::ReadOnly));
    QCOMPARE(beside.readAll(), built.readAll());
}

void TestSession::relaxedSpelling() {
    const QString text =
        QStringLiteral("\ufeff# commentaire\r\n[EXPERIENCE]\r\nTitre : A\r\npredire : B\r\n"
                       "mesure : x | feu=0, stim=0 | 1 | c\r\nMesure : y | FEU=2 | 1 | d\r\n"
                       "Expliquer : e\r\nexpliquer : f\r\nquestion : g\r\nreponses : h | i\r\n");
    const SessionScript s = parseSessionScript(text, QStringLiteral("seance.txt"));
    QCOMPARE(s.title, QStringLiteral("Séance guidée"));
    QCOMPARE(s.experiments.size(), 1);
    QCOMPARE(s.experiments[0].explanation, QStringLiteral("e\nf"));
    QCOMPARE(s.experiments[0].choices.size(), 2);
    QCOMPARE(s.experiments[0].choices[1], (SessionChoice{QStringLiteral("i"), false, QString()}));
    QCOMPARE(s.experiments[0].measures[1].condition.feu, 2);
    QVERIFY(!s.challenge);
}

void TestSession::mistakes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("says");
    const QString head = QString::fromUtf8(MinimalHead);
    QTest::addRow("unknown key") << head + "couleur : rouge\n"
                                 << 9 << "clé «\u00a0couleur\u00a0» inconnue";
    QTest::addRow("no colon") << head + "une phrase sans clé\n" << 9 << "ni une ligne";
    QTest::addRow("unknown section") << head + "[exercice]\n"
                                     << 9 << "partie «\u00a0[exercice]\u00a0» inconnue";
    QTest::addRow("measure parts") << head + "mesure : 45 °C | feu=1 | 5\n"
                                   << 9 << "quatre parties";
    QTest::addRow("unknown variable") << head + "mesure : a | chaleur=1 | 5 | b\n"
                                      << 9 << "variable «\u00a0chaleur\u00a0» inconnue";
    QTest::addRow("heat out of range") << head + "mesure : a | feu=3 | 5 | b\n"
                                       << 9 << "feu doit être un nombre entier de 0 à 2";
    QTest::addRow("no dose acts after the naloxone")
        << head + "mesure : a | feu=2 morphine=2 naloxone=1 | 5 | b\n"
        << 9 << "ne vont pas ensemble";
    QTest::addRow("a temperature the thermode has no setting for")
        << head + "mesure : a | thermode=39 | 5 | b\n"
        << 9 << "n’est pas un réglage de la thermode (0, 38, 41, 43, 47 ou 50)";
    QTest::addRow("the heat's three levels are feu's")
        << head + "mesure : a | thermode=45 | 5 | b\n"
        << 9 << "n’est pas un réglage";
    QTest::addRow("one temperature at a time")
        << head + "mesure : a | feu=2 thermode=43 | 5 | b\n"
        << 9 << "la thermode n’a qu’une température à la fois";
    QTest::addRow("touch as the experiment has it") << head + "mesure : a | stim=3 | 5 | b\n"
                                                    << 9 << "de 0 à 2";
    QTest::addRow("naloxone is 0 or 1") << head + "mesure : a | feu=2 naloxone=2 | 5 | b\n"
                                        << 9 << "naloxone doit être un nombre entier de 0 à 1";
    QTest::addRow("seconds") << head + "mesure : a | feu=1 | 0 | b\n"
                             << 9 << "la durée en secondes";
    QTest::addRow("no condition") << head + "mesure : a |  | 5 | b\n"
                                  << 9 << "condition de la mesure est vide";
    QTest::addRow("repeated title") << head + "titre : Encore\n" << 9 << "déjà donnée ligne 3";
    QTest::addRow("empty value") << head + "réponses :\n" << 9 << "n’a pas de texte";
    QTest::addRow("empty choice") << head + "réponses : a || b\n" << 9 << "est vide";
    QTest::addRow("right answer without wrong ones") << head + "bonne réponse : a | oui\n"
                                                     << 2 << "au moins une ligne";
    QTest::addRow("answer and its feedback") << head + "mauvaise réponse : a\n"
                                             << 9 << "deux parties";
    QTest::addRow("old and new choices") << head + "réponses : a | b\nbonne réponse : c | d\n"
                                         << 10 << "ne vont pas ensemble";
    QTest::addRow("two right answers") << head + "bonne réponse : a | b\nbonne réponse : c | d\n"
                                       << 10 << "déjà donnée";
    QTest::addRow("table yes or no") << head + "tableau : peut-être\n"
                                     << 9 << "«\u00a0tableau\u00a0» vaut";
    QTest::addRow("compare range") << head + "comparer : 1 3\n" << 9 << "le numéro de mesure";
    QTest::addRow("compare same") << head + "comparer : 2 2\n" << 9 << "différentes";
    QTest::addRow("missing question")
        << QStringLiteral("\n[expérience]\ntitre : A\nprédire : B\nmesure : a | feu=0 | 1 | b\n"
                          "mesure : c | feu=2 | 1 | d\nexpliquer : e\n")
        << 2 << "«\u00a0question\u00a0: …\u00a0»";
    QTest::addRow("one measure")
        << QStringLiteral("[expérience]\ntitre : A\nprédire : B\nmesure : a | feu=0 | 1 | b\n"
                          "expliquer : e\nquestion : q\n")
        << 1 << "au moins deux";
    QTest::addRow("challenge hidden trace") << head + "[défi]\ncaché : 4\n"
                                            << 10 << "le tracé caché est 1";
    QTest::addRow("challenge key") << head + "[défi]\nprédire : x\n"
                                   << 10 << "inconnue dans le défi";
    QTest::addRow("two challenges") << head + "[défi]\ntitre : a\ncaché : 1\nmesure : a | feu=2 | "
                                              "1 | b\nquestion : q\nexpliquer : e\n[défi]\n"
                                    << 15 << "déjà un défi";
    QTest::addRow("no experiment")
        << QStringLiteral("titre : Vide\n# rien\n") << 3 << "aucune expérience";
}

void TestSession::mistakes() {
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(QString, says);
    const QString message = parseError(text);
    // The prefix is checked apart from the wording, so that a right message on the wrong line
    // fails too. The number is followed by a no-break space before the colon.
    QVERIFY2(message.startsWith(QStringLiteral("seance.txt, ligne %1\u00a0: ").arg(line)),
             qPrintable(message));
    QVERIFY2(message.contains(says), qPrintable(message));
}

void TestSession::fileReading() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("seance.txt"));
    writeFile(path, QByteArray(MinimalHead) + "expliquer : caf\xe9\n");
    try {
        readSessionScript(path);
        QFAIL("a line in Latin-1 was accepted");
    } catch (const Error& e) {
        QVERIFY2(e.message().startsWith(
                     QStringLiteral("seance.txt, ligne 9\u00a0: caractères illisibles")),
                 qPrintable(e.message()));
    }
    writeFile(path, QByteArray(MaxSessionFileSize + 1, '#'));
    QVERIFY_THROWS_EXCEPTION(Error, readSessionScript(path));
    QVERIFY_THROWS_EXCEPTION(Error, readSessionScript(dir.filePath(QStringLiteral("absent.txt"))));
    // A named pipe is refused without waiting for a writer.
    const QString pipe = dir.filePath(QStringLiteral("tube.txt"));
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QVERIFY_THROWS_EXCEPTION(Error, readSessionScript(pipe));
}

void TestSession::teacherFileReplacesShipped() {
    QTemporaryDir dir;
    LoadedSession none = loadSession(dir.path());
    QCOMPARE(none.script.experiments.size(), 4);
    QVERIFY(none.problem.isEmpty());

    writeFile(dir.filePath(QStringLiteral("seance.txt")), MinimalHead);
    LoadedSession own = loadSession(dir.path());
    QCOMPARE(own.script.title, QStringLiteral("Essai"));
    QCOMPARE(own.script.experiments.size(), 1);
    QVERIFY(own.problem.isEmpty());

    writeFile(dir.filePath(QStringLiteral("seance.txt")),
              QByteArray(MinimalHead) + "mesure : a | feu=9 | 1 | b\n");
    LoadedSession broken = loadSession(dir.path());
    QCOMPARE(broken.script.experiments.size(), 4);
    QVERIFY2(broken.problem.contains(QStringLiteral("ligne 9")), qPrintable(broken.problem));
    QVERIFY(broken.problem.contains(QStringLiteral("séance fournie")));
}

// Small differences count as no change: from 1.0 to 1.4 is 0.4 and still Same. A rate that drops
// to zero is Silenced and not Falls, but zero to zero is Same.
void TestSession::trends_data() {
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<int>("trend");
    QTest::addRow("rises from silence") << 0.0 << 20.0 << int(Trend::Rises);
    QTest::addRow("same") << 20.0 << 20.0 << int(Trend::Same);
    QTest::addRow("within half") << 1.0 << 1.4 << int(Trend::Same);
    QTest::addRow("silent stays silent") << 0.0 << 0.0 << int(Trend::Same);
    QTest::addRow("falls") << 20.0 << 10.0 << int(Trend::Falls);
    QTest::addRow("silenced") << 6.0 << 0.0 << int(Trend::Silenced);
}

void TestSession::trends() {
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(int, trend);
    // The trend is carried and compared as an int, so a failure prints the numbers of both values.
    QCOMPARE(int(trendBetween(from, to)), trend);
}

void TestSession::mismatch() {
    // A condition that names every variable, or only those it sets.
    const auto measure = [](const StimulusSample& condition, bool namesAll = false) {
        SessionMeasure m;
        m.condition = condition;
        m.named = namesAll ? ~quint64(0) : 0;
        return m;
    };
    QCOMPARE(mismatchText({2, 1, 0, 0}, measure({2, 1, 0, 0})), QString());
    // The thermode's finer settings and the heat's levels are said as one
    // temperature, and one key leads from either to the other.
    StimulusSample finer = restSample();
    finer.thermode = 43;
    QCOMPARE(mismatchText({2}, measure(finer)),
             QStringLiteral("Il faut la thermode à 43\u00a0°C (elle est à 52\u00a0°C)\u00a0: 5 "
                            "(43\u00a0°C)."));
    QCOMPARE(mismatchText(finer, measure({0})),
             QStringLiteral("Il faut la thermode à 32\u00a0°C (elle est à 43\u00a0°C)\u00a0: 0 "
                            "(32\u00a0°C)."));
    StimulusSample warmer = finer;
    warmer.thermode = 50;
    warmer.stim = 1;
    QCOMPARE(
        mismatchText(warmer, measure(finer)),
        QStringLiteral("Il faut la thermode à 43\u00a0°C (elle est à 50\u00a0°C), le toucher à "
                       "l’intensité 0 (il est à 1)\u00a0: T jusqu’à Intensité 0, puis 5 "
                       "(43\u00a0°C)."));
    QCOMPARE(mismatchText({2, 1, 0, 2}, measure({2, 0, 0, 0})),
             QStringLiteral("Il faut le toucher à l’intensité 0 (il est à 1), la morphine à 0 "
                            "(elle est à 2)\u00a0: R remet tout au repos, puis 2 (52\u00a0°C)."));
    QCOMPARE(mismatchText({2, 1, 0, 0}, measure({2, 0, 0, 0})),
             QStringLiteral("Il faut le toucher à l’intensité 0 (il est à 1)\u00a0: T jusqu’à "
                            "Intensité 0."));
    // The naloxone only when the condition names it.
    QCOMPARE(mismatchText({2, 0, 0, 0, 1}, measure({2, 0, 0, 0})), QString());
    QCOMPARE(mismatchText({2, 0, 0, 0, 0}, measure({2, 0, 0, 0, 1}, true)),
             QStringLiteral("Il faut la naloxone\u00a0: N injecte la naloxone."));
    QCOMPARE(mismatchText({2, 0, 1, 0, 1}, measure({2, 0, 0, 0, 0}, true)),
             QStringLiteral("Il faut arrêter le grattage, revenir sans naloxone (elle agit "
                            "jusqu’au repos)\u00a0: R remet tout au repos, puis 2 (52\u00a0°C)."));
    // Once the naloxone is given, M does nothing until R.
    QCOMPARE(mismatchText({2, 0, 0, 0, 1}, measure({2, 0, 0, 2})),
             QStringLiteral("Il faut la morphine à 2 (elle est à 0, et la naloxone l’empêche "
                            "d’agir)\u00a0: R remet tout au repos, puis 2 (52\u00a0°C), puis M "
                            "deux fois."));
}

namespace {

// Every state the experiment's keys reach from rest: what the learner may
// have left the experiment doing before any measure.
QVector<StimulusSample> reachableStates() {
    QVector<StimulusSample> seen{StimulusSample()};
    for (int i = 0; i < seen.size(); ++i)
        for (int key : typedKeys()) {
            const StimulusSample next = pressed(seen[i], key);
            if (!seen.contains(next))
                seen.append(next);
        }
    return seen;
}

} // namespace

void TestSession::noDeadEnd_data() {
    QTest::addColumn<SessionMeasure>("measure");
    const SessionScript s = shippedSessionScript();
    for (int e = 0; e < s.experiments.size(); ++e)
        for (const SessionMeasure& m : s.experiments[e].measures)
            QTest::addRow("%d %s", e + 1, qPrintable(m.label)) << m;
    for (const SessionMeasure& m : s.challenge->measures)
        QTest::addRow("défi %s", qPrintable(m.label)) << m;
}

// From any state the keys reach, the hint's keys lead to what the measure
// asks, and the hint names them.
void TestSession::noDeadEnd() {
    QFETCH(SessionMeasure, measure);
    const QVector<StimulusSample> states = reachableStates();
    // The heat's three levels and the thermode's finer settings; the dose is
    // none once naloxone is given; the saline given or not.
    QCOMPARE(states.size(), (3 + 5) * 3 * 2 * (4 + 1) * 2);
    for (const StimulusSample& before : states) {
        const QVector<int> keys = keysTo(before, measure);
        StimulusSample after = before;
        for (int key : keys)
            after = pressed(after, key);
        const QString where = QStringLiteral("from %1 %2 %3 %4 %5 %6 °C")
                                  .arg(before.feu)
                                  .arg(before.stim)
                                  .arg(before.gratte)
                                  .arg(before.morphine)
                                  .arg(before.naloxone)
                                  .arg(before.thermode);
        QVERIFY2(conditionMet(after, measure), qPrintable(where));
        const QString hint = mismatchText(before, measure);
        QCOMPARE(hint.isEmpty(), keys.isEmpty());
        QVERIFY2(hint.contains(keysText(before, keys)), qPrintable(where + hint));
    }
}

const char* const ChoicesTail = "bonne réponse : Juste | Bien.\n"
                                "mauvaise réponse : Faux un | Non, un.\n"
                                "mauvaise réponse : Faux deux | Non, deux.\n"
                                "mauvaise réponse : Faux trois | Non, trois.\n";

// Each step waits for the learner's own part: a reason for each prediction,
// a count for each measure, an explanation for each gap, an answer; and the
// answer only while the question stands.
void TestSession::stepsWaitForTheLearner() {
    GuidedSession s(parseSessionScript(QString::fromUtf8(MinimalHead) + ChoicesTail,
                                       QStringLiteral("seance.txt")),
                    7);
    QSignalSpy changed(&s, &GuidedSession::changed);
    s.advance();
    QCOMPARE(s.step(), SessionStep::Identity); // no name yet
    s.setIdentity(QStringLiteral("  Léa  "), QString(), QDateTime::currentDateTime());
    QCOMPARE(s.name(), QStringLiteral("Léa"));
    s.advance();
    QCOMPARE(s.step(), SessionStep::Predict);
    s.setPrediction(TraceChannel::Nociceptor, Trend::Rises, QStringLiteral("chaleur"));
    s.setPrediction(TraceChannel::Spinal, Trend::Rises, QStringLiteral("suit"));
    s.advance();
    QCOMPARE(s.step(), SessionStep::Predict); // one trace left
    s.setPrediction(TraceChannel::Somesthetic, Trend::Same, QStringLiteral("  "));
    s.advance();
    QCOMPARE(s.step(), SessionStep::Predict); // its reason left
    s.setPrediction(TraceChannel::Somesthetic, Trend::Same, QStringLiteral("toucher"));
    s.setChoice(0); // no answer before the question
    s.advance();
    QCOMPARE(s.step(), SessionStep::Do);
    s.advance();
    QCOMPARE(s.step(), SessionStep::Do); // nothing measured
    ModelBench bench;
    doAllMeasures(s, bench);
    QCOMPARE(s.doHint(), DoHint::Done);
    QVERIFY(s.canAdvance());
    s.advance();
    QCOMPARE(s.step(), SessionStep::Observe);
    LearnerCount count;
    count.spikes = {0, 1, -1};
    s.setCount(0, count);
    QVERIFY(!s.canAdvance()); // one trace of the first measure and the second measure uncounted
    count.spikes = {0, 1, 0};
    s.setCount(0, count);
    QVERIFY(!s.canAdvance());
    count.spikes = {40, 2, 38};
    count.graduations = 2;
    s.setCount(1, count);
    QCOMPARE(s.records()[0].counts[1].rate(TraceChannel::Nociceptor), 20.0);
    s.advance();
    QCOMPARE(s.step(), SessionStep::Compare);
    // Predicted "ne change pas" for the touch fibre, it did not change; the
    // other two rose as predicted: nothing to explain.
    QVERIFY(s.canAdvance());
    s.advance();
    QCOMPARE(s.step(), SessionStep::Question);
    QVERIFY(!s.canAdvance());
    const SessionExperiment& x = s.experiment();
    s.setChoice(rightChoice(x));
    QCOMPARE(s.records()[0].answer, QStringLiteral("Juste"));
    s.advance();
    QCOMPARE(s.step(), SessionStep::Explain);
    s.setChoice(0); // the answer stands once given
    QCOMPARE(s.records()[0].choice, rightChoice(x));
    s.advance();
    QCOMPARE(s.step(), SessionStep::Finished); // no challenge in this file
    QVERIFY(changed.count() > 8);
}

// An observation that differs from the prediction waits for its explanation.
void TestSession::gapsWaitForTheirExplanation() {
    GuidedSession s(shippedSessionScript());
    ModelBench bench;
    s.setIdentity(QStringLiteral("A"), QString(), QDateTime::currentDateTime());
    s.advance();
    for (TraceChannel c :
         {TraceChannel::Nociceptor, TraceChannel::Somesthetic, TraceChannel::Spinal})
        s.setPrediction(c, Trend::Same, QStringLiteral("rien"));
    s.advance();
    doAllMeasures(s, bench);
    s.advance();
    countAsMeasured(s);
    s.advance();
    QCOMPARE(s.step(), SessionStep::Compare);
    const ExperimentRecord& r = s.records()[0];
    QVERIFY(observationDiffers(s.experiment(), r, TraceChannel::Nociceptor));
    QVERIFY(!observationDiffers(s.experiment(), r, TraceChannel::Somesthetic));
    QVERIFY(observationDiffers(s.experiment(), r, TraceChannel::Spinal));
    QVERIFY(!s.canAdvance());
    s.setGap(TraceChannel::Nociceptor, QStringLiteral("le seuil"));
    QVERIFY(!s.canAdvance());
    s.setGap(TraceChannel::Spinal, QStringLiteral("il suit"));
    QVERIFY(!s.canAdvance()); // the coding curve's threshold, the learner's own
    s.setThreshold(42.5);
    QVERIFY(s.canAdvance());
}

// The choices and the challenge's traces come in an order of the session's
// own: the same seed the same order, the right answer not always first, no
// trace of the challenge at its own place.
void TestSession::ordersAreTheSessions() {
    const SessionScript script = shippedSessionScript();
    QSet<int> firstShown;
    QSet<QVector<int>> orders;
    QSet<int> challengeOrders;
    for (quint32 seed = 0; seed < 40; ++seed) {
        const GuidedSession s(script, seed);
        const ExperimentRecord& r = s.records()[0];
        QVector<int> sorted = r.choiceOrder;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted, QVector<int>({0, 1, 2, 3}));
        firstShown.insert(r.choiceOrder[0]);
        orders.insert(r.choiceOrder);
        const ChallengeRecord& c = s.challengeRecord();
        for (size_t p = 0; p < 3; ++p)
            QVERIFY(c.shown[p] != TraceChannel(int(p)));
        challengeOrders.insert(int(c.shown[0]));
        QCOMPARE(GuidedSession(script, seed).records()[0].choiceOrder, r.choiceOrder);
    }
    QCOMPARE(firstShown.size(), 4);
    QVERIFY(orders.size() > 10);
    QCOMPARE(challengeOrders.size(), 2); // both orders that move every trace
}

void TestSession::measuresCountSteadyRecordedTicksInOrder() {
    GuidedSession s(
        parseSessionScript(QString::fromUtf8(MinimalHead), QStringLiteral("seance.txt")));
    s.setIdentity(QStringLiteral("A"), QString(), QDateTime::currentDateTime());
    s.advance();
    for (TraceChannel c :
         {TraceChannel::Nociceptor, TraceChannel::Somesthetic, TraceChannel::Spinal})
        s.setPrediction(c, Trend::Same, QStringLiteral("pourquoi pas"));
    s.advance();
    ModelBench bench;
    // Not recording: nothing counts, and Faire says so.
    bench.recording = false;
    bench.run(s, {0, 0, 0, 0}, 30);
    QCOMPARE(s.currentResults()[0].ticks, 0);
    QCOMPARE(s.doHint(), DoHint::NotRecording);
    bench.recording = true;
    // The second measure's condition does not count before the first is done,
    // nor while the level still climbs.
    bench.run(s, {2, 0, 0, 0}, 3);
    QCOMPARE(s.doHint(), DoHint::WrongCondition);
    QCOMPARE(s.lastSample().feu, 2);
    QCOMPARE(s.currentResults()[1].ticks, 0);
    bench.run(s, {0, 0, 0, 0}, 1);
    QCOMPARE(s.doHint(), DoHint::Settling);
    bench.run(s, {0, 0, 0, 0}, 40);
    QVERIFY(s.currentResults()[0].done);
    QCOMPARE(s.currentResults()[0].ticks, 10);
    QCOMPARE(s.currentMeasure(), 1);
    bench.run(s, {2, 0, 0, 0}, 33); // 33 ticks of climbing to level 100
    QCOMPARE(s.currentResults()[1].ticks, 0);
    QCOMPARE(s.doHint(), DoHint::Settling);
    bench.run(s, {2, 0, 0, 0}, 19);
    QCOMPARE(s.currentResults()[1].ticks, 19);
    QVERIFY(!s.currentResults()[1].done);
    QCOMPARE(s.doHint(), DoHint::Measuring);
    bench.run(s, {2, 0, 0, 0}, 1);
    QVERIFY(s.currentResults()[1].done);
    QCOMPARE(s.doHint(), DoHint::Done);
    // Nothing counts once the step is done.
    bench.run(s, {2, 0, 0, 0}, 10);
    QCOMPARE(s.currentResults()[1].ticks, 20);
}

void TestSession::wholeSessionMeasuresTheModel() {
    GuidedSession s(shippedSessionScript());
    ModelBench bench;
    runWholeSession(s, bench);
    QCOMPARE(s.step(), SessionStep::Finished);
    for (int e = 0; e < s.script().experiments.size(); ++e) {
        const SessionExperiment& x = s.script().experiments[e];
        for (int m = 0; m < x.measures.size(); ++m) {
            const MeasureResult& r = s.records()[e].measures[m];
            QVERIFY(r.done);
            const NerveRates model = nerveRates(targetLevel(x.measures[m].condition),
                                                x.measures[m].condition, bench.curve);
            QCOMPARE(r.rate(TraceChannel::Nociceptor), double(model.NociceptorRate));
            QCOMPARE(r.rate(TraceChannel::Somesthetic), double(model.SomestheticRate));
            QCOMPARE(r.rate(TraceChannel::Spinal), double(model.SpinalRate));
        }
    }
    // What the shipped experiments show: heat drives the nociceptor and the
    // spinal neuron; touch and morphine hold back the spinal neuron only.
    const auto seen = [&](int e, TraceChannel c) {
        const SessionExperiment& x = s.script().experiments[e];
        const ExperimentRecord& r = s.records()[e];
        return trendBetween(r.measures[x.compareFrom].rate(c), r.measures[x.compareTo].rate(c));
    };
    QCOMPARE(seen(0, TraceChannel::Nociceptor), Trend::Rises);
    QCOMPARE(seen(0, TraceChannel::Somesthetic), Trend::Same);
    QCOMPARE(seen(0, TraceChannel::Spinal), Trend::Rises);
    QCOMPARE(seen(1, TraceChannel::Nociceptor), Trend::Same);
    QCOMPARE(seen(1, TraceChannel::Somesthetic), Trend::Rises);
    QCOMPARE(seen(1, TraceChannel::Spinal), Trend::Falls);
    QCOMPARE(seen(2, TraceChannel::Nociceptor), Trend::Same);
    QCOMPARE(seen(2, TraceChannel::Spinal), Trend::Falls);
    QCOMPARE(seen(3, TraceChannel::Nociceptor), Trend::Same);
    QCOMPARE(seen(3, TraceChannel::Spinal), Trend::Rises);
    // The saline changes nothing; the naloxone brings the spinal neuron back.
    const ExperimentRecord& morphine = s.records()[2];
    for (TraceChannel c :
         {TraceChannel::Nociceptor, TraceChannel::Somesthetic, TraceChannel::Spinal})
        QCOMPARE(morphine.measures[1].rate(c), morphine.measures[0].rate(c));
    QCOMPARE(s.records()[3].measures[1].rate(TraceChannel::Spinal),
             morphine.measures[0].rate(TraceChannel::Spinal));
    QVERIFY(s.challengeRecord().taken);
    QCOMPARE(s.challengeRecord().rightAnswers(), 3);
}

void TestSession::skippingIsRecorded() {
    GuidedSession s(shippedSessionScript());
    s.setIdentity(QStringLiteral("A"), QString(), QDateTime::currentDateTime());
    s.advance();
    for (TraceChannel c :
         {TraceChannel::Nociceptor, TraceChannel::Somesthetic, TraceChannel::Spinal})
        s.setPrediction(c, Trend::Rises, QStringLiteral("chaleur"));
    s.advance();
    ModelBench bench;
    bench.run(s, {0, 0, 0, 0}, 60); // the first measure only
    s.skipDo();
    QCOMPARE(s.step(), SessionStep::Observe);
    const ExperimentRecord& r = s.records()[0];
    QVERIFY(r.doSkipped);
    QVERIFY(r.measures[0].done);
    QVERIFY(r.measures[1].skipped && !r.measures[1].done);
    QVERIFY(r.measures[2].skipped);
    s.skipDo(); // only Faire can be skipped
    QCOMPARE(s.step(), SessionStep::Observe);
}

// A measure's window: its counted ticks after what led to them, from the
// last change the learner made and a second before it, with its markers.
void TestSession::measureWindowHoldsTheMeasure() {
    StepLog log;
    ModelBench bench;
    for (int i = 0; i < 100; ++i)
        log.append(bench.tick({2, 0, 0, 2}));
    const qint64 change = log.append(bench.tick({2, 0, 0, 0, 1}));
    for (int i = 0; i < 49; ++i)
        log.append(bench.tick({2, 0, 0, 0, 1}));
    // The level was already steady: the measure counts from the change on.
    const StepTraces t = drawMeasureWindow(log, change, change + 49, 60);
    const int ticks = 50 + TicksPerSecond; // the measure and a second before the change
    QCOMPARE(t.images[0].size(), QSize(SweepMargin + (ticks + 2) * 8, 60));
    QCOMPARE(t.markers.size(), 2);
    QCOMPARE(t.markers[0].label, QStringLiteral("52\u00a0°C, morphine 2"));
    QCOMPARE(t.markers[0].x, 8 + 8);
    QCOMPARE(t.markers[1].label, QStringLiteral("naloxone"));
    // At the first column drawn with the change: where its tick's step began.
    QCOMPARE(t.markers[1].x, TicksPerSecond * 8 + 8);
    // The spinal neuron, held back by the morphine before the marker, fires
    // again at its rate after it.
    const auto spikesIn = [](const QImage& image, int x0, int x1) {
        int n = 0;
        for (int x = x0; x < x1; ++x)
            n += image.pixel(x, 60 / 2) != backgroundColour(false);
        return n;
    };
    const QImage& spinal = t.images[2];
    const int at = t.markers[1].x;
    const NerveRates before = nerveRates(MaxLevel, {2, 0, 0, 2}, bench.curve);
    const NerveRates after = nerveRates(MaxLevel, {2, 0, 0, 0, 1}, bench.curve);
    QVERIFY(after.SpinalRate > 2 * before.SpinalRate);
    QVERIFY(std::abs(spikesIn(spinal, at + 8, at + 8 + 80) - after.SpinalRate) <= 1); // a second
    QVERIFY(spikesIn(spinal, 16, at) < spikesIn(spinal, at + 8, at + 8 + 80));
    // A measure that waited for the heat shows the change before the rise.
    StepLog heat;
    ModelBench cold;
    for (int i = 0; i < 30; ++i)
        heat.append(cold.tick({0, 0, 0, 0}));
    qint64 first = -1;
    for (int i = 0; i < 100; ++i) {
        const SessionTick tick = cold.tick({2, 0, 0, 0});
        const qint64 serial = heat.append(tick);
        if (first < 0 && tick.level == targetLevel(2))
            first = serial;
    }
    const StepTraces risen = drawMeasureWindow(heat, first, first + 49, 60);
    QCOMPARE(risen.markers.size(), 2);
    QCOMPARE(risen.markers[1].label, QStringLiteral("52\u00a0°C"));
    QCOMPARE(risen.markers[1].x, TicksPerSecond * 8 + 8);
    const QImage figure = measureFigure(risen);
    QCOMPARE(figure.width(), risen.images[0].width());
    QVERIFY(figure.height() > 3 * 60);
}

using Places = QVector<MarkerLabelPlace>;

// Markers close together, as two doses of morphine given within a second:
// each label clears the one before it in its row, moved right when neither
// row is clear.
void TestSession::markerLabelsStayClear_data() {
    QTest::addColumn<QVector<double>>("lines");
    QTest::addColumn<QVector<double>>("widths");
    QTest::addColumn<Places>("places");
    QTest::addRow("apart, one row")
        << QVector<double>{0, 50} << QVector<double>{40, 40} << Places{{0, 0}, {0, 50}};
    QTest::addRow("just clear") << QVector<double>{0, 42.5} << QVector<double>{40, 40}
                                << Places{{0, 0}, {0, 42.5}};
    QTest::addRow("touching, second row")
        << QVector<double>{0, 42} << QVector<double>{40, 40} << Places{{0, 0}, {1, 42}};
    QTest::addRow("three close, moved right")
        << QVector<double>{0, 10, 20} << QVector<double>{100, 50, 50}
        << Places{{0, 0}, {1, 10}, {1, 62}};
    QTest::addRow("first row clears first")
        << QVector<double>{0, 10, 20} << QVector<double>{10, 50, 50}
        << Places{{0, 0}, {1, 10}, {0, 20}};
}

void TestSession::markerLabelsStayClear() {
    QFETCH(QVector<double>, lines);
    QFETCH(QVector<double>, widths);
    QFETCH(Places, places);
    QCOMPARE(placeMarkerLabels(lines, widths, 2), places);
}

QTEST_MAIN(TestSession)
#include "tst_session.moc"
