// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "soundoutput.h"

#include "spikesound.h"

#include <QByteArray>
#include <QCoreApplication>

#include <dlfcn.h>
#include <pthread.h>
#include <pulse/simple.h>

#include <chrono>

namespace noci {

namespace {

// The stream's buffer, in ms of sound (a tick is 100 ms). A new stream gets
// 50 ms of silence, so that playback starts with the first tick's sound a
// tick and a half ahead: the next tick may come 50 ms late without a gap, and
// a click is heard 50 to 150 ms after it is drawn. After a gap (the bench held
// up its ticks), playback waits again for a tick and a half. The server asks
// for more once a tick has played, which wakes the client about once per tick.
// A target of three ticks leaves room for a tick written early; a smaller one
// would make the server shorten the sound card's own buffer to almost nothing
// and wake every few milliseconds.
constexpr int PrebufferMs = 150;
constexpr int LeadMs = PrebufferMs - 100;
constexpr int TargetMs = 300;
constexpr int RequestMs = 100;

constexpr uint32_t bytes(int ms) {
    return uint32_t(ms * SoundSampleRate / 1000 * sizeof(qint16));
}

QString noOutputMessage() {
    return QCoreApplication::translate(
        "SoundOutput", "Son indisponible\u00A0: aucune sortie audio n’est accessible "
                       "sur cet ordinateur, le banc continue sans son");
}

QString lostMessage() {
    return QCoreApplication::translate("SoundOutput",
                                       "Son interrompu\u00A0: la sortie audio ne répond plus, le "
                                       "banc continue sans son");
}

// PulseAudio's simple API, loaded when a stream is first opened: linked to
// the program, it and the libraries it needs (a dozen, for sound files the
// monitor never reads) were loaded at every start, before the first frame,
// for a monitor that is off at start. Null where it cannot be loaded.
struct PulseSimple {
    decltype(&pa_simple_new) open = nullptr;
    decltype(&pa_simple_write) write = nullptr;
    decltype(&pa_simple_get_latency) latency = nullptr;
    decltype(&pa_simple_free) free = nullptr;
};

const PulseSimple* pulse() {
    static const PulseSimple* const loaded = []() -> const PulseSimple* {
        void* library = dlopen("libpulse-simple.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return nullptr;
        static PulseSimple api;
        api.open = reinterpret_cast<decltype(&pa_simple_new)>(dlsym(library, "pa_simple_new"));
        api.write = reinterpret_cast<decltype(&pa_simple_write)>(dlsym(library, "pa_simple_write"));
        api.latency = reinterpret_cast<decltype(&pa_simple_get_latency)>(
            dlsym(library, "pa_simple_get_latency"));
        api.free = reinterpret_cast<decltype(&pa_simple_free)>(dlsym(library, "pa_simple_free"));
        if (!api.open || !api.write || !api.latency || !api.free)
            return nullptr;
        return &api;
    }();
    return loaded;
}

pa_simple* openStream() {
    const PulseSimple* pa = pulse();
    if (!pa)
        return nullptr;
    const pa_sample_spec format{PA_SAMPLE_S16NE, uint32_t(SoundSampleRate), 1};
    pa_buffer_attr attr;
    attr.maxlength = uint32_t(-1);
    attr.tlength = bytes(TargetMs);
    attr.prebuf = bytes(PrebufferMs);
    attr.minreq = bytes(RequestMs);
    attr.fragsize = uint32_t(-1);
    int error = 0;
    pa_simple* stream = pa->open(nullptr, "Nociception", PA_STREAM_PLAYBACK, nullptr, "Impulsions",
                                 &format, nullptr, &attr, &error);
    const QByteArray lead(qsizetype(bytes(LeadMs)), '\0');
    if (stream && pa->write(stream, lead.constData(), size_t(lead.size()), &error) < 0) {
        pa->free(stream);
        return nullptr;
    }
    return stream;
}

// The sound thread: opens, feeds and closes the stream as the channel says.
void run(const std::shared_ptr<SoundChannel>& c) {
    pthread_setname_np(pthread_self(), "noci-son");
    pa_simple* stream = nullptr;
    QVector<qint16> samples;
    std::unique_lock lock(c->mutex);
    for (;;) {
        c->wake.wait(lock, [&] {
            return c->ending || c->wanted != (stream != nullptr) ||
                   (stream && !c->samples.isEmpty());
        });
        if (c->ending)
            break;
        if (c->wanted && !stream) {
            lock.unlock();
            stream = openStream();
            lock.lock();
            c->samples.clear();
            if (!stream) {
                c->wanted = false;
                if (c->failed)
                    c->failed(noOutputMessage());
            } else if (c->opened) {
                c->opened(true);
            }
        } else if (!c->wanted && stream) {
            lock.unlock();
            pulse()->free(std::exchange(stream, nullptr));
            lock.lock();
            c->samples.clear();
            if (c->opened)
                c->opened(false);
        } else {
            samples.swap(c->samples);
            c->samples.clear();
            lock.unlock();
            // Blocks only while the stream holds a whole buffer: the tick is
            // not held up meanwhile, its sound waits in the queue.
            int error = 0;
            const PulseSimple* pa = pulse();
            const bool ok = pa->write(stream, samples.constData(),
                                      size_t(samples.size()) * sizeof(qint16), &error) == 0;
            const pa_usec_t latency = ok ? pa->latency(stream, &error) : 0;
            if (!ok)
                pa->free(std::exchange(stream, nullptr));
            lock.lock();
            if (ok) {
                const qsizetype inStream =
                    latency == pa_usec_t(-1) ? 0 : qsizetype(latency * SoundSampleRate / 1000000);
                c->backlog = c->samples.size() + inStream;
            } else {
                c->wanted = false;
                c->samples.clear();
                if (c->opened)
                    c->opened(false);
                if (c->failed)
                    c->failed(lostMessage());
            }
        }
    }
    lock.unlock();
    if (stream)
        pulse()->free(stream);
    lock.lock();
    c->stopped = true;
    c->wake.notify_all();
}

} // namespace

void SoundChannel::push(const QVector<qint16>& more) {
    samples += more;
    const qsizetype excess = samples.size() - capacity;
    if (excess > 0) {
        samples.remove(0, excess);
        dropped += excess;
    }
}

SoundOutput::SoundOutput(std::shared_ptr<SoundChannel> channel)
    : m_channel(std::move(channel)), m_thread([c = m_channel] { run(c); }) {}

SoundOutput::~SoundOutput() {
    std::unique_lock lock(m_channel->mutex);
    m_channel->ending = true;
    m_channel->wake.notify_all();
    const bool ended = m_channel->wake.wait_for(lock, std::chrono::seconds(2),
                                                [this] { return m_channel->stopped; });
    lock.unlock();
    if (ended)
        m_thread.join();
    else
        m_thread.detach();
}

} // namespace noci
