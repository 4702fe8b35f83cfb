// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the sound monitor adds to a tick: the synthesis of its 100 ms of
// clicks, and the hand-over to the sound thread, which never waits for the
// output. The output plays into a private PulseAudio null sink when PulseAudio
// is installed, as the suite's sound test does.
#include "soundmonitor.h"
#include "soundserver.h"
#include "spikesound.h"

#include <QTest>

using namespace noci;

namespace {

// A tick of strong heat at 8 pixels per tick: two spikes on the nociceptor
// and spinal traces, none on the touch trace.
TickResult strongHeatTick() {
    TickResult t;
    t.recorded = true;
    t.sweepStep = 8;
    t.sweepPos = 96;
    t.spikeColumns = {{{98, 102}, {}, {98, 102}}};
    return t;
}

} // namespace

class BenchmarkSound : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void synthesis_data();
    void synthesis();
    void handOver();
    void cleanupTestCase();

private:
    soundserver::Server server;
    bool serverUp = false;
};

void BenchmarkSound::initTestCase() {
    serverUp = server.start();
}

void BenchmarkSound::cleanupTestCase() {
    server.stop();
}

void BenchmarkSound::synthesis_data() {
    QTest::addColumn<int>("source");
    QTest::addRow("nociceptor fibre") << int(SoundSource::Nociceptor);
    QTest::addRow("the three mixed") << int(SoundSource::Mix);
}

void BenchmarkSound::synthesis() {
    QFETCH(int, source);
    const TickResult tick = strongHeatTick();
    QVector<qint16> sound;
    QBENCHMARK {
        sound = tickSound(tick, SoundSource(source));
    }
    QCOMPARE(sound.size(), TickSamples);
}

// The tick's side only: the copy into the queue (the sound thread drains it
// meanwhile, as it would between ticks).
void BenchmarkSound::handOver() {
    if (!serverUp)
        QSKIP("no private sound server (PulseAudio not installed)");
    SoundMonitor monitor;
    monitor.setEnabled(true);
    QVERIFY(QTest::qWaitFor([&] { return monitor.isOpen(); }, 10000));
    const QVector<qint16> sound = tickSound(strongHeatTick(), SoundSource::Mix);
    // Faster than the output plays: the queue stays full and drops the oldest.
    QBENCHMARK {
        monitor.play(sound);
    }
}

QTEST_GUILESS_MAIN(BenchmarkSound)
#include "benchmark_sound.moc"
