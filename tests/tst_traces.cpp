// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The electroneurogram traces: Clear, the sweep step and Copy to window, on
// small images checked pixel by pixel.
#include "failonwarning.h"
#include "liverates.h"
#include "timescales.h"
#include "tracefixture.h"

#include <QPainter>
#include <algorithm>

using namespace noci;
using namespace tracetest;

// Checks the trace drawing by running it on small in-memory images and comparing them with
// expected ones painted by hand. Most picture tests follow one path: a stacked layout is cleared
// into a TraceSet, sweepTraces advances it tick by tick, and the images, pen positions and
// SweepPos are compared with values worked out independently. Drawing marks a dirty rectangle on a
// canvas, a copy moves it into the pending window update, and takeWindowUpdate hands that over and
// empties it, so tests drain it before the step they measure. The remaining tests feed tables of
// ordinary and extreme numbers to the arithmetic behind the pictures.
Q_DECLARE_METATYPE(QVector<int>)

namespace {

// Rounds the quotient down where C++ division rounds towards zero. The correction of 1 applies
// only when there is a remainder and the signs differ: −5 by 80 gives 0 − 1 = −1, while −80 by 80
// stays −1. With it, position 0 counts as a spike in spikeAt, since 0 > −1.
qint64 floorDiv(qint64 a, qint64 b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

// The sweep's rule: a spike on the column of sweep position p when
// ⌊p·r ÷ (10 × step)⌋ > ⌊(p − 1)·r ÷ (10 × step)⌋.
bool spikeAt(qint32 step, qint32 rate, qint64 p) {
    // Widened before multiplying, so that neither 10 × step nor p × rate is computed in 32 bits.
    const qint64 perGraduation = 10 * qint64(step);
    // The count of spikes due up to p goes up exactly at a spike. At step 8 and 30/s the counts
    // are 30p ÷ 80 rounded down, which rise at p = 3, 6 and 8: uneven gaps, but three spikes in 8
    // columns and 30 in 80. From a rate of 10 × step on, the count rises at every position, so
    // every column has a spike.
    return rate > 0 && floorDiv(p * rate, perGraduation) > floorDiv((p - 1) * rate, perGraduation);
}

// The rule the sweep followed before: a spike on every multiple of
// (10 × step) div r, on every column once that is 0.
bool spikeAtEverySpacing(qint32 step, qint32 rate, qint64 p) {
    // Must come before the division, and it also separates the two meanings of a zero spacing: no
    // spikes at all for a rate of 0, a spike on every column for a rate above 10 × step.
    if (rate <= 0)
        return false;
    // The division drops the remainder, so the two rules part when the rate does not divide 10 ×
    // step: 80 ÷ 30 gives 2, hence 40 spikes in 80 columns instead of 30.
    const qint64 spacing = (10 * qint64(step)) / rate;
    return spacing == 0 || p % spacing == 0;
}

} // namespace

// Qt Test calls init before each data row and runs a _data slot to fill the table of the slot it
// is named after. The class has no fields: each picture test builds its own TraceSet, so rows and
// tests don't depend on one another's order.
class TestTraces : public QObject {
    Q_OBJECT
private slots:
    void init() { failOnAnyWarning(); }
    void spacing_data();
    void spacing();
    void lineTo_data();
    void lineTo();
    void firstStepPlacesPens();
    void secondStepDrawsBaseline();
    void spikes_data();
    void spikes();
    void spikesPerGraduation_data();
    void spikesPerGraduation();
    void restartAtRightEdge();
    void graduationPositions_data();
    void graduationPositions();
    void graduationPixels();
    void labels();
    void palette_data();
    void palette();
    void copyShowsOnlyWhatChanged();
    void paintPutsShownImagesInPlace();
    void degenerateSizes_data();
    void degenerateSizes();
    void zeroStepAndHugeValues();
    void tickSecondsText_data();
    void tickSecondsText();
};

// The expected value is 10 × step divided by the rate, rounded down. A result of 0 has two causes,
// a rate above 10 × step (80 ÷ 81) or a rate of 0 or less, so a caller has to look at the rate to
// tell them apart. For the largest step the product does not fit 32 bits and the result is held at
// IntMax.
void TestTraces::spacing_data() {
    QTest::addColumn<qint32>("step");
    QTest::addColumn<qint32>("rate");
    QTest::addColumn<qint32>("spacing");
    QTest::addRow("normal, 10/s") << 8 << 10 << 8;
    QTest::addRow("narrow, 1/s") << 4 << 1 << 40;
    QTest::addRow("10 x step: every column") << 8 << 80 << 1;
    QTest::addRow("above 10 x step") << 8 << 81 << 0;
    QTest::addRow("huge rate") << 16 << IntMax << 0;
    QTest::addRow("huge step, no overflow") << IntMax << 1 << IntMax;
    QTest::addRow("no rate") << 8 << 0 << 0;
    QTest::addRow("negative rate") << 8 << -5 << 0;
}

void TestTraces::spacing() {
    QFETCH(qint32, step);
    QFETCH(qint32, rate);
    QFETCH(qint32, spacing);
    QCOMPARE(spikeSpacing(step, rate), spacing);
}

// The rows fix the line's convention: the starting pixel is drawn and the end pixel is not,
// whichever way the line runs, so joined segments never need to draw a shared point twice. In
// between, the shorter axis is rounded to the nearest pixel: from (0, 0) to (6, 2), x = 2 gives y
// = 0.67, drawn at 1.
void TestTraces::lineTo_data() {
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QVector<QPoint>>("pixels");
    using P = QVector<QPoint>;
    QTest::addRow("rightwards") << QPoint(1, 1) << QPoint(4, 1) << P{{1, 1}, {2, 1}, {3, 1}};
    QTest::addRow("leftwards") << QPoint(4, 1) << QPoint(1, 1) << P{{2, 1}, {3, 1}, {4, 1}};
    QTest::addRow("upwards") << QPoint(2, 5) << QPoint(2, 2) << P{{2, 3}, {2, 4}, {2, 5}};
    QTest::addRow("diagonal") << QPoint(0, 0) << QPoint(3, 3) << P{{0, 0}, {1, 1}, {2, 2}};
    QTest::addRow("shallow") << QPoint(0, 0) << QPoint(6, 2)
                             << P{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}};
    QTest::addRow("steep, up-left")
        << QPoint(3, 6) << QPoint(1, 0) << P{{1, 1}, {2, 2}, {2, 3}, {2, 4}, {3, 5}, {3, 6}};
    QTest::addRow("to itself") << QPoint(2, 2) << QPoint(2, 2) << P{};
    QTest::addRow("clipped on the left")
        << QPoint(-5, 3) << QPoint(3, 3) << P{{0, 3}, {1, 3}, {2, 3}};
    QTest::addRow("end on the edge") << QPoint(7, 9) << QPoint(7, 10) << P{{7, 9}};
    QTest::addRow("outside") << QPoint(-5, -5) << QPoint(-1, -1) << P{};
    P row, diagonal;
    for (int i = 0; i < 10; ++i) {
        row.append({i, 4});
        diagonal.append({i, i});
    }
    // The distance between these ends is 2³² − 1, more than a 32-bit int holds, and a walk over
    // all of it would be far too long. The line must be clipped to the 10 pixels of the image
    // without changing its slope.
    QTest::addRow("whole int range") << QPoint(IntMin, 4) << QPoint(IntMax, 4) << row;
    QTest::addRow("huge diagonal") << QPoint(IntMin, IntMin) << QPoint(IntMax, IntMax) << diagonal;
}

void TestTraces::lineTo() {
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QVector<QPoint>, pixels);
    TraceCanvas c;
    c.image = QImage(10, 10, QImage::Format_RGB32);
    c.image.fill(White);
    c.pen = Black;
    traceMoveTo(c, from);
    traceLineTo(c, to);
    // The pen goes to the requested end even when that lies outside the image or nothing was
    // drawn.
    QCOMPARE(c.penPos, to);
    QVector<QPoint> drawn = pixelsOf(c.image, Black);
    auto byRow = [](QPoint a, QPoint b) {
        return std::make_pair(a.y(), a.x()) < std::make_pair(b.y(), b.x());
    };
    // The order in which pixels are drawn is not part of the rule, so both lists are sorted by row
    // and then column before they are compared.
    std::sort(drawn.begin(), drawn.end(), byRow);
    std::sort(pixels.begin(), pixels.end(), byRow);
    QCOMPARE(drawn, pixels);
    QRect bounds;
    for (QPoint p : pixels)
        bounds |= QRect(p, QSize(1, 1));
    // The dirty rectangle must fit the drawn pixels exactly, after clipping. When no pixel is
    // drawn, bounds stays a default QRect, and dirty must equal that too.
    QCOMPARE(c.dirty, bounds);
}

// The first sweep after a clear only places the pens: SweepPos goes to 8 and the pens to x = 8 + 8
// = 16. Even at 80/s, a spike on every column, no pixel changes and the window gets no update.
void TestTraces::firstStepPlacesPens() {
    TraceSet t = clearedTraces(stackedLayout(200, 97, 100), 8);
    const std::array<QImage, 3> before{t.canvas[0].image, t.canvas[1].image, t.canvas[2].image};
    takeWindowUpdate(t);
    sweepTraces(t, NerveRates{80, 80, 80}, 8, false);
    QCOMPARE(t.SweepPos, 8);
    QVERIFY(t.PenState > 0);
    for (size_t i = 0; i < 3; ++i) {
        // (3 × 97) div 4: the top trace's height places the pens of all three.
        QCOMPARE(t.canvas[i].penPos, QPoint(16, 72));
        QVERIFY(sameImage(t.canvas[i].image, before[i], QStringLiteral("first step %1").arg(i)));
    }
    QVERIFY(takeWindowUpdate(t).isEmpty());
}

void TestTraces::secondStepDrawsBaseline() {
    // The second sweep is the first to draw. The update it leaves is one rectangle around the
    // three baseline segments, so it also spans the space between the images.
    const BenchLayout layout = stackedLayout(200, 97, 100);
    TraceSet t = clearedTraces(layout, 8);
    sweepTraces(t, NerveRates{}, 8, false);
    std::array<QImage, 3> expected{t.canvas[0].image, t.canvas[1].image, t.canvas[2].image};
    takeWindowUpdate(t);
    sweepTraces(t, NerveRates{}, 8, false);
    QCOMPARE(t.SweepPos, 16);
    QRect window;
    for (size_t i = 0; i < 3; ++i) {
        // Baseline at y = 72 on all three, from x = 16 up to but not including 24.
        setPixels(expected[i], 16, 24, 72, 73, Black);
        QVERIFY(sameImage(t.canvas[i].image, expected[i], QStringLiteral("baseline %1").arg(i)));
        QCOMPARE(t.canvas[i].penPos, QPoint(24, 72));
        window |= QRect(16, 72, 8, 1).translated(t.canvas[i].topLeft);
    }
    QCOMPARE(takeWindowUpdate(t), window);
}

// The columns are written out by hand rather than computed. At 5/s and step 8 the spacing is 80 ÷
// 5 = 16, so positions 16 and 32 have spikes, on columns 24 and 40. The last position examined is
// included: after four ticks column 40 can have a spike although the baseline stops at 39.
void TestTraces::spikes_data() {
    QTest::addColumn<qint32>("step");
    QTest::addColumn<qint32>("rate");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QVector<int>>("columns");
    auto range = [](int from, int to, int by) {
        QVector<int> v;
        for (int x = from; x <= to; x += by)
            v.append(x);
        return v;
    };
    // Tick k (k ≥ 2) examines sweep positions 8(k−1) .. 8k at columns +8.
    QTest::addRow("10/s at 8: the tick's own column")
        << 8 << 10 << 4 << QVector<int>{16, 24, 32, 40};
    QTest::addRow("5/s at 8: every other tick") << 8 << 5 << 4 << QVector<int>{24, 40};
    QTest::addRow("no activity: flat") << 8 << 0 << 4 << QVector<int>{};
    QTest::addRow("80/s at 8: every column") << 8 << 80 << 4 << range(16, 40, 1);
    QTest::addRow("81/s at 8: every column") << 8 << 81 << 4 << range(16, 40, 1);
    QTest::addRow("20/s at 4") << 4 << 20 << 4 << range(12, 24, 2);
    QTest::addRow("huge rate at 16") << 16 << IntMax << 3 << range(24, 56, 1);
}

void TestTraces::spikes() {
    QFETCH(qint32, step);
    QFETCH(qint32, rate);
    QFETCH(int, ticks);
    QFETCH(QVector<int>, columns);
    const int baselineY = 72, spikeTopY = 24; // from the top trace's 97 pixels
    const int firstX = step + 8;
    const int lastX = step * ticks + 8;
    // One trace is active at a time and the other two must stay flat, which shows up a rate
    // applied to the wrong channel.
    for (TraceChannel active : AllChannels) {
        TraceSet t = clearedTraces(stackedLayout(200, 97, 100), step);
        std::array<QImage, 3> expected{t.canvas[0].image, t.canvas[1].image, t.canvas[2].image};
        // The first of these ticks only places the pens, so four ticks at step 8 draw three
        // segments, from column 16 to 40.
        for (int k = 0; k < ticks; ++k)
            sweepTraces(t, ratesOn(active, rate), step, false);
        for (TraceChannel channel : AllChannels) {
            QImage& e = expected[static_cast<size_t>(channel)];
            setPixels(e, firstX, lastX, baselineY, baselineY + 1, Black);
            // A spike fills rows 25 to 72. Row 24 stays blank because the line up from the
            // baseline leaves out its end pixel.
            if (channel == active)
                for (int x : columns)
                    setPixels(e, x, x + 1, spikeTopY + 1, baselineY + 1, Black);
            const QString what = QStringLiteral("%1 on %2, channel %3")
                                     .arg(QTest::currentDataTag())
                                     .arg(int(active))
                                     .arg(int(channel));
            QVERIFY(sameImage(canvasOf(t, channel).image, e, what));
            // The pen has to be back on the baseline after a spike, even one on the last column,
            // or the next segment would start slanted.
            QCOMPARE(canvasOf(t, channel).penPos, QPoint(lastX, baselineY));
        }
    }
}

// Runs every scale against 201 rates. At step 8 a graduation has 80 columns, so the rates cover
// silence, exact divisors such as 40, uneven ones such as 30, and those above 80 where the columns
// run out.
void TestTraces::spikesPerGraduation_data() {
    QTest::addColumn<qint32>("step");
    QTest::addColumn<qint32>("rate");
    for (const TimeScale& scale : TimeScales)
        for (qint32 rate = 0; rate <= 200; ++rate)
            QTest::addRow("%s, %d/s", scale.name, rate) << scale.sweepStep << rate;
}

// Every second of sweep holds as many spikes as the rate, up to a spike on
// every column; where the rate divides 10 × step the spikes stand where they
// always stood, every (10 × step) ÷ rate columns.
void TestTraces::spikesPerGraduation() {
    QFETCH(qint32, step);
    QFETCH(qint32, rate);
    const int baselineY = 72, spikeTopY = 24; // from the top trace's 97 pixels
    const qint32 perGraduation = 10 * step;
    // Leaves room for two whole graduations that the sweep covers from end to end. At step 8 the
    // width is 240 + 16 + 16 = 272, with marks at 0, 80, 160 and 240: the first begins before
    // column 16, where drawing starts, and the last is cut off by the edge.
    const int width = 3 * perGraduation + 2 * step + 16;
    TraceSet t = clearedTraces(stackedLayout(width, 97, 100), step);
    std::array<QImage, 3> expected{t.canvas[0].image, t.canvas[1].image, t.canvas[2].image};
    std::array<QVector<int>, 3> reported;
    int ticks = 0;
    // Stops before the tick that would restart the sweep and wipe the picture. At step 8 and width
    // 272, 33 ticks reach position 264, whose column 272 is just past the image.
    while ((ticks + 1) * step <= width - SweepMargin) {
        const SweepOutcome outcome = sweepTraces(t, NerveRates{rate, rate, rate}, step, false);
        QVERIFY(!outcome.restarted);
        // Neighbouring ticks both examine the position where they meet, so appending their columns
        // would show a duplicate there if both reported it.
        for (size_t i = 0; i < 3; ++i)
            reported[i] += outcome.spikeColumns[i];
        ++ticks;
    }

    // The second tick examines sweep position `step` first, the last one
    // ticks × step, at its column unless that lies beyond the image.
    const int firstX = step + SweepMargin;
    const int lastX = ticks * step + SweepMargin;
    // The test for a positive rate also keeps 0 out of the remainder. A rate above 10 × step never
    // counts as a divisor, since the remainder is then 10 × step itself.
    const bool divides = rate > 0 && perGraduation % rate == 0;
    QVector<int> columns;
    for (int x = firstX; x <= std::min(lastX, width - 1); ++x) {
        const qint64 p = x - SweepMargin;
        // Where the rate divides evenly, the expected columns come from the earlier rule, so the
        // drawing is held to both rules at once. Elsewhere only the rounding rule gives the right
        // count.
        if (divides ? spikeAtEverySpacing(step, rate, p) : spikeAt(step, rate, p))
            columns.append(x);
    }
    // The qualified name is needed: inside the class, the plain name finds the test slot and hides
    // the free function.
    const QVector<int> marks = noci::graduationPositions(width, step);
    for (size_t i = 0; i < 3; ++i) {
        QImage& e = expected[i];
        setPixels(e, firstX, lastX, baselineY, baselineY + 1, Black);
        for (int x : columns)
            setPixels(e, x, x + 1, spikeTopY + 1, baselineY + 1, Black);
        QVERIFY(sameImage(t.canvas[i].image, e,
                          QStringLiteral("%1, image %2").arg(QTest::currentDataTag()).arg(i)));
        // Each spike drawn is reported once, for the readouts and the sound.
        QCOMPARE(reported[i], columns);

        int whole = 0;
        for (int g : marks) {
            if (g < firstX || g + perGraduation - 1 > lastX)
                continue;
            ++whole;
            const int drawn = spikesDrawn(t.canvas[i], spikeRowOf(97), g, g + perGraduation - 1);
            // Over any 10 × step consecutive positions the rounded count grows by exactly the
            // rate, wherever the stretch begins, so the number holds although the marks are offset
            // from the sweep positions by the margin.
            QCOMPARE(drawn, std::min(rate, perGraduation));
        }
        // Without this count the loop could skip every graduation and the test would pass having
        // checked none.
        QCOMPARE(whole, 2);
    }
}

void TestTraces::restartAtRightEdge() {
    const BenchLayout layout = stackedLayout(600, 97, 100);
    const TraceSet fresh = clearedTraces(layout, 8);
    TraceSet t = clearedTraces(layout, 8);
    // 74 ticks of 8 bring the sweep to 592, and 592 + 8 = 600 is exactly the image's width. One
    // more tick would need 608, so that one restarts.
    for (int k = 0; k < 74; ++k)
        sweepTraces(t, NerveRates{10, 10, 10}, 8, false);
    QCOMPARE(t.SweepPos, 592);
    // 592 is still drawn: its baseline segment reaches the last column.
    for (const TraceCanvas& c : t.canvas) {
        QCOMPARE(c.image.pixel(599, 72), Black);
        QCOMPARE(c.penPos, QPoint(600, 72));
    }

    // The restarting tick brings back the picture of a fresh clear, labels and graduations
    // included, and sets the pens at x = 8 without drawing.
    sweepTraces(t, NerveRates{10, 10, 10}, 8, false);
    QCOMPARE(t.SweepPos, 0);
    QVERIFY(t.PenState > 0);
    for (size_t i = 0; i < 3; ++i) {
        QCOMPARE(t.canvas[i].penPos, QPoint(8, 72));
        QVERIFY(sameImage(t.canvas[i].image, fresh.canvas[i].image,
                          QStringLiteral("restart %1").arg(i)));
    }

    // After a restart the trace begins at column 8, not at 16 as after a clear, because the
    // restart leaves the position at 0 where the first sweep moves it to 8.
    sweepTraces(t, NerveRates{}, 8, false);
    QCOMPARE(t.SweepPos, 8);
    QImage expected = fresh.canvas[2].image;
    setPixels(expected, 8, 16, 72, 73, Black);
    QVERIFY(sameImage(t.canvas[2].image, expected, QStringLiteral("after restart")));
}

// Marks stand every 10 × step pixels from 0 up to and including the width, so width 200 at step 4
// lists 200 although the last pixel column is 199. A step of 0 or less gives no marks, and a huge
// one gives just the mark at 0 without overflowing.
void TestTraces::graduationPositions_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<qint32>("step");
    QTest::addColumn<QVector<int>>("positions");
    QTest::addRow("narrow") << 200 << 4 << QVector<int>{0, 40, 80, 120, 160, 200};
    QTest::addRow("very wide") << 400 << 16 << QVector<int>{0, 160, 320};
    QTest::addRow("600 at 8") << 600 << 8 << QVector<int>{0, 80, 160, 240, 320, 400, 480, 560};
    QTest::addRow("short of one second") << 79 << 8 << QVector<int>{0};
    QTest::addRow("no width") << 0 << 8 << QVector<int>{0};
    QTest::addRow("step 0") << 600 << 0 << QVector<int>{};
    QTest::addRow("negative step") << 600 << -8 << QVector<int>{};
    QTest::addRow("huge step") << 600 << IntMax << QVector<int>{0};
}

void TestTraces::graduationPositions() {
    QFETCH(int, width);
    QFETCH(qint32, step);
    QFETCH(QVector<int>, positions);
    QCOMPARE(noci::graduationPositions(width, step), positions);
}

void TestTraces::graduationPixels() {
    TraceSet t = clearedTraces(stackedLayout(600, 97, 100), 8);
    const QVector<int> marks{0, 80, 160, 240, 320, 400, 480, 560};
    for (const TraceCanvas& c : t.canvas) {
        const QImage& img = c.image;
        const int h = img.height();
        const QFontMetrics fm = labelMetrics(img);
        // Below the time-scale label only the marks are drawn; right of it, whole marks.
        const int labelBottom = h - 24 + fm.height();
        // The text starts 2 pixels from the left edge, and 4 more are allowed to its right. Only
        // the rows the label can reach are skipped over this width, so marks under it are still
        // checked below labelBottom.
        const int labelRight =
            2 +
            fm.boundingRect(QStringLiteral("Echelle temporelle\u00a0: 1 graduation = 1 seconde"))
                .right() +
            4;
        for (int x = 0; x < img.width(); ++x) {
            const bool mark = marks.contains(x);
            for (int y = h - 16; y < h; ++y) {
                if (y < labelBottom && x <= labelRight)
                    continue;
                // Marks fill the lowest 15 rows. Row h − 16 is checked too and must stay white,
                // which catches a mark one pixel too tall.
                const QRgb want = mark && y > h - 16 ? Black : White;
                if (img.pixel(x, y) != want)
                    QFAIL(qPrintable(
                        QStringLiteral("pixel (%1, %2) of a %3-high image").arg(x).arg(y).arg(h)));
            }
        }
    }
}

void TestTraces::labels() {
    // Tall enough that the labels do not overlap each other.
    TraceSet t = clearedTraces(stackedLayout(480, 137, 140), 8, true);
    for (TraceChannel channel : AllChannels) {
        const TraceCanvas& c = canvasOf(t, channel);
        const QImage& img = c.image;
        const int h = img.height();
        const QFontMetrics fm = labelMetrics(img);
        // The boxes below rely on this range. In a 137-pixel-high image the zero label starts at
        // row 94 and the scale label at 113, so a font of up to 15 pixels keeps them apart.
        QVERIFY2(fm.height() >= 10 && fm.height() <= 15, qPrintable(QString::number(fm.height())));
        auto box = [&](int y, const QString& text) {
            // A text's bounding rectangle is relative to its baseline, so the ascent is added to
            // turn y into the top of the line. One pixel of tolerance is left on each side.
            return fm.boundingRect(text).translated(2, y + fm.ascent()).adjusted(-1, -1, 1, 1);
        };
        const QRect title = box(8, traceTitle(channel));
        const QRect scale =
            box(h - 24, QStringLiteral("Echelle temporelle\u00a0: 1 graduation = 1 seconde"));
        const QRect zero = box((3 * h) / 4 - 8, QStringLiteral("0"));
        QVERIFY(countColour(img, title, c.pen) > 50);
        QVERIFY(countColour(img, scale, c.pen) > 50);
        if (channel == TraceChannel::Nociceptor)
            QCOMPARE(countColour(img, zero, c.pen), 0);
        else
            QVERIFY(countColour(img, zero, c.pen) > 5);

        // Nothing else than the labels and the graduations.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < img.width(); ++x) {
                // Only pixels in the pen colour are examined here; palette() is the test that
                // rejects any third colour.
                if (img.pixel(x, y) != c.pen)
                    continue;
                const QPoint p(x, y);
                const bool graduation = x % 80 == 0 && y >= h - 15;
                const bool label = title.contains(p) || scale.contains(p) ||
                                   (channel != TraceChannel::Nociceptor && zero.contains(p));
                if (!graduation && !label)
                    QFAIL(qPrintable(QStringLiteral("stray pixel (%1, %2) on channel %3")
                                         .arg(x)
                                         .arg(y)
                                         .arg(int(channel))));
            }
    }
}

void TestTraces::palette_data() {
    QTest::addColumn<bool>("black");
    QTest::addRow("white background") << false;
    QTest::addRow("black background") << true;
}

void TestTraces::palette() {
    QFETCH(bool, black);
    TraceSet t = clearedTraces(stackedLayout(300, 57, 60), 8, black);
    // The rate of 90 is above the 80 columns of a second at this step, so the last trace is drawn
    // solid with spikes. Twelve ticks end at 96, well short of the edge, so no restart wipes them.
    for (int k = 0; k < 12; ++k)
        sweepTraces(t, NerveRates{20, 40, 90}, 8, black);
    const std::array<QRgb, 3> pens =
        black ? std::array<QRgb, 3>{qRgb(0, 128, 128), qRgb(255, 255, 0), qRgb(255, 0, 0)}
              : std::array<QRgb, 3>{Black, Black, Black};
    const QRgb background = black ? Black : White;
    for (size_t i = 0; i < 3; ++i) {
        const QImage& img = t.canvas[i].image;
        QCOMPARE(t.canvas[i].pen, pens[i]);
        int pen = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                // Every pixel must be exactly the pen or the background, so text with smoothed,
                // blended edges would fail here.
                const QRgb p = img.pixel(x, y);
                if (p == pens[i])
                    ++pen;
                else if (p != background)
                    QFAIL(qPrintable(QStringLiteral("colour %1 at (%2, %3) on image %4")
                                         .arg(p, 8, 16)
                                         .arg(x)
                                         .arg(y)
                                         .arg(i)));
            }
        QVERIFY(pen > 500); // labels, graduations, baseline and spikes
    }
}

// Follows a change through its two stages. A line grows the canvas's dirty rectangle in image
// coordinates; copyTraces moves it by the canvas's topLeft, returns it, adds it to the pending
// update and empties it. Only then can takeWindowUpdate return it, and only once.
void TestTraces::copyShowsOnlyWhatChanged() {
    TraceSet t = clearedTraces(stackedLayout(200, 97, 100), 8);
    for (const TraceCanvas& c : t.canvas)
        QVERIFY(c.dirty.isEmpty());
    TraceCanvas& spinal = canvasOf(t, TraceChannel::Spinal);
    takeWindowUpdate(t);

    // Drawn but not copied: nothing of it is for the window yet.
    traceMoveTo(spinal, QPoint(10, 5));
    traceLineTo(spinal, QPoint(20, 5));
    QCOMPARE(spinal.dirty, QRect(10, 5, 10, 1));
    QVERIFY(takeWindowUpdate(t).isEmpty());

    // The copy gives the window what was drawn, once.
    const QRect changed = copyTraces(t);
    QCOMPARE(changed, QRect(10, 5, 10, 1).translated(spinal.topLeft));
    QVERIFY(spinal.dirty.isEmpty());
    QVERIFY(copyTraces(t).isEmpty());

    // Every copy, including those at the end of Clear and of the sweep, adds to the update.
    takeWindowUpdate(t);
    TraceCanvas& top = canvasOf(t, TraceChannel::Nociceptor);
    traceMoveTo(top, QPoint(20, 5));
    traceLineTo(top, QPoint(30, 5));
    traceMoveTo(spinal, QPoint(190, 32));
    traceLineTo(spinal, QPoint(190, 22));
    const QRect both = copyTraces(t);
    // The upward line from row 32 to 22 leaves out its end, so it covers rows 23 to 32 of its
    // image. The two changes come back as one enclosing rectangle.
    QCOMPARE(both, QRect(21, 6, 10, 1) | QRect(190, 23, 1, 10).translated(spinal.topLeft));
    QCOMPARE(takeWindowUpdate(t), both);
    QVERIFY(takeWindowUpdate(t).isEmpty());
}

void TestTraces::paintPutsShownImagesInPlace() {
    TraceSet t = clearedTraces(stackedLayout(200, 97, 100), 8, true);
    for (int k = 0; k < 5; ++k)
        sweepTraces(t, NerveRates{40, 40, 40}, 8, true);

    // Grey is neither a pen nor a background colour of the traces, so a pixel left untouched can
    // be told from a painted one.
    const QRgb grey = qRgb(128, 128, 128);
    QImage window(220, 200, QImage::Format_RGB32);
    // The second area cuts through the traces: nothing outside the exposed rectangle may be
    // painted, even where an image lies.
    for (const QRect& exposed : {QRect(0, 0, 220, 200), QRect(50, 40, 30, 100)}) {
        window.fill(grey);
        {
            // The inner block ends the painter before the window's pixels are read.
            QPainter painter(&window);
            paintTraces(painter, t, exposed);
        }
        for (int y = 0; y < window.height(); ++y)
            for (int x = 0; x < window.width(); ++x) {
                QRgb want = grey;
                for (const TraceCanvas& c : t.canvas) {
                    const QPoint local = QPoint(x, y) - c.topLeft;
                    if (exposed.contains(x, y) && c.image.rect().contains(local))
                        want = c.image.pixel(local);
                }
                if (window.pixel(x, y) != want)
                    QFAIL(qPrintable(QStringLiteral("window pixel (%1, %2)").arg(x).arg(y)));
            }
    }
}

void TestTraces::degenerateSizes_data() {
    QTest::addColumn<QSize>("size");
    QTest::addRow("0 x 0") << QSize(0, 0);
    QTest::addRow("negative height") << QSize(200, -10);
    QTest::addRow("negative width") << QSize(-1, 60);
    QTest::addRow("1 x 1") << QSize(1, 1);
    QTest::addRow("narrower than the margin") << QSize(5, 3);
}

void TestTraces::degenerateSizes() {
    QFETCH(QSize, size);
    BenchLayout layout = stackedLayout(size.width(), size.height(), size.height());
    TraceSet t;
    placeTraces(t, layout);
    // Each size meets an ordinary step, zero, a negative one and the largest int, on images that
    // may be null or narrower than the 8-pixel margin. The calls have to return without a crash or
    // an endless loop; the one property compared is that an image is null exactly when a side is
    // zero or negative.
    for (qint32 step : {8, 0, -4, 16, IntMax}) {
        clearTraces(t, step % 2 == 0, step);
        for (int k = 0; k < 3; ++k)
            sweepTraces(t, NerveRates{IntMax, 81, 10}, step, true);
    }
    copyTraces(t);
    QImage window(50, 50, QImage::Format_RGB32);
    window.fill(White);
    QPainter painter(&window);
    paintTraces(painter, t, window.rect());
    for (const TraceCanvas& c : t.canvas)
        QCOMPARE(c.image.isNull(), size.width() <= 0 || size.height() <= 0);
}

void TestTraces::zeroStepAndHugeValues() {
    const BenchLayout layout = stackedLayout(200, 97, 100);
    // Step 0: no graduation, no advance, nothing drawn by the sweep.
    TraceSet t = clearedTraces(layout, 0);
    // The bottom ten rows lie within the 15 that graduation marks would fill.
    for (const TraceCanvas& c : t.canvas)
        QCOMPARE(countColour(c.image, QRect(0, c.image.height() - 10, 200, 10), Black), 0);
    const QImage before = canvasOf(t, TraceChannel::Spinal).image;
    for (int k = 0; k < 3; ++k)
        sweepTraces(t, NerveRates{10, 10, 10}, 0, false);
    QCOMPARE(t.SweepPos, 0);
    QVERIFY(sameImage(canvasOf(t, TraceChannel::Spinal).image, before, QStringLiteral("step 0")));

    // A sweep position near the 32-bit limit restarts instead of overflowing.
    t = clearedTraces(layout, 16);
    // Places the pens first, so that the next call goes through the ordinary advance rather than
    // the first step after a clear.
    sweepTraces(t, NerveRates{}, 16, false);
    // Adding a step of 16 to this position passes the 32-bit limit. A wrapped, negative sum would
    // look as if it still fitted the image, and the sweep would not restart.
    t.SweepPos = IntMax - 2;
    sweepTraces(t, NerveRates{IntMax, IntMax, IntMax}, 16, false);
    QCOMPARE(t.SweepPos, 0);
    sweepTraces(t, NerveRates{IntMax, IntMax, IntMax}, IntMax, false);
    QCOMPARE(t.SweepPos, 0);
}

// Ten ticks make a second, written with a decimal comma. For −5 the whole part is 0, which has no
// sign of its own, so the minus has to be written separately to give −0,5.
void TestTraces::tickSecondsText_data() {
    QTest::addColumn<qint64>("ticks");
    QTest::addColumn<QString>("text");
    QTest::addRow("none") << qint64(0) << QStringLiteral("0,0");
    QTest::addRow("last tick before a second")
        << qint64(TicksPerSecond - 1) << QStringLiteral("0,9");
    QTest::addRow("a second") << qint64(TicksPerSecond) << QStringLiteral("1,0");
    QTest::addRow("a long session") << qint64(1234) << QStringLiteral("123,4");
    QTest::addRow("before the first") << qint64(-5) << QStringLiteral("-0,5");
}

void TestTraces::tickSecondsText() {
    QFETCH(qint64, ticks);
    QTEST(tickSeconds(ticks), "text");
}

QTEST_MAIN(TestTraces)
#include "tst_traces.moc"
