// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Nociception: creates the three screens in their order and runs the event loop.
#include "chosenfile.h"
#include "commandline.h"
#include "datafolder.h"
#include "journal.h"
#include "language.h"
#include "movieengine.h"
#include "movieplayer.h"
#include "recordview.h"
#include "sandbox.h"
#include "savehelper.h"
#include "unoci.h"
#include "upresxp.h"
#include "uschema.h"

#include <QApplication>
#include <QBackingStore>
#include <QDir>
#include <QFontDatabase>
#include <QImage>
#include <QPointer>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThreadPool>
#include <QWindow>

#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <langinfo.h>
#include <thread>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// The window's title also goes to the window manager in the old-style
// property, converted through the C library's character set: without a UTF-8
// one (LANG unset, or naming a language the machine lacks) the accented title
// arrives as mangled bytes. Qt relies on UTF-8 anyway, and the program's texts
// come from its own translations whatever the machine has installed, so the
// character set is switched to UTF-8; a language the machine lacks is not used
// at all, so then everything is. The program's language is read from the
// environment as it stands (language.h).
void useUtf8Characters() {
    const bool known = std::setlocale(LC_ALL, "") != nullptr;
    if (known && std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0)
        return;
    const bool all = !known || qEnvironmentVariableIsSet("LC_ALL");
    qputenv(all ? "LC_ALL" : "LC_CTYPE", "C.UTF-8");
}

// How long the screens and movies may take to go once the event loop has ended.
constexpr int ExitDeadlineSeconds = 4;

// Once the event loop has ended, nothing the program or a movie queued runs any
// more: the screens would be half gone under their own timers and queued
// calls while the movies are unloaded.
class AfterTheEnd : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Timer:
        case QEvent::MetaCall:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
            return true;
        default:
            return false;
        }
    }
};

// The movies go first, while the screens are whole and the watchdog still
// interrupts a destruction handler that never returns.
void endTheRun(QApplication& app) {
    QCoreApplication::removePostedEvents(nullptr);
    app.installEventFilter(new AfterTheEnd(&app));
    // Found first: unloading a movie replaces its player's view.
    QList<QPointer<noci::MoviePlayer>> players;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* player = qobject_cast<noci::MoviePlayer*>(widget))
            players << player;
    for (const QPointer<noci::MoviePlayer>& player : players)
        if (player)
            player->setMovie(QString());
}

// SIGTERM (a logout, a shutdown, a script ending the program) ends the event
// loop as Quitter would, so that the screens close normally and the session's
// journal says it was closed, not lost. The handler only writes a byte to a
// pipe; the loop reads it.
int terminatePipe[2] = {-1, -1};

void onTerminate(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(terminatePipe[1], &byte, 1);
}

void quitOnTerminate(QCoreApplication& app) {
    if (::pipe2(terminatePipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier = new QSocketNotifier(terminatePipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [] { QCoreApplication::quit(); });
    struct sigaction action {};
    action.sa_handler = onTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
}

// The window's buffer (four bytes a pixel, 8 MB at 1920 × 1080) is made by
// its first paint, where the first touch of each of its pages costs the
// program a fault: about ten milliseconds in all. It is made now instead, at
// the size that paint gives it, and a helper thread touches its pages while
// the movies are made. The helper is done before the window's first event
// that paints into the buffer or replaces it.
class WindowBufferPages : public QObject {
public:
    explicit WindowBufferPages(QWidget& window) {
        QBackingStore* store = window.backingStore();
        QWindow* handle = window.windowHandle();
        if (!store || !handle)
            return;
        store->resize(window.size());
        const auto* image = dynamic_cast<const QImage*>(store->paintDevice());
        if (!image || image->isNull())
            return;
        auto* bits = const_cast<volatile uchar*>(image->constBits());
        const qsizetype size = image->sizeInBytes();
        handle->installEventFilter(this);
        m_helper = std::thread([bits, size] {
            const long page = sysconf(_SC_PAGESIZE);
            for (qsizetype at = 0; at < size; at += page)
                bits[at] = bits[at];
        });
    }
    ~WindowBufferPages() override { finish(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Expose:
        case QEvent::UpdateRequest:
        case QEvent::Resize:
        case QEvent::Hide:
        case QEvent::Close:
        case QEvent::PlatformSurface:
            finish();
            watched->removeEventFilter(this);
            break;
        default:
            break;
        }
        return false;
    }

private:
    void finish() {
        if (m_helper.joinable())
            m_helper.join();
    }
    std::thread m_helper;
};

// The path of the program `name` in this program's folder.
QByteArray besideThisProgram(const char* name) {
    char path[4096];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return {};
    QByteArray beside(path, n);
    beside.truncate(beside.lastIndexOf('/') + 1);
    return beside + name;
}

} // namespace

int main(int argc, char* argv[]) {
    if (const std::optional<int> code = noci::readCommandLine(argc, argv))
        return *code;
#ifdef __GLIBC__
    // Pictures (a megabyte and more) get pages of their own, given back to
    // the system as soon as they go. By default the threshold grows to the
    // largest block freed, and later pictures up to that size come from the
    // heap, which keeps their pages once they are freed: the bench's still
    // picture, let go under the help, stayed in memory beside the help's.
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
    // Four heaps at most for all the threads. The GUI thread makes nearly
    // every allocation; the others (QML's loaders, the watchdog, the helpers
    // of the raster engine, the file writer) make few, and each of their own
    // heaps kept about a megabyte of pages, half of it free. But at start-up
    // the two movies compile on their loading threads while the GUI thread
    // makes engines and objects, all allocating at once: with a single heap
    // they took turns at its lock, and the first frame came about 10 ms later
    // (with four: 1 MB more at the peak, at 1920 × 1080).
    mallopt(M_ARENA_MAX, 4);
#endif
    // Forked while the process is a single thread, before Qt starts any.
    noci::startFileWriter();
    noci::fixDataFolder();
    // Read before the character set is switched, which may set LC_ALL.
    const noci::Language asked = noci::languageOfEnvironment();
    useUtf8Characters();
    // The software scene graph: on machines without a graphics card it costs a
    // fraction of what OpenGL through a software rasteriser does (see
    // benchmarks/README.md), and the movie views draw straight into their
    // window's buffer with it.
    noci::useSoftwareSceneGraph();
    // The save dialog's process, beside this program, with the environment
    // set above; started while this process is still a single thread.
    noci::startSaveHelper(besideThisProgram("nociception-enregistrement"));
    noci::DisplayCheck displayCheck;
    QApplication app(argc, argv);
    displayCheck.done();
    quitOnTerminate(app);
    QApplication::setApplicationName(QStringLiteral("Nociception"));
    // French, or English where the locale asks for it or the learner chose
    // it; Qt's own texts follow (key names in the menus, the dialogs and their
    // buttons). Every translation is read now, before the confinement.
    noci::startLanguage(QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
                            .filePath(QStringLiteral("langue")),
                        asked);
    // Qt reads the machine's fonts (fontconfig's set-up and the list of the
    // fonts, about ten milliseconds) when a text is first measured, while the
    // screens are built; a helper thread reads them meanwhile. The helper
    // reads the environment, which another thread must not add to then: the
    // movies' engines set theirs first. It is done before the confinement.
    noci::prepareMovieEngines();
    std::thread fonts([] {
        QFontDatabase::families();
        noci::loadNativeCodeFirst();
    });
    const auto fontsRead = qScopeGuard([&fonts] {
        if (fonts.joinable())
            fonts.join();
    });

    noci::TFormNoci FormNoci;
    noci::TFormPresentationXP FormPresentationXP(&FormNoci);
    noci::TFormSchema FormSchema(&FormNoci);
    FormNoci.setSchemaScreen(&FormSchema);
    // The session's journal goes to the program's cache folder, where the
    // confined program writes nothing itself: the writing helper writes it.
    // Its lock is taken now, before the confinement: a second copy on the
    // same account leaves the first one's journal alone.
    const QString journalFolder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    FormNoci.recordView().setJournalFolder(journalFolder);
    if (noci::tellJournalPath(QDir(journalFolder).filePath(QLatin1String(noci::JournalFileName))))
        noci::useJournalFiles({noci::renewJournal, noci::setJournalAsideAs});

    // Qt's raster engine splits a fill of more than about a hundred spans
    // over the global thread pool and waits for it. The fills of a recording
    // (a trace's new columns, a wave of the movie) are small: waking one
    // helper costs less than waking one per segment, and the pixels are the
    // same. The first frames, whole screens, keep the whole pool.
    QObject::connect(&FormNoci.bench(), &noci::Bench::recordingSet, &app, [](bool recording) {
        if (recording)
            QThreadPool::globalInstance()->setMaxThreadCount(1);
    });

    FormNoci.show();
    FormNoci.activateWindow();
    WindowBufferPages pages(FormNoci);
    // Once confined the program maps no new native code: the modules' plugins
    // and the libraries Qt and the program would load later are loaded now.
    noci::loadMovieModules();
    fonts.join();
    // From here on the kernel keeps the program, and every movie it loads, to
    // its own folders, with no program started and no internet socket. The
    // screens are built first: their set-up fills the font and display caches.
    noci::confineProcess({noci::programWritableFolders(), {noci::dataFolder()}});
    // Confined, the two movies start compiling, each on its engine's loading
    // thread, while the window is laid out; the activation waits for them.
    FormNoci.prepareMovies();
    const int code = app.exec();
    // Whatever a movie does while it is unloaded (a destruction handler that
    // never returns), the process ends a few seconds after "Quitter".
    std::thread([code] {
        std::this_thread::sleep_for(std::chrono::seconds(ExitDeadlineSeconds));
        std::fflush(nullptr);
        _exit(code);
    }).detach();
    endTheRun(app);
    return code;
}
