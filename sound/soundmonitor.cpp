// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "soundmonitor.h"

#include "soundoutput.h"
#include "spikesound.h"

namespace noci {

// Passes the GUI side's wishes and sound to the sound thread through one mutex-guarded channel,
// and brings its answers back as queued calls. Switching on only records a wish; play() queues
// sound once the thread's posted answer has set m_open. Capacity and callbacks are set before the
// output is made, because its constructor starts the thread that reads them.
SoundMonitor::SoundMonitor(QObject* parent)
    : QObject(parent), m_channel(std::make_shared<SoundChannel>()) {
    m_channel->capacity = QueueTicks * TickSamples;
    // Called on the sound thread: posted to this object's thread.
    m_channel->opened = [this](bool open) {
        QMetaObject::invokeMethod(
            this,
            [this, open] {
                m_open = open;
                emit openChanged(open);
            },
            Qt::QueuedConnection);
    };
    m_channel->failed = [this](const QString& message) {
        QMetaObject::invokeMethod(
            this, [this, message] { onFailed(message); }, Qt::QueuedConnection);
    };
    m_output = std::make_unique<SoundOutput>(m_channel);
}

SoundMonitor::~SoundMonitor() {
    {
        // A thread that outlasts the output's two-second wait still shares the channel, so it must
        // find no callback into this object. The lock is released before the reset, whose
        // destructor takes it too.
        std::lock_guard lock(m_channel->mutex);
        m_channel->opened = nullptr;
        m_channel->failed = nullptr;
    }
    m_output.reset();
}

void SoundMonitor::want(bool open) {
    std::lock_guard lock(m_channel->mutex);
    m_channel->wanted = open;
    // Sound queued before a switch is not played after it.
    m_channel->samples.clear();
    m_channel->wake.notify_all();
}

void SoundMonitor::setEnabled(bool on) {
    if (on == m_enabled)
        return;
    m_enabled = on;
    want(on);
}

void SoundMonitor::play(const QVector<qint16>& samples) {
    if (!m_enabled || !m_open)
        return;
    std::lock_guard lock(m_channel->mutex);
    m_channel->push(samples);
    m_channel->wake.notify_all();
}

qint64 SoundMonitor::droppedSamples() const {
    std::lock_guard lock(m_channel->mutex);
    return m_channel->dropped;
}

int SoundMonitor::backlogMs() const {
    std::lock_guard lock(m_channel->mutex);
    // Multiplied first, as integer division would lose the fraction: a backlog of half the rate
    // gives 500.
    return int(m_channel->backlog * 1000 / SoundSampleRate);
}

void SoundMonitor::onFailed(const QString& message) {
    if (m_reported)
        return;
    m_reported = true;
    emit unavailable(message);
}

} // namespace noci
