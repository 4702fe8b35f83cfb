// The drawing of the traces alone, on the off-screen images, with no window:
// the model and the sweep step with its copy, Clear, and the curve load.
#include "curve.h"
#include "layout.h"
#include "model.h"
#include "traces.h"

#include <QTest>

using namespace noci;

namespace {

const QList<QSize> ScreenSizes{{1024, 768}, {1920, 1080}, {3840, 1080}, {3840, 2160}};
const QList<QPair<const char*, qint32>> Scales{
    {"etroite", 4}, {"normale", 8}, {"large", 12}, {"tres-large", 16}};

// Traces laid out as on a screen of `screen`, its client area a menu bar lower.
TraceSet tracesFor(const QSize& screen) {
    TraceSet traces;
    placeTraces(traces, benchLayout(screen.width(), screen.height() - 22, screen.width()));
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

class BenchTraces : public QObject {
    Q_OBJECT
private slots:
    void sweep_data();
    void sweep();
    void clear_data();
    void clear();
    void curveLoad();
};

void BenchTraces::sweep_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<qint32>("step");
    for (const QSize& s : ScreenSizes)
        for (const auto& [name, step] : Scales)
            QTest::addRow("%dx%d %s", s.width(), s.height(), name) << s << step;
}

// One recorded tick with the strongest heat: model, sweep step, copy. The
// sweep is sent back to the left before it would clear, so that every
// iteration is an ordinary tick (Clear is measured on its own below).
void BenchTraces::sweep() {
    QFETCH(QSize, screen);
    QFETCH(qint32, step);
    const ResponseCurveTable curve = shippedCurve();
    TraceSet traces = tracesFor(screen);
    clearTraces(traces, true, step);
    const StimulusSample heat{2, 0, 0, 0};
    qint32 level = RestLevel;
    const int lastPos = traces.canvas[int(TraceChannel::Spinal)].image.width() - SweepMargin;
    const int baselineY = 3 * traces.canvas[int(TraceChannel::Nociceptor)].image.height() / 4;
    takeWindowUpdate(traces);
    int widest = 0; // of the window areas the copies changed
    QBENCHMARK {
        if (traces.SweepPos + 2 * step > lastPos) {
            // Back to the left with the pens' colours inverted, so that the
            // next sweep changes the pixels an ordinary one changes.
            traces.SweepPos = 0;
            for (TraceCanvas& c : traces.canvas) {
                traceMoveTo(c, QPoint(SweepMargin + step, baselineY));
                c.pen ^= 0x00ffffff;
            }
        }
        level = smoothLevel(level, targetLevel(heat.feu));
        sweepTraces(traces, nerveRates(level, heat, curve), step, true);
        widest = std::max(widest, takeWindowUpdate(traces).width());
    }
    // Each copy brings over the tick's columns only.
    QVERIFY2(widest <= step + 1, qPrintable(QString::number(widest)));
}

void BenchTraces::clear_data() {
    QTest::addColumn<QSize>("screen");
    for (const QSize& s : ScreenSizes)
        QTest::addRow("%dx%d", s.width(), s.height()) << s;
}

// Clear with its copy: whole images, run on commands and when the sweep
// restarts at the left edge.
void BenchTraces::clear() {
    QFETCH(QSize, screen);
    TraceSet traces = tracesFor(screen);
    bool black = true;
    QBENCHMARK {
        // Alternating backgrounds, so that every copy has all its pixels to bring over.
        clearTraces(traces, black, 8);
        black = !black;
    }
}

void BenchTraces::curveLoad() {
    ResponseCurveTable curve{};
    QBENCHMARK {
        loadResponseCurve(QStringLiteral(NOCI_DATA_DIR "/c1.crb"), curve);
    }
    QVERIFY(curve[100] > 0);
}

QTEST_MAIN(BenchTraces)
#include "bench_traces.moc"
