// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The sound monitor: plays the clicks of the spikes the bench draws, through
// the machine's default sound output (PulseAudio, or a server that speaks its
// protocol). The output lives in a thread of its own, so that a slow or
// vanished sound server never holds up the tick: the tick only copies its
// 100 ms of sound into a bounded queue, and when the output lags, the oldest
// sound is dropped.

#include <QObject>
#include <QVector>
#include <memory>

namespace noci {

struct SoundChannel;
class SoundOutput;

class SoundMonitor : public QObject {
    Q_OBJECT
public:
    explicit SoundMonitor(QObject* parent = nullptr);
    ~SoundMonitor() override;

    // Off at start. On opens the default audio output, off closes it.
    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }

    // Queues one tick's sound for the output. Never waits on the output;
    // ignored while off. The queue holds at most QueueTicks ticks.
    void play(const QVector<qint16>& samples);

    static constexpr int QueueTicks = 2;

    // Whether the output is open, as the sound thread last said.
    bool isOpen() const { return m_open; }
    // Samples dropped because the output lagged, since the start.
    qint64 droppedSamples() const;
    // How long sound waits in the queue and the output's buffer, in ms, as
    // last measured by the sound thread.
    int backlogMs() const;

signals:
    // Sound could not be played (no audio output, or the sound server went
    // away): said once per run, in French; the bench goes on without sound.
    void unavailable(const QString& message);
    void openChanged(bool open);

private:
    void onFailed(const QString& message);
    void want(bool open);

    std::shared_ptr<SoundChannel> m_channel;
    std::unique_ptr<SoundOutput> m_output;
    bool m_enabled = false;
    bool m_open = false;
    bool m_reported = false;
};

} // namespace noci
