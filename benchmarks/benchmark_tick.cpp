// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One tick of the main screen as the program runs it: the model reading the
// experiment movie, the sweep step, Copy to window and the repaint it causes,
// at the layouts of several screens; Clear and the curve load beside it.
#include "errorreport.h"
#include "movieplayer.h"
#include "unoci.h"

#include "sweepfixture.h"
#include <QDir>
#include <QMap>
#include <QPaintEvent>

#include <QTest>
#include <QTimer>

using namespace noci;

namespace {

// Counts the client area's paints and the pixels they cover.
class PaintCounter : public QObject {
public:
    int paints = 0;
    qint64 pixels = 0;
    void reset() { paints = 0, pixels = 0; }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            ++paints;
            for (const QRect& r : static_cast<QPaintEvent*>(e)->region())
                pixels += qint64(r.width()) * r.height();
        }
        return false;
    }
};

// Runs what the tick and its copy left to the event loop: the window's repaint.
void repaintNow() {
    QCoreApplication::processEvents();
}

} // namespace

class BenchmarkTick : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void tick_data();
    void tick();
    void clear_data();
    void clear();
    void curveLoad();

private:
    void layOut(const QSize& screen);

    QString previousFolder;
    std::unique_ptr<TFormNoci> form;
    PaintCounter counter;
    QMap<QString, QString> repaints; // what the ticks repainted, per row
};

void BenchmarkTick::initTestCase() {
    previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QStringLiteral(NOCI_DATA_DIR)));
    setErrorSink([](const QString& text) { qWarning("error report: %s", qPrintable(text)); });
    form = std::make_unique<TFormNoci>();
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitFor([&] { return form->activated(); }, 5000));
    QVERIFY(form->FlashXP->isLoaded());
    // The bench keeps its DataFolder; back in the first folder, where a
    // callgrind run writes and reads its counts.
    QDir::setCurrent(previousFolder);
    // The benchmark calls the ticks itself.
    form->Timer1->stop();
    // The strongest heat, the experiment movie stopped so that its animations
    // stay out of the figures (their cost is the measuring script's affair).
    QVERIFY(form->FlashXP->SetVariable(QStringLiteral("feu"), QStringLiteral("2")));
    form->FlashXP->Stop();
    form->clientArea()->installEventFilter(&counter);
}

void BenchmarkTick::cleanupTestCase() {
    for (auto it = repaints.cbegin(); it != repaints.cend(); ++it)
        qInfo("%s: %s", qPrintable(it.key()), qPrintable(it.value()));
    form.reset();
    setErrorSink({});
}

// The activation's layout for a screen of `screen`, then a Clear.
void BenchmarkTick::layOut(const QSize& screen) {
    form->setWindowState(Qt::WindowNoState);
    form->setGeometry(QRect(QPoint(0, 0), screen));
    QTest::qWait(50);
    form->layOut();
    form->EffacerEcran1Click();
    repaintNow();
}

void BenchmarkTick::tick_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<qint32>("step");
    for (const QSize& s : ScreenSizes)
        for (const TimeScale& scale : TimeScales)
            QTest::addRow("%dx%d %s", s.width(), s.height(), scale.name) << s << scale.sweepStep;
}

// A recorded tick. The sweep is sent back to the left before it would clear,
// so that every iteration is an ordinary tick; Clear is measured apart.
void BenchmarkTick::tick() {
    QFETCH(QSize, screen);
    QFETCH(qint32, step);
    layOut(screen);
    form->bench().setScale(step);
    form->bench().setRecording(true);
    form->EffacerEcran1Click();
    for (int i = 0; i < 40; ++i) // the level climbs to the heat's 100
        form->Timer1Timer();
    repaintNow();
    TraceSet& traces = form->bench().traces();
    counter.reset();
    int ticks = 0;
    QBENCHMARK {
        wrapSweep(traces, step);
        form->Timer1Timer();
        repaintNow();
        ++ticks;
    }
    form->bench().setRecording(false);
    QVERIFY(counter.paints > 0);
    repaints[QTest::currentDataTag()] =
        QStringLiteral("%1 ticks, %2 repaints of the traces, %3 pixels each")
            .arg(ticks)
            .arg(counter.paints)
            .arg(counter.pixels / std::max(1, counter.paints));
}

void BenchmarkTick::clear_data() {
    QTest::addColumn<QSize>("screen");
    for (const QSize& s : ScreenSizes)
        QTest::addRow("%dx%d", s.width(), s.height()) << s;
}

// Clear with its copy and repaint, as on a command and at the restart of the
// sweep, alternating the backgrounds so that every pixel changes.
void BenchmarkTick::clear() {
    QFETCH(QSize, screen);
    layOut(screen);
    QBENCHMARK {
        if (form->bench().blackBackground())
            form->blanc1Click(); // clears
        else {
            form->noir1Click();
            form->EffacerEcran1Click();
        }
        repaintNow();
    }
}

void BenchmarkTick::curveLoad() {
    QBENCHMARK {
        form->Charger1Click();
    }
    QVERIFY(form->bench().curve()[100] > 0);
}

QTEST_MAIN(BenchmarkTick)
#include "benchmark_tick.moc"
