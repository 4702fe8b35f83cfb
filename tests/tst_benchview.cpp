// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The bench as movies see it (`banc`): the curve and the live state the bench
// feeds it, the model and the sweep computed by the bench's own code, and
// nothing a movie could change.
#include "bench.h"
#include "benchview.h"
#include "failonwarning.h"
#include "moviefixture.h"
#include "movieplayer.h"

#include <QPointer>
#include <QQuickItem>
#include <QTest>

using namespace noci;

namespace {

// Gives a quarter of the level, rounded down: levels 96 to 99 all give 24, and level 100 gives 25.
// That 25 is the last point the later tests look for.
ResponseCurveTable rampCurve() {
    ResponseCurveTable curve;
    for (std::size_t i = 0; i < curve.size(); ++i)
        curve[i] = qint32(i / 4);
    return curve;
}

// The rehearsal reads its samples by these key names, so they must stay in step with the fields of
// StimulusSample.
QVariantMap sampleMap(const StimulusSample& s) {
    return {{QStringLiteral("feu"), s.feu},
            {QStringLiteral("stim"), s.stim},
            {QStringLiteral("gratte"), s.gratte},
            {QStringLiteral("morphine"), s.morphine}};
}

} // namespace

// The first tests feed a view and a real Bench the same curve and the same samples, then compare
// the two. The later ones cover the bounds on its input, the signals it sends while following a
// bench, and what a movie can reach.
class TestBenchView : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before each test function and again for each data row, so the helper is
    // applied to all of them.
    void init() { failOnAnyWarning(); }
    void ratesAreTheTicks_data();
    void ratesAreTheTicks();
    void rehearsalDrawsAsTheBench_data();
    void rehearsalDrawsAsTheBench();
    void rehearsalIsBounded();
    void followsTheBench();
    void moviesReadButCannotChangeIt();
};

void TestBenchView::ratesAreTheTicks_data() {
    QTest::addColumn<QList<int>>("sample"); // feu, stim, gratte, morphine, level
    QTest::addRow("rest") << QList<int>{0, 0, 0, 0, 20};
    QTest::addRow("heat climbing") << QList<int>{2, 0, 0, 0, 46};
    QTest::addRow("gate and morphine") << QList<int>{2, 1, 1, 2, 90};
    QTest::addRow("heat out of range") << QList<int>{9, 0, 0, 0, 100};
    // The bench gets this level already bounded, while taux gets 4000 as it is, so the row passes
    // only if the view bounds it in the same way.
    QTest::addRow("level out of range") << QList<int>{1, 0, 0, 0, 4000};
    QTest::addRow("negative morphine") << QList<int>{2, 0, 0, -1, 100};
    // 2147483647 is the largest 32-bit int: adding anything positive to either touch in that type
    // would overflow.
    QTest::addRow("huge touch") << QList<int>{2, 2147483647, 2147483647, 0, 100};
}

void TestBenchView::ratesAreTheTicks() {
    QFETCH(QList<int>, sample);
    BenchView view;
    view.setCurve(rampCurve());
    Bench bench;
    bench.setCurve(rampCurve());
    // The last argument of taux is the level before the tick, and the "niveau" it returns is the
    // level after it. The bench must therefore be set to that level before its one tick.
    bench.setLevel(qBound(MinLevel, sample.at(4), MaxLevel));
    const TickResult tick = bench.tick({sample.at(0), sample.at(1), sample.at(2), sample.at(3)});
    const QVariantMap got =
        view.taux(sample.at(0), sample.at(1), sample.at(2), sample.at(3), sample.at(4));
    QCOMPARE(got.value("niveau").toInt(), tick.level);
    QCOMPARE(got.value("nocicepteur").toInt(), tick.rates.NociceptorRate);
    QCOMPARE(got.value("somesthesique").toInt(), tick.rates.SomestheticRate);
    QCOMPARE(got.value("spinal").toInt(), tick.rates.SpinalRate);
}

void TestBenchView::rehearsalDrawsAsTheBench_data() {
    QTest::addColumn<qint32>("step");
    for (const TimeScale& scale : TimeScales)
        QTest::addRow("%s", scale.name) << scale.sweepStep;
}

// Heat, then touch, then morphine: the rehearsal's ticks and spikes are the
// ones a recording bench draws, tick for tick.
void TestBenchView::rehearsalDrawsAsTheBench() {
    QFETCH(qint32, step);
    QList<StimulusSample> samples;
    // Rest for ticks 0 to 9, heat from 10 to the end, touch over it from 45 to 59, and morphine
    // from 70 to 89.
    for (int t = 0; t < 90; ++t)
        samples << StimulusSample{t < 10 ? 0 : 2, t >= 45 && t < 60 ? 1 : 0, 0, t >= 70 ? 2 : 0};
    QVariantList asked;
    for (const StimulusSample& s : samples)
        asked << sampleMap(s);

    BenchView view;
    view.setCurve(rampCurve());
    const QVariantList got = view.enregistrer(asked, step, RestLevel);
    QCOMPARE(got.size(), samples.size());

    Bench bench;
    bench.setCurve(rampCurve());
    // The width grows with 90 ticks of the widest step to leave the sweep room to run through. A
    // restart would put it back to 0 and report no spikes, while the rehearsal's positions go on
    // growing.
    bench.placeTraces(benchLayout(2 * (90 * WidestSweepStep + 40), 600));
    bench.setScale(step);
    // A tick that is not recorded reports no spike columns, so the bench has to be started. Its
    // level is not set here: the match relies on a new bench being at RestLevel, where the
    // rehearsal begins.
    bench.start();
    int spikes = 0;
    for (int t = 0; t < samples.size(); ++t) {
        const TickResult tick = bench.tick(samples.at(t));
        const QVariantMap entry = got.at(t).toMap();
        QCOMPARE(entry.value("niveau").toInt(), tick.level);
        QCOMPARE(entry.value("spinal").toInt(), tick.rates.SpinalRate);
        const QVariantList pointes = entry.value("pointes").toList();
        QCOMPARE(pointes.size(), 3);
        for (int channel = 0; channel < 3; ++channel) {
            QList<int> expected;
            // The bench counts columns from the image's edge, the rehearsal from the start of the
            // sweep: column SweepMargin + 8 is position 8.
            for (int x : tick.spikeColumns[std::size_t(channel)])
                expected << x - SweepMargin;
            QList<int> positions;
            for (const QVariant& p : pointes.at(channel).toList())
                positions << p.toInt();
            QCOMPARE(positions, expected);
            spikes += int(positions.size());
        }
    }
    // Two empty lists compare equal, so without this count the test could pass with no spike drawn
    // at all.
    QVERIFY(spikes > 20);
    // The two functions take their arguments in opposite orders.
    QCOMPARE(view.espacement(20, 8), spikeSpacing(8, 20));
    QCOMPARE(view.espacement(0, 8), 0);
}

void TestBenchView::rehearsalIsBounded() {
    BenchView view;
    view.setCurve(rampCurve());
    QVariantList many;
    for (int t = 0; t < 5000; ++t)
        many << QVariantMap{{QStringLiteral("feu"), 2}};
    QCOMPARE(view.enregistrer(many, 1000, -7).size(), BenchView::MaxRehearsalTicks);
    // A step beyond the widest scale's is the widest's, and that one is kept.
    const QVariantList hot(40, QVariantMap{{QStringLiteral("feu"), 2}});
    // The samples are hot so that there are spikes: only their positions can tell one step from
    // another in the comparisons below.
    const QVariantList widest = view.enregistrer(hot, WidestSweepStep, RestLevel);
    QCOMPARE(view.enregistrer(hot, WidestSweepStep + 1, RestLevel), widest);
    QVERIFY(view.enregistrer(hot, WidestSweepStep - 1, RestLevel) != widest);
    // Anything else than a sample counts as rest.
    const QVariantList odd{QStringLiteral("chaud"), 3, QVariantMap{{QStringLiteral("feu"), "x"}}};
    // A string, a number and a map whose heat is not a number: each keeps its place in the result,
    // and none warms the level.
    const QVariantList got = view.enregistrer(odd, 8, RestLevel);
    QCOMPARE(got.size(), 3);
    for (const QVariant& entry : got)
        QCOMPARE(entry.toMap().value("niveau").toInt(), RestLevel);
}

void TestBenchView::followsTheBench() {
    BenchView view;
    Bench bench;
    bench.setCurve(rampCurve());
    bench.placeTraces(benchLayout(1024, 740));
    QSignalSpy cadence(&view, &BenchView::cadenceChanged);
    QVERIFY(!view.cadence());
    view.follow(bench);
    QVERIFY(view.cadence());
    QCOMPARE(cadence.size(), 1);
    QCOMPARE(view.courbe().at(100), 25);
    // These spies are made after follow(), so their counts leave out whatever it signalled while
    // taking over the bench's state.
    QSignalSpy levels(&view, &BenchView::niveauChanged);
    QSignalSpy rates(&view, &BenchView::tauxChanged);
    QSignalSpy recording(&view, &BenchView::enregistrementChanged);
    QSignalSpy steps(&view, &BenchView::pasChanged);
    bench.setScale(4);
    bench.start();
    const TickResult tick = bench.tick({2, 1, 0, 0});
    QCOMPARE(view.niveau(), tick.level);
    QCOMPARE(view.spinal(), tick.rates.SpinalRate);
    QCOMPARE(view.somesthesique(), 21);
    QCOMPARE(view.enregistrement(), true);
    QCOMPARE(view.pas(), 4);
    QCOMPARE(levels.size(), 1);
    QCOMPARE(rates.size(), 1);
    QCOMPARE(recording.size(), 1);
    QCOMPARE(steps.size(), 1);
    // A tick that changes nothing signals nothing.
    bench.setLevel(100);
    // This tick takes in the jump to level 100 and may signal. Only the identical one after it,
    // with the level already at its top, must stay silent.
    bench.tick({2, 1, 0, 0});
    const int before = int(levels.size() + rates.size());
    bench.tick({2, 1, 0, 0});
    QCOMPARE(int(levels.size() + rates.size()), before);
    // Every tick, changed or not, comes to the movies once the live state
    // shows it.
    QList<int> levelsAtTic;
    // The level is read inside the handler: a tic sent before the view was updated would store the
    // previous tick's level and fail the check on the first entry.
    connect(&view, &BenchView::tic, this, [&] { levelsAtTic << view.niveau(); });
    const TickResult rest = bench.tick({0, 0, 0, 0});
    bench.tick({0, 0, 0, 0});
    QCOMPARE(levelsAtTic.size(), 2);
    QCOMPARE(levelsAtTic.first(), rest.level);
    // Following another bench leaves the first; the ticks stop with the
    // bench that gave them.
    {
        Bench other;
        view.follow(other);
        QVERIFY(view.cadence());
        // The view passes from one bench to the other without a moment of no cadence, so no change
        // is signalled.
        QCOMPARE(cadence.size(), 1);
        bench.tick({0, 0, 0, 0});
        QCOMPARE(levelsAtTic.size(), 2);
        other.tick({0, 0, 0, 0});
        QCOMPARE(levelsAtTic.size(), 3);
    }
    // The other bench was destroyed at the end of the block. The view does not fall back to the
    // first one, although it still exists.
    QVERIFY(!view.cadence());
    QCOMPARE(cadence.size(), 2);
}

void TestBenchView::moviesReadButCannotChangeIt() {
    BenchView* view = BenchView::shared();
    QVERIFY(view);
    QCOMPARE(BenchView::shared(), view);
    view->setCurve(rampCurve());
    // The state is fed by hand, with no bench behind it. The third rate, 5, is the spinal one the
    // movie shows.
    view->setLive(63, NerveRates{15, 21, 5}, true, 12);

    Host host;
    auto* player = new MoviePlayer(&host);
    player->setMovie(QStringLiteral(NOCI_TEST_DATA "/benchview/lecteur.qml"));
    QVERIFY2(player->isLoaded(), qPrintable(player->failure()));
    QCOMPARE(player->GetVariable("niveauVu"), QStringLiteral("63"));
    QCOMPARE(player->GetVariable("spinalVu"), QStringLiteral("5"));
    QCOMPARE(player->GetVariable("enregistrementVu"), QStringLiteral("true"));
    QCOMPARE(player->GetVariable("pasVu"), QStringLiteral("12"));
    QCOMPARE(player->GetVariable("points"), QStringLiteral("101"));
    QCOMPARE(player->GetVariable("dernier"), QStringLiteral("25"));

    QPointer<BenchView> alive(view);
    QVariant passed;
    QVERIFY(
        QMetaObject::invokeMethod(player->rootItem(), "essayer", Q_RETURN_ARG(QVariant, passed)));
    // A deleteLater() obtained by the movie would only be waiting in the event queue. Delivering
    // it now makes the QPointer null if the view was really to be deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(alive);
    QCOMPARE(passed.toString(), QString()); // every one failed with an error
    QCOMPARE(view->niveau(), 63);
    QCOMPARE(view->courbe().at(100), 25);
    QCOMPARE(view->pas(), 12);
    // The movie follows what the bench feeds.
    view->setLive(64, NerveRates{15, 21, 6}, false, 12);
    QCOMPARE(player->GetVariable("niveauVu"), QStringLiteral("64"));
    QCOMPARE(player->GetVariable("spinalVu"), QStringLiteral("6"));
}

QTEST_MAIN(TestBenchView)
#include "tst_benchview.moc"
