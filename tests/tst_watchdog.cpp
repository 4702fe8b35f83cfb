// The script watchdog: a movie script that never ends is interrupted and
// reported once, the movie and its neighbours run on; a stall of the GUI
// thread without a script is left alone; players come and go while it watches.
#include "errorreport.h"
#include "movieplayer.h"
#include "watchdog.h"

#include <QElapsedTimer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTest>
#include <QThread>
#include <atomic>
#include <thread>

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

private:
    QStringList m_reports;
};

void TestWatchdog::initTestCase() {
    useSoftwareSceneGraph();
}

void TestWatchdog::init() {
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
    looping.setMovie(fixture("boucle.swf"));
    MoviePlayer neighbour;
    neighbour.setMovie(fixture("voisin.swf"));
    QVERIFY(looping.isLoaded() && neighbour.isLoaded());
    looping.resize(200, 100);
    looping.show();
    QVERIFY(QTest::qWaitForWindowExposed(&looping));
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

    // Only once.
    QTest::qWait(1000);
    QCOMPARE(m_reports.size(), 1);
}

void TestWatchdog::stallWithoutScriptLeftAlone_data() {
    QTest::addColumn<bool>("busy");
    QTest::addRow("asleep, as in a blocked read") << false;
    QTest::addRow("busy in the program's own code") << true;
}

// Three seconds without the event loop and without a script: nothing is
// reported and no engine stays interrupted; scripts run normally afterwards.
// A sleeping GUI thread is not even probed.
void TestWatchdog::stallWithoutScriptLeftAlone() {
    QFETCH(bool, busy);
    MoviePlayer first;
    first.setMovie(fixture("boucle.swf"));
    MoviePlayer second;
    second.setMovie(fixture("voisin.swf"));
    QVERIFY(first.isLoaded() && second.isLoaded());
    second.Play();
    QTest::qWait(300);

    // Another thread watches the engines' interruption while the GUI thread stalls.
    std::atomic<bool> sampling{true};
    std::atomic<int> seenInterrupted{0};
    QJSEngine* engines[] = {first.view()->engine(), second.view()->engine()};
    std::thread sampler([&] {
        while (sampling.load()) {
            for (QJSEngine* engine : engines)
                if (engine->isInterrupted())
                    ++seenInterrupted;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    if (busy) {
        QElapsedTimer clock;
        clock.start();
        volatile quint64 spins = 0;
        while (clock.elapsed() < 3000)
            spins = spins + 1;
    } else {
        QThread::sleep(3);
    }
    sampling = false;
    sampler.join();
    // A sleeping thread is never taken for a script; a busy one is probed,
    // one engine at a time, each cleared again after its short window.
    if (busy)
        QVERIFY(seenInterrupted > 0);
    else
        QCOMPARE(seenInterrupted.load(), 0);
    QVERIFY(!interrupted(first));
    QVERIFY(!interrupted(second));

    QCOMPARE(call(first, "somme", 100).toInt(), 5050);
    QCOMPARE(call(second, "somme", 100).toInt(), 5050);
    const int beats = second.GetVariable("battements").toInt();
    QTRY_VERIFY(second.GetVariable("battements").toInt() > beats + 2);
    QTest::qWait(500);
    QCOMPARE(m_reports, QStringList());
}

// Players created and destroyed for several seconds without the event loop:
// the watcher looks at them the whole time (the GUI thread seems stalled and
// busy), and none of it crashes. Reports are not checked here: a stall of the
// program's own code that handles events may be taken for a movie's script.
void TestWatchdog::playersComeAndGoWhileWatched() {
    MoviePlayer keeper; // the watchdog runs before and after the loop
    keeper.setMovie(fixture("voisin.swf"));
    ScriptWatchdog* watchdog = ScriptWatchdog::instance();
    QVERIFY(watchdog);

    QElapsedTimer clock;
    clock.start();
    int created = 0;
    while (clock.elapsed() < 3500) {
        auto player = std::make_unique<MoviePlayer>();
        player->setMovie(fixture(created % 2 ? "voisin.swf" : "boucle.swf"));
        call(*player, "somme", 50);
        ++created;
    }
    qInfo("%d players created and destroyed", created);
    QTest::qWait(300);

    QCOMPARE(ScriptWatchdog::instance(), watchdog);
    QVERIFY(!interrupted(keeper));
    MoviePlayer after;
    after.setMovie(fixture("boucle.swf"));
    QVERIFY(!interrupted(after));
    QCOMPARE(call(after, "somme", 100).toInt(), 5050);
    QCOMPARE(call(keeper, "somme", 100).toInt(), 5050);
}

QTEST_MAIN(TestWatchdog)
#include "tst_watchdog.moc"
