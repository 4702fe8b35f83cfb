// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Bench on its own, with no window: what a tick reports, and the
// recording commands on the state it owns.
#include "bench.h"
#include "failonwarning.h"
#include "tracefixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>

using namespace noci;
using namespace tracetest;

namespace {

// A row between the baseline and the spikes' tops, crossed by spikes alone.
constexpr int TopHeight = 120;
// With a height of 120 this is (30 + 90) / 2 = 60.
constexpr int SpikeRow = (TopHeight / 4 + 3 * TopHeight / 4) / 2;

// A bench with its traces placed, cleared, and the curve rate = level.
struct BenchUnderTest {
    QTemporaryDir dir;
    Bench bench;
    QList<TickResult> heard;

    explicit BenchUnderTest(int width) {
        QFile curve(dir.filePath(QStringLiteral("c1.crb")));
        if (curve.open(QIODevice::WriteOnly))
            for (int level = 0; level <= MaxLevel; ++level)
                curve.write(QByteArray::number(level) + "\r\n");
        // Closing flushes the buffered lines, so that loadCurve reads the whole table from the
        // disk.
        curve.close();
        bench.loadCurve(curve.fileName());
        bench.placeTraces(stackedLayout(width, TopHeight, TopHeight + 4));
        bench.clear();
        // Without a receiver object the lambda is called directly during the emission, so a result
        // is already in heard when tick() returns. It captures this, so the fixture has to stay
        // where it was built.
        QObject::connect(&bench, &Bench::ticked,
                         [this](const TickResult& result) { heard << result; });
    }
};

} // namespace

class TestBenchCore : public QObject {
    Q_OBJECT
private slots:
    void init() { failOnAnyWarning(); }
    void ticksReportTheSpikesDrawn_data();
    void ticksReportTheSpikesDrawn();
    void restartIsReported();
    void commands_data();
    void commands();
    void backgroundWaitsForClear();
    void startingState();
};

void TestBenchCore::ticksReportTheSpikesDrawn_data() {
    QTest::addColumn<qint32>("step");
    // One row for each time scale, since the step decides how many ticks fit in the sweep. The
    // name goes through "%s" because addRow reads its first argument as a format.
    for (const TimeScale& scale : TimeScales)
        QTest::addRow("%s", scale.name) << scale.sweepStep;
}

// Over a sweep with the heat rising and falling, touch coming and going and a
// pause in the middle, the columns the ticks report are exactly the spikes
// on the images, each once, and the signal carries what tick() returns.
void TestBenchCore::ticksReportTheSpikesDrawn() {
    QFETCH(qint32, step);
    BenchUnderTest t(1200);
    t.bench.setScale(step);
    t.bench.start();
    std::array<QVector<int>, 3> reported;
    const int ticks = (1200 - SweepMargin) / step - 2; // the sweep does not wrap
    for (int i = 0; i < ticks + 2; ++i) {
        if (i == 20 || i == 22)
            t.bench.pauseResume(); // two ticks unrecorded
        StimulusSample sample;
        sample.feu = i < ticks / 2 ? 2 : 0;
        sample.stim = i % 7 == 0 ? 3 : 0;
        sample.morphine = i % 11 == 0 ? 1 : 0;
        const TickResult result = t.bench.tick(sample);
        QCOMPARE(t.heard.size(), i + 1);
        QVERIFY(t.heard.last() == result);
        QCOMPARE(result.recorded, i < 20 || i >= 22);
        QCOMPARE(result.level, t.bench.level());
        QCOMPARE(result.rates.SpinalRate, t.bench.rates().SpinalRate);
        QCOMPARE(result.sweepPos, t.bench.traces().SweepPos);
        QCOMPARE(result.sweepStep, step);
        QVERIFY(!result.restarted);
        for (size_t c = 0; c < 3; ++c) {
            if (!result.recorded)
                QVERIFY(result.spikeColumns[c].isEmpty());
            reported[c] += result.spikeColumns[c];
        }
    }
    for (TraceChannel channel : AllChannels) {
        const TraceCanvas& c = t.bench.traces().canvas[size_t(channel)];
        QVector<int> drawn;
        for (int x = 0; x < c.image.width(); ++x)
            if (c.image.pixel(x, SpikeRow) == c.pen)
                drawn << x;
        QVERIFY2(drawn.size() > 10, qPrintable(traceTitle(channel)));
        QCOMPARE(reported[size_t(channel)], drawn);
    }
}

void TestBenchCore::restartIsReported() {
    BenchUnderTest t(100);
    t.bench.start();
    StimulusSample heat;
    heat.feu = 2;
    // Positions go 8, 16, 24 and so on while they stay within the margin. The loop ends at the
    // last one that fits, so the next tick is the one that must wrap.
    for (int pos = 8; pos <= 100 - SweepMargin; pos += 8) {
        const TickResult result = t.bench.tick(heat);
        QCOMPARE(result.sweepPos, pos);
        QVERIFY(!result.restarted);
    }
    const TickResult wrapped = t.bench.tick(heat);
    QVERIFY(wrapped.restarted);
    QCOMPARE(wrapped.sweepPos, 0);
    for (const QVector<int>& columns : wrapped.spikeColumns)
        QVERIFY(columns.isEmpty()); // the tick only placed the pens
    // The restart flag belongs to one tick alone: two ticks after the wrap it is false again, and
    // the heat shows as spikes on the spinal trace.
    t.bench.tick(heat);
    const TickResult after = t.bench.tick(heat);
    QVERIFY(!after.restarted);
    QVERIFY(!after.spikeColumns[size_t(TraceChannel::Spinal)].isEmpty());
}

void TestBenchCore::commands_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("recordingBefore");
    QTest::addColumn<bool>("recordingAfter");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("cleared");
    QTest::addColumn<bool>("copied");

    QTest::addRow("start") << "start" << false << true << 8 << true << true;
    QTest::addRow("start while recording") << "start" << true << true << 8 << true << true;
    QTest::addRow("stop") << "stop" << true << false << 8 << true << true;
    QTest::addRow("pause") << "pauseResume" << true << false << 8 << false << true;
    QTest::addRow("resume") << "pauseResume" << false << true << 8 << false << true;
    QTest::addRow("narrowest scale")
        << "narrowest" << true << true << TimeScales.front().sweepStep << true << true;
    QTest::addRow("widest scale") << "widest" << false << false << WidestSweepStep << true << true;
    QTest::addRow("clear") << "clear" << true << true << 8 << true << true;
    QTest::addRow("copy") << "copy" << true << true << 8 << false << true;
    QTest::addRow("background") << "white" << true << true << 8 << false << false;
}

void TestBenchCore::commands() {
    QFETCH(QString, command);
    QFETCH(bool, recordingBefore);
    QFETCH(bool, recordingAfter);
    QFETCH(int, step);
    QFETCH(bool, cleared);
    QFETCH(bool, copied);
    BenchUnderTest t(600);
    t.bench.start();
    for (int i = 0; i < 5; ++i)
        t.bench.tick(StimulusSample{2, 1, 0, 0});
    QCOMPARE(t.bench.traces().SweepPos, 40);
    t.bench.setRecording(recordingBefore);
    // A change the window has not been given yet.
    TraceCanvas& top = t.bench.traces().canvas[0];
    top.image.setPixel(5, 5, qRgb(1, 2, 3));
    top.dirty = QRect(5, 5, 1, 1);
    t.bench.takeWindowUpdate();
    const qint32 level = t.bench.level();

    const QMap<QString, std::function<void()>> run{
        {"start", [&] { t.bench.start(); }},
        {"stop", [&] { t.bench.stop(); }},
        {"pauseResume", [&] { t.bench.pauseResume(); }},
        {"narrowest", [&] { t.bench.setScale(TimeScales.front().sweepStep); }},
        {"widest", [&] { t.bench.setScale(WidestSweepStep); }},
        {"clear", [&] { t.bench.clear(); }},
        {"copy", [&] { t.bench.copyToWindow(); }},
        {"white", [&] { t.bench.setBackground(Background::White); }},
    };
    run[command]();

    QCOMPARE(t.bench.recording(), recordingAfter);
    QCOMPARE(t.bench.sweepStep(), step);
    QCOMPARE(t.bench.traces().SweepPos, cleared ? 0 : 40);
    QCOMPARE(t.bench.traces().PenState, cleared ? -1 : 1);
    QCOMPARE(t.bench.level(), level); // no command touches the level
    // The window is to repaint the change when the command copies (Clear
    // copies the whole traces, which hold no such change any more).
    const bool toWindow = t.bench.takeWindowUpdate().contains(top.topLeft + QPoint(5, 5));
    QCOMPARE(toWindow, copied);
    if (cleared)
        QVERIFY(top.image.pixel(5, 5) != qRgb(1, 2, 3));
    QVERIFY(t.heard.size() == 5); // commands are not ticks
}

void TestBenchCore::backgroundWaitsForClear() {
    BenchUnderTest t(300);
    const TraceCanvas& top = t.bench.traces().canvas[0];
    QCOMPARE(top.image.pixel(200, 40), Black);
    // The choice is only kept for later: copying hands over the image as it stands, still black.
    // The clear then repaints the ground and turns the pen black, so that it shows on white.
    t.bench.setBackground(Background::White);
    t.bench.copyToWindow();
    QCOMPARE(top.image.pixel(200, 40), Black);
    t.bench.clear();
    QCOMPARE(top.image.pixel(200, 40), White);
    QCOMPARE(top.pen, Black);
}

void TestBenchCore::startingState() {
    BenchUnderTest t(300);
    t.bench.setScale(12);
    t.bench.start();
    t.bench.setLevel(90);
    // The scale, the recording and the level have all been moved away from their starting values,
    // so a reset that forgot one of them would be caught.
    t.bench.resetToStart();
    QCOMPARE(t.bench.recording(), false);
    QCOMPARE(t.bench.sweepStep(), NormalSweepStep);
    QCOMPARE(t.bench.level(), RestLevel);
    QCOMPARE(t.bench.curve()[100], 100);              // the curve stays loaded
    QVERIFY(Bench().curve() == ResponseCurveTable{}); // all 0 until loaded
}

QTEST_MAIN(TestBenchCore)
#include "tst_benchcore.moc"
