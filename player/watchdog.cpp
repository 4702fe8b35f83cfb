#include "watchdog.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <algorithm>
#include <pthread.h>

#include "errorreport.h"

namespace noci {

namespace {

ScriptWatchdog::Clock::rep nowTicks() {
    return ScriptWatchdog::Clock::now().time_since_epoch().count();
}

// Runs from ~QCoreApplication, while the application object still exists:
// the watcher thread is joined before the application goes.
void stopWatchdog() {
    delete ScriptWatchdog::instance();
}

QString interruptionMessage(const QString& movie) {
    if (movie.isEmpty())
        return QStringLiteral("Un film ne répondait plus\u00A0: son script a été interrompu");
    return QStringLiteral("Le film «\u00A0%1\u00A0» ne répondait plus\u00A0: son script a été "
                          "interrompu")
        .arg(movie);
}

} // namespace

ScriptWatchdog* ScriptWatchdog::instance() {
    QCoreApplication* app = QCoreApplication::instance();
    return app ? app->findChild<ScriptWatchdog*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void ScriptWatchdog::watch(QJSEngine* engine, std::function<QString()> movieName) {
    if (!engine)
        return;
    ScriptWatchdog* dog = instance();
    if (!dog) {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app)
            return;
        dog = new ScriptWatchdog(app);
    }
    const std::lock_guard<std::mutex> lock(dog->m_mutex);
    dog->m_watched.push_back({engine, std::move(movieName)});
}

void ScriptWatchdog::unwatch(QJSEngine* engine) {
    ScriptWatchdog* dog = instance();
    if (!dog)
        return;
    const std::lock_guard<std::mutex> lock(dog->m_mutex);
    auto& list = dog->m_watched;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [engine](const Watched& w) { return w.engine == engine; }),
               list.end());
    if (dog->m_interrupted == engine) {
        dog->m_interrupted = nullptr;
        dog->m_probing.store(false);
        dog->m_wake.notify_all();
    }
}

ScriptWatchdog::ScriptWatchdog(QObject* application)
    : QObject(application), m_lastBeat(nowTicks()) {
    m_hasCpuClock = pthread_getcpuclockid(pthread_self(), &m_guiCpuClock) == 0;
    m_heartbeat.setInterval(Beat);
    connect(&m_heartbeat, &QTimer::timeout, this, &ScriptWatchdog::beat);
    m_heartbeat.start();
    application->installEventFilter(this);
    qAddPostRoutine(stopWatchdog);
    m_watcher = std::thread([this] { run(); });
}

ScriptWatchdog::~ScriptWatchdog() {
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_watcher.joinable())
        m_watcher.join();
    qRemovePostRoutine(stopWatchdog);
}

bool ScriptWatchdog::eventFilter(QObject*, QEvent*) {
    // Any event the GUI thread handles is a sign of life.
    if (m_probing.load(std::memory_order_acquire))
        backOnGuiThread();
    return false;
}

void ScriptWatchdog::beat() {
    m_lastBeat.store(nowTicks());
    if (m_probing.load(std::memory_order_acquire))
        backOnGuiThread();
}

// The GUI thread runs again while an engine is interrupted: its script was
// the one that held it. The engine is cleared before anything else runs, and
// the report waits for the event loop so that it cannot hold up this event.
void ScriptWatchdog::backOnGuiThread() {
    std::function<QString()> movieName;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_interrupted)
            return;
        m_interrupted->setInterrupted(false);
        for (const Watched& w : m_watched)
            if (w.engine == m_interrupted)
                movieName = w.movieName;
        m_interrupted = nullptr;
        m_probing.store(false);
        m_lastBeat.store(nowTicks());
    }
    m_wake.notify_all();
    const QString message = interruptionMessage(movieName ? movieName() : QString());
    QMetaObject::invokeMethod(
        this, [message] { reportError(message); }, Qt::QueuedConnection);
}

qint64 ScriptWatchdog::guiCpuNanoseconds() const {
    timespec t{};
    if (!m_hasCpuClock || clock_gettime(m_guiCpuClock, &t) != 0)
        return -1;
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

void ScriptWatchdog::run() {
    pthread_setname_np(pthread_self(), "noci-watchdog");
    std::unique_lock<std::mutex> lock(m_mutex);
    Clock::time_point lastLook = Clock::now();
    qint64 lastCpu = guiCpuNanoseconds();
    Clock::time_point nextProbe = lastLook;
    while (!m_stopping) {
        m_wake.wait_for(lock, Beat, [this] { return m_stopping; });
        if (m_stopping)
            break;
        const Clock::time_point now = Clock::now();
        const qint64 cpu = guiCpuNanoseconds();
        // Busy: the GUI thread used at least a tenth of the time since the last
        // look. A blocked or sleeping thread uses next to none; a looping one
        // that shares its core with other busy programs gets about its share.
        const auto wall = std::chrono::duration_cast<std::chrono::nanoseconds>(now - lastLook);
        const bool busy = cpu < 0 || lastCpu < 0 || 10 * (cpu - lastCpu) >= wall.count();
        lastLook = now;
        lastCpu = cpu;
        const Clock::time_point lastBeat{Clock::duration(m_lastBeat.load())};
        if (now - lastBeat < Threshold || now < nextProbe || !busy || m_watched.empty())
            continue;
        probe(lock);
        nextProbe = Clock::now() + Threshold;
        lastLook = Clock::now();
        lastCpu = guiCpuNanoseconds();
    }
}

// Interrupts the engines one after the other, each for a window, until the
// GUI thread comes back; an engine whose window ends is cleared again.
void ScriptWatchdog::probe(std::unique_lock<std::mutex>& lock) {
    std::vector<QJSEngine*> engines;
    for (const Watched& w : m_watched)
        engines.push_back(w.engine);
    for (QJSEngine* engine : engines) {
        if (m_stopping)
            return;
        const bool stillWatched =
            std::any_of(m_watched.begin(), m_watched.end(),
                        [engine](const Watched& w) { return w.engine == engine; });
        if (!stillWatched)
            continue;
        m_interrupted = engine;
        engine->setInterrupted(true);
        m_probing.store(true, std::memory_order_release);
        m_wake.wait_for(lock, Window,
                        [this, engine] { return m_stopping || m_interrupted != engine; });
        if (m_interrupted != engine)
            return; // the GUI thread is back (or the engine's player went)
        engine->setInterrupted(false);
        m_interrupted = nullptr;
        m_probing.store(false);
    }
}

} // namespace noci
