#include "soundmonitor.h"

#include "soundoutput.h"
#include "spikesound.h"

#include <QMutexLocker>

namespace noci {

SoundMonitor::SoundMonitor(QObject* parent)
    : QObject(parent), m_queue(std::make_shared<SoundQueue>()) {
    m_queue->capacity = QueueTicks * TickSamples;
    m_output = new SoundOutput(m_queue);
    m_output->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_output, &QObject::deleteLater);
    connect(m_output, &SoundOutput::failed, this, &SoundMonitor::onFailed);
    connect(m_output, &SoundOutput::openChanged, this, [this](bool open) {
        m_open = open;
        emit openChanged(open);
    });
    m_thread.setObjectName(QStringLiteral("noci-son"));
    m_thread.start();
}

SoundMonitor::~SoundMonitor() {
    QMetaObject::invokeMethod(m_output, &SoundOutput::close, Qt::QueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void SoundMonitor::setEnabled(bool on) {
    if (on == m_enabled)
        return;
    m_enabled = on;
    m_queue->clear();
    QMetaObject::invokeMethod(m_output, on ? &SoundOutput::open : &SoundOutput::close,
                              Qt::QueuedConnection);
}

void SoundMonitor::play(const QVector<qint16>& samples) {
    if (!m_enabled || !m_open)
        return;
    m_queue->push(samples);
    if (!m_queue->drainAsked.exchange(true))
        QMetaObject::invokeMethod(m_output, &SoundOutput::drain, Qt::QueuedConnection);
}

qint64 SoundMonitor::droppedSamples() const {
    QMutexLocker lock(&m_queue->mutex);
    return m_queue->dropped;
}

qint64 SoundMonitor::writtenSamples() const {
    QMutexLocker lock(&m_queue->mutex);
    return m_queue->written;
}

int SoundMonitor::backlogMs() const {
    QMutexLocker lock(&m_queue->mutex);
    return int(m_queue->backlog * 1000 / SoundSampleRate);
}

void SoundMonitor::onFailed(const QString& message) {
    if (m_reported)
        return;
    m_reported = true;
    emit unavailable(message);
}

} // namespace noci
