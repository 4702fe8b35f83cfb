// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound of a tick's spikes, as numbers: where each click starts, what it
// is made of, which traces a choice lets through, and that a recording bench
// gives one click for every spike it draws.
#include "clickcount.h"
#include "failonwarning.h"
#include "spikesound.h"
#include "traces.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

using namespace noci;

namespace {

// Zero crossings of a click over its length give its frequency.
double dominantFrequency(const QVector<float>& shape) {
    int crossings = 0;
    for (qsizetype n = 1; n < shape.size(); ++n)
        if ((shape[n - 1] < 0) != (shape[n] < 0))
            ++crossings;
    return crossings / 2.0 * SoundSampleRate / shape.size();
}

} // namespace

class TestSpikeSound : public QObject {
    Q_OBJECT
private slots:
    void init() { failOnAnyWarning(); }
    void offsets_data();
    void offsets();
    void silence();
    void oneClick_data();
    void oneClick();
    void sourceChoosesTheTraces_data();
    void sourceChoosesTheTraces();
    void timbresDiffer();
    void steadyRateGivesOneClickPerSpike_data();
    void steadyRateGivesOneClickPerSpike();
};

void TestSpikeSound::offsets_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("offset");
    QTest::addRow("first column starts the tick") << 17 << 17 << 24 << 0;
    QTest::addRow("last of 8 columns") << 24 << 17 << 24 << 7 * TickSamples / 8;
    QTest::addRow("middle of 8") << 20 << 17 << 24 << 3 * TickSamples / 8;
    // The widest scale's first tick after a clear, from the margin on.
    const int widest = TimeScales[size_t(timeScaleOfStep(WidestSweepStep))].soundColumns();
    QTest::addRow("last of the widest scale's after a clear")
        << SweepMargin + widest - 1 << SweepMargin << SweepMargin + widest - 1
        << (widest - 1) * TickSamples / widest;
    QTest::addRow("one column") << 12 << 12 << 12 << 0;
    QTest::addRow("before the run") << 16 << 17 << 24 << -1;
    QTest::addRow("after the run") << 25 << 17 << 24 << -1;
}

void TestSpikeSound::offsets() {
    QFETCH(int, column);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, offset);
    QCOMPARE(clickOffset(column, first, last), offset);
}

void TestSpikeSound::silence() {
    // No spike, or spikes only on the column the previous tick already played.
    for (const SpikeColumns& spikes : {SpikeColumns{}, SpikeColumns{{{16}, {16}, {16}}}}) {
        const QVector<qint16> sound = tickSound(spikes, 17, 24, SoundSource::Mix);
        QCOMPARE(sound.size(), TickSamples);
        QVERIFY(std::all_of(sound.begin(), sound.end(), [](qint16 s) { return s == 0; }));
    }
}

void TestSpikeSound::oneClick_data() {
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("source");
    QTest::addColumn<double>("level");
    QTest::addRow("nociceptor alone") << 0 << int(SoundSource::Nociceptor) << 0.6;
    QTest::addRow("somesthetic alone") << 1 << int(SoundSource::Somesthetic) << 0.6;
    QTest::addRow("spinal alone") << 2 << int(SoundSource::Spinal) << 0.6;
    QTest::addRow("nociceptor in the mix") << 0 << int(SoundSource::Mix) << 0.3;
    QTest::addRow("spinal in the mix") << 2 << int(SoundSource::Mix) << 0.3;
}

void TestSpikeSound::oneClick() {
    QFETCH(int, channel);
    QFETCH(int, source);
    QFETCH(double, level);
    SpikeColumns spikes;
    spikes[channel] = {24}; // the tick's last column, of eight
    const QVector<qint16> sound = tickSound(spikes, 17, 24, SoundSource(source));
    const int start = 7 * TickSamples / 8;
    const QVector<float>& shape = clickShape(channel);
    QVERIFY(start + shape.size() <= TickSamples);
    for (int n = 0; n < TickSamples; ++n) {
        const int k = n - start;
        const int expected =
            k >= 0 && k < shape.size() ? int(std::lround(level * shape[k] * 32767)) : 0;
        QVERIFY2(std::abs(sound[n] - expected) <= 1, qPrintable(QString::number(n)));
    }
    QCOMPARE(sound[start], qint16(std::lround(level * 32767)));
}

void TestSpikeSound::sourceChoosesTheTraces_data() {
    QTest::addColumn<int>("source");
    QTest::addColumn<QVector<int>>("heard"); // clicks found per trace
    QTest::addRow("nociceptor") << int(SoundSource::Nociceptor) << QVector<int>{2, 0, 0};
    QTest::addRow("somesthetic") << int(SoundSource::Somesthetic) << QVector<int>{0, 1, 0};
    QTest::addRow("spinal") << int(SoundSource::Spinal) << QVector<int>{0, 0, 2};
    QTest::addRow("mix") << int(SoundSource::Mix) << QVector<int>{2, 1, 2};
}

void TestSpikeSound::sourceChoosesTheTraces() {
    QFETCH(int, source);
    QFETCH(QVector<int>, heard);
    // The spinal neuron fires with the nociceptor fibre, on the same columns:
    // the mix must still tell both apart.
    const SpikeColumns spikes{{{18, 22}, {20}, {18, 22}}};
    const auto found = findClicks(tickSound(spikes, 17, 24, SoundSource(source)));
    for (int channel = 0; channel < 3; ++channel)
        QCOMPARE(found[channel].size(), heard[channel]);
    if (heard[0] == 2)
        QCOMPARE(found[0], (QVector<int>{TickSamples / 8, 5 * TickSamples / 8}));
}

void TestSpikeSound::timbresDiffer() {
    for (int channel = 0; channel < 3; ++channel) {
        const QVector<float>& shape = clickShape(channel);
        QCOMPARE(shape.size(), ClickLength[channel]);
        QVERIFY(shape.size() <= MaxClickLength);
        // Fits in the room of one column of every scale's tick.
        for (const TimeScale& scale : TimeScales)
            QVERIFY(MaxClickLength <= TickSamples / scale.soundColumns());
        QVERIFY(std::abs(dominantFrequency(shape) - ClickFrequency[channel]) <
                0.15 * ClickFrequency[channel]);
        // Damped: the click has died away at its end.
        QVERIFY(std::abs(shape.back()) < 0.01f);
    }
}

void TestSpikeSound::steadyRateGivesOneClickPerSpike_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("rate");
    QTest::addRow("normal scale, strong heat") << 8 << 40;
    QTest::addRow("normal scale, one per tick") << 8 << 10;
    QTest::addRow("narrow scale") << 4 << 7;
    QTest::addRow("very wide scale") << 16 << 23;
    QTest::addRow("more than one per column") << 4 << 50;
}

void TestSpikeSound::steadyRateGivesOneClickPerSpike() {
    QFETCH(int, step);
    QFETCH(int, rate);
    // A bench recording with every level’s rate at `rate`, for sixteen seconds
    // of sweep: across restarts of the sweep, one click for every spike drawn.
    QTemporaryDir dir;
    QFile curve(dir.filePath(QStringLiteral("c1.crb")));
    QVERIFY(curve.open(QIODevice::WriteOnly));
    for (int level = 0; level <= 100; ++level)
        curve.write(QByteArray::number(rate) + "\r\n");
    curve.close();
    Bench bench;
    bench.loadCurve(curve.fileName());
    BenchLayout layout;
    layout.ImageOscilloN = QRect(1, 1, 300, 40);
    layout.ImageOscilloN2 = QRect(1, 43, 300, 40);
    layout.ImageOscilloN3 = QRect(1, 85, 300, 40);
    bench.placeTraces(layout);
    bench.setScale(step);
    bench.start();

    QVector<qint16> sound;
    int drawn = 0;
    int restarts = 0;
    for (int tick = 0; tick < 160; ++tick) {
        const TickResult result = bench.tick(StimulusSample{});
        drawn += int(result.spikeColumns[0].size());
        restarts += result.restarted;
        sound += tickSound(result, SoundSource::Nociceptor);
    }
    QVERIFY(restarts >= 2);
    const auto found = findClicks(sound);
    QCOMPARE(found[0].size(), drawn);
    QCOMPARE(found[1].size() + found[2].size(), 0);
    // Ticks that recorded nothing are silent.
    bench.pauseResume();
    const QVector<qint16> paused = tickSound(bench.tick(StimulusSample{}), SoundSource::Mix);
    QCOMPARE(paused.size(), TickSamples);
    QVERIFY(std::all_of(paused.begin(), paused.end(), [](qint16 s) { return s == 0; }));
}

QTEST_MAIN(TestSpikeSound)
#include "tst_spikesound.moc"
