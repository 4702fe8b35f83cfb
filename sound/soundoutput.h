#pragma once
// The audio thread's side of the sound monitor: a QAudioSink in push mode,
// fed from the queue the tick fills, on a short rhythm, with what its buffer
// takes without waiting. Mono, 16-bit, at the synthesis's rate.

#include <QMutex>
#include <QObject>
#include <QVector>
#include <atomic>
#include <memory>

class QAudioSink;
class QTimer;

namespace noci {

// Filled by the GUI thread, emptied by the audio thread; the lock is held
// only to copy samples in or out.
struct SoundQueue {
    QMutex mutex;
    QVector<qint16> samples; // oldest first
    qsizetype capacity = 0;  // in samples
    qint64 dropped = 0;
    qint64 written = 0;
    // Sound waiting in the queue and in the output's buffer at the last
    // drain, in samples: how long a click waits before it is heard.
    qsizetype backlog = 0;
    // A drain is on its way to the audio thread: the tick need not ask again.
    std::atomic<bool> drainAsked{false};

    // Appends, dropping the oldest samples beyond the capacity.
    void push(const QVector<qint16>& more);
    // Moves up to `count` samples from the front into `out`; returns how many.
    qsizetype take(qint16* out, qsizetype count);
    void clear();
};

class SoundOutput : public QObject {
    Q_OBJECT
public:
    explicit SoundOutput(std::shared_ptr<SoundQueue> queue);
    ~SoundOutput() override;

public slots:
    void open();
    void close();
    // Hands the output as much of the queue as its buffer takes now.
    void drain();

signals:
    void failed(const QString& message);
    void openChanged(bool open);

private:
    void closeOutput(bool withinSinkSignal);
    void fail(const QString& message, bool withinSinkSignal = false);

    std::shared_ptr<SoundQueue> m_queue;
    QAudioSink* m_sink = nullptr;
    QIODevice* m_device = nullptr;
    QTimer* m_pump = nullptr;
    QVector<qint16> m_samples; // what one drain hands to the output
};

} // namespace noci
