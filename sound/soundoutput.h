// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The sound thread of the sound monitor: PulseAudio's simple API, one blocking
// write per tick, mono 16-bit at the synthesis's rate. The thread sleeps until
// the GUI side wants the stream opened or closed, hands it a tick's samples,
// or asks it to end; it is the only one to touch PulseAudio.

#include <QString>
#include <QVector>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace noci {

// Shared by the GUI thread and the sound thread. The lock is held only to
// copy samples in or out and to change the flags, never while PulseAudio works.
struct SoundChannel {
    std::mutex mutex;
    std::condition_variable wake; // any change below
    QVector<qint16> samples;      // oldest first
    qsizetype capacity = 0;       // in samples
    qint64 dropped = 0;
    // Sound waiting in the queue and in the stream after the last write, in
    // samples: how long a click waits before it is heard.
    qsizetype backlog = 0;
    bool wanted = false;  // the GUI side wants the stream open
    bool ending = false;  // the sound thread is to end
    bool stopped = false; // it has ended
    // What the sound thread tells the GUI side, called with the lock held:
    // they must only post. Cleared when the GUI side goes.
    std::function<void(bool open)> opened;
    std::function<void(const QString& message)> failed;

    // Appends, dropping the oldest samples beyond the capacity. Lock held.
    void push(const QVector<qint16>& more);
};

class SoundOutput {
public:
    // Starts the sound thread, named "noci-son".
    explicit SoundOutput(std::shared_ptr<SoundChannel> channel);
    // Asks the thread to end and waits for it, unless PulseAudio holds it in
    // a call that does not return (a server that stopped answering): then it
    // is left to end with the process, so that quitting never hangs.
    ~SoundOutput();

    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

private:
    std::shared_ptr<SoundChannel> m_channel;
    std::thread m_thread;
};

} // namespace noci
