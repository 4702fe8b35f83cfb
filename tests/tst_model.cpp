// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tick's model: smoothing of the level, the touch gate and the morphine rule.
#include "failonwarning.h"
#include "model.h"

#include <QTest>

using namespace noci;

// Checks the path from a stimulus sample to firing rates by calling the model's functions
// directly, with no player or screen. A heat level or thermode temperature becomes a target level,
// smoothLevel moves the current level towards it one tick at a time, and nerveRates reads a
// response curve at that level and applies touch and morphine. Expected values sit in data tables,
// each paired with the slot that fetches its columns by name. The rows keep no state between them,
// and extreme integers appear throughout to pin down clamping and saturation.
Q_DECLARE_METATYPE(QList<int>)

namespace {

// The same rate at each level, so that in the rates rows a change of level can only act through
// the gate.
ResponseCurveTable flatCurve(qint32 rate) {
    ResponseCurveTable c;
    c.fill(rate);
    return c;
}

// Each level maps to itself, so the nociceptor rate shows which entry of the curve was read.
ResponseCurveTable identityCurve() {
    ResponseCurveTable c;
    for (std::size_t i = 0; i < c.size(); ++i)
        c[i] = qint32(i);
    return c;
}

} // namespace

class TestModel : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before each test function and again before each data row, so the check is
    // set for each row separately.
    void init() { failOnAnyWarning(); }
    void target_data();
    void target();
    void smoothingRuns_data();
    void smoothingRuns();
    void degrees_data();
    void degrees();
    void heatLevelsWithoutThermode();
    void levelStaysOnTheCurve_data();
    void levelStaysOnTheCurve();
    void rates_data();
    void rates();
    void emptySampleAtRest();
};

// The expected targets follow 20 + 40 × feu, held within 0 to 100: 3 would give 140 and is kept at
// 100, -1 would give -20 and is kept at 0.
void TestModel::target_data() {
    QTest::addColumn<int>("feu");
    QTest::addColumn<int>("target");
    QTest::addRow("off") << 0 << 20;
    QTest::addRow("moderate") << 1 << 60;
    QTest::addRow("strong") << 2 << 100;
    QTest::addRow("above range kept on the curve") << 3 << 100;
    QTest::addRow("below range kept on the curve") << -1 << 0;
    QTest::addRow("huge") << 2147483647 << 100;
    // 2147483648 does not fit an int, so the lowest int is written as a long long and then
    // converted.
    QTest::addRow("huge negative") << int(-2147483648LL) << 0;
}

void TestModel::target() {
    QFETCH(int, feu);
    QFETCH(int, target);
    QCOMPARE(targetLevel(feu), target);
}

// The thermode's temperatures on the lines through the heat levels'
// (32 °C 20, 45 °C 60, 52 °C 100), rounded to the nearest level.
void TestModel::degrees_data() {
    QTest::addColumn<int>("degrees");
    QTest::addColumn<int>("level");
    QTest::addRow("32 °C, the heat at rest") << 32 << 20;
    // From 32 to 45 °C the level gains 40 over 13 degrees: 20 + 6 × 40 / 13 = 38.46.
    QTest::addRow("38 °C") << 38 << 38; // 38.46
    QTest::addRow("41 °C") << 41 << 48; // 47.69
    QTest::addRow("43 °C") << 43 << 54; // 53.85
    QTest::addRow("45 °C, moderate heat") << 45 << 60;
    QTest::addRow("46 °C") << 46 << 66; // 65.71
    QTest::addRow("47 °C") << 47 << 71; // 71.43
    // From 45 to 52 °C the slope is steeper, 40 over 7 degrees: 60 + 5 × 40 / 7 = 88.57, rounded
    // up to 89.
    QTest::addRow("50 °C") << 50 << 89; // 88.57
    QTest::addRow("52 °C, strong heat") << 52 << 100;
    QTest::addRow("past 52 °C, kept on the curve") << 53 << 100;
    QTest::addRow("below 32 °C, the first line carried on") << 30 << 14; // 13.85
    QTest::addRow("far below, kept on the curve") << 20 << 0;
    QTest::addRow("huge") << 2147483647 << 100;
    QTest::addRow("huge negative") << int(-2147483648LL) << 0;
}

void TestModel::degrees() {
    QFETCH(int, degrees);
    QFETCH(int, level);
    QCOMPARE(degreesLevel(degrees), level);
    StimulusSample s;
    s.thermode = degrees;
    // Given, the thermode's temperature sets the level whatever the heat level says.
    for (qint32 feu : {0, 2}) {
        s.feu = feu;
        // Zero or a negative temperature means not given, so the lowest-int row expects level 0
        // from degreesLevel itself but the heat level's target from the whole sample.
        QCOMPARE(targetLevel(s), degrees > 0 ? level : targetLevel(feu));
        QCOMPARE(sampleDegrees(s), degrees > 0 ? degrees : HeatDegrees[std::size_t(feu)]);
    }
}

// Without the thermode's temperature, the heat level alone, as before.
void TestModel::heatLevelsWithoutThermode() {
    for (qint32 feu : {-1, 0, 1, 2, 3}) {
        StimulusSample s;
        s.feu = feu;
        QCOMPARE(targetLevel(s), targetLevel(feu));
        s.thermode = -5; // no temperature: not given
        QCOMPARE(targetLevel(s), targetLevel(feu));
    }
    // The two scales must meet at the heat levels' own temperatures, or the same heat would give
    // two different targets.
    for (std::size_t i = 0; i < HeatDegrees.size(); ++i)
        QCOMPARE(degreesLevel(HeatDegrees[i]), targetLevel(qint32(i)));
    StimulusSample s;
    s.feu = 3;
    // A heat level outside the table has no temperature and reports -1, although targetLevel still
    // clamps it to a usable level.
    QCOMPARE(sampleDegrees(s), -1);
}

void TestModel::smoothingRuns_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("target");
    QTest::addColumn<QList<int>>("levels"); // then one per tick to the target

    // Each tick covers a tenth of the gap, cut towards zero: 20 + 80 / 10 = 28, then 28 + 72 / 10
    // gives 35. Once that share falls below 2, the level moves by 1 a tick.
    QTest::addRow("rest to strong") << 20 << 100 << QList<int>{28, 35, 41, 46, 51, 55, 59, 63, 66,
                                                               69, 72, 74, 76, 78, 80, 82, 83, 84};
    QTest::addRow("strong to rest") << 100 << 20 << QList<int>{92, 85, 79, 74, 69, 65, 61, 57, 54,
                                                               51, 48, 46, 44, 42, 40, 38, 37};
    QTest::addRow("rest to moderate") << 20 << 60 << QList<int>{24, 27, 30, 33, 35, 37, 39, 41, 42};
}

void TestModel::smoothingRuns() {
    QFETCH(int, from);
    QFETCH(int, target);
    QFETCH(QList<int>, levels);

    int level = from;
    int ticks = 0;
    for (int expected : levels) {
        level = smoothLevel(level, target);
        ++ticks;
        QCOMPARE(level, expected);
    }
    // Taken after the listed levels have run, when only single steps remain; the sign gives their
    // direction.
    const int step = target > level ? 1 : -1;
    while (level != target) {
        const int next = smoothLevel(level, target);
        ++ticks;
        QCOMPARE(next, level + step);
        level = next;
        // Ends the loop with a failure if the level ever turned back and forth without reaching
        // the target.
        QVERIFY(ticks < 100);
    }
    // 18 listed ticks reach 84, then 16 single steps reach 100; the way down takes 17 listed ticks
    // to 37 and 17 single steps to 20.
    if (from == 20 && target == 100)
        QCOMPARE(ticks, 34);
    if (from == 100 && target == 20)
        QCOMPARE(ticks, 34);
    QCOMPARE(smoothLevel(level, target), target); // stays there
}

void TestModel::levelStaysOnTheCurve_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("target");
    QTest::addRow("target above the curve") << 100 << 140;
    QTest::addRow("target far above") << 95 << 2147483647;
    // The gap from 3 to the lowest int does not fit in 32 bits, so this row also covers overflow
    // in the subtraction.
    QTest::addRow("target far below") << 3 << int(-2147483648LL);
    QTest::addRow("level already out") << 250 << 20;
    QTest::addRow("level negative") << -50 << 20;
}

void TestModel::levelStaysOnTheCurve() {
    QFETCH(int, level);
    QFETCH(int, target);
    for (int i = 0; i < 50; ++i) {
        level = smoothLevel(level, target);
        // Checked from the first tick on, so a level that starts at 250 or -50 must be back in
        // range after a single call.
        QVERIFY2(level >= MinLevel && level <= MaxLevel, qPrintable(QString::number(level)));
    }
}

void TestModel::rates_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("curveRate");
    QTest::addColumn<int>("stim");
    QTest::addColumn<int>("gratte");
    QTest::addColumn<int>("morphine");
    QTest::addColumn<int>("nociceptor");
    QTest::addColumn<int>("somesthetic");
    QTest::addColumn<int>("spinal");

    QTest::addRow("gate open at 45") << 45 << 30 << 1 << 0 << 0 << 30 << 21 << 30;
    // Touch gives 20 × 1 + 1 = 21, and above level 45 half of it, 21 div 2 = 10, is taken from the
    // spinal rate: 30 - 10 = 20.
    QTest::addRow("gate acts at 46") << 46 << 30 << 1 << 0 << 0 << 30 << 21 << 20;
    QTest::addRow("scratching at strong heat") << 100 << 30 << 0 << 1 << 0 << 30 << 11 << 25;
    // Touch and scratching add up to 2 × 20 + 10 + 1 = 51; 5 - 25 would be negative, so the spinal
    // rate stops at 0.
    QTest::addRow("gate cannot go below zero") << 100 << 5 << 2 << 1 << 0 << 5 << 51 << 0;
    QTest::addRow("morphine 2") << 20 << 30 << 0 << 0 << 2 << 30 << 1 << 8;
    QTest::addRow("morphine 0") << 20 << 30 << 0 << 0 << 0 << 30 << 1 << 30;
    QTest::addRow("morphine below zero clamps") << 20 << 3 << 0 << 0 << 4 << 3 << 1 << 0;
    QTest::addRow("negative curve entry") << 60 << -7 << 0 << 0 << 0 << 0 << 1 << 0;
    QTest::addRow("morphine -1 counts as none") << 20 << 30 << 0 << 0 << -1 << 30 << 1 << 30;
    QTest::addRow("negative dose counts as none") << 20 << 30 << 0 << 0 << -999 << 30 << 1 << 30;
    QTest::addRow("huge dose") << 20 << 30 << 0 << 0 << 2147483647 << 30 << 1 << 0;
    QTest::addRow("huge stim saturates")
        << 20 << 30 << 2147483647 << 0 << 0 << 30 << 2147483647 << 30;
    QTest::addRow("huge stim at strong heat")
        << 100 << 30 << 2147483647 << 2147483647 << 0 << 30 << 2147483647 << 0;
    QTest::addRow("negative stim is not clamped") << 20 << 30 << -1 << 0 << 0 << 30 << -19 << 30;
    // The somesthetic rate saturates at the lowest int, and subtracting its half adds 1073741824
    // to the 30 of the curve.
    QTest::addRow("huge negative stim saturates")
        << 100 << 30 << int(-2147483648LL) << int(-2147483648LL) << 0 << 30 << int(-2147483648LL)
        << 1073741854;
}

void TestModel::rates() {
    QFETCH(int, level);
    QFETCH(int, curveRate);
    QFETCH(int, stim);
    QFETCH(int, gratte);
    QFETCH(int, morphine);
    StimulusSample s;
    s.stim = stim;
    s.gratte = gratte;
    s.morphine = morphine;
    const NerveRates r = nerveRates(level, s, flatCurve(curveRate));
    // QTEST compares with the current row's column of that name, so these strings must match those
    // in rates_data.
    QTEST(r.NociceptorRate, "nociceptor");
    QTEST(r.SomestheticRate, "somesthetic");
    QTEST(r.SpinalRate, "spinal");
}

void TestModel::emptySampleAtRest() {
    // Empty texts read as 0 for every variable.
    const StimulusSample s;
    QCOMPARE(targetLevel(s.feu), 20);
    const ResponseCurveTable curve = identityCurve();
    // 45 is the last level at which touch takes nothing from the spinal rate.
    for (int level : {20, 45}) {
        const NerveRates r = nerveRates(level, s, curve);
        QCOMPARE(r.SomestheticRate, 1);
        QCOMPARE(r.NociceptorRate, level);
        QCOMPARE(r.SpinalRate, level);
    }
    QCOMPARE(nerveRates(46, s, curve).SpinalRate, 46); // 1 div 2 = 0
}

// No application object is created; the tests here call plain functions and need no event loop.
QTEST_APPLESS_MAIN(TestModel)
#include "tst_model.moc"
