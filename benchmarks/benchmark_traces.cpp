// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing of the traces alone, on the off-screen images, with no window:
// the model and the sweep step with its copy, and Clear. The curve load is
// measured in benchmark_tick.
#include "curve.h"
#include "layout.h"
#include "model.h"
#include "traces.h"

#include "sweepfixture.h"

#include <QTest>

using namespace noci;

namespace {

// Traces laid out as on a screen of `screen`, its client area a menu bar lower.
TraceSet tracesFor(const QSize& screen) {
    TraceSet traces;
    placeTraces(traces, benchLayout(screen.width(), screen.height() - 22));
    return traces;
}

// The curve shipped with the program; the strongest heat's rate stays within
// what the narrowest scale can draw (a spike on every column beyond 40/s).
ResponseCurveTable shippedCurve() {
    ResponseCurveTable curve{};
    loadResponseCurve(QStringLiteral(NOCI_DATA_DIR "/c1.crb"), curve);
    return curve;
}

} // namespace

class BenchmarkTraces : public QObject {
    Q_OBJECT
private slots:
    void sweep_data();
    void sweep();
    void clear_data();
    void clear();
};

void BenchmarkTraces::sweep_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<qint32>("step");
    for (const QSize& s : ScreenSizes)
        for (const TimeScale& scale : TimeScales)
            QTest::addRow("%dx%d %s", s.width(), s.height(), scale.name) << s << scale.sweepStep;
}

// One recorded tick with the strongest heat: model, sweep step, copy. The
// sweep is sent back to the left before it would clear, so that every
// iteration is an ordinary tick (Clear is measured on its own below).
void BenchmarkTraces::sweep() {
    QFETCH(QSize, screen);
    QFETCH(qint32, step);
    const ResponseCurveTable curve = shippedCurve();
    TraceSet traces = tracesFor(screen);
    clearTraces(traces, true, step);
    const StimulusSample heat{2, 0, 0, 0};
    qint32 level = RestLevel;
    takeWindowUpdate(traces);
    int widest = 0; // of the window areas the copies changed
    QBENCHMARK {
        wrapSweep(traces, step);
        level = smoothLevel(level, targetLevel(heat.feu));
        sweepTraces(traces, nerveRates(level, heat, curve), step, true);
        widest = std::max(widest, takeWindowUpdate(traces).width());
    }
    // Each copy brings over the tick's columns only.
    QVERIFY2(widest <= step + 1, qPrintable(QString::number(widest)));
}

void BenchmarkTraces::clear_data() {
    QTest::addColumn<QSize>("screen");
    for (const QSize& s : ScreenSizes)
        QTest::addRow("%dx%d", s.width(), s.height()) << s;
}

// Clear with its copy: whole images, run on commands and when the sweep
// restarts at the left edge.
void BenchmarkTraces::clear() {
    QFETCH(QSize, screen);
    TraceSet traces = tracesFor(screen);
    bool black = true;
    QBENCHMARK {
        // Alternating backgrounds, so that every copy has all its pixels to bring over.
        clearTraces(traces, black, 8);
        black = !black;
    }
}

QTEST_MAIN(BenchmarkTraces)
#include "benchmark_traces.moc"
