// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "watchdog.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <malloc.h>
#include <private/qv4engine_p.h>
#include <private/qv4mm_p.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/timerfd.h>
#include <unistd.h>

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

// A stall this long, seen three times in ten seconds, is a burst.
constexpr std::chrono::milliseconds BurstStall{1000};
constexpr std::chrono::seconds BurstWindow{10};
constexpr int BurstsReported = 3;

qint64 defaultBudget() {
    constexpr qint64 MiB = 1 << 20;
    const qint64 machine = qint64(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE);
    qint64 budget = 1024 * MiB;
    if (machine > 0)
        budget = std::min(budget, machine / 4);
    return std::max(budget, 256 * MiB);
}

// What `engine`'s scripts hold, in bytes: its managed objects, the large
// ones (a long array) and the text its strings point to. Read on the GUI
// thread, which owns the engine.
qint64 heapBytes(QJSEngine* engine) {
    const QV4::MemoryManager* memory = engine->handle()->memoryManager;
    return qint64(memory->getUsedMem() + memory->getLargeItemsMem() + memory->unmanagedHeapSize);
}

QString burstMessage(const QString& movie) {
    return ScriptWatchdog::tr("Le film «\u00A0%1\u00A0» occupait le processeur presque sans "
                              "répit\u00A0: son script a été interrompu")
        .arg(movie);
}

QString memoryMessage(const QString& movie, qint64 budget) {
    return ScriptWatchdog::tr("Le film «\u00A0%1\u00A0» a été fermé\u00A0: il faisait dépasser au "
                              "programme la mémoire qui lui est permise (%2\u00A0Mo)")
        .arg(movie)
        .arg(budget >> 20);
}

[[noreturn]] void endForMemory(qint64 resident) {
    // In the language shown: the words are the translators', the figure
    // goes in by arg(), never through a format of theirs.
    const QByteArray text =
        ScriptWatchdog::tr("Nociception\u00A0: un film a fait grossir le programme à %1\u00A0Mo "
                           "sans lui rendre la main\u00A0: le programme s’arrête pour ne pas "
                           "épuiser la mémoire de l’ordinateur.")
            .arg(resident >> 20)
            .toUtf8();
    std::fprintf(stderr, "%s\n", text.constData());
    std::fflush(nullptr);
    _exit(ScriptWatchdog::MemoryExitStatus);
}

QString interruptionMessage(const QString& movie) {
    if (movie.isEmpty())
        return ScriptWatchdog::tr("Un film ne répondait plus\u00A0: son script a été interrompu");
    return ScriptWatchdog::tr("Le film «\u00A0%1\u00A0» ne répondait plus\u00A0: son script a "
                              "été interrompu")
        .arg(movie);
}

} // namespace

ScriptWatchdog* ScriptWatchdog::instance() {
    QCoreApplication* app = QCoreApplication::instance();
    return app ? app->findChild<ScriptWatchdog*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

quint64 ScriptWatchdog::looks() {
    ScriptWatchdog* dog = instance();
    return dog ? dog->m_looks.load() : 0;
}

quint64 ScriptWatchdog::interruptions() {
    ScriptWatchdog* dog = instance();
    return dog ? dog->m_interruptions.load() : 0;
}

void ScriptWatchdog::waitForLooks(quint64 count) {
    ScriptWatchdog* dog = instance();
    if (!dog)
        return;
    std::unique_lock<std::mutex> lock(dog->m_mutex);
    const quint64 until = dog->m_looks.load() + count;
    dog->m_wake.wait(lock,
                     [dog, until] { return dog->m_stopping || dog->m_looks.load() >= until; });
}

void ScriptWatchdog::watch(QJSEngine* engine, std::function<QString()> movieName,
                           std::function<void(const QString&)> unloadMovie) {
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
    dog->m_watched.push_back({engine, std::move(movieName), std::move(unloadMovie)});
}

void ScriptWatchdog::movieLoaded(QJSEngine* engine) {
    ScriptWatchdog* dog = instance();
    if (!dog)
        return;
    const std::lock_guard<std::mutex> lock(dog->m_mutex);
    for (Watched& w : dog->m_watched) {
        if (w.engine == engine) {
            w.loadedAt = ++dog->m_loads;
            w.burstReported = false;
            w.grown = 0;
            w.heapAtLoad = heapBytes(engine);
        }
    }
}

void ScriptWatchdog::drawingGrew(QJSEngine* engine, qint64 bytes) {
    ScriptWatchdog* dog = instance();
    if (!dog || !engine || bytes == 0)
        return;
    const std::lock_guard<std::mutex> lock(dog->m_mutex);
    for (Watched& w : dog->m_watched)
        if (w.engine == engine)
            w.grown += bytes;
}

qint64 ScriptWatchdog::residentBytes() {
    // Opened once and read in place: both threads read it several times a
    // second, and opening it each time was a noticeable share of the GUI thread.
    static const int statm = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (statm < 0)
        return 0;
    char text[128];
    const ssize_t length = ::pread(statm, text, sizeof text - 1, 0);
    if (length <= 0)
        return 0;
    text[length] = '\0';
    // The second figure, in pages. Read by hand: sscanf cost as much as the read itself.
    const char* digit = std::strchr(text, ' ');
    if (!digit || !std::isdigit(static_cast<unsigned char>(digit[1])))
        return 0;
    qint64 resident = 0;
    for (++digit; std::isdigit(static_cast<unsigned char>(*digit)); ++digit)
        resident = resident * 10 + (*digit - '0');
    static const qint64 pageSize = sysconf(_SC_PAGESIZE);
    return resident * pageSize;
}

qint64 ScriptWatchdog::peakResidentBytes() {
    rusage usage{};
    // For one thread, the peak is still the whole program's.
    if (getrusage(RUSAGE_THREAD, &usage) != 0)
        return std::numeric_limits<qint64>::max();
    return qint64(usage.ru_maxrss) * 1024;
}

qint64 ScriptWatchdog::memoryBudget() {
    ScriptWatchdog* dog = instance();
    return dog ? dog->m_budget.load() : defaultBudget();
}

void ScriptWatchdog::setMemoryBudget(qint64 bytes) {
    if (ScriptWatchdog* dog = instance())
        dog->m_budget.store(bytes);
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
    : QObject(application), m_lastBeat(nowTicks()), m_budget(defaultBudget()) {
    m_hasCpuClock = pthread_getcpuclockid(pthread_self(), &m_guiCpuClock) == 0;
    m_cpuAtBeat.store(guiCpuNanoseconds());
    m_heartbeat.setInterval(HeartbeatInterval);
    connect(&m_heartbeat, &QTimer::timeout, this, &ScriptWatchdog::beat);
    m_heartbeat.start();
    application->installEventFilter(this);
    qAddPostRoutine(stopWatchdog);
    m_silence = timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC);
    putOffLook();
    m_watcher = std::thread([this] { run(); });
}

ScriptWatchdog::~ScriptWatchdog() {
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    // The watcher may be asleep on the timer: it goes off now.
    putOffLook(std::chrono::nanoseconds(1));
    m_wake.notify_all();
    if (m_watcher.joinable())
        m_watcher.join();
    if (m_silence >= 0)
        ::close(m_silence);
    qRemovePostRoutine(stopWatchdog);
}

// The next look, `after` from now unless the timer is set again before.
void ScriptWatchdog::putOffLook(std::chrono::nanoseconds after) const {
    if (m_silence < 0 || m_silenceFailed.load(std::memory_order_relaxed))
        return;
    itimerspec when{};
    when.it_value.tv_sec = time_t(after.count() / 1000000000);
    when.it_value.tv_nsec = long(after.count() % 1000000000);
    timerfd_settime(m_silence, 0, &when, nullptr);
}

// Until the GUI thread has gone a Beat without a sign of life, or the
// watcher a Beat without a look, or the watchdog stops.
void ScriptWatchdog::waitForSilence(std::unique_lock<std::mutex>& lock) {
    if (m_silence >= 0 && !m_silenceFailed.load()) {
        lock.unlock();
        std::uint64_t expirations = 0;
        ssize_t read = 0;
        do
            read = ::read(m_silence, &expirations, sizeof expirations);
        while (read < 0 && errno == EINTR);
        lock.lock();
        if (read == sizeof expirations)
            return;
        // The timer failed: from now on the watcher looks every Beat.
        m_silenceFailed.store(true);
    }
    m_wake.wait_for(lock, Beat, [this] { return m_stopping; });
}

bool ScriptWatchdog::eventFilter(QObject*, QEvent*) {
    // Any event the GUI thread handles is a sign of life.
    if (m_probing.load(std::memory_order_acquire))
        backOnGuiThread();
    return false;
}

void ScriptWatchdog::beat() {
    m_cpuAtBeat.store(guiCpuNanoseconds());
    m_lastBeat.store(nowTicks());
    putOffLook();
    if (m_probing.load(std::memory_order_acquire))
        backOnGuiThread();
    checkMemory();
}

// On the GUI thread: past the budget, the newest movie goes.
void ScriptWatchdog::checkMemory() {
    // While the GUI thread beats the watcher sleeps: the figure is read here.
    // The program's peak is cheaper to ask for and never below it: while the
    // peak is within the budget, so is the figure.
    const qint64 budget = m_budget.load();
    // Within the budget, what an earlier unloading left behind no longer
    // counts: the next movie past it goes as the first did.
    if (m_memoryPause == 0 && peakResidentBytes() <= budget) {
        m_memoryFloor = 0;
        return;
    }
    const qint64 resident = residentBytes();
    if (resident > 2 * budget)
        endForMemory(resident);
    constexpr qint64 Margin = 64 << 20;
    if (m_memoryPause > 0) {
        m_lowestSinceUnload = std::min(m_lowestSinceUnload, resident);
        if (resident <= m_lowestSinceUnload + Margin) {
            if (--m_memoryPause == 0)
                m_memoryFloor = resident;
            return;
        }
        // Growing again since the last movie went, instead of coming back:
        // another movie grows it, and waiting would let it reach twice the
        // budget.
        m_memoryPause = 0;
        m_memoryFloor = 0;
    }
    if (resident <= budget)
        m_memoryFloor = 0;
    if (resident <= budget || resident <= m_memoryFloor + Margin)
        return;
    Watched victim{};
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // The movie whose script heap and own drawing grew the most since it
        // loaded, else the newest.
        Watched* newest = nullptr;
        qint64 most = Margin;
        for (Watched& w : m_watched) {
            if (!w.unloadMovie || w.loadedAt == 0)
                continue;
            const qint64 grown = w.grown + heapBytes(w.engine) - w.heapAtLoad;
            if (grown > most) {
                most = grown;
                newest = &w;
            }
        }
        if (!newest)
            for (Watched& w : m_watched)
                if (w.unloadMovie && w.loadedAt > 0 && (!newest || w.loadedAt > newest->loadedAt))
                    newest = &w;
        if (!newest)
            return;
        victim = *newest;
        newest->loadedAt = 0;
    }
    // The player drops the movie's engine with all it holds: it is not
    // touched again from here.
    victim.unloadMovie(memoryMessage(victim.movieName(), budget));
    malloc_trim(0);
    m_memoryPause = MemoryPauseBeats;
    m_lowestSinceUnload = resident;
}

// The GUI thread runs again while an engine is interrupted: if it came back
// at once, that engine's script was the one that held it. The engine is
// cleared before anything else runs, and the report waits for the event loop
// so that it cannot hold up this event.
void ScriptWatchdog::backOnGuiThread() {
    std::function<QString()> movieName;
    std::function<void(const QString&)> unload;
    Probe probe = Probe::Stall;
    bool silent = false;
    bool atOnce = false;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_interrupted)
            return;
        m_interrupted->setInterrupted(false);
        atOnce = Clock::now() - m_interruptedAt <= Prompt;
        for (Watched& w : m_watched) {
            if (w.engine != m_interrupted || !atOnce)
                continue;
            movieName = w.movieName;
            if (m_probe == Probe::Burst) {
                silent = w.burstReported;
                w.burstReported = true;
            }
            if (m_probe == Probe::Memory && w.unloadMovie && w.loadedAt > 0) {
                unload = w.unloadMovie;
                w.loadedAt = 0;
            }
        }
        probe = m_probe;
        m_interrupted = nullptr;
        m_probing.store(false);
        m_cpuAtBeat.store(guiCpuNanoseconds());
        m_lastBeat.store(nowTicks());
    }
    putOffLook();
    m_wake.notify_all();
    if (!atOnce)
        return;
    const QString name = movieName ? movieName() : QString();
    if (unload) {
        const QString message = memoryMessage(name, m_budget.load());
        QMetaObject::invokeMethod(
            this,
            [this, unload, message] {
                m_lowestSinceUnload = residentBytes();
                unload(message);
                malloc_trim(0);
                m_memoryPause = MemoryPauseBeats;
            },
            Qt::QueuedConnection);
        return;
    }
    if (silent)
        return;
    const QString message =
        probe == Probe::Burst && !name.isEmpty() ? burstMessage(name) : interruptionMessage(name);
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
    Clock::time_point nextProbe = Clock::now();
    while (!m_stopping) {
        waitForSilence(lock);
        if (m_stopping)
            break;
        putOffLook();
        ++m_looks;
        m_wake.notify_all();
        const Clock::time_point now = Clock::now();
        const qint64 cpuAtBeat = m_cpuAtBeat.load();
        const Clock::time_point lastBeat{Clock::duration(m_lastBeat.load())};
        const auto silent = now - lastBeat;
        // Busy: the GUI thread used at least a tenth of the time it has been
        // silent. A looping script uses all the processor it is given, a
        // tenth even on a core shared with other busy programs; a thread that
        // was mostly blocked or asleep, or was kept waiting by a loaded
        // machine, used next to none of it, whatever it did in its last moments.
        // Nothing below asks before two beats of silence, and the GUI
        // thread's clock is a system call: it is read only then.
        bool busy = false;
        if (silent >= 2 * Beat) {
            const qint64 cpu = guiCpuNanoseconds();
            busy = cpu < 0 || cpuAtBeat < 0 ||
                   10 * (cpu - cpuAtBeat) >=
                       std::chrono::duration_cast<std::chrono::nanoseconds>(silent).count();
        }
        // A busy stall of a second or more counts once, as it begins.
        if (busy && silent >= BurstStall && silent < BurstStall + Beat)
            m_bursts.push_back(now);
        m_bursts.erase(std::remove_if(m_bursts.begin(), m_bursts.end(),
                                      [now](Clock::time_point t) { return now - t > BurstWindow; }),
                       m_bursts.end());
        const bool bursting = int(m_bursts.size()) >= BurstsReported && silent >= BurstStall;
        const qint64 resident = residentBytes();
        if (resident > 2 * m_budget.load())
            endForMemory(resident);
        const bool overBudget = silent >= 2 * Beat && resident > m_budget.load();
        if ((silent < Threshold && !bursting && !overBudget) || now < nextProbe || !busy ||
            m_watched.empty())
            continue;
        m_probe = overBudget ? Probe::Memory : silent >= Threshold ? Probe::Stall : Probe::Burst;
        // Bursts count afresh after any interruption.
        m_bursts.clear();
        probe(lock);
        nextProbe = Clock::now() + Threshold;
    }
}

namespace {

// Whether the GUI thread is running one of `engine`'s scripts at this moment:
// the engine's stack of script frames is not empty. Read from the watcher
// while the GUI thread changes it; a pointer is read whole, and a stale
// answer only costs one sample.
bool runsScript(QJSEngine* engine) {
    QV4::EngineBase* base = engine->handle();
    return __atomic_load_n(&base->currentStackFrame, __ATOMIC_RELAXED) != nullptr;
}

} // namespace

// Whether the GUI thread's silence is `engine`'s script: looked at Samples
// times over a few milliseconds, nearly every time inside it. A slow drawing
// of the program's own (a machine starved of processor, a large scaled
// window) is not the movie's, even where it runs a short binding of the
// movie now and then. False too when the GUI thread came back meanwhile.
bool ScriptWatchdog::silenceIsScriptOf(QJSEngine* engine, std::unique_lock<std::mutex>& lock) {
    constexpr int Samples = 10;
    constexpr int Needed = 9;
    const qint64 beatBefore = m_lastBeat.load();
    int inside = 0;
    const auto watched = [this, engine] {
        return std::any_of(m_watched.begin(), m_watched.end(),
                           [engine](const Watched& w) { return w.engine == engine; });
    };
    for (int i = 0; i < Samples; ++i) {
        // Unwatched engines go: one is read only while it is watched and the
        // lock is held.
        if (m_stopping || !watched())
            return false;
        inside += runsScript(engine);
        if (inside + (Samples - 1 - i) < Needed)
            return false;
        m_wake.wait_for(lock, SampleGap);
        if (m_lastBeat.load() != beatBefore)
            return false;
    }
    return inside >= Needed && watched();
}

// Interrupts the engines one after the other, each for a window, until the
// GUI thread comes back; an engine whose window ends is cleared again. Only
// an engine whose script the GUI thread is running is interrupted.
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
        if (!stillWatched || !silenceIsScriptOf(engine, lock))
            continue;
        m_interrupted = engine;
        m_interruptedAt = Clock::now();
        engine->setInterrupted(true);
        ++m_interruptions;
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
