// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The bench on a screen at scale factor 2: the layout keeps its formulas (in
// the window's own units) and the traces stay crisp, each trace pixel shown
// as a uniform 2 × 2 block of its exact colour.
#include "failonwarning.h"
#include "mainscreenfixture.h"

#include <QScreen>

using namespace noci;

class TestHiDpi : public QObject {
    Q_OBJECT
private slots:
    void init() { failOnAnyWarning(); }
    void layoutFollowsItsFormulas();
    void tracesStayCrisp();
};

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

    const QImage window = form.clientArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(window.size(), form.clientArea()->size() * 2);
    for (const TraceCanvas& c : form.bench().traces().canvas) {
        for (int y = 0; y < c.image.height(); ++y) {
            for (int x = 0; x < c.image.width(); ++x) {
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

int main(int argc, char* argv[]) {
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestHiDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hidpi.moc"
