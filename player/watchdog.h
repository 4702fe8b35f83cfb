// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The script watchdog: a movie's script that never ends (a handler looping for
// ever, a binding that loops) would freeze the whole program, since movies run
// on the GUI thread. One watcher thread for the whole program notices when the
// GUI thread has given no sign of life for about two seconds while it is busy
// computing, interrupts the running script, and once the GUI thread is back
// reports which movie it was; the movie stays shown and its next handler runs.
//
// Telling a stuck script from a plain stall (a long file read, a modal wait):
// - a thread that is blocked or asleep uses no processor time; the watcher
//   reads the GUI thread's processor clock and only acts on a thread that
//   was busy for a tenth at least of its silence, so that a program kept
//   waiting by a loaded machine is not taken for a looping one;
// - the engines are then interrupted one at a time, each for a short window; a
//   looping script stops at once, so the GUI thread comes back within its own
//   engine's window, at once: a script checks for the interruption at every
//   step. Only then is the interruption reported, naming that engine's movie.
//   A busy stall in the program's own code outlives every window (each engine
//   is cleared again when its window ends), or ends by chance inside one but
//   not at once after its interruption (as when a loaded machine slowed down
//   the program's own drawing): nothing is reported.
// The interruption is cleared at the first event the GUI thread handles, before
// any other movie script can run.
//
// Two more budgets, in the same watch:
// - bursts: a handler that holds the GUI thread for a second or more, again
//   and again (1.9 s every millisecond never reaches the two seconds), is
//   interrupted and reported the same way after its third burst in ten seconds;
// - memory: when the program's resident memory passes its budget, the movie
//   that grew the most since it loaded, by its engine's script heap (a timer
//   filling a property with arrays or strings, each call short) and its own
//   drawing (a huge canvas: the picture is made as its view draws it), is
//   unloaded with a French message, else the movie loaded last, then the next
//   if need be.
//   While the GUI thread is stuck growing it, the engines are interrupted in
//   turn as for a stall, and the movie whose interruption frees the thread is
//   the one unloaded. The budget is 1 GiB, ten times what the program uses
//   with all its movies (about 95 MiB at 1920x1080), but never more than a
//   quarter of the machine's memory nor less than 256 MiB: a movie is stopped
//   long before the system would run out, and far above any honest movie.
//   Growth in Qt's own code cannot be interrupted (a Repeater of ten million
//   items is made in one go; even created through an asynchronous
//   incubator, it asks its model for every item, about 1.7 KB each, before
//   it returns): at twice the budget the program ends, saying
//   why, rather than take the whole machine down with it (the session's
//   journal keeps the record for the next start).

#include <QObject>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class QJSEngine;

namespace noci {

class ScriptWatchdog : public QObject {
    Q_OBJECT
public:
    using Clock = std::chrono::steady_clock;
    // How long the GUI thread may stay silent before a script is interrupted.
    static constexpr std::chrono::milliseconds Threshold{2000};
    // How long the GUI thread may go without a sign of life before the
    // watcher looks, and how often it looks from then on. While the GUI
    // thread beats, each beat puts the watcher's next look a Beat further
    // off: a healthy program never wakes the watcher, which a laptop's
    // battery would pay four times a second.
    static constexpr std::chrono::milliseconds Beat{250};
    // How often the GUI thread shows it is alive, less than Beat. Qt wakes
    // coarse timers of a multiple of 100 ms on the same round fractions of a
    // second, so these beats come in the wakes of the bench's 100 ms tick
    // instead of waking the program on their own (250 ms did twice a second).
    static constexpr std::chrono::milliseconds HeartbeatInterval{200};
    // How long one engine stays interrupted while the watcher waits for the GUI thread.
    static constexpr std::chrono::milliseconds Window{100};
    // How soon after its engine's interruption the GUI thread must be back for
    // the interrupted script to be the one that held it.
    static constexpr std::chrono::milliseconds Prompt{25};
    // How far apart the watcher looks whether the GUI thread runs a movie's
    // script before it interrupts that movie's engine.
    static constexpr std::chrono::milliseconds SampleGap{2};

    // Watches `engine` from now on; the first call starts the watchdog, which
    // then runs until the application ends. `movieName` is asked on the GUI
    // thread for the report. Call on the GUI thread.
    // `unloadMovie`, on the GUI thread, unloads the engine's movie and shows
    // the French reason it is given.
    static void watch(QJSEngine* engine, std::function<QString()> movieName,
                      std::function<void(const QString&)> unloadMovie = {});
    // `engine` has loaded a new movie: the newest is unloaded first.
    static void movieLoaded(QJSEngine* engine);
    // While `engine`'s movie was drawn (its items polished, its scene synced
    // and rendered, a canvas painted), the program's resident memory grew by
    // `bytes` (less than 0: shrank). Past the memory budget, a movie whose
    // drawing grew the program by more than a margin goes first.
    static void drawingGrew(QJSEngine* engine, qint64 bytes);
    // The program's resident memory, in bytes.
    static qint64 residentBytes();
    // The memory budget in bytes, and a new one (tests use a small one).
    static qint64 memoryBudget();
    static void setMemoryBudget(qint64 bytes);
    // The exit status of a program ended at twice its memory budget.
    static constexpr int MemoryExitStatus = 3;
    // Forgets `engine`; call before it is destroyed. Once this returns, the
    // watcher no longer touches it.
    static void unwatch(QJSEngine* engine);
    // The running watchdog, if any.
    static ScriptWatchdog* instance();
    // How many times the watcher has looked at the GUI thread, and how many
    // times it has interrupted an engine, since the watchdog started (0
    // without one): what tests wait on instead of the clock.
    static quint64 looks();
    static quint64 interruptions();
    // Blocks the calling thread, asleep, until the watcher has looked `count`
    // more times (at least Beat apart: the GUI thread is silent meanwhile if
    // it is the caller). Returns at once without a watchdog.
    static void waitForLooks(quint64 count);

    ~ScriptWatchdog() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Watched {
        QJSEngine* engine;
        std::function<QString()> movieName;
        std::function<void(const QString&)> unloadMovie;
        quint64 loadedAt = 0;       // order of its movie's loading; 0: none loaded
        bool burstReported = false; // bursts are told once for each movie
        qint64 grown = 0;           // what its movie's drawing added to the program
        qint64 heapAtLoad = 0;      // its engine's script heap when its movie loaded
    };
    enum class Probe { Stall, Burst, Memory };

    explicit ScriptWatchdog(QObject* application);
    void beat();
    void checkMemory();
    // The most resident memory the program has had, in bytes.
    static qint64 peakResidentBytes();
    void backOnGuiThread();
    void run();
    void waitForSilence(std::unique_lock<std::mutex>& lock);
    void putOffLook(std::chrono::nanoseconds after = Beat) const;
    void probe(std::unique_lock<std::mutex>& lock);
    bool silenceIsScriptOf(QJSEngine* engine, std::unique_lock<std::mutex>& lock);
    qint64 guiCpuNanoseconds() const;

    QTimer m_heartbeat;
    std::atomic<Clock::rep> m_lastBeat;
    // The GUI thread's processor time at its last sign of life, -1 without its clock.
    std::atomic<qint64> m_cpuAtBeat{-1};
    // Set while an engine is interrupted: the GUI thread checks it at each event.
    std::atomic<bool> m_probing{false};
    std::atomic<qint64> m_budget{0};
    // A timer of the system that goes off a Beat after it was last set: the
    // GUI thread sets it at each beat, the watcher after each look, and the
    // watcher sleeps until it goes off. Without one (-1, or failed), the
    // watcher looks every Beat.
    int m_silence = -1;
    std::atomic<bool> m_silenceFailed{false};
    int m_memoryPause = 0; // beats to wait after an unload for memory to come back
    static constexpr int MemoryPauseBeats = int(std::chrono::seconds(1) / HeartbeatInterval);
    // What is left after the last unload: memory the system was not given back
    // does not count against the next movie.
    qint64 m_memoryFloor = 0;
    qint64 m_lowestSinceUnload = 0; // the program's least memory since the last movie went

    std::mutex m_mutex;
    std::condition_variable m_wake;
    // Guarded by m_mutex.
    std::vector<Watched> m_watched;
    QJSEngine* m_interrupted = nullptr;
    Clock::time_point m_interruptedAt;
    Probe m_probe = Probe::Stall;
    quint64 m_loads = 0;
    std::vector<Clock::time_point> m_bursts;
    bool m_stopping = false;
    std::atomic<quint64> m_looks{0};
    std::atomic<quint64> m_interruptions{0};

    // The GUI thread's processor clock, to tell a busy thread from a blocked one.
    bool m_hasCpuClock = false;
    clockid_t m_guiCpuClock{};
    std::thread m_watcher;
};

} // namespace noci
