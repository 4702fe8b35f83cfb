// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Stimulus markers and the live spike counts: labels from two samples, the
// band the markers may use, their pixels on small trace images, and the counts
// of what the sweep drew.
#include "failonwarning.h"
#include "liverates.h"
#include "markers.h"
#include "tracefixture.h"

#include <QFontMetrics>

using namespace noci;
using namespace tracetest;

Q_DECLARE_METATYPE(noci::StimulusSample)

namespace {

StimulusSample sample(qint32 feu, qint32 stim = 0, qint32 gratte = 0, qint32 morphine = 0,
                      qint32 naloxone = 0) {
    return {feu, stim, gratte, morphine, naloxone};
}

// The traces of a 1024 × 768 screen: a 680-pixel width, 122 and 123 rows.
BenchLayout smallScreen() {
    return stackedLayout(680, 122, 123);
}

// The thermode at one of its finer settings, `degrees` °C, the heat level at rest.
StimulusSample finer(qint32 degrees, qint32 stim = 0) {
    StimulusSample s = sample(0, stim);
    s.thermode = degrees;
    return s;
}

} // namespace

class TestMarkers : public QObject {
    Q_OBJECT
private slots:
    void init() { failOnAnyWarning(); }
    void labels_data();
    void labels();
    void band_data();
    void band();
    void markerStaysInItsBand_data();
    void markerStaysInItsBand();
    void closeMarkersKeepTheirLabelsWhole_data();
    void closeMarkersKeepTheirLabelsWhole();
    void laterMarkerCutsEarlierLabel();
    void liveRateCountsTheLastSecond_data();
    void liveRateCountsTheLastSecond();
    void liveRateStartsAgainAfterClear();
};

void TestMarkers::labels_data() {
    QTest::addColumn<StimulusSample>("before");
    QTest::addColumn<StimulusSample>("after");
    QTest::addColumn<QString>("label");
    QTest::addRow("no change") << sample(2, 1) << sample(2, 1) << QString();
    QTest::addRow("strong heat") << sample(0) << sample(2) << QStringLiteral("52\u00a0°C");
    QTest::addRow("moderate heat") << sample(2) << sample(1) << QStringLiteral("45\u00a0°C");
    QTest::addRow("heat off") << sample(1) << sample(0) << QStringLiteral("32\u00a0°C");
    QTest::addRow("heat out of range") << sample(0) << sample(7) << QStringLiteral("chaleur 7");
    QTest::addRow("touch") << sample(0) << sample(0, 1) << QStringLiteral("toucher 1");
    QTest::addRow("touch stronger") << sample(0, 1) << sample(0, 2) << QStringLiteral("toucher 2");
    QTest::addRow("touch off") << sample(0, 2) << sample(0) << QStringLiteral("fin du toucher");
    QTest::addRow("scratching") << sample(2) << sample(2, 0, 1) << QStringLiteral("grattage");
    QTest::addRow("scratching off")
        << sample(2, 0, 1) << sample(2) << QStringLiteral("fin du grattage");
    QTest::addRow("morphine") << sample(2, 0, 0, 1) << sample(2, 0, 0, 2)
                              << QStringLiteral("morphine 2");
    QTest::addRow("naloxone after morphine")
        << sample(2, 0, 0, 3) << sample(2, 0, 0, 0, 1) << QStringLiteral("naloxone");
    QTest::addRow("naloxone without morphine")
        << sample(0) << sample(0, 0, 0, 0, 1) << QStringLiteral("naloxone");
    QTest::addRow("rest after morphine alone")
        << sample(0, 0, 0, 2) << sample(0) << QStringLiteral("repos");
    QTest::addRow("rest after naloxone")
        << sample(2, 0, 0, 0, 1) << sample(0) << QStringLiteral("repos");
    QTest::addRow("rest after naloxone alone")
        << sample(0, 0, 0, 0, 1) << sample(0) << QStringLiteral("repos");
    QTest::addRow("dose ended, not at rest")
        << sample(2, 0, 0, 1) << sample(2) << QStringLiteral("fin de la morphine");
    // Two variables back to rest at once are R's doing; one alone says itself.
    QTest::addRow("two back to rest at once")
        << sample(2, 1) << sample(0) << QStringLiteral("repos");
    QTest::addRow("rest") << sample(2, 1, 1, 2) << sample(0) << QStringLiteral("repos");
    QTest::addRow("two changes, not at rest")
        << sample(0) << sample(2, 1) << QStringLiteral("52\u00a0°C, toucher 1");
    // A finer setting of the thermode and the heat level are one temperature.
    QTest::addRow("finer setting") << sample(0) << finer(43) << QStringLiteral("43\u00a0°C");
    QTest::addRow("from a heat level to a finer setting")
        << sample(2) << finer(38) << QStringLiteral("38\u00a0°C");
    QTest::addRow("from one finer setting to another")
        << finer(38) << finer(47) << QStringLiteral("47\u00a0°C");
    QTest::addRow("from a finer setting to a heat level")
        << finer(47) << sample(1) << QStringLiteral("45\u00a0°C");
    QTest::addRow("finer setting back to 32 °C")
        << finer(43) << sample(0) << QStringLiteral("32\u00a0°C");
    QTest::addRow("finer setting and touch, rest")
        << finer(50, 1) << sample(0) << QStringLiteral("repos");
    QTest::addRow("touch at a finer setting")
        << finer(41) << finer(41, 1) << QStringLiteral("toucher 1");
}

void TestMarkers::labels() {
    QFETCH(StimulusSample, before);
    QFETCH(StimulusSample, after);
    QFETCH(QString, label);
    QCOMPARE(markerLabel(before, after), label);
}

void TestMarkers::band_data() {
    QTest::addColumn<int>("topHeight");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("fontPixels");
    // The title's box (8 points at 96 dpi, 13 rows from y = 8) ends on row 20;
    // the spikes' tops on row topHeight div 4 + 1.
    QTest::addRow("1024 x 768") << 122 << 21 << 29 << 8;
    QTest::addRow("1920 x 1080") << 172 << 21 << 42 << 11;
    QTest::addRow("too thin for a label") << 100 << 21 << 24 << 0;
    QTest::addRow("no room") << 60 << 21 << 14 << 0;
}

void TestMarkers::band() {
    QFETCH(int, topHeight);
    QImage image(600, topHeight, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    const MarkerBand b = markerBand(image);
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(int, fontPixels);
    QCOMPARE(b.top, top);
    QCOMPARE(b.bottom, bottom);
    QCOMPARE(b.fontPixels, fontPixels);
}

void TestMarkers::markerStaysInItsBand_data() {
    QTest::addColumn<bool>("black");
    QTest::addColumn<int>("x");
    QTest::addRow("black, under the title") << true << 40;
    QTest::addRow("white, under the title") << false << 40;
    QTest::addRow("black, right edge") << true << 670;
    QTest::addRow("white, right edge") << false << 660;
}

// Outside the band nothing changes: the title, the spikes, the baseline and
// the graduations stay as the sweep drew them. Inside, the label is ink of
// the marker's colour only, and it reaches the right rows.
void TestMarkers::markerStaysInItsBand() {
    QFETCH(bool, black);
    QFETCH(int, x);
    TraceSet t = clearedTraces(smallScreen(), 8, black);
    for (int i = 0; i < 60; ++i)
        sweepTraces(t, {80, 80, 80}, 8, black); // a spike on every column
    const TraceSet before = t;
    const MarkerBand band = markerBand(canvasOf(t, TraceChannel::Nociceptor).image);
    t.stepStart = x;
    markSweepStep(t, QStringLiteral("morphine 2"), black);

    for (TraceChannel channel : AllChannels) {
        const QImage& now = canvasOf(t, channel).image;
        const QImage& was = before.canvas[size_t(channel)].image;
        int ink = 0;
        for (int yy = 0; yy < now.height(); ++yy) {
            for (int xx = 0; xx < now.width(); ++xx) {
                const bool inBand = yy >= band.top && yy <= band.bottom;
                if (!inBand && now.pixel(xx, yy) != was.pixel(xx, yy))
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 changed").arg(xx).arg(yy)));
                if (inBand) {
                    QVERIFY(now.pixel(xx, yy) == markerColour(black) ||
                            now.pixel(xx, yy) == backgroundColour(black));
                    ink += now.pixel(xx, yy) == markerColour(black);
                }
            }
        }
        // A label's worth of ink, more than the dotted line alone, at the
        // right edge too (the label goes left of its line there).
        QVERIFY2(ink > 60, qPrintable(QString::number(ink)));
        QCOMPARE(now.pixel(x, band.bottom - 1), markerColour(black));
        QCOMPARE(now.pixel(x, band.bottom), backgroundColour(black));
        QVERIFY(canvasOf(t, channel).dirty.contains(QRect(x, band.top, 1, 1)));
    }
}

// Markers that come close together keep their lines where the changes were
// and their labels whole: the band shows what one label naming the changes
// in order shows, after the last line; at the right edge the label goes left
// of its line.
void TestMarkers::closeMarkersKeepTheirLabelsWhole_data() {
    QTest::addColumn<QList<int>>("columns");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QList<int>>("expectedLines");
    QTest::addColumn<int>("expectedLabelX"); // -1: right of the last line
    QTest::addColumn<QString>("expectedText");
    QTest::addRow("two doses half a second apart")
        << QList<int>{100, 140} << QStringList{"morphine 1", "morphine 2"} << QList<int>{100, 140}
        << -1 << QStringLiteral("morphine 1, morphine 2");
    QTest::addRow("three changes on the narrow scale")
        << QList<int>{100, 120, 140} << QStringList{"repos", "52\u00a0°C", "morphine 1"}
        << QList<int>{100, 120, 140} << -1 << QStringLiteral("repos, 52\u00a0°C, morphine 1");
    QTest::addRow("far apart: two labels")
        << QList<int>{100, 300} << QStringList{"toucher 1", "grattage"} << QList<int>{300} << -1
        << QStringLiteral("grattage");
    QTest::addRow("at the right edge")
        << QList<int>{660} << QStringList{"fin du grattage"} << QList<int>{660} << -2
        << QStringLiteral("fin du grattage");
}

void TestMarkers::closeMarkersKeepTheirLabelsWhole() {
    QFETCH(QList<int>, columns);
    QFETCH(QStringList, labels);
    QFETCH(QList<int>, expectedLines);
    QFETCH(int, expectedLabelX);
    QFETCH(QString, expectedText);
    TraceSet t = clearedTraces(smallScreen(), 8, true);
    for (qsizetype i = 0; i < columns.size(); ++i) {
        t.stepStart = columns[i];
        markSweepStep(t, labels[i], true);
    }
    const QImage& image = canvasOf(t, TraceChannel::Spinal).image;
    const MarkerBand band = markerBand(canvasOf(t, TraceChannel::Nociceptor).image);
    // What the band must show from the last group's first line on: its
    // lines, and its label whole where it must stand.
    const int first = expectedLines.first();
    const int last = expectedLines.last();
    const int textWidth = QFontMetrics(markerFont(band.fontPixels)).horizontalAdvance(expectedText);
    const int labelX = expectedLabelX == -1 ? last + 3 : first - 3 - textWidth + 1;
    QVERIFY(labelX + textWidth <= image.width());
    TraceSet alone = clearedTraces(smallScreen(), 8, true);
    TraceCanvas& text = canvasOf(alone, TraceChannel::Spinal);
    drawMarker(text, 3, expectedText, band, true); // the label alone, from column 6
    const QRect rows(0, band.top, image.width(), band.bottom - band.top + 1);
    const int from = qMin(first, labelX);
    for (int y = rows.top(); y <= rows.bottom(); ++y) {
        for (int x = from; x < image.width(); ++x) {
            const bool line =
                expectedLines.contains(x) && y <= band.bottom - 1 && (band.bottom - 1 - y) % 2 == 0;
            const int tx = x - labelX + 6;
            const bool letter =
                tx >= 6 && tx < text.image.width() && text.image.pixel(tx, y) == markerColour(true);
            const bool inkExpected = line || letter;
            if ((image.pixel(x, y) == markerColour(true)) != inkExpected)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
        }
    }
}

// A marker close after another clears the earlier label's tail from its own
// column on, and leaves the earlier dotted line.
void TestMarkers::laterMarkerCutsEarlierLabel() {
    TraceSet t = clearedTraces(smallScreen(), 8, true);
    TraceCanvas& c = canvasOf(t, TraceChannel::Somesthetic);
    const MarkerBand band = markerBand(canvasOf(t, TraceChannel::Nociceptor).image);
    drawMarker(c, 100, QStringLiteral("52\u00a0°C, toucher 1"), band, true);
    drawMarker(c, 116, QString(), band, true);
    const QRgb ink = markerColour(true);
    QCOMPARE(c.image.pixel(100, band.bottom - 1), ink);
    QCOMPARE(c.image.pixel(116, band.bottom - 1), ink);
    QCOMPARE(countColour(c.image, QRect(117, band.top, 600, band.bottom - band.top + 1), ink), 0);
    QVERIFY(countColour(c.image, QRect(101, band.top, 15, band.bottom - band.top + 1), ink) > 0);
}

void TestMarkers::liveRateCountsTheLastSecond_data() {
    QTest::addColumn<qint32>("step");
    QTest::addColumn<qint32>("rate");
    QTest::addColumn<int>("counted");
    QTest::addRow("normal, 20/s") << 8 << 20 << 20;
    QTest::addRow("normal, 40/s") << 8 << 40 << 40;
    QTest::addRow("normal, 6/s: one spike every 13 columns") << 8 << 6 << 6;
    QTest::addRow("wide, 20/s") << 12 << 20 << 20;
    QTest::addRow("narrow, 1/s") << 4 << 1 << 1;
    QTest::addRow("above 10 x step: every column") << 8 << 100 << 80;
    QTest::addRow("silent") << 8 << 0 << 0;
}

// Over the last ten steps that drew, as a learner counts one graduation; the
// counts hold wherever the second falls, across the right edge too, and the
// live count agrees with the spikes on the image.
void TestMarkers::liveRateCountsTheLastSecond() {
    QFETCH(qint32, step);
    QFETCH(qint32, rate);
    QFETCH(int, counted);
    TraceSet t = clearedTraces(stackedLayout(400, 122, 123), step, true);
    LiveRates live;
    bool placed = false;
    int lowest = INT_MAX;
    int highest = 0;
    const int row = spikeRowOf(122);
    const TraceCanvas& top = canvasOf(t, TraceChannel::Nociceptor);
    for (int tick = 0; tick < 200; ++tick) {
        const SweepOutcome out = sweepTraces(t, {rate, 0, 0}, step, true);
        live.add(out.spikeColumns, placed && !out.restarted);
        placed = true;
        if (tick == 10)
            QVERIFY(live.full());
        if (!live.full())
            continue;
        lowest = qMin(lowest, live.rates().NociceptorRate);
        highest = qMax(highest, live.rates().NociceptorRate);
        // Away from the left edge, the second of sweep ending at x is on the
        // image (the first step of a sweep also strikes the column it starts on).
        const int x = t.SweepPos + SweepMargin;
        if (t.SweepPos >= 11 * step)
            QVERIFY(qAbs(spikesDrawn(top, row, x - 10 * step + 1, x) -
                         live.rates().NociceptorRate) <= 1);
    }
    // Within one spike of the rate, whatever the phase of the spacing.
    QVERIFY2(qAbs(lowest - counted) <= 1 && qAbs(highest - counted) <= 1,
             qPrintable(QStringLiteral("%1 .. %2").arg(lowest).arg(highest)));
}

void TestMarkers::liveRateStartsAgainAfterClear() {
    TraceSet t = clearedTraces(stackedLayout(600, 122, 123), 8, true);
    LiveRates live;
    for (int tick = 0; tick < 12; ++tick)
        live.add(sweepTraces(t, {10, 0, 0}, 8, true).spikeColumns, tick > 0);
    QVERIFY(live.full());
    QCOMPARE(live.rates().NociceptorRate, 10);
    live.reset();
    QVERIFY(!live.full());
    QCOMPARE(live.rates().NociceptorRate, 0);
}

QTEST_MAIN(TestMarkers)
#include "tst_markers.moc"
