// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A private sound server for tests: PulseAudio with one null sink, in a
// runtime folder of its own, and a recorder on the sink's monitor. What the
// program plays goes nowhere but into the recording.
//
// Its constructor points the process's audio at it, so it must come before
// the sound monitor first opens its output.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QVector>

#include "spikesound.h"

#include <csignal>
#include <sys/prctl.h>

namespace soundserver {

constexpr int Rate = noci::SoundSampleRate; // the sink plays what the monitor makes, unchanged

// The server and its clients end with the test, even when it crashes.
inline void endsWithTheTest(QProcess& process) {
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

// Clients find only the server whose socket is `socket` and never start one
// of their own; `folder` is their runtime folder and home.
inline void pointAudioAt(const QString& folder, const QString& socket) {
    const QString config = folder + QStringLiteral("/client.conf");
    QFile f(config);
    if (f.open(QIODevice::WriteOnly))
        f.write("autospawn = no\n");
    qputenv("PULSE_CLIENTCONFIG", config.toLocal8Bit());
    qputenv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", folder.toLocal8Bit());
    qputenv("HOME", folder.toLocal8Bit());
}

class Server {
public:
    // Points the process's audio at the server; call before any sound is played.
    Server() {
        pointAudioAt(m_folder.path(), socketPath());
        for (QProcess* p : {&m_daemon, &m_recorder, &m_silence})
            endsWithTheTest(*p);
    }
    QString socketPath() const { return m_folder.filePath(QStringLiteral("native")); }

    bool start() {
        if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty())
            return false;
        m_daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_daemon.setStandardOutputFile(QProcess::nullDevice());
        m_daemon.start(
            QStringLiteral("pulseaudio"),
            {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
             QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
             QStringLiteral("--disable-shm=yes"), QStringLiteral("--log-level=error"),
             QStringLiteral("-L"),
             QStringLiteral("module-null-sink sink_name=noci rate=%1 channels=1").arg(Rate),
             QStringLiteral("-L"),
             QStringLiteral("module-native-protocol-unix socket=%1 auth-anonymous=1")
                 .arg(socketPath())});
        if (!m_daemon.waitForStarted())
            return false;
        // Ready once a client is answered.
        const bool ready = QTest::qWaitFor(
            [] {
                QProcess info;
                info.start(QStringLiteral("pactl"), {QStringLiteral("info")});
                return info.waitForFinished() && info.exitCode() == 0;
            },
            10000);
        if (!ready)
            return false;
        // An idle null sink renders two seconds ahead, and a new stream waits
        // that long before it is heard. A silent stream asking for a short
        // delay keeps the sink as prompt as a sound card.
        m_silence.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_silence.setStandardInputFile(QStringLiteral("/dev/zero"));
        m_silence.start(QStringLiteral("pacat"),
                        {QStringLiteral("--playback"), QStringLiteral("--raw"),
                         QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                         QStringLiteral("--rate=%1").arg(Rate),
                         QStringLiteral("--latency-msec=10")});
        if (!m_silence.waitForStarted())
            return false;
        return QTest::qWaitFor(
            [] {
                const qint64 us = sinkLatencyUs();
                return us >= 0 && us < 100000;
            },
            10000);
    }

    // The null sink's current delay, as the server reports it.
    static qint64 sinkLatencyUs() {
        QProcess list;
        list.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("sinks")});
        if (!list.waitForFinished())
            return -1;
        for (const QByteArray& line : list.readAllStandardOutput().split('\n')) {
            const QByteArray t = line.trimmed();
            if (t.startsWith("Latency:"))
                return t.mid(8).trimmed().split(' ').value(0).toLongLong();
        }
        return -1;
    }

    // Stops or resumes the server's process: a server that no longer answers.
    void freeze(bool frozen) {
        if (m_daemon.state() == QProcess::Running)
            ::kill(pid_t(m_daemon.processId()), frozen ? SIGSTOP : SIGCONT);
    }

    void stop() {
        stopRecording();
        for (QProcess* client : {&m_silence}) {
            client->terminate();
            client->waitForFinished(5000);
        }
        if (m_daemon.state() != QProcess::NotRunning) {
            m_daemon.terminate();
            if (!m_daemon.waitForFinished(5000))
                m_daemon.kill();
            m_daemon.waitForFinished();
        }
    }
    ~Server() { stop(); }

    // Records the sink's monitor, mono 16-bit at the sink's rate, into memory.
    bool startRecording() {
        m_sound.clear();
        m_recorder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(&m_recorder, &QProcess::readyReadStandardOutput, &m_recorder,
                         [this] { m_sound += m_recorder.readAllStandardOutput(); });
        m_recorder.start(QStringLiteral("parec"),
                         {QStringLiteral("-d"), QStringLiteral("noci.monitor"),
                          QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                          QStringLiteral("--channels=1"), QStringLiteral("--rate=%1").arg(Rate),
                          QStringLiteral("--latency-msec=20")});
        return m_recorder.waitForStarted();
    }
    void stopRecording() {
        if (m_recorder.state() == QProcess::NotRunning)
            return;
        m_recorder.terminate();
        m_recorder.waitForFinished(5000);
        m_sound += m_recorder.readAllStandardOutput();
    }
    // Seconds of sound recorded so far.
    double recordedSeconds() const { return m_sound.size() / 2.0 / Rate; }
    QVector<qint16> sound() const {
        QVector<qint16> samples(m_sound.size() / 2);
        memcpy(samples.data(), m_sound.constData(), size_t(samples.size()) * 2);
        return samples;
    }
    void clearRecording() { m_sound.clear(); }

private:
    QTemporaryDir m_folder{QDir::tempPath() + QStringLiteral("/noci-son-XXXXXX")};
    QProcess m_daemon;
    QProcess m_recorder;
    QProcess m_silence;
    QByteArray m_sound;
};

} // namespace soundserver
