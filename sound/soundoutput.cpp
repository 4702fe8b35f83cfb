#include "soundoutput.h"

#include "spikesound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <QMutexLocker>
#include <QTimer>

#include <utility>

namespace noci {

namespace {

// The output's own buffer: one tick, so that a click is heard about a tick
// after it is drawn. The queue is drained as each tick's sound arrives, and
// on a slower rhythm for what the buffer had no room for then.
constexpr int BufferMs = 100;
constexpr int PumpMs = 50;

QString noOutputMessage() {
    return QStringLiteral("Son indisponible\u00A0: aucune sortie audio n’est accessible sur cet "
                          "ordinateur, le banc continue sans son");
}

QString lostMessage() {
    return QStringLiteral("Son interrompu\u00A0: la sortie audio ne répond plus, le banc "
                          "continue sans son");
}

} // namespace

void SoundQueue::push(const QVector<qint16>& more) {
    QMutexLocker lock(&mutex);
    samples += more;
    const qsizetype excess = samples.size() - capacity;
    if (excess > 0) {
        samples.remove(0, excess);
        dropped += excess;
    }
}

qsizetype SoundQueue::take(qint16* out, qsizetype count) {
    QMutexLocker lock(&mutex);
    count = std::min(count, samples.size());
    std::copy(samples.cbegin(), samples.cbegin() + count, out);
    samples.remove(0, count);
    written += count;
    return count;
}

void SoundQueue::clear() {
    QMutexLocker lock(&mutex);
    samples.clear();
}

SoundOutput::SoundOutput(std::shared_ptr<SoundQueue> queue) : m_queue(std::move(queue)) {}

SoundOutput::~SoundOutput() {
    close();
}

void SoundOutput::open() {
    if (m_sink)
        return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    QAudioFormat format;
    format.setSampleRate(SoundSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (device.isNull() || !device.isFormatSupported(format)) {
        fail(noOutputMessage());
        return;
    }
    m_sink = new QAudioSink(device, format, this);
    m_sink->setBufferSize(format.bytesForDuration(BufferMs * 1000));
    connect(m_sink, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
        if (m_sink && state == QAudio::StoppedState && m_sink->error() != QAudio::NoError)
            fail(lostMessage(), true);
    });
    m_device = m_sink->start();
    if (!m_sink) // it failed at once, and said so
        return;
    if (!m_device || m_sink->error() != QAudio::NoError) {
        fail(noOutputMessage());
        return;
    }
    m_queue->clear();
    m_pump = new QTimer(this);
    m_pump->setInterval(PumpMs);
    connect(m_pump, &QTimer::timeout, this, &SoundOutput::drain);
    m_pump->start();
    emit openChanged(true);
}

void SoundOutput::close() {
    closeOutput(false);
}

void SoundOutput::closeOutput(bool withinSinkSignal) {
    const bool wasOpen = m_device != nullptr;
    delete m_pump;
    m_pump = nullptr;
    m_device = nullptr;
    if (QAudioSink* sink = std::exchange(m_sink, nullptr)) {
        sink->disconnect(this);
        sink->stop();
        if (withinSinkSignal) {
            // It goes once its signal is over, on its own: as this object's
            // child it could be deleted twice.
            sink->setParent(nullptr);
            sink->deleteLater();
        } else {
            delete sink;
        }
    }
    m_queue->clear();
    if (wasOpen)
        emit openChanged(false);
}

void SoundOutput::drain() {
    m_queue->drainAsked = false;
    if (!m_device)
        return;
    const qsizetype size = m_sink->bufferSize() / qsizetype(sizeof(qint16));
    const qsizetype room = std::min(size, m_sink->bytesFree() / qsizetype(sizeof(qint16)));
    m_samples.resize(std::max<qsizetype>(room, 0));
    const qsizetype taken = m_queue->take(m_samples.data(), m_samples.size());
    if (taken > 0) {
        const qint64 bytes = qint64(taken) * qint64(sizeof(qint16));
        if (m_device->write(reinterpret_cast<const char*>(m_samples.constData()), bytes) < 0) {
            fail(lostMessage());
            return;
        }
    }
    QMutexLocker lock(&m_queue->mutex);
    m_queue->backlog = m_queue->samples.size() + std::max<qsizetype>(size - room + taken, 0);
}

void SoundOutput::fail(const QString& message, bool withinSinkSignal) {
    closeOutput(withinSinkSignal);
    emit failed(message);
}

} // namespace noci
