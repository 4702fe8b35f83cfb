// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The movie player: variables, commands, playback, failures, fit, network and keys.
#include "errorreport.h"
#include "failonwarning.h"
#include "movieplayer.h"
#include "movieview.h"
#include "patience.h"

#include <QAction>
#include <QBackingStore>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>

using namespace noci;

namespace {

QString fixture(const QString& name) {
    return QStringLiteral(NOCI_TEST_DATA "/player/") + name;
}

using Commands = QList<QPair<QString, QString>>;

// Records every command the player hands on.
struct CommandLog {
    explicit CommandLog(MoviePlayer& player) {
        QObject::connect(&player, &MoviePlayer::FSCommand, &player,
                         [this](const QString& command, const QString& args) {
                             received << qMakePair(command, args);
                         });
    }
    Commands received;
};

// Lets the event loop run until the movie's witness timer, started now, has
// gone off: by then its 20 ms ticker, had it been running, would have ticked.
bool threeTicksLater(MoviePlayer& player, CommandLog& log) {
    const qsizetype before = log.received.count(qMakePair(QStringLiteral("temoin"), QString()));
    if (!QMetaObject::invokeMethod(player.rootItem(), "witness"))
        return false;
    return QTest::qWaitFor([&] {
        return log.received.count(qMakePair(QStringLiteral("temoin"), QString())) > before;
    });
}

// Counts the paints a widget receives.
struct PaintCount : QObject {
    explicit PaintCount(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    int paints = 0;
};

// Lets the event loop run until the compile prepareMovie started has ended.
bool compileEnded(MoviePlayer& player) {
    auto* component = player.findChild<QQmlComponent*>();
    return component && QTest::qWaitFor([&] { return !component->isLoading(); });
}

QLabel* messageLabel(MoviePlayer& player) {
    for (QLabel* label : player.findChildren<QLabel*>())
        if (label->isVisible())
            return label;
    return nullptr;
}

} // namespace

class TestPlayer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void variablesAsText_data();
    void variablesAsText();
    void setVariableFromText_data();
    void setVariableFromText();
    void noMovieLoaded();
    void variablesFollowTheLoadedMovie();

    void commandsQueuedAndInOrder();
    void commandsOfReplacedMovieStillDelivered();
    void movieWithoutCommandSignal();
    void playAndStop();
    void stoppedMovieStillTakesClicks();

    void brokenMovieShowsMessage_data();
    void brokenMovieShowsMessage();
    void runtimeWarningsCollected();
    void workersAnswerAndReportErrors();
    void programNameLoadsAsQml_data();
    void programNameLoadsAsQml();
    void compiledAheadForItsOwnDocumentOnly();

    void showAllFit_data();
    void showAllFit();
    void rootScaledToFit();
    void pendingFrameDrawnAtOnce();
    void windowShowsTheScene_data();
    void windowShowsTheScene();
    void framesPaintWhereTheyDrew();
    void shapesComeBackToTheScene();

    void networkRefused_data();
    void networkRefused();
    void xhrCannotReadLocalFiles();

    void reservedKeysReachShortcuts_data();
    void reservedKeysReachShortcuts();
    void otherKeysReachMovie();

private:
    QStringList m_reports;
};

void TestPlayer::initTestCase() {
    // Set as a user could; the player clears them before its engine exists.
    qputenv("QML_XHR_ALLOW_FILE_READ", "1");
    qputenv("QML_XHR_ALLOW_FILE_WRITE", "1");
    useSoftwareSceneGraph();
}

// A report would otherwise open a modal box that nobody closes.
void TestPlayer::init() {
    failOnAnyWarning();
    // Every view after the first is made once a scene exists: none may ask
    // for the scene graph again.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Scenegraph already initialized")));
    m_reports.clear();
    setErrorSink([this](const QString& text) { m_reports << text; });
}

void TestPlayer::cleanup() {
    setErrorSink({});
    QCOMPARE(m_reports, QStringList());
}

void TestPlayer::variablesAsText_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addRow("int") << "feu"
                         << "2";
    QTest::addRow("int zero") << "stim"
                              << "0";
    QTest::addRow("string") << "nom"
                            << "Pied gauche";
    QTest::addRow("bool") << "chaud"
                          << "true";
    QTest::addRow("real") << "ratio"
                          << "0.25";
    QTest::addRow("var number") << "compte"
                                << "7";
    QTest::addRow("var string") << "texte"
                                << "abc";
    QTest::addRow("var undefined") << "rien"
                                   << "";
    QTest::addRow("Item's own") << "width"
                                << "320";
    QTest::addRow("missing") << "gratte"
                             << "";
    QTest::addRow("empty name") << ""
                                << "";
}

void TestPlayer::variablesAsText() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    MoviePlayer player;
    player.setMovie(fixture("variables.qml"));
    QVERIFY(player.isLoaded());
    QCOMPARE(player.warnings(), QStringList());
    QCOMPARE(player.GetVariable(name), text);
}

void TestPlayer::setVariableFromText_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("after");
    QTest::addRow("int") << "feu"
                         << "1" << true << "1";
    QTest::addRow("int from garbage") << "feu"
                                      << "beaucoup" << false << "2";
    QTest::addRow("bool") << "chaud"
                          << "false" << true << "false";
    QTest::addRow("real") << "ratio"
                          << "0.5" << true << "0.5";
    QTest::addRow("string with accents") << "nom"
                                         << "Pied échaudé" << true << "Pied échaudé";
    QTest::addRow("var") << "compte"
                         << "12" << true << "12";
    QTest::addRow("missing") << "morphine"
                             << "1" << false << "";
}

void TestPlayer::setVariableFromText() {
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(bool, written);
    QFETCH(QString, after);
    MoviePlayer player;
    player.setMovie(fixture("variables.qml"));
    QCOMPARE(player.SetVariable(name, value), written);
    QCOMPARE(player.GetVariable(name), after);
}

void TestPlayer::noMovieLoaded() {
    MoviePlayer player;
    const auto engineKept = [&] { return player.view()->findChild<QQmlEngine*>() != nullptr; };
    // An engine is made with a movie, and goes with it: an idle player keeps none.
    QVERIFY(!engineKept());
    QVERIFY(!player.isLoaded());
    QCOMPARE(player.GetVariable("feu"), QString());
    QVERIFY(!player.SetVariable("feu", "1"));
    QVERIFY(player.failure().isEmpty());
    player.Play();
    QVERIFY(player.isPlaying());
    player.Stop();
    QVERIFY(!player.isPlaying());
    player.focusMovie();

    QVERIFY(!engineKept());

    // An empty path unloads without a failure.
    player.setMovie(fixture("variables.qml"));
    QVERIFY(engineKept());
    player.setMovie(QString());
    QVERIFY(!engineKept());
    QVERIFY(!player.isLoaded());
    QVERIFY(player.failure().isEmpty());
    QCOMPARE(player.GetVariable("feu"), QString());
}

// Each answer is that of the movie loaded now, whether the movie was replaced,
// reloaded or unloaded since the last reading, or changed its variables.
void TestPlayer::variablesFollowTheLoadedMovie() {
    MoviePlayer player;
    player.setMovie(fixture("variables.qml"));
    QCOMPARE(player.GetVariable("feu"), QStringLiteral("2"));
    QCOMPARE(player.GetVariable("gratte"), QString());

    player.setMovie(fixture("other_variables.qml"));
    QCOMPARE(player.GetVariable("feu"), QStringLiteral("fort"));
    QCOMPARE(player.GetVariable("gratte"), QStringLiteral("1"));
    QCOMPARE(player.GetVariable("ratio"), QString());
    QVERIFY(player.SetVariable("feu", "doux"));
    QCOMPARE(player.GetVariable("feu"), QStringLiteral("doux"));

    player.setMovie(fixture("other_variables.qml"));
    QCOMPARE(player.GetVariable("feu"), QStringLiteral("fort"));
    // Changed by the movie's script between two readings.
    QCOMPARE(player.GetVariable("gratte"), QStringLiteral("1"));
    QCOMPARE(player.GetVariable("deuxFois"), QStringLiteral("2"));
    QCOMPARE(player.GetVariable("liste"), QStringLiteral("1,2"));
    QCOMPARE(player.GetVariable("porteur.valeur"), QStringLiteral("1"));
    QVERIFY(QMetaObject::invokeMethod(player.rootItem(), "allonger"));
    QCOMPARE(player.GetVariable("liste"), QStringLiteral("1,2,3"));
    QVERIFY(QMetaObject::invokeMethod(player.rootItem(), "changer"));
    QCOMPARE(player.GetVariable("gratte"), QStringLiteral("3"));
    QCOMPARE(player.GetVariable("deuxFois"), QStringLiteral("6"));
    QCOMPARE(player.GetVariable("porteur.valeur"), QStringLiteral("2"));

    player.setMovie(QString());
    QCOMPARE(player.GetVariable("feu"), QString());
    player.setMovie(fixture("variables.qml"));
    QCOMPARE(player.GetVariable("feu"), QStringLiteral("2"));
    QCOMPARE(player.GetVariable("gratte"), QString());
}

void TestPlayer::commandsQueuedAndInOrder() {
    MoviePlayer player;
    player.setMovie(fixture("commands.qml"));
    QVERIFY(player.isLoaded());
    QStringList handlerStates;
    connect(&player, &MoviePlayer::FSCommand, this, [&](const QString&, const QString&) {
        handlerStates << player.GetVariable("inHandler");
    });
    CommandLog log(player);

    QVERIFY(QMetaObject::invokeMethod(player.rootItem(), "raise"));
    QVERIFY(log.received.isEmpty());
    QTRY_COMPARE(log.received.size(), 3);
    const Commands expected = {{"premier", "1"}, {"deuxieme", "2"}, {"troisieme", "3"}};
    QCOMPARE(log.received, expected);
    QCOMPARE(handlerStates, QStringList({"false", "false", "false"}));
}

void TestPlayer::commandsOfReplacedMovieStillDelivered() {
    MoviePlayer player;
    CommandLog log(player);
    player.setMovie(fixture("commands.qml"));
    const QPointer<QQuickItem> old = player.rootItem();
    QVERIFY(QMetaObject::invokeMethod(old, "raise"));
    player.setMovie(fixture("variables.qml"));
    QVERIFY(old.isNull());
    QVERIFY(player.isLoaded());
    QTRY_COMPARE(log.received.size(), 3);
    QCOMPARE(log.received.first().first, QStringLiteral("premier"));
    QCOMPARE(log.received.last().first, QStringLiteral("troisieme"));
}

void TestPlayer::movieWithoutCommandSignal() {
    MoviePlayer player;
    player.setMovie(fixture("variables.qml"));
    player.Play();
    QVERIFY(player.isPlaying());
    QCOMPARE(player.warnings(), QStringList());
}

void TestPlayer::playAndStop() {
    MoviePlayer player;
    CommandLog log(player);
    // Its document says `playing: true`; a new movie starts stopped all the same.
    player.setMovie(fixture("commands.qml"));
    QCOMPARE(player.GetVariable("playing"), QStringLiteral("false"));
    QVERIFY(!player.isPlaying());
    QVERIFY(threeTicksLater(player, log));
    QCOMPARE(player.GetVariable("ticks"), QStringLiteral("0"));
    log.received.clear();

    player.Play();
    QCOMPARE(player.GetVariable("playing"), QStringLiteral("true"));
    QVERIFY(player.isPlaying());
    QTRY_VERIFY(log.received.size() >= 2);
    QCOMPARE(log.received.first(), qMakePair(QStringLiteral("tic"), QStringLiteral("1")));
    QCOMPARE(log.received.at(1), qMakePair(QStringLiteral("tic"), QStringLiteral("2")));

    player.Stop();
    QCOMPARE(player.GetVariable("playing"), QStringLiteral("false"));
    QVERIFY(!player.isPlaying());
    const QString ticks = player.GetVariable("ticks");
    QVERIFY(threeTicksLater(player, log));
    QCOMPARE(player.GetVariable("ticks"), ticks);

    // The movie's own change shows in isPlaying.
    QVERIFY(player.SetVariable("playing", "true"));
    QVERIFY(player.isPlaying());
    player.setMovie(fixture("commands.qml"));
    QVERIFY(!player.isPlaying());
    QCOMPARE(player.GetVariable("playing"), QStringLiteral("false"));
}

void TestPlayer::stoppedMovieStillTakesClicks() {
    MoviePlayer player;
    player.resize(400, 400);
    player.show();
    QVERIFY(QTest::qWaitForWindowExposed(&player, Patience));
    player.setMovie(fixture("commands.qml"));
    player.Play();
    player.Stop();
    CommandLog log(player);
    // The movie, 200 × 100, is scaled to 400 × 200 and centred: (200, 200) is on it.
    QTest::mouseClick(player.view(), Qt::LeftButton, {}, QPoint(200, 200));
    QTRY_COMPARE(log.received, Commands({{"clic", ""}}));
    // Outside the movie, in the band above it, nothing is hit: a command it
    // raised would come before those raised after it.
    QTest::mouseClick(player.view(), Qt::LeftButton, {}, QPoint(200, 50));
    QVERIFY(QMetaObject::invokeMethod(player.rootItem(), "raise"));
    QTRY_COMPARE(log.received.last().first, QStringLiteral("troisieme"));
    QCOMPARE(log.received,
             Commands({{"clic", ""}, {"premier", "1"}, {"deuxieme", "2"}, {"troisieme", "3"}}));
}

void TestPlayer::brokenMovieShowsMessage_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("compiledAhead");
    // Each as it fails in setMovie, and once prepareMovie has started its compile.
    for (const bool ahead : {false, true}) {
        const char* how = ahead ? ", compiled ahead" : "";
        QTest::addRow("syntax error%s", how) << fixture("broken_syntax.qml") << "broken_syntax.qml"
                                             << "ligne 6" << ahead;
        QTest::addRow("missing file%s", how) << fixture("absent.swf") << "absent.swf"
                                             << "fichier introuvable" << ahead;
        QTest::addRow("a folder%s", how) << fixture("composants") << "composants"
                                         << "fichier introuvable" << ahead;
        QTest::addRow("unknown import%s", how)
            << fixture("unknown_import.qml") << "unknown_import.qml"
            << "Nociception.Inexistant" << ahead;
        QTest::addRow("root not an Item%s", how) << fixture("not_item.qml") << "not_item.qml"
                                                 << "Item" << ahead;
    }
}

void TestPlayer::brokenMovieShowsMessage() {
    QFETCH(QString, path);
    QFETCH(QString, fileName);
    QFETCH(QString, reason);
    QFETCH(bool, compiledAhead);
    MoviePlayer player;
    player.resize(300, 200);
    player.show();
    if (compiledAhead)
        player.prepareMovie(path);
    player.setMovie(path);
    QVERIFY(!player.isLoaded());
    QCOMPARE(player.movie(), path);
    QVERIFY2(player.failure().contains(QStringLiteral("«\u00A0%1\u00A0»").arg(fileName)),
             qPrintable(player.failure()));
    QVERIFY2(player.failure().contains(reason), qPrintable(player.failure()));
    QVERIFY(!player.failure().contains(QDir::separator() + fileName));
    QCOMPARE(player.GetVariable("feu"), QString());
    QVERIFY(!player.SetVariable("feu", "1"));
    QLabel* label = messageLabel(player);
    QVERIFY(label);
    QCOMPARE(label->text(), player.failure());
    QVERIFY(!player.view()->isVisible());
    QVERIFY(player.rect().contains(label->geometry()));

    // The caller goes on: the next movie shows, the message goes.
    player.setMovie(fixture("variables.qml"));
    QVERIFY(player.isLoaded());
    QVERIFY(player.failure().isEmpty());
    QVERIFY(player.view()->isVisible());
    QCOMPARE(player.GetVariable("feu"), QStringLiteral("2"));
}

void TestPlayer::runtimeWarningsCollected() {
    MoviePlayer player;
    player.setWarningsToStandardError(false); // its mistakes are checked, not printed
    player.setMovie(fixture("runtime_warning.qml"));
    QVERIFY(player.isLoaded());
    QVERIFY(player.failure().isEmpty());
    QCOMPARE(player.warnings().size(), 1);
    QVERIFY(player.warnings().first().contains("fonctionInconnue"));
    player.setMovie(fixture("variables.qml"));
    QCOMPARE(player.warnings(), QStringList());
}

// A movie's workers run their scripts, module or plain, answer its messages
// with copies of plain data, and a failing script is the movie's warning.
void TestPlayer::workersAnswerAndReportErrors() {
    MoviePlayer player;
    player.setWarningsToStandardError(false); // its mistakes are checked, not printed
    player.setMovie(fixture("workers.qml"));
    QVERIFY2(player.isLoaded(), qPrintable(player.failure()));
    QTRY_COMPARE(player.GetVariable(QStringLiteral("module")), QStringLiteral("bonjour 42"));
    QTRY_COMPARE(player.GetVariable(QStringLiteral("plain")), QStringLiteral("salut 2"));
    QTRY_VERIFY(
        player.warnings().join(u'\n').contains(QLatin1String("fonctionInconnueDuTravailleur")));
}

void TestPlayer::programNameLoadsAsQml_data() {
    QTest::addColumn<bool>("compiledAhead");
    QTest::addColumn<bool>("eventsMeanwhile");
    QTest::addRow("read by setMovie") << false << false;
    QTest::addRow("compiled ahead, waited for") << true << false;
    // The compile may end before setMovie, in the event loop.
    QTest::addRow("compiled ahead, ended before") << true << true;
}

void TestPlayer::programNameLoadsAsQml() {
    QFETCH(bool, compiledAhead);
    QFETCH(bool, eventsMeanwhile);
    MoviePlayer player;
    if (compiledAhead)
        player.prepareMovie(fixture("film.swf"));
    // Nothing is shown until setMovie: the movie is only compiled.
    QVERIFY(!player.isLoaded());
    QCOMPARE(player.movie(), QString());
    if (eventsMeanwhile)
        QVERIFY(compileEnded(player));
    player.setMovie(fixture("film.swf"));
    QVERIFY2(player.isLoaded(), qPrintable(player.failure()));
    QCOMPARE(player.warnings(), QStringList());
    QCOMPARE(player.movie(), fixture("film.swf"));
    // Its component comes from the folder beside it.
    QCOMPARE(player.GetVariable("forme"), QStringLiteral("ronde"));
}

// A compile started for one document is not taken for another's; a player
// that already holds a movie compiles nothing ahead.
void TestPlayer::compiledAheadForItsOwnDocumentOnly() {
    MoviePlayer player;
    player.prepareMovie(fixture("film.swf"));
    player.setMovie(fixture("variables.qml"));
    QVERIFY2(player.isLoaded(), qPrintable(player.failure()));
    QCOMPARE(player.GetVariable("feu"), QStringLiteral("2"));
    QCOMPARE(player.GetVariable("forme"), QString());

    // Ignored while a movie is shown: the shown one stays, and the next loads as usual.
    QQuickItem* shown = player.rootItem();
    player.prepareMovie(fixture("film.swf"));
    QCOMPARE(player.rootItem(), shown);
    QCOMPARE(player.GetVariable("feu"), QStringLiteral("2"));
    player.setMovie(fixture("other_variables.qml"));
    QCOMPARE(player.GetVariable("feu"), QStringLiteral("fort"));

    // Unloading drops the compile and its engine.
    player.setMovie(QString());
    player.prepareMovie(fixture("film.swf"));
    QVERIFY(player.view()->findChild<QQmlEngine*>());
    player.setMovie(QString());
    QVERIFY(!player.view()->findChild<QQmlEngine*>());
    QVERIFY(!player.isLoaded());
    QVERIFY(player.failure().isEmpty());
}

void TestPlayer::showAllFit_data() {
    QTest::addColumn<QSizeF>("movie");
    QTest::addColumn<QSizeF>("area");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<qreal>("x");
    QTest::addColumn<qreal>("y");
    QTest::addRow("same size") << QSizeF(800, 600) << QSizeF(800, 600) << 1.0 << 0.0 << 0.0;
    QTest::addRow("half, same shape") << QSizeF(800, 600) << QSizeF(400, 300) << 0.5 << 0.0 << 0.0;
    QTest::addRow("wider area") << QSizeF(800, 600) << QSizeF(1000, 600) << 1.0 << 100.0 << 0.0;
    QTest::addRow("taller area") << QSizeF(800, 600) << QSizeF(800, 1000) << 1.0 << 0.0 << 200.0;
    QTest::addRow("grown, bands left and right")
        << QSizeF(100, 100) << QSizeF(300, 200) << 2.0 << 50.0 << 0.0;
    QTest::addRow("shrunk, bands above and below")
        << QSizeF(400, 100) << QSizeF(200, 200) << 0.5 << 0.0 << 75.0;
    QTest::addRow("screen 1920x1080, movie 4:3")
        << QSizeF(640, 480) << QSizeF(1920, 1080) << 2.25 << 240.0 << 0.0;
    QTest::addRow("empty area") << QSizeF(800, 600) << QSizeF(0, 0) << 0.0 << 0.0 << 0.0;
    QTest::addRow("negative area") << QSizeF(800, 600) << QSizeF(-5, 100) << 0.0 << 0.0 << 50.0;
    QTest::addRow("no design size") << QSizeF(0, 0) << QSizeF(300, 200) << 1.0 << 0.0 << 0.0;
    QTest::addRow("no design height") << QSizeF(100, 0) << QSizeF(300, 200) << 1.0 << 0.0 << 0.0;
}

void TestPlayer::showAllFit() {
    QFETCH(QSizeF, movie);
    QFETCH(QSizeF, area);
    QFETCH(qreal, scale);
    QFETCH(qreal, x);
    QFETCH(qreal, y);
    const MovieFit fit =
        noci::showAllFit(movie.width(), movie.height(), area.width(), area.height());
    QCOMPARE(fit.scale, scale);
    QCOMPARE(fit.x, x);
    QCOMPARE(fit.y, y);
}

void TestPlayer::rootScaledToFit() {
    MoviePlayer player;
    player.resize(400, 400);
    player.show();
    QVERIFY(QTest::qWaitForWindowExposed(&player, Patience));
    player.setMovie(fixture("commands.qml"));
    QQuickItem* root = player.rootItem();
    QCOMPARE(root->scale(), 2.0);
    QCOMPARE(root->position(), QPointF(0, 100));
    QVERIFY(root->antialiasing());
    // Drawn where it was put: its top-left corner (orange, 10 × 10 scaled to
    // 20 × 20) at (0, 100); the band above takes the movie's background.
    QImage frame = player.view()->grabFramebuffer();
    QCOMPARE(frame.pixelColor(10, 110), QColor("orange"));
    QCOMPARE(frame.pixelColor(30, 110), QColor("steelblue"));
    QCOMPARE(frame.pixelColor(10, 90), QColor("steelblue"));
    // A movie without a background leaves the window's colour in the bands.
    player.setMovie(fixture("keys.qml"));
    frame = player.view()->grabFramebuffer();
    QCOMPARE(frame.pixelColor(200, 200), player.palette().color(QPalette::Window));
    player.setMovie(fixture("commands.qml"));
    root = player.rootItem();

    player.resize(100, 300);
    QTRY_COMPARE(root->scale(), 0.5);
    QCOMPARE(root->position(), QPointF(0, 125));

    // The movie changing its own size is fitted again.
    root->setHeight(200);
    QCOMPARE(root->scale(), 0.5);
    QCOMPARE(root->position(), QPointF(0, 100));
}

// A frame the movie's scene has asked for is drawn as soon as the player is
// asked, and the view's repaint comes with the next paint of the window, not
// a moment later in a paint of its own. With nothing to draw, nothing is.
void TestPlayer::pendingFrameDrawnAtOnce() {
    MoviePlayer player;
    player.resize(40, 30);
    player.show();
    QVERIFY(QTest::qWaitForWindowExposed(&player, Patience));
    player.setMovie(fixture("frame.qml"));
    QVERIFY(player.isLoaded());
    MovieView* view = player.view();
    QTRY_VERIFY(!view->framePending());
    QCoreApplication::sendPostedEvents();
    // Where the dot is, then two steps on, on the view.
    const auto onView = [&](int x) {
        return player.rootItem()->mapToScene(QPointF(x, 12)).toPoint();
    };
    const QColor dot(0xe0, 0xe0, 0xe0);
    QCOMPARE(view->grabFramebuffer().pixelColor(onView(5)), dot);
    const PaintCount count(view);
    QSignalSpy drawn(view->quickWindow(), &QQuickWindow::afterRendering);

    QVERIFY(player.SetVariable(QStringLiteral("pas"), QStringLiteral("2")));
    QVERIFY(view->framePending());
    player.drawPendingFrame();
    QCOMPARE(drawn.size(), 1);
    QVERIFY(!view->framePending());
    QCoreApplication::sendPostedEvents();
    QCOMPARE(count.paints, 1);
    // What the window shows: the frame went into its buffer.
    const QImage shown = static_cast<QImage*>(player.backingStore()->paintDevice())->copy();
    QCOMPARE(shown.pixelColor(onView(5)), QColor(0x20, 0x30, 0x40));
    QCOMPARE(shown.pixelColor(onView(21)), dot);

    player.drawPendingFrame();
    QCOMPARE(drawn.size(), 1);
}

enum class Repaint { Frames, PastTheEdge, CoverWent, BufferAnew, ShownAgain };

namespace {

// Waits until the view has drawn every frame its scene asked for.
bool framesDrawn(MovieView* view) {
    return QTest::qWaitFor([view] {
        QCoreApplication::sendPostedEvents();
        return !view->framePending();
    });
}

// A window of 240 × 200 holding a player at `place`, shown.
struct PlayerWindow {
    static constexpr QRect Place{10, 20, 200, 150};
    QWidget window;
    MoviePlayer* player = new MoviePlayer(&window);
    explicit PlayerWindow(const QRect& place = Place) {
        window.resize(240, 200);
        player->setGeometry(place);
        window.show();
    }
    // The test movie `name` in the player, once the window is on the screen.
    bool load(const char* name) {
        if (!QTest::qWaitForWindowExposed(&window, Patience))
            return false;
        player->setMovie(fixture(name));
        return player->isLoaded();
    }
};

} // namespace
Q_DECLARE_METATYPE(Repaint)

void TestPlayer::windowShowsTheScene_data() {
    QTest::addColumn<Repaint>("repaint");
    QTest::addRow("frames drawn in part") << Repaint::Frames;
    QTest::addRow("the view reaches past the window's edge") << Repaint::PastTheEdge;
    QTest::addRow("a widget over the view went") << Repaint::CoverWent;
    QTest::addRow("the window's buffer made anew") << Repaint::BufferAnew;
    QTest::addRow("hidden, the movie moved, shown again") << Repaint::ShownAgain;
}

// The view keeps no picture: what the window's buffer holds where the view
// is must be its scene, drawn whole, whatever repainted it.
void TestPlayer::windowShowsTheScene() {
    QFETCH(Repaint, repaint);
    PlayerWindow held(repaint == Repaint::PastTheEdge ? QRect(10, 20, 240, 190)
                                                      : PlayerWindow::Place);
    QVERIFY(held.load("frame.qml"));
    QWidget& window = held.window;
    MoviePlayer* player = held.player;
    MovieView* view = player->view();
    const auto settle = [view] { return framesDrawn(view); };
    const auto step = [&](int pas) {
        return player->SetVariable(QStringLiteral("pas"), QString::number(pas)) && settle();
    };
    // The part of the view within the window, in the buffer's pixels.
    const qreal ratio = window.devicePixelRatio();
    const QRect inWindow = QRect(view->mapTo(&window, QPoint()), view->size()) & window.rect();
    const QRect area(inWindow.topLeft() * ratio, inWindow.size() * ratio);
    const auto shown = [&] {
        auto* buffer = static_cast<QImage*>(window.backingStore()->paintDevice());
        return buffer->copy(area).convertToFormat(QImage::Format_RGB32);
    };
    QVERIFY(step(1));
    QVERIFY(step(2));

    switch (repaint) {
    case Repaint::Frames:
    case Repaint::PastTheEdge:
        break;
    case Repaint::CoverWent: {
        auto* cover = new QLabel(QStringLiteral("par-dessus"), &window);
        cover->setAutoFillBackground(true);
        cover->setGeometry(view->mapTo(&window, QPoint(40, 50)).x(), 60, 120, 40);
        cover->show();
        QVERIFY(step(3));
        delete cover;
        break;
    }
    case Repaint::BufferAnew:
        window.backingStore()->resize(QSize(1, 1));
        QVERIFY(step(3));
        window.update();
        break;
    case Repaint::ShownAgain:
        player->hide();
        QVERIFY(step(3));
        player->show();
        break;
    }
    QVERIFY(settle());
    const QImage scene = view->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown(), scene.copy(QRect(QPoint(), area.size())));
    // The dot is where the last step put it.
    const QPoint dot =
        (player->rootItem()->mapToScene(QPointF(4 + 8 * 3 + 2, 12)) * ratio).toPoint();
    QCOMPARE(scene.pixelColor(dot), repaint == Repaint::Frames || repaint == Repaint::PastTheEdge
                                        ? QColor(0x20, 0x30, 0x40)
                                        : QColor(0xe0, 0xe0, 0xe0));
}

namespace {

// The regions a widget is asked to paint, and so to send to the screen.
class PaintedRegion : public QObject {
public:
    QRegion region;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            region += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

} // namespace

// A movie may take its shapes out of the scene and put them back as often
// as it likes: each one that comes back is drawn, and the program goes on.
// (Qt 6.4's renderer of shapes could crash when the shape's new node took
// the old one's place in memory, a few times in a hundred comebacks.)
void TestPlayer::shapesComeBackToTheScene() {
    PlayerWindow held;
    QVERIFY(held.load("shapes_back.qml"));
    MoviePlayer* player = held.player;
    MovieView* view = player->view();
    for (int pas = 1; pas <= 400; ++pas) {
        QVERIFY(player->SetVariable(QStringLiteral("pas"), QString::number(pas)));
        QVERIFY(framesDrawn(view));
    }
    // At the last step the even squares are in the scene, the odd ones out.
    const QImage scene = view->grabFramebuffer();
    const qreal ratio = scene.devicePixelRatio();
    for (int index = 0; index < 24; ++index) {
        const QPointF centre(1 + (index % 6) * 6 + 2.5, 1 + (index / 6) * 6 + 2.5);
        const QPoint at = (player->rootItem()->mapToScene(centre) * ratio).toPoint();
        QCOMPARE(scene.pixelColor(at),
                 index % 2 ? QColor(0x20, 0x30, 0x40) : QColor(0xe0, 0xe0, 0xe0));
    }
}

// A frame's pixels reach the screen only through the paint that follows it:
// the window must be asked to paint where the frame drew, in the window's
// units whatever its pixel ratio.
void TestPlayer::framesPaintWhereTheyDrew() {
    PlayerWindow held;
    QVERIFY(held.load("frame.qml"));
    MoviePlayer* player = held.player;
    MovieView* view = player->view();
    const auto settle = [view] { return framesDrawn(view); };
    QVERIFY(settle());
    PaintedRegion painted;
    view->installEventFilter(&painted);
    for (int pas = 1; pas <= 3; ++pas) {
        painted.region = {};
        QVERIFY(player->SetVariable(QStringLiteral("pas"), QString::number(pas)));
        QVERIFY(settle());
        QQuickItem* dot = player->rootItem()->childItems().value(0);
        QVERIFY(dot);
        // Where the dot was, one step to the left, and where it is.
        const QRegion moved =
            QRegion(
                dot->mapRectToScene(QRectF(-8, 0, dot->width(), dot->height())).toAlignedRect()) +
            dot->mapRectToScene(QRectF(0, 0, dot->width(), dot->height())).toAlignedRect();
        QVERIFY2(
            (moved - painted.region).isEmpty(),
            qPrintable(QStringLiteral("pas %1: the dot's old and new places are not all painted")
                           .arg(pas)));
        // Only what moved, not the whole view.
        QVERIFY(!painted.region.contains(view->rect().center()));
    }
}

void TestPlayer::networkRefused_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("compiledAhead");
    QTest::addRow("image") << "net_image.qml" << false;
    QTest::addRow("loader") << "net_loader.qml" << false;
    QTest::addRow("XMLHttpRequest") << "net_xhr.qml" << false;
    QTest::addRow("import") << "net_import.qml" << false;
    // The refusal comes from the engine's loading thread, before setMovie.
    QTest::addRow("import, compiled ahead") << "net_import.qml" << true;
    QTest::addRow("openUrlExternally") << "net_open.qml" << false;
}

void TestPlayer::networkRefused() {
    QFETCH(QString, name);
    QFETCH(bool, compiledAhead);
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    const QString base = QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort());

    // The listener does take a connection from an ordinary client.
    {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, server.serverPort());
        QVERIFY(probe.waitForConnected(5000));
        QVERIFY(server.waitForNewConnection(5000));
        delete server.nextPendingConnection();
        QVERIFY(!server.hasPendingConnections());
    }

    QFile source(fixture(name));
    QVERIFY(source.open(QIODevice::ReadOnly));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(name);
    QFile movie(path);
    QVERIFY(movie.open(QIODevice::WriteOnly));
    movie.write(source.readAll().replace("@BASE@", base.toUtf8()));
    movie.close();

    // Without a player's guard, an offscreen platform says it cannot open the
    // address, and a desktop one starts a browser that calls the listener.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("openUrl")));
    MoviePlayer player;
    player.setWarningsToStandardError(false); // its mistakes are checked, not printed
    if (compiledAhead) {
        player.prepareMovie(path);
        QVERIFY(compileEnded(player));
    }
    player.setMovie(path);
    // Done when the movie has seen its request fail, or, for an import, when the
    // document itself has failed.
    QTRY_VERIFY_WITH_TIMEOUT(player.GetVariable("done") == "true" || !player.failure().isEmpty(),
                             5000);
    if (name == QLatin1String("net_import.qml")) {
        QVERIFY2(player.failure().contains(name), qPrintable(player.failure()));
        // The guard's reason, not Qt's words.
        QVERIFY2(player.failure().contains(QStringLiteral("réseau")), qPrintable(player.failure()));
    }
    // A connection made now is the listener's first: the movie made none before.
    QTcpSocket after;
    after.connectToHost(QHostAddress::LocalHost, server.serverPort());
    QVERIFY(after.waitForConnected(5000));
    QVERIFY(server.waitForNewConnection(5000));
    std::unique_ptr<QTcpSocket> first(server.nextPendingConnection());
    QCOMPARE(first->peerPort(), after.localPort());
    QVERIFY(!server.hasPendingConnections());
}

void TestPlayer::xhrCannotReadLocalFiles() {
    // Qt Quick's own refusal, said once.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                           "^XMLHttpRequest: Using GET on a local file")));
    MoviePlayer player;
    player.setMovie(fixture("xhr_file.qml"));
    QVERIFY(player.isLoaded());
    QTRY_COMPARE(player.GetVariable("done"), QStringLiteral("true"));
    QCOMPARE(player.GetVariable("contents"), QString());
}

void TestPlayer::reservedKeysReachShortcuts_data() {
    QTest::addColumn<int>("key");
    for (int key :
         {Qt::Key_F5, Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_F1})
        QTest::addRow("%s", qPrintable(QKeySequence(key).toString(QKeySequence::PortableText)))
            << key;
}

// The movie takes every key it is offered, shortcut overrides included.
void TestPlayer::reservedKeysReachShortcuts() {
    QFETCH(int, key);
    QMainWindow window;
    auto* player = new MoviePlayer;
    window.setCentralWidget(player);
    auto* action = new QAction(QStringLiteral("Action"), &window);
    action->setShortcut(QKeySequence(key));
    window.addAction(action);
    QSignalSpy triggered(action, &QAction::triggered);
    window.resize(400, 300);
    window.show();
    QApplication::setActiveWindow(&window);
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window, Patience));

    player->setMovie(fixture("keys.qml"));
    QVERIFY(player->isLoaded());
    player->focusMovie();
    QTRY_VERIFY(player->view()->hasFocus());
    QVERIFY(player->rootItem()->hasActiveFocus());

    QTest::keyClick(player->view(), Qt::Key(key));
    QCOMPARE(triggered.count(), 1);
}

void TestPlayer::otherKeysReachMovie() {
    QMainWindow window;
    auto* player = new MoviePlayer;
    window.setCentralWidget(player);
    auto* action = new QAction(QStringLiteral("Action"), &window);
    action->setShortcut(QKeySequence(Qt::Key_F5));
    window.addAction(action);
    window.show();
    QApplication::setActiveWindow(&window);
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window, Patience));
    player->setMovie(fixture("keys.qml"));
    player->focusMovie();
    QTest::keyClick(player->view(), Qt::Key_A);
    QCOMPARE(player->GetVariable("lastKey"), QString::number(Qt::Key_A));
    // With no window shortcut for it, a reserved key is the movie's too.
    QTest::keyClick(player->view(), Qt::Key_Space);
    QCOMPARE(player->GetVariable("lastKey"), QString::number(Qt::Key_Space));
}

QTEST_MAIN(TestPlayer)
#include "tst_player.moc"
