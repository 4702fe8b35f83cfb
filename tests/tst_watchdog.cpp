// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The script watchdog: a movie script that never ends is interrupted and
// reported once, the movie and its neighbours run on; a stall of the GUI
// thread without a script is left alone; players come and go while it watches.
#include "errorreport.h"
#include "failonwarning.h"
#include "movieplayer.h"
#include "movieview.h"
#include "patience.h"
#include "watchdog.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

using namespace noci;

namespace {

QString fixture(const QString& name) {
    return QStringLiteral(NOCI_TEST_DATA "/watchdog/") + name;
}

// The movie's function `name` called as the program would, with its result.
QVariant call(MoviePlayer& player, const char* name, const QVariant& argument = {}) {
    QVariant result;
    if (argument.isValid())
        QMetaObject::invokeMethod(player.rootItem(), name, Q_RETURN_ARG(QVariant, result),
                                  Q_ARG(QVariant, argument));
    else
        QMetaObject::invokeMethod(player.rootItem(), name, Q_RETURN_ARG(QVariant, result));
    return result;
}

bool interrupted(MoviePlayer& player) {
    return player.view()->engine()->isInterrupted();
}

} // namespace

class TestWatchdog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void endlessScriptInterrupted_data();
    void endlessScriptInterrupted();
    void stallWithoutScriptLeftAlone_data();
    void stallWithoutScriptLeftAlone();
    void playersComeAndGoWhileWatched();
    void watcherSleepsWhileTheProgramRuns();

private:
    QStringList m_reports;
};

void TestWatchdog::initTestCase() {
    useSoftwareSceneGraph();
}

void TestWatchdog::init() {
    failOnAnyWarning();
    m_reports.clear();
    setErrorSink([this](const QString& text) { m_reports << text; });
}

void TestWatchdog::cleanup() {
    setErrorSink({});
}

void TestWatchdog::endlessScriptInterrupted_data() {
    QTest::addColumn<QString>("how");
    QTest::addRow("function called by the program") << "call";
    QTest::addRow("click handler") << "click";
    QTest::addRow("binding") << "binding";
}

// The loop is stopped after about two seconds; one report names the movie; the
// movie's next function runs normally, and the neighbouring movie was untouched.
void TestWatchdog::endlessScriptInterrupted() {
    QFETCH(QString, how);
    MoviePlayer looping;
    looping.setWarningsToStandardError(false); // the interrupted binding's mistake
    looping.setMovie(fixture("boucle.swf"));
    MoviePlayer neighbour;
    neighbour.setMovie(fixture("voisin.swf"));
    QVERIFY(looping.isLoaded() && neighbour.isLoaded());
    looping.resize(200, 100);
    looping.show();
    QVERIFY(QTest::qWaitForWindowExposed(&looping, Patience));
    neighbour.Play();
    QTRY_VERIFY(neighbour.GetVariable("battements").toInt() > 2);

    QElapsedTimer clock;
    clock.start();
    if (how == QLatin1String("call"))
        call(looping, "sansFin");
    else if (how == QLatin1String("click"))
        QTest::mouseClick(looping.view(), Qt::LeftButton, {}, QPoint(100, 50));
    else
        QVERIFY(looping.SetVariable("bloque", "true"));
    const qint64 stuck = clock.elapsed();
    qInfo("the script was stopped after %lld ms", stuck);
    QVERIFY2(stuck >= 1000, qPrintable(QString::number(stuck)));

    QTRY_COMPARE(m_reports.size(), 1);
    QCOMPARE(m_reports.first(), QStringLiteral("Le film «\u00A0boucle.swf\u00A0» ne répondait "
                                               "plus\u00A0: son script a été interrompu."));
    QVERIFY(!interrupted(looping));
    QVERIFY(!interrupted(neighbour));

    // Both movies run on: short loops, the neighbour's timer, the loop movie shown.
    if (how == QLatin1String("binding"))
        QVERIFY(looping.SetVariable("bloque", "false"));
    QCOMPARE(call(looping, "somme", 100).toInt(), 5050);
    QCOMPARE(call(neighbour, "somme", 10).toInt(), 55);
    const int beats = neighbour.GetVariable("battements").toInt();
    QTRY_VERIFY(neighbour.GetVariable("battements").toInt() > beats + 2);
    QVERIFY(looping.isLoaded());
    QVERIFY(looping.failure().isEmpty());
    QCOMPARE(looping.GetVariable("lie"), QStringLiteral("0"));

    // Only once: the watcher looks at the program again, asleep, and says nothing more.
    ScriptWatchdog::waitForLooks(2);
    QCoreApplication::processEvents();
    QCOMPARE(m_reports.size(), 1);
}

void TestWatchdog::stallWithoutScriptLeftAlone_data() {
    QTest::addColumn<QString>("how");
    QTest::addRow("asleep, as in a blocked read") << "asleep";
    QTest::addRow("busy in the program's own code") << "busy";
    QTest::addRow("asleep, then busy at its end") << "busy end";
}

// The GUI thread stalls well past the threshold without the event loop and
// without a script: nothing is reported and no engine is interrupted;
// scripts run normally afterwards. A thread that was asleep, or busy for less
// than a tenth of its silence (as a program kept waiting by a loaded machine
// is), is not even probed; one busy in the program's own code (drawing a
// large window on a starved machine) is probed, but runs no movie's script:
// no engine is interrupted, since a handler cut short there would be a
// shipped movie's, mid-way.
void TestWatchdog::stallWithoutScriptLeftAlone() {
    QFETCH(QString, how);
    MoviePlayer first;
    first.setMovie(fixture("boucle.swf"));
    MoviePlayer second;
    second.setMovie(fixture("voisin.swf"));
    QVERIFY(first.isLoaded() && second.isLoaded());
    second.Play();
    QTRY_VERIFY(second.GetVariable("battements").toInt() > 0);

    // Looks of the watcher, at least a beat apart, that outlast the threshold.
    const quint64 pastThreshold = ScriptWatchdog::Threshold / ScriptWatchdog::Beat + 2;
    const quint64 interruptions = ScriptWatchdog::interruptions();
    if (how == QLatin1String("busy")) {
        // Twice past the threshold: the watcher has probed the engines.
        const quint64 until = ScriptWatchdog::looks() + 2 * pastThreshold;
        volatile quint64 spins = 0;
        while (ScriptWatchdog::looks() < until)
            spins = spins + 1;
    } else if (how == QLatin1String("asleep")) {
        ScriptWatchdog::waitForLooks(pastThreshold);
    } else {
        // Asleep for twice the threshold, then busy from one look to the
        // next, then asleep again while the watcher decides.
        ScriptWatchdog::waitForLooks(2 * pastThreshold);
        const quint64 until = ScriptWatchdog::looks() + 1;
        volatile quint64 spins = 0;
        while (ScriptWatchdog::looks() < until)
            spins = spins + 1;
        ScriptWatchdog::waitForLooks(1);
    }
    QCOMPARE(ScriptWatchdog::interruptions(), interruptions);
    QVERIFY(!interrupted(first));
    QVERIFY(!interrupted(second));

    QCOMPARE(call(first, "somme", 100).toInt(), 5050);
    QCOMPARE(call(second, "somme", 100).toInt(), 5050);
    const int beats = second.GetVariable("battements").toInt();
    QTRY_VERIFY(second.GetVariable("battements").toInt() > beats + 2);
    ScriptWatchdog::waitForLooks(2);
    QCoreApplication::processEvents();
    QCOMPARE(m_reports, QStringList());
}

// Players created and destroyed without the event loop until the watcher has probed them:
// the watcher looks at them the whole time (the GUI thread seems stalled and
// busy), and none of it crashes. Reports are not checked here: a stall of the
// program's own code that handles events may be taken for a movie's script.
void TestWatchdog::playersComeAndGoWhileWatched() {
    MoviePlayer keeper; // the watchdog runs before and after the loop
    keeper.setMovie(fixture("voisin.swf"));
    ScriptWatchdog* watchdog = ScriptWatchdog::instance();
    QVERIFY(watchdog);

    // Until the watcher has probed the engines while they came and went:
    // twice past the threshold, it looked at each engine's script.
    const quint64 until =
        ScriptWatchdog::looks() + 2 * (ScriptWatchdog::Threshold / ScriptWatchdog::Beat + 2);
    const QDeadlineTimer giveUp(std::chrono::minutes(1));
    int created = 0;
    while (ScriptWatchdog::looks() < until) {
        auto player = std::make_unique<MoviePlayer>();
        player->setMovie(fixture(created % 2 ? "voisin.swf" : "boucle.swf"));
        call(*player, "somme", 50);
        ++created;
        QVERIFY2(!giveUp.hasExpired(), "the watcher never probed the players");
    }
    qInfo("%d players created and destroyed", created);

    QCOMPARE(ScriptWatchdog::instance(), watchdog);
    // The first event the GUI thread handles clears any interruption.
    QTRY_VERIFY(!interrupted(keeper));
    MoviePlayer after;
    after.setMovie(fixture("boucle.swf"));
    QVERIFY(!interrupted(after));
    QCOMPARE(call(after, "somme", 100).toInt(), 5050);
    QCOMPARE(call(keeper, "somme", 100).toInt(), 5050);
}

// While the GUI thread beats, the watcher is not woken: a healthy program
// costs it nothing. (A beat held up by a loaded machine may let it look once.)
void TestWatchdog::watcherSleepsWhileTheProgramRuns() {
    MoviePlayer neighbour;
    neighbour.setMovie(fixture("voisin.swf"));
    QVERIFY(neighbour.isLoaded());
    neighbour.Play();
    QTRY_VERIFY(neighbour.GetVariable("battements").toInt() > 2);
    const quint64 looks = ScriptWatchdog::looks();
    // A hundred of the movie's 20 ms beats: a watcher looking every Beat
    // would have looked eight times.
    const int beats = neighbour.GetVariable("battements").toInt();
    QTRY_VERIFY_WITH_TIMEOUT(neighbour.GetVariable("battements").toInt() > beats + 100, 60000);
    const quint64 seen = ScriptWatchdog::looks() - looks;
    QVERIFY2(seen <= 2, qPrintable(QString::number(seen)));
    // Silent, the GUI thread is looked at again.
    ScriptWatchdog::waitForLooks(2);
}

QTEST_MAIN(TestWatchdog)
#include "tst_watchdog.moc"
