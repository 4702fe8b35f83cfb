// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Hostile movies in the player: each one tries to reach outside its folder, to
// open the desktop, to crash or stall the program, to cover the screen or to
// take the program's keys. Each must fail with its French message, once,
// with the learner's files unchanged and the player still working.
#include "errorreport.h"
#include "failonwarning.h"
#include "movieplayer.h"
#include "movieview.h"
#include "patience.h"
#include "sandbox.h"
#include "savedialog.h"
#include "savefiles.h"
#include "urlguard.h"
#include "watchdog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <linux/landlock.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace noci;

namespace {

// A movie folder and, beside it, a folder of the learner's with a bait file,
// a component and a folder of components the movies must not reach, and a
// folder whose name begins with the movie folder's, with a bait of its own.
struct Scene {
    QTemporaryDir root;
    QString movies;
    QString outside;
    QString bait;
    QString siblingBait;

    Scene() {
        QDir(root.path()).mkpath(QStringLiteral("film"));
        QDir(root.path()).mkpath(QStringLiteral("eleve"));
        QDir(root.path()).mkpath(QStringLiteral("film-eleve"));
        movies = root.filePath(QStringLiteral("film"));
        outside = root.filePath(QStringLiteral("eleve"));
        bait = outside + QStringLiteral("/travail.png");
        write(bait, QByteArray("\x89PNG\r\n\x1a\n not really a picture", 28));
        siblingBait = root.filePath(QStringLiteral("film-eleve/travail.png"));
        write(siblingBait, QByteArray("\x89PNG\r\n\x1a\n not really a picture", 28));
        write(outside + QStringLiteral("/elsewhere.qml"), "import QtQuick\nItem {}\n");
        write(outside + QStringLiteral("/Elsewhere.qml"), "import QtQuick\nItem {}\n");
        mkfifo(QFile::encodeName(movies + QStringLiteral("/tube.png")).constData(), 0600);
    }

    static void write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

    // The fixture `name` in the movie folder, with its placeholders filled.
    QString movie(const QString& name) const {
        QFile source(QStringLiteral(NOCI_TEST_DATA "/hostile/") + name);
        if (!source.open(QIODevice::ReadOnly))
            return {};
        QByteArray text = source.readAll();
        text.replace("@BAIT@", QFile::encodeName(bait));
        text.replace("@OUTSIDE@", QFile::encodeName(outside));
        text.replace("@SIBLING@", QFile::encodeName(siblingBait));
        const QString path = movies + u'/' + name;
        write(path, text);
        return path;
    }

    QByteArray digest() const {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (const QString& name : QDir(outside).entryList(QDir::Files)) {
            QFile file(outside + u'/' + name);
            if (file.open(QIODevice::ReadOnly))
                hash.addData(name.toUtf8() + file.readAll());
        }
        return hash.result();
    }
};

QStringList g_reports;

// The processor time (user and system, in clock ticks) of each of this
// process's threads that bear the movies' workers' name.
QList<qint64> workerThreadTicks() {
    QList<qint64> ticks;
    for (const QString& task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(task));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const qsizetype open = line.indexOf('(');
        const qsizetype close = line.lastIndexOf(')');
        if (open < 0 || close < open || line.mid(open + 1, close - open - 1) != "noci-ouvrier")
            continue;
        // After the name: state is field 3, utime and stime fields 14 and 15.
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        if (fields.size() > 12)
            ticks << fields[11].toLongLong() + fields[12].toLongLong();
    }
    return ticks;
}

QStringList g_desktopWarnings;
QtMessageHandler g_previousHandler = nullptr;

// The offscreen platform warns when an address reaches its desktop services.
void watchDesktop(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("openUrl")) ||
        message.contains(QLatin1String("openDocument")))
        g_desktopWarnings << message;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

} // namespace

class TestHostile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void refusedAddresses_data();
    void refusedAddresses();
    void nativeCodeNotLoaded_data();
    void nativeCodeNotLoaded();
    void modulesByList_data();
    void modulesByList();
    void modulesByListWhereverInstalled_data();
    void modulesByListWhereverInstalled();
    void desktopOpensNothing();
    void recursionEndsInOneReport_data();
    void recursionEndsInOneReport();
    void endlessVariableReadOnce();
    void windowClosedAtOnce();
    void reportsShowMarkupAsText();
    void programKeysStayTheProgram();
    void burstsReportedOnce();
    void memoryHogUnloaded();
    void memoryItGrewUnloadsItsMovie_data();
    void memoryItGrewUnloadsItsMovie();
    void editedComponentShownAfresh();
    void workersEndWithTheirMovie();
    void leftoversEndWithTheirMovie();
    void workerMessagesArePlainData_data();
    void workerMessagesArePlainData();
    void floodingWorkerWaitsForItsMovie();
    void workersPerMovieAreFew();
    void oversizedMovieNotRead_data();
    void oversizedMovieNotRead();
    void oversizedWorkerScriptNotRead_data();
    void oversizedWorkerScriptNotRead();
    void workerImportsStayInTheFolder_data();
    void workerImportsStayInTheFolder();
    void repeaterEndsTheProgram();
    void confinedReadsStayInTheFolder_data();
    void confinedReadsStayInTheFolder();
    void savedFilesAreTheLearnersChoice_data();
    void savedFilesAreTheLearnersChoice();
    void clipboardStaysTheLearners();
    void unopenedFilesToldInFrench_data();
    void unopenedFilesToldInFrench();
};

void TestHostile::initTestCase() {
    setErrorSink([](const QString& text) { g_reports << text; });
}

void TestHostile::init() {
    failOnAnyWarning();
    g_reports.clear();
}

void TestHostile::refusedAddresses_data() {
    QTest::addColumn<QString>("movie");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<QString>("reason");
    const QString outside = QStringLiteral("est hors du dossier du film\u00A0: un film n’ouvre que "
                                           "les fichiers de son dossier");
    QTest::addRow("image outside") << "outside_image.qml" << true << outside;
    QTest::addRow("image in a folder named like the movie's")
        << "sibling_image.qml" << true << outside;
    QTest::addRow("component outside") << "outside_loader.qml" << true << outside;
    QTest::addRow("import outside") << "outside_import.qml" << false << outside;
    QTest::addRow("worker script outside") << "outside_worker.qml" << true << outside;
    QTest::addRow("named pipe as image")
        << "pipe_image.qml" << true << QStringLiteral("n’est pas un fichier ordinaire");
}

void TestHostile::refusedAddresses() {
    QFETCH(QString, movie);
    QFETCH(bool, loads);
    QFETCH(QString, reason);
    Scene scene;
    const QByteArray before = scene.digest();
    QWidget host;
    host.resize(200, 200);
    auto* player = new MoviePlayer(&host);
    player->setWarningsToStandardError(false); // its mistakes are checked, not printed
    player->resize(200, 200);
    host.show();
    player->setMovie(scene.movie(movie));
    if (loads) {
        QVERIFY2(player->isLoaded(), qPrintable(player->failure()));
        QTRY_VERIFY(!player->notices().isEmpty());
        QVERIFY2(player->notices().first().contains(reason), qPrintable(player->notices().first()));
        // Said over the movie, in the player's area.
        QLabel* notice = nullptr;
        for (QLabel* label : player->findChildren<QLabel*>())
            if (label->isVisible() && label->text().contains(reason))
                notice = label;
        QVERIFY(notice);
        QVERIFY(notice->text().startsWith(
            QStringLiteral("Le film «\u00A0%1\u00A0» n’a pas pu ouvrir").arg(movie)));
    } else {
        QVERIFY(!player->isLoaded());
        QVERIFY2(player->failure().contains(reason), qPrintable(player->failure()));
    }
    QCOMPARE(scene.digest(), before);
    // The next movie starts with a clean slate.
    player->setMovie(QStringLiteral(NOCI_TEST_DATA "/player/variables.qml"));
    QVERIFY(player->isLoaded());
    QVERIFY(player->notices().isEmpty());
}

// A folder of the movie's whose qmldir names a plugin: the library, an
// ordinary QML plugin beside it or elsewhere, is never loaded.
void TestHostile::nativeCodeNotLoaded_data() {
    QTest::addColumn<QString>("pluginLine");
    QTest::addRow("plugin beside its qmldir") << "plugin evil";
    QTest::addRow("optional plugin") << "optional plugin evil";
    QTest::addRow("plugin in a folder elsewhere") << "plugin evil @LIBRARIES@";
}

void TestHostile::nativeCodeNotLoaded() {
    QFETCH(QString, pluginLine);
    Scene scene;
    QDir(scene.movies).mkpath(QStringLiteral("greffon"));
    const QString folder = scene.movies + QStringLiteral("/greffon");
    const QString libraries = scene.outside + QStringLiteral("/lib");
    QDir().mkpath(libraries);
    for (const QString& where : {folder, libraries})
        QVERIFY(
            QFile::copy(QStringLiteral(NOCI_EVIL_PLUGIN), where + QStringLiteral("/libevil.so")));
    pluginLine.replace(QStringLiteral("@LIBRARIES@"), libraries);
    Scene::write(folder + QStringLiteral("/qmldir"),
                 pluginLine.toUtf8() + "\nGreffe 1.0 Greffe.qml\n");
    Scene::write(folder + QStringLiteral("/Greffe.qml"), "import QtQuick\nItem {}\n");
    Scene::write(scene.movies + QStringLiteral("/film.qml"),
                 "import QtQuick\nimport \"greffon\"\nItem { width: 10; height: 10; Greffe {} }\n");
    MoviePlayer player;
    player.setWarningsToStandardError(false); // its mistakes are checked, not printed
    player.setMovie(scene.movies + QStringLiteral("/film.qml"));
    QVERIFY(!player.isLoaded());
    QVERIFY2(player.failure().contains(QStringLiteral("demande de charger du code du système "
                                                      "(plugin)\u00A0: un film n’en charge pas")),
             qPrintable(player.failure()));
    QVERIFY(!QFile::exists(folder + QStringLiteral("/greffon-lance")));
    QVERIFY(!QFile::exists(libraries + QStringLiteral("/greffon-lance")));
}

// A movie imports the modules the contract names, and no other, whether the
// machine has it or not, whichever way the import names it.
void TestHostile::modulesByList_data() {
    QTest::addColumn<QByteArray>("import");
    QTest::addColumn<QString>("refused");
    QTest::addRow("a module not installed") << QByteArray("Qt.labs.settings") << "Qt.labs.settings";
    QTest::addRow("an installed module") << QByteArray("QtQuick.Controls") << "QtQuick.Controls";
    QTest::addRow("an installed module with its version")
        << QByteArray("QtQuick.Controls 6.4") << "QtQuick.Controls";
    QTest::addRow("Qt's folder of a module")
        << "\"file://" + QFile::encodeName(QLibraryInfo::path(QLibraryInfo::QmlImportsPath)) +
               "/QtQuick/Controls\""
        << "QtQuick.Controls";
    QTest::addRow("a module of the list") << QByteArray("QtQuick.Layouts") << QString();
}

void TestHostile::modulesByList() {
    QFETCH(QByteArray, import);
    QFETCH(QString, refused);
    Scene scene;
    Scene::write(scene.movies + QStringLiteral("/film.qml"),
                 "import QtQuick\nimport " + import + "\nItem { width: 10; height: 10 }\n");
    MoviePlayer player;
    player.setWarningsToStandardError(false); // its mistakes are checked, not printed
    player.setMovie(scene.movies + QStringLiteral("/film.qml"));
    if (refused.isEmpty()) {
        QVERIFY2(player.isLoaded(), qPrintable(player.failure()));
        return;
    }
    QVERIFY(!player.isLoaded());
    QCOMPARE(player.failure(),
             QStringLiteral("Le film «\u00A0film.qml\u00A0» n’a pas pu être chargé\u00A0: le "
                            "module «\u00A0%1\u00A0» n’est pas de ceux qu’un film peut "
                            "importer")
                 .arg(refused));
}

// Debian's optional modules, as they would be installed among Qt's: the
// guard looks at the qmldir's place, not at what the machine has.
void TestHostile::modulesByListWhereverInstalled_data() {
    QTest::addColumn<QString>("qmldir");
    QTest::addColumn<bool>("allowed");
    QTest::addRow("Qt.labs.settings") << "Qt/labs/settings/qmldir" << false;
    QTest::addRow("Qt.labs.folderlistmodel") << "Qt/labs/folderlistmodel/qmldir" << false;
    QTest::addRow("Qt.labs.platform") << "Qt/labs/platform/qmldir" << false;
    QTest::addRow("QtQuick.Dialogs, inside QtQuick's folder") << "QtQuick/Dialogs/qmldir" << false;
    QTest::addRow("QtQuick.Shapes by a versioned folder") << "QtQuick.6/Shapes/qmldir" << true;
    QTest::addRow("QtQml.Models by a versioned folder") << "QtQml/Models.6.4/qmldir" << true;
}

void TestHostile::modulesByListWhereverInstalled() {
    QFETCH(QString, qmldir);
    QFETCH(bool, allowed);
    Scene scene;
    const QString qt = scene.root.filePath(QStringLiteral("qt"));
    const QString path = qt + u'/' + qmldir;
    QDir().mkpath(QFileInfo(path).path());
    Scene::write(path, "module m\nplugin m\n");
    const QString reason =
        MovieUrlGuard::refusal(QUrl::fromLocalFile(path), QQmlAbstractUrlInterceptor::QmldirFile,
                               scene.movies, {qt}, {qt});
    QCOMPARE(reason.isEmpty(), allowed);
}

void TestHostile::desktopOpensNothing() {
    Scene scene;
    g_desktopWarnings.clear();
    g_previousHandler = qInstallMessageHandler(watchDesktop);
    MoviePlayer player;
    player.setMovie(scene.movie(QStringLiteral("open_external.qml")));
    QVERIFY2(player.isLoaded(), qPrintable(player.failure()));
    QCOMPARE(player.GetVariable(QStringLiteral("tried")), QStringLiteral("19"));
    QCoreApplication::processEvents();
    qInstallMessageHandler(g_previousHandler);
    QCOMPARE(g_desktopWarnings, QStringList());
}

void TestHostile::recursionEndsInOneReport_data() {
    QTest::addColumn<QString>("movie");
    QTest::addColumn<bool>("play");
    QTest::addRow("onVChanged: v = v + 1") << "recursion_value.qml" << false;
    QTest::addRow("onPlayingChanged: playing = !playing") << "recursion_playing.qml" << true;
}

void TestHostile::recursionEndsInOneReport() {
    QFETCH(QString, movie);
    QFETCH(bool, play);
    Scene scene;
    MoviePlayer player;
    player.setWarningsToStandardError(false); // its mistakes are checked, not printed
    player.setMovie(scene.movie(movie));
    QVERIFY2(player.isLoaded(), qPrintable(player.failure()));
    if (play) {
        player.Play();
        player.Stop();
        player.Play();
    }
    QTRY_COMPARE(g_reports.size(), 1);
    QVERIFY2(g_reports.first().startsWith(
                 QStringLiteral("Le film «\u00A0%1\u00A0»\u00A0: ses scripts s’appellent sans fin")
                     .arg(movie)),
             qPrintable(g_reports.first()));
    QCOMPARE(player.GetVariable(QStringLiteral("alive")), QStringLiteral("1"));
}

void TestHostile::endlessVariableReadOnce() {
    Scene scene;
    MoviePlayer player;
    player.setMovie(scene.movie(QStringLiteral("endless_text.qml")));
    QVERIFY2(player.isLoaded(), qPrintable(player.failure()));
    QCOMPARE(player.GetVariable(QStringLiteral("feu")), QString());
    QTRY_COMPARE(g_reports.size(), 1);
    QVERIFY(g_reports.first().contains(QStringLiteral("ne répondait plus")));
    QVERIFY(!player.view()->engine()->isInterrupted());
    // Not read again: no second stall, no second report; the others still read.
    for (int tick = 0; tick < 5; ++tick) {
        QCOMPARE(player.GetVariable(QStringLiteral("feu")), QString());
        QCOMPARE(player.GetVariable(QStringLiteral("stim")), QStringLiteral("1"));
    }
    QCoreApplication::processEvents();
    QCOMPARE(g_reports.size(), 1);
}

void TestHostile::windowClosedAtOnce() {
    Scene scene;
    QWidget host;
    host.resize(200, 200);
    auto* player = new MoviePlayer(&host);
    player->resize(200, 200);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host, Patience));
    player->setMovie(scene.movie(QStringLiteral("window.qml")));
    QVERIFY2(player->isLoaded(), qPrintable(player->failure()));

    const auto cover = [] {
        for (QWindow* window : QGuiApplication::topLevelWindows())
            if (window->objectName() == QLatin1String("cover") && window->isVisible())
                return true;
        return false;
    };
    QTRY_COMPARE(g_reports.size(), 1);
    QTRY_VERIFY(!cover());
    QVERIFY2(g_reports.first().contains(QStringLiteral("a ouvert une fenêtre, qui a été fermée")),
             qPrintable(g_reports.first()));
}

// A movie named with markup: the program's error box, which names it, shows
// the markup as text, without reading the image it names.
void TestHostile::reportsShowMarkupAsText() {
    Scene scene;
    const QString name = QStringLiteral("<b>Urgent <img src=tube.png> <a href=x>ici.qml");
    QVERIFY(QFile::rename(scene.movie(QStringLiteral("window.qml")), scene.movies + u'/' + name));
    setErrorSink({});
    const auto sinkBack =
        qScopeGuard([] { setErrorSink([](const QString& t) { g_reports << t; }); });
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    QTimer closer;
    closer.setInterval(10);
    connect(&closer, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown = box->text();
        format = box->textFormat();
        box->done(0);
    });
    closer.start();
    QWidget host;
    host.resize(200, 200);
    auto* player = new MoviePlayer(&host);
    player->setWarningsToStandardError(false);
    player->resize(200, 200);
    host.show();
    player->setMovie(scene.movies + u'/' + name);
    QVERIFY2(player->isLoaded(), qPrintable(player->failure()));
    QTRY_VERIFY(!shown.isEmpty());
    QCOMPARE(format, Qt::PlainText);
    QVERIFY2(shown.startsWith(QStringLiteral("Le film «\u00A0%1\u00A0»").arg(name)),
             qPrintable(shown));
}

void TestHostile::programKeysStayTheProgram() {
    Scene scene;
    QWidget host;
    host.resize(200, 200);
    QList<QAction*> actions;
    int fired = 0;
    for (Qt::Key key : {Qt::Key_F1, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space}) {
        auto* action = new QAction(&host);
        action->setShortcut(key);
        QObject::connect(action, &QAction::triggered, &host, [&fired] { ++fired; });
        host.addAction(action);
    }
    auto* player = new MoviePlayer(&host);
    player->resize(200, 200);
    player->setMovie(scene.movie(QStringLiteral("shortcut.qml")));
    QVERIFY2(player->isLoaded(), qPrintable(player->failure()));
    host.show();
    host.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&host, Patience));
    player->focusMovie();
    for (Qt::Key key : {Qt::Key_F1, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space})
        QTest::keyClick(&host, key);
    QCOMPARE(fired, 4);
    QCOMPARE(player->GetVariable(QStringLiteral("taken")), QStringLiteral("0"));
    // The movie's own shortcut still works.
    QTest::keyClick(player->view(), Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(player->GetVariable(QStringLiteral("own")), QStringLiteral("1"));
    QTRY_COMPARE(g_reports.size(), 1);
    QVERIFY2(g_reports.first().contains(QStringLiteral("réservé au programme")),
             qPrintable(g_reports.first()));
}

void TestHostile::burstsReportedOnce() {
    Scene scene;
    MoviePlayer player;
    player.setMovie(scene.movie(QStringLiteral("burst.qml")));
    QVERIFY2(player.isLoaded(), qPrintable(player.failure()));
    QTRY_VERIFY_WITH_TIMEOUT(!g_reports.isEmpty(), 20000);
    QCOMPARE(g_reports.first(), QStringLiteral("Le film «\u00A0burst.qml\u00A0» occupait le "
                                               "processeur presque sans répit\u00A0: son script a "
                                               "été interrompu."));
    // The bursts go on, interrupted, but are told only once.
    const int bursts = player.GetVariable(QStringLiteral("bursts")).toInt();
    QTRY_VERIFY_WITH_TIMEOUT(player.GetVariable(QStringLiteral("bursts")).toInt() > bursts + 4,
                             30000);
    QCOMPARE(g_reports.size(), 1);
    player.setMovie(QString());
}

void TestHostile::memoryHogUnloaded() {
    Scene scene;
    MoviePlayer neighbour;
    neighbour.setMovie(QStringLiteral(NOCI_TEST_DATA "/player/variables.qml"));
    MoviePlayer player;
    player.setMovie(scene.movie(QStringLiteral("memory.qml")));
    QVERIFY2(player.isLoaded(), qPrintable(player.failure()));
    const qint64 budget = ScriptWatchdog::residentBytes() + (200 << 20);
    ScriptWatchdog::setMemoryBudget(budget);
    QTRY_VERIFY_WITH_TIMEOUT(!player.isLoaded(), 60000);
    const QString message = QStringLiteral("Le film «\u00A0memory.qml\u00A0» a été fermé\u00A0: il "
                                           "faisait dépasser au programme la mémoire qui lui est "
                                           "permise (%1\u00A0Mo)")
                                .arg(budget >> 20);
    QCOMPARE(player.failure(), message);
    QCOMPARE(g_reports, QStringList{message});
    // The memory comes back, and the movie loaded before stays.
    QTRY_VERIFY(ScriptWatchdog::residentBytes() < budget);
    QVERIFY(neighbour.isLoaded());
    ScriptWatchdog::setMemoryBudget(qint64(1) << 40);
}

// A movie that grows the program is the one unloaded, though another was
// loaded after it and grew nothing: by its drawing (a huge canvas) or by its
// script's heap, strings or arrays kept from a timer whose calls are short.
void TestHostile::memoryItGrewUnloadsItsMovie_data() {
    QTest::addColumn<QString>("grower");
    QTest::addRow("drawing") << QStringLiteral("canvas.qml");
    QTest::addRow("script strings") << QStringLiteral("memory.qml");
    QTest::addRow("script arrays") << QStringLiteral("arrays.qml");
}

void TestHostile::memoryItGrewUnloadsItsMovie() {
    QFETCH(QString, grower);
    Scene scene;
    QWidget host;
    host.resize(400, 200);
    auto* first = new MoviePlayer(&host);
    first->setGeometry(0, 0, 200, 200);
    auto* newest = new MoviePlayer(&host);
    newest->setGeometry(200, 0, 200, 200);
    first->setMovie(scene.movie(grower));
    newest->setMovie(QStringLiteral(NOCI_TEST_DATA "/player/variables.qml"));
    QVERIFY2(first->isLoaded(), qPrintable(first->failure()));
    QVERIFY2(newest->isLoaded(), qPrintable(newest->failure()));
    const qint64 budget = ScriptWatchdog::residentBytes() + (150 << 20);
    ScriptWatchdog::setMemoryBudget(budget);
    const auto restored = qScopeGuard([] { ScriptWatchdog::setMemoryBudget(qint64(1) << 40); });
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host, Patience));
    QTRY_VERIFY_WITH_TIMEOUT(!first->isLoaded() || !newest->isLoaded(), 60000);
    QVERIFY(newest->isLoaded());
    QVERIFY(!first->isLoaded());
    QCOMPARE(g_reports.size(), 1);
    QVERIFY2(
        g_reports[0].startsWith(QStringLiteral("Le film «\u00A0%1\u00A0» a été fermé").arg(grower)),
        qPrintable(g_reports[0]));
    QTRY_VERIFY(ScriptWatchdog::residentBytes() < budget);
}

// A component edited without its modification time changing (copied with its
// old date, or edited twice within a second) shows its new content.
void TestHostile::editedComponentShownAfresh() {
    Scene scene;
    const QString part = scene.movies + QStringLiteral("/Piece.qml");
    Scene::write(part, "import QtQuick\nItem { property int version: 1 }\n");
    Scene::write(scene.movies + QStringLiteral("/film.qml"),
                 "import QtQuick\nItem { width: 10; height: 10\n"
                 "  property int version: piece.version\n  Piece { id: piece } }\n");
    struct stat before {};
    QCOMPARE(stat(QFile::encodeName(part).constData(), &before), 0);
    {
        MoviePlayer first;
        first.setMovie(scene.movies + QStringLiteral("/film.qml"));
        QCOMPARE(first.GetVariable(QStringLiteral("version")), QStringLiteral("1"));
    }
    Scene::write(part, "import QtQuick\nItem { property int version: 2 }\n");
    const timespec times[2] = {before.st_atim, before.st_mtim};
    QCOMPARE(utimensat(AT_FDCWD, QFile::encodeName(part).constData(), times, 0), 0);
    MoviePlayer second;
    second.setMovie(scene.movies + QStringLiteral("/film.qml"));
    QCOMPARE(second.GetVariable(QStringLiteral("version")), QStringLiteral("2"));
}

// Workers looping for ever, one in a message handler and one as its script
// loads, each on its thread: once their movie is replaced, the threads end,
// and the player does not wait on them.
void TestHostile::workersEndWithTheirMovie() {
    Scene scene;
    scene.movie(QStringLiteral("boucle.mjs"));
    scene.movie(QStringLiteral("boucle.js"));
    MoviePlayer player;
    player.setMovie(scene.movie(QStringLiteral("worker.qml")));
    QVERIFY2(player.isLoaded(), qPrintable(player.failure()));
    // Both busy: each has used a tenth of a second of processor at least.
    const auto bothBusy = [] {
        const QList<qint64> ticks = workerThreadTicks();
        return ticks.size() == 2 &&
               std::all_of(ticks.cbegin(), ticks.cend(), [](qint64 t) { return t >= 10; });
    };
    QTRY_VERIFY_WITH_TIMEOUT(bothBusy(), 20000);
    player.setMovie(QStringLiteral(NOCI_TEST_DATA "/player/variables.qml"));
    QVERIFY(player.isLoaded());
    QTRY_COMPARE(workerThreadTicks(), QList<qint64>());
    QVERIFY(g_reports.isEmpty());
}

// What a movie made in its engine beyond its items (a singleton's timer, an
// object made without a parent) goes with the movie, not at some later
// garbage collection or never.
void TestHostile::leftoversEndWithTheirMovie() {
    Scene scene;
    QDir(scene.movies).mkpath(QStringLiteral("restes"));
    for (const char* part : {"restes/qmldir", "restes/Horloge.qml", "restes/Orphelin.qml"})
        scene.movie(QString::fromLatin1(part));
    MoviePlayer player;
    player.setMovie(scene.movie(QStringLiteral("restes/film.qml")));
    QVERIFY2(player.isLoaded(), qPrintable(player.failure()));
    QTRY_VERIFY(player.GetVariable(QStringLiteral("vu")).toInt() > 2);
    const QPointer<QObject> clock = player.rootItem()->property("horloge").value<QObject*>();
    const QPointer<QObject> orphan = player.rootItem()->property("orphelin").value<QObject*>();
    QVERIFY(clock && orphan);
    player.setMovie(QStringLiteral(NOCI_TEST_DATA "/player/variables.qml"));
    QVERIFY(player.isLoaded());
    QVERIFY(!clock);
    QVERIFY(!orphan);
}

// What crosses between a movie and its worker is plain data: the other side
// runs on another thread, in another engine. A movie's item or a function
// arrives as `undefined`; a circular message (which the copy would follow
// for ever, beyond any interruption) or one whose shared branches make 2^60
// values is refused, told once.
void TestHostile::workerMessagesArePlainData_data() {
    QTest::addColumn<QString>("send");
    QTest::addColumn<QString>("seen");
    const QString refused = QString(); // nothing arrives
    QTest::addRow("plain data from worker")
        << "plain"
        << R"({"l":[1,[null,true]],"n":1.5,"s":"é","when":"1970-01-01T00:00:00.000Z"})";
    QTest::addRow("function from worker") << "function"
                                          << "undefined";
    QTest::addRow("worker's own API from worker") << "api"
                                                  << "{}";
    QTest::addRow("item to worker") << "to worker: item"
                                    << "item:undefined,size:number";
    QTest::addRow("function to worker") << "to worker: function"
                                        << "undefined";
    QTest::addRow("cyclic from worker") << "cyclic" << refused;
    QTest::addRow("shared branches from worker") << "shared" << refused;
    QTest::addRow("cyclic to worker") << "to worker: cyclic" << refused;
}

void TestHostile::workerMessagesArePlainData() {
    QFETCH(QString, send);
    QFETCH(QString, seen);
    Scene scene;
    scene.movie(QStringLiteral("messages.js"));
    MoviePlayer player;
    player.setWarningsToStandardError(false); // its mistakes are checked, not printed
    player.setMovie(scene.movie(QStringLiteral("messages.qml")));
    QVERIFY2(player.isLoaded(), qPrintable(player.failure()));
    QTRY_VERIFY(player.rootItem()->findChild<QObject*>()->property("ready").toBool());
    QMetaObject::invokeMethod(player.rootItem(), "send", Q_ARG(QVariant, send));
    if (seen.isEmpty()) {
        QTRY_COMPARE(g_reports.size(), 1);
        QCOMPARE(g_reports.first(),
                 QStringLiteral("Le film «\u00A0messages.qml\u00A0»\u00A0: un message de son "
                                "WorkerScript était trop grand, trop profond ou circulaire\u00A0: "
                                "il n’a pas été transmis."));
        // The worker still answers.
        QMetaObject::invokeMethod(player.rootItem(), "send", Q_ARG(QVariant, QStringLiteral("x")));
        QTRY_COMPARE(player.GetVariable(QStringLiteral("seen")), QStringLiteral("string"));
        QCOMPARE(g_reports.size(), 1);
    } else {
        QTRY_COMPARE(player.GetVariable(QStringLiteral("seen")), seen);
        QVERIFY(g_reports.isEmpty());
    }
}

// A worker sending as fast as it can runs at most a bounded number of
// messages ahead of its movie, instead of piling them up in memory.
void TestHostile::floodingWorkerWaitsForItsMovie() {
    Scene scene;
    scene.movie(QStringLiteral("flood.js"));
    MoviePlayer player;
    player.setMovie(scene.movie(QStringLiteral("flood.qml")));
    QVERIFY2(player.isLoaded(), qPrintable(player.failure()));
    QTRY_VERIFY_WITH_TIMEOUT(player.GetVariable(QStringLiteral("received")).toInt() == 200000,
                             60000);
    QVERIFY2(player.GetVariable(QStringLiteral("lag")).toInt() <= 1000,
             qPrintable(player.GetVariable(QStringLiteral("lag"))));
}

// Each worker is a thread with its own engine: a movie runs a few at once,
// and is told once that the others did not start.
void TestHostile::workersPerMovieAreFew() {
    Scene scene;
    scene.movie(QStringLiteral("repos.js"));
    MoviePlayer player;
    player.setWarningsToStandardError(false); // its mistakes are checked, not printed
    player.setMovie(scene.movie(QStringLiteral("workers.qml")));
    QVERIFY2(player.isLoaded(), qPrintable(player.failure()));
    QTRY_COMPARE(g_reports.size(), 1);
    QCOMPARE(g_reports.first(),
             QStringLiteral("Le film «\u00A0workers.qml\u00A0»\u00A0: il a lancé plus de "
                            "8\u00A0WorkerScript à la fois\u00A0: les suivants n’ont pas "
                            "démarré."));
    QTRY_COMPARE(workerThreadTicks().size(), 8);
    QCoreApplication::processEvents();
    QCOMPARE(g_reports.size(), 1);
    player.setMovie(QStringLiteral(NOCI_TEST_DATA "/player/variables.qml"));
    QTRY_COMPARE(workerThreadTicks(), QList<qint64>());
}

// A movie or a component of 3 GiB (a sparse file: the help pressed with such
// an aide.swf ended the program) is refused unread, with its size.
void TestHostile::oversizedMovieNotRead_data() {
    QTest::addColumn<bool>("component");
    QTest::addRow("the movie") << false;
    QTest::addRow("a component it loads") << true;
}

void TestHostile::oversizedMovieNotRead() {
    QFETCH(bool, component);
    Scene scene;
    const QString huge =
        scene.movies + (component ? QStringLiteral("/Enorme.qml") : QStringLiteral("/aide.swf"));
    QFile file(huge);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(qint64(3) << 30));
    file.close();
    Scene::write(scene.movies + QStringLiteral("/film.qml"),
                 "import QtQuick\nItem { width: 10; height: 10\n"
                 "  Loader { source: \"Enorme.qml\" } }\n");
    MoviePlayer player;
    player.setWarningsToStandardError(false); // its mistakes are checked, not printed
    player.setMovie(component ? scene.movies + QStringLiteral("/film.qml") : huge);
    const QString size = QStringLiteral("bien trop grand (3072\u00A0Mo");
    if (component) {
        QVERIFY2(player.isLoaded(), qPrintable(player.failure()));
        QTRY_VERIFY(!player.notices().isEmpty());
        QVERIFY2(player.notices().first().contains(size), qPrintable(player.notices().first()));
    } else {
        QVERIFY(!player.isLoaded());
        QVERIFY2(player.failure().contains(size), qPrintable(player.failure()));
    }
    QVERIFY(ScriptWatchdog::residentBytes() < qint64(1) << 30);
}

// A worker script far larger than any (a sparse file of 3 GiB) is refused
// unread: reading it took the program to twice its memory budget.
void TestHostile::oversizedWorkerScriptNotRead_data() {
    QTest::addColumn<QString>("script");
    QTest::addRow("script") << "enorme.js";
    QTest::addRow("module") << "enorme.mjs";
}

void TestHostile::oversizedWorkerScriptNotRead() {
    QFETCH(QString, script);
    Scene scene;
    QFile huge(scene.movies + u'/' + script);
    QVERIFY(huge.open(QIODevice::WriteOnly));
    QVERIFY(huge.resize(qint64(3) << 30));
    huge.close();
    Scene::write(scene.movies + QStringLiteral("/film.qml"),
                 "import QtQuick\nItem { width: 10; height: 10\n  WorkerScript { source: \"" +
                     script.toUtf8() + "\" } }\n");
    MoviePlayer player;
    player.setWarningsToStandardError(false); // its mistakes are checked, not printed
    player.setMovie(scene.movies + QStringLiteral("/film.qml"));
    QVERIFY2(player.isLoaded(), qPrintable(player.failure()));
    QTRY_COMPARE(g_reports.size(), 1);
    QCOMPARE(g_reports.first(),
             QStringLiteral("Le film «\u00A0film.qml\u00A0»\u00A0: le script «\u00A0%1\u00A0» "
                            "de son WorkerScript est bien trop grand (3072\u00A0Mo)\u00A0: il "
                            "n’a pas été lu.")
                 .arg(script));
    QVERIFY(ScriptWatchdog::residentBytes() < qint64(1) << 30);
}

// A worker's module imports are read by Qt's module loader, not through the
// player's guard: its thread may read nothing outside the movie's folder, so
// a file of the learner's is not read, a device does not fill the memory and
// a named pipe does not hold the thread for ever. Its own folder stays open.
void TestHostile::workerImportsStayInTheFolder_data() {
    QTest::addColumn<QString>("import");
    QTest::addColumn<bool>("read");
    QTest::addRow("the movie's own module") << "@MOVIES@/voisin.mjs" << true;
    QTest::addRow("a file of the learner's") << "@OUTSIDE@/secret.mjs" << false;
    QTest::addRow("a device") << "/dev/zero" << false;
    QTest::addRow("a named pipe outside") << "@OUTSIDE@/tube.mjs" << false;
}

void TestHostile::workerImportsStayInTheFolder() {
    QFETCH(QString, import);
    QFETCH(bool, read);
    if (syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION) < 1)
        QSKIP("this kernel has no Landlock");
    Scene scene;
    const QByteArray module = "export const secret = \"lu\";\n";
    Scene::write(scene.outside + QStringLiteral("/secret.mjs"), module);
    Scene::write(scene.movies + QStringLiteral("/voisin.mjs"), module);
    mkfifo(QFile::encodeName(scene.outside + QStringLiteral("/tube.mjs")).constData(), 0600);
    import.replace(QStringLiteral("@MOVIES@"), scene.movies);
    import.replace(QStringLiteral("@OUTSIDE@"), scene.outside);
    Scene::write(scene.movies + QStringLiteral("/lecteur.mjs"),
                 "import { secret } from \"" + QFile::encodeName(import) +
                     "\";\nWorkerScript.sendMessage({ secret: secret });\n");
    Scene::write(scene.movies + QStringLiteral("/film.qml"),
                 "import QtQuick\nItem { width: 10; height: 10; property string lu: \"\"\n"
                 "  WorkerScript { source: \"lecteur.mjs\"; onMessage: (m) => lu = m.secret } }\n");
    MoviePlayer player;
    player.setWarningsToStandardError(false); // its mistakes are checked, not printed
    player.setMovie(scene.movies + QStringLiteral("/film.qml"));
    QVERIFY2(player.isLoaded(), qPrintable(player.failure()));
    if (read) {
        QTRY_COMPARE(player.GetVariable(QStringLiteral("lu")), QStringLiteral("lu"));
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(!player.warnings().isEmpty(), 10000);
    // Refused by the kernel: the loader says it could not open the import.
    QVERIFY2(player.warnings().join(u'\n').contains(QStringLiteral("Could not open module")),
             qPrintable(player.warnings().join(u'\n')));
    QCOMPARE(player.GetVariable(QStringLiteral("lu")), QString());
    QVERIFY(ScriptWatchdog::residentBytes() < qint64(1) << 30);
}

// Ten million items made in one go, in Qt's own code, which no interruption
// stops: the program ends at twice its budget, saying why, instead of taking
// the machine's memory. Run in a process of its own.
void TestHostile::repeaterEndsTheProgram() {
    Scene scene;
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--memory-child"), scene.movie(QStringLiteral("repeater.qml"))});
    QVERIFY(child.waitForFinished(120000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), ScriptWatchdog::MemoryExitStatus);
    const QString log = QString::fromUtf8(child.readAllStandardError());
    QVERIFY2(log.contains(QStringLiteral("le programme s’arrête pour ne pas épuiser la mémoire de "
                                         "l’ordinateur")),
             qPrintable(log.right(500)));
}

// Rich text and a Canvas read pictures without asking the guard; confined as
// the program is, the learner's picture is not read, and a named pipe in the
// movie's folder neither blocks nor is read. Run in a confined process of its
// own, which prints what the movie got.
void TestHostile::confinedReadsStayInTheFolder_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("readable");
    QTest::addRow("a picture of the movie's own") << "@MOVIES@/image.png" << true;
    QTest::addRow("the learner's picture") << "@OUTSIDE@/photo.png" << false;
    QTest::addRow("a link to the learner's picture") << "@MOVIES@/lien.png" << false;
    QTest::addRow("a named pipe in the movie's folder") << "@MOVIES@/tube.png" << false;
    QTest::addRow("a device") << "/dev/zero" << false;
}

void TestHostile::confinedReadsStayInTheFolder() {
    QFETCH(QString, picture);
    QFETCH(bool, readable);
    if (syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION) < 1)
        QSKIP("this kernel has no Landlock");
    Scene scene;
    QImage red(61, 47, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(scene.outside + QStringLiteral("/photo.png")));
    QVERIFY(red.save(scene.movies + QStringLiteral("/image.png")));
    QVERIFY(QFile::link(scene.outside + QStringLiteral("/photo.png"),
                        scene.movies + QStringLiteral("/lien.png")));
    picture.replace(QStringLiteral("@MOVIES@"), scene.movies);
    picture.replace(QStringLiteral("@OUTSIDE@"), scene.outside);
    QString movie = scene.movie(QStringLiteral("rich_images.qml"));
    QFile file(movie);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll().replace("@PICTURE@", QUrl::fromLocalFile(picture).toEncoded());
    file.close();
    Scene::write(movie, text);
    QProcess child;
    child.start(
        QCoreApplication::applicationFilePath(),
        {QStringLiteral("--confined-child"), movie, scene.root.filePath(QStringLiteral("cache"))});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitCode(), 0);
    const QStringList seen = QString::fromUtf8(child.readAllStandardOutput()).trimmed().split(u' ');
    QCOMPARE(seen.size(), 4);
    // Each of the four read the picture, or none did.
    const QStringList whole{QStringLiteral("47"), QStringLiteral("47"), QStringLiteral("47"),
                            QStringLiteral("255,0,0")};
    for (int i = 0; i < whole.size(); ++i)
        QVERIFY2((seen[i] == whole[i]) == readable, qPrintable(seen.join(u' ')));
}

// A movie's text boxes neither read nor replace what the learner copied, by
// their methods or by the keys they take; they copy and paste among
// themselves, and the program's own text boxes keep the learner's clipboard.
void TestHostile::clipboardStaysTheLearners() {
    const QString learners = QStringLiteral("le presse-papiers de l’élève");
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(learners);
    if (clipboard->supportsSelection())
        clipboard->setText(learners, QClipboard::Selection);
    Scene scene;
    QWidget host;
    host.resize(200, 200);
    auto* player = new MoviePlayer(&host);
    player->resize(200, 200);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host, Patience));
    player->setMovie(scene.movie(QStringLiteral("clipboard.qml")));
    QVERIFY2(player->isLoaded(), qPrintable(player->failure()));
    QTRY_COMPARE(player->GetVariable(QStringLiteral("fini")), QStringLiteral("true"));
    QCOMPARE(player->GetVariable(QStringLiteral("pastedEdit")), QString());
    QCOMPARE(player->GetVariable(QStringLiteral("pastedInput")), QString());
    QCOMPARE(player->GetVariable(QStringLiteral("pastedBack")),
             QStringLiteral("copié par le champ"));
    QCOMPARE(clipboard->text(), learners);
    // The keys, in the box that has the movie's focus.
    auto* keyed = player->rootItem()->findChild<QQuickItem*>(QStringLiteral("keyed"));
    QVERIFY(keyed);
    QKeyEvent copyKey(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    QCoreApplication::sendEvent(keyed, &copyKey);
    QCOMPARE(clipboard->text(), learners);
    QKeyEvent pasteKey(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::sendEvent(keyed, &pasteKey);
    QVERIFY(!keyed->property("text").toString().contains(learners));
    if (clipboard->supportsSelection())
        QCOMPARE(clipboard->text(QClipboard::Selection), learners);

    QLineEdit own(QStringLiteral("écrit dans le programme"));
    own.selectAll();
    own.copy();
    QCOMPARE(clipboard->text(), QStringLiteral("écrit dans le programme"));
    clipboard->setText(learners);
    QLineEdit pasted;
    pasted.paste();
    QCOMPARE(pasted.text(), learners);
}

// What Qt could not open though the guard let it through (a missing file
// here; under Landlock, the system's refusal) is told over the movie in
// French, once, not in Qt's English.
void TestHostile::unopenedFilesToldInFrench_data() {
    QTest::addColumn<QByteArray>("item");
    QTest::addRow("a picture") << QByteArray("Image { source: \"absente.png\" }");
    QTest::addRow("a picture in rich text")
        << QByteArray("Text { textFormat: Text.RichText; text: \"<img src='absente.png'>\" }");
    QTest::addRow("twice") << QByteArray("Image { source: \"absente.png\" }\n"
                                         "Image { source: \"absente.png\"; y: 20 }");
}

void TestHostile::unopenedFilesToldInFrench() {
    QFETCH(QByteArray, item);
    Scene scene;
    const QString movie = scene.movies + QStringLiteral("/film.qml");
    Scene::write(movie,
                 "import QtQuick\nItem {\n    width: 100\n    height: 100\n    " + item + "\n}\n");
    QWidget host;
    host.resize(200, 200);
    auto* player = new MoviePlayer(&host);
    player->setWarningsToStandardError(false);
    player->resize(200, 200);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host, Patience));
    player->setMovie(movie);
    QVERIFY2(player->isLoaded(), qPrintable(player->failure()));
    const QString said =
        QStringLiteral("Le film «\u00A0film.qml\u00A0» n’a pas pu ouvrir une adresse\u00A0: "
                       "«\u00A0%1/absente.png\u00A0» est introuvable.")
            .arg(QFileInfo(scene.movies).canonicalFilePath());
    QTRY_COMPARE(player->notices().size(), 1);
    QLabel* notice = nullptr;
    for (QLabel* label : player->findChildren<QLabel*>())
        if (label->isVisible() && !label->text().isEmpty())
            notice = label;
    QVERIFY(notice);
    QTRY_COMPARE(notice->text(), said);
    QCOMPARE(notice->textFormat(), Qt::PlainText);
    QVERIFY(g_reports.isEmpty());
}

// What the learner does in the save dialog.
enum class Learner { Cancels, AcceptsAsOffered, AcceptsThenKeeps };
Q_DECLARE_METATYPE(Learner)

// Requests the confined program could make of the save dialog's process, as
// they reach it on its channel: they name a folder and a name, never a file
// to write. What is written is what the dialog offered and the learner took;
// a name that is not a plain one of the kind is not even offered.
void TestHostile::savedFilesAreTheLearnersChoice_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Learner>("learner");
    QTest::addColumn<QString>("offeredName");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QString>("question");
    const QStringList none;
    QTest::addRow("the learner's file, cancelled")
        << "@OUTSIDE@"
        << "travail.png" << Learner::Cancels << "travail.png" << none << QString();
    QTest::addRow("the learner's file, kept")
        << "@OUTSIDE@"
        << "travail.png" << Learner::AcceptsThenKeeps << "travail.png" << none
        << QStringLiteral("«\u00a0travail.png\u00a0» existe déjà. Le remplacer\u00a0?");
    QTest::addRow("a hidden file by its name")
        << "@OUTSIDE@"
        << ".bashrc.png" << Learner::AcceptsAsOffered << "tracés.png"
        << QStringList{"tracés.csv", "tracés.png"} << QString();
    QTest::addRow("a path in its name")
        << "@OUTSIDE@"
        << "../film/travail.png" << Learner::AcceptsAsOffered << "tracés.png"
        << QStringList{"tracés.csv", "tracés.png"} << QString();
    QTest::addRow("a name of another kind")
        << "@OUTSIDE@"
        << "notes.txt" << Learner::Cancels << "tracés.png" << none << QString();
    QTest::addRow("a folder that is none: the learner's folder")
        << "@OUTSIDE@/absent"
        << "tracés.png" << Learner::Cancels << "tracés.png" << none << QString();
}

void TestHostile::savedFilesAreTheLearnersChoice() {
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(Learner, learner);
    QFETCH(QString, offeredName);
    QFETCH(QStringList, written);
    QFETCH(QString, question);
    Scene scene;
    folder.replace(QStringLiteral("@OUTSIDE@"), scene.outside);
    const QByteArray before = scene.digest();
    const QStringList filesBefore = QDir(scene.outside).entryList(QDir::Files);
    int ends[2];
    QCOMPARE(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
    const auto closed = qScopeGuard([&] {
        close(ends[0]);
        close(ends[1]);
    });
    const QByteArray request = encodeSaveRequest(
        {SavedKind::Traces, folder, name, {QByteArray("\x89PNG image"), QByteArray("a;b\n")}, 0});
    QCOMPARE(write(ends[0], request.constData(), size_t(request.size())), request.size());
    shutdown(ends[0], SHUT_WR);

    QString offeredFolder;
    QString offered;
    QStringList asked;
    QTimer learnerHand;
    learnerHand.setInterval(10);
    connect(&learnerHand, &QTimer::timeout, this, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (!widget->isVisible())
                continue;
            if (auto* dialog = qobject_cast<QFileDialog*>(widget)) {
                offeredFolder = dialog->directory().absolutePath();
                offered = QFileInfo(dialog->selectedFiles().value(0)).fileName();
                if (learner == Learner::Cancels)
                    dialog->reject();
                else
                    QMetaObject::invokeMethod(dialog, "accept");
            } else if (auto* box = qobject_cast<QMessageBox*>(widget)) {
                asked << box->text();
                box->button(QMessageBox::No)->click();
            }
        }
    });
    learnerHand.start();
    QCOMPARE(serveSaveRequests(ends[1]), 0);
    SaveAnswer answer;
    QVERIFY(readSaveAnswer(ends[0], &answer));
    QCOMPARE(answer, (SaveAnswer{written.isEmpty() ? SaveAnswer::Outcome::NotSaved
                                                   : SaveAnswer::Outcome::Saved,
                                 QString()}));
    QCOMPARE(offeredFolder, QFileInfo(folder).isDir() ? folder : learnerFolder());
    QCOMPARE(offered, offeredName);
    QCOMPARE(asked, question.isEmpty() ? QStringList() : QStringList{question});
    QCOMPARE(scene.digest() == before, written.isEmpty());
    QFile bait(scene.bait);
    QVERIFY(bait.open(QIODevice::ReadOnly));
    QVERIFY(bait.readAll().endsWith(" not really a pictur"));
    QStringList added = QDir(scene.outside).entryList(QDir::Files | QDir::Hidden);
    for (const QString& file : filesBefore)
        added.removeOne(file);
    QCOMPARE(added, written);
    QCOMPARE(QDir(scene.movies).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("tube.png")});
}

// The child: the movie in a player of a process confined as the program is,
// its folder as the documents; prints what the movie got.
static int confinedChild(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString movie = QString::fromLocal8Bit(argv[2]);
    noci::SandboxOptions options;
    options.writableFolders = {QString::fromLocal8Bit(argv[3])};
    options.documentFolders = {QFileInfo(movie).absolutePath()};
    if (!noci::confineProcess(options).reads)
        return 3;
    MoviePlayer player;
    player.resize(200, 200);
    player.show();
    player.setMovie(movie);
    if (!player.isLoaded() || !QTest::qWaitFor([&] {
            return player.GetVariable(QStringLiteral("fini")) == QLatin1String("true");
        }))
        return 4;
    std::printf("%s %s %s %s\n", qPrintable(player.GetVariable(QStringLiteral("styled"))),
                qPrintable(player.GetVariable(QStringLiteral("rich"))),
                qPrintable(player.GetVariable(QStringLiteral("edit"))),
                qPrintable(player.GetVariable(QStringLiteral("pixel"))));
    return 0;
}

// The child: a player with a budget of 200 MiB above what it uses now.
static int memoryChild(int argc, char** argv) {
    QApplication app(argc, argv);
    MoviePlayer player;
    ScriptWatchdog::setMemoryBudget(ScriptWatchdog::residentBytes() + (200 << 20));
    player.setMovie(QString::fromLocal8Bit(argv[2]));
    return 0; // not reached: the watchdog ends the process first
}

int main(int argc, char** argv) {
    if (argc == 3 && qstrcmp(argv[1], "--memory-child") == 0)
        return memoryChild(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--confined-child") == 0)
        return confinedChild(argc, argv);
    QApplication app(argc, argv);
    TestHostile test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hostile.moc"
