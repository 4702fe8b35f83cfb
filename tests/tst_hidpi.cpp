// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The bench on a screen at scale factor 2: the layout keeps its formulas (in
// the window's own units) and the traces stay crisp, each trace pixel shown
// as a uniform 2 × 2 block of its exact colour, while their texts are drawn
// at the screen's resolution.
#include "failonwarning.h"
#include "mainscreenfixture.h"

#include <QPainter>
#include <QScreen>

using namespace noci;

class TestHiDpi : public QObject {
    Q_OBJECT
private slots:
    void init() { failOnAnyWarning(); }
    void layoutFollowsItsFormulas();
    void tracesStayCrisp();
    void textsAtTheScreensResolution();
};

namespace {

QImage grabbed(TFormNoci& form) {
    return form.clientArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool inAText(const TraceCanvas& c, int x, int y) {
    for (const TraceText& t : c.texts)
        if (t.area.contains(x, y))
            return true;
    return false;
}

// A title as the screen should show it: the background, the glyphs drawn at
// twice the image's resolution, nothing of the image's own glyphs.
QImage titleAtTwice(const TraceCanvas& c, const TraceText& t) {
    QImage expected(t.area.size() * 2, QImage::Format_RGB32);
    expected.setDevicePixelRatio(2);
    expected.fill(c.image.pixel(0, 0));
    QPainter p(&expected);
    p.setFont(traceFont());
    p.setPen(QColor::fromRgb(c.pen));
    p.drawText(t.at - t.area.topLeft(), t.text);
    p.end();
    return expected;
}

} // namespace

void TestHiDpi::layoutFollowsItsFormulas() {
    MainScreenFixture fx;
    TFormNoci form;
    QVERIFY(bringUp(form));
    QCOMPARE(form.devicePixelRatio(), 2.0);
    const QSize client = form.clientArea()->size();
    const BenchLayout expected = benchLayout(client.width(), client.height());
    QCOMPARE(form.Panel1->geometry(), expected.Panel1);
    QCOMPARE(form.Panel2->geometry(), expected.Panel2);
    QCOMPARE(form.bench().traces().canvas[0].image.size(), expected.ImageOscilloN.size());
    QCOMPARE(form.bench().traces().canvas[2].topLeft, expected.ImageOscilloN3.topLeft());
}

void TestHiDpi::tracesStayCrisp() {
    MainScreenFixture fx;
    TFormNoci form;
    QVERIFY(bringUp(form));
    form.FlashXP->SetVariable(QStringLiteral("feu"), QStringLiteral("2"));
    form.Demarrer1Click();
    for (int i = 0; i < 60; ++i)
        form.Timer1Timer();

    const QImage window = grabbed(form);
    QCOMPARE(window.size(), form.clientArea()->size() * 2);
    for (const TraceCanvas& c : form.bench().traces().canvas) {
        for (int y = 0; y < c.image.height(); ++y) {
            for (int x = 0; x < c.image.width(); ++x) {
                if (inAText(c, x, y))
                    continue;
                const QRgb want = c.image.pixel(x, y);
                const int wx = 2 * (c.topLeft.x() + x);
                const int wy = 2 * (c.topLeft.y() + y);
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx)
                        if (window.pixel(wx + dx, wy + dy) != want)
                            QFAIL(qPrintable(QStringLiteral("blurred at (%1, %2)").arg(x).arg(y)));
            }
        }
    }
}

// The titles exactly as drawn at twice the resolution, before the sweep and
// after it; where the sweep drew through a text (spikes, the baseline), its
// pixels stay blocks of their colour.
void TestHiDpi::textsAtTheScreensResolution() {
    MainScreenFixture fx;
    TFormNoci form;
    QVERIFY(bringUp(form));
    const TraceSet& traces = form.bench().traces();
    std::array<QImage, 3> cleared;
    for (size_t c = 0; c < cleared.size(); ++c)
        cleared[c] = traces.canvas[c].image.copy();
    int drawnThrough = 0;
    const int spikeTop = traces.canvas[0].image.height() / 4;
    for (int round = 0; round < 2; ++round) {
        const QImage window = grabbed(form);
        int titles = 0;
        for (size_t channel = 0; channel < traces.canvas.size(); ++channel) {
            const TraceCanvas& c = traces.canvas[channel];
            for (const TraceText& t : c.texts) {
                if (t.text != traceTitle(TraceChannel(int(channel))))
                    continue;
                ++titles;
                const QImage expected = titleAtTwice(c, t);
                for (int y = 0; y < expected.height(); ++y) {
                    for (int x = 0; x < expected.width(); ++x) {
                        const QPoint p = t.area.topLeft() + QPoint(x / 2, y / 2);
                        const QRgb now = c.image.pixel(p);
                        const bool swept = now != cleared[channel].pixel(p);
                        drawnThrough += swept;
                        // A spike drawn over a glyph's pixel, of the same colour: either
                        // (tst_traces holds the spike's pixels to blocks).
                        if (round > 0 && !swept && now == c.pen &&
                            p.x() <= traces.SweepPos + SweepMargin && p.y() >= spikeTop)
                            continue;
                        const QRgb want = swept ? now : expected.pixel(x, y);
                        if (window.pixel((c.topLeft + t.area.topLeft()) * 2 + QPoint(x, y)) != want)
                            QFAIL(qPrintable(QStringLiteral("%1 at (%2, %3) of « %4 »")
                                                 .arg(round ? "swept" : "cleared")
                                                 .arg(x)
                                                 .arg(y)
                                                 .arg(t.text)));
                    }
                }
            }
        }
        QCOMPARE(titles, 3);
        form.FlashXP->SetVariable(QStringLiteral("feu"), QStringLiteral("2"));
        form.Demarrer1Click();
        for (int i = 0; i < 60; ++i)
            form.Timer1Timer();
    }
    QVERIFY(drawnThrough > 0);
}

int main(int argc, char* argv[]) {
    // Qt reads this variable while the application object is built, so it must be set first; that
    // is why main is written by hand.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestHiDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hidpi.moc"
