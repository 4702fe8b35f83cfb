// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the main screen puts its movies and traces.
#include "failonwarning.h"
#include "layout.h"

#include <QTest>

using noci::benchLayout;
using noci::BenchLayout;

class TestLayout : public QObject {
    Q_OBJECT
private slots:
    void init() { failOnAnyWarning(); }
    void example();
    void besideASideDock();
    void stacking_data();
    void stacking();
};

void TestLayout::example() {
    const BenchLayout l = benchLayout(1024, 740);
    QCOMPARE(l.Panel1, QRect(0, 370, 682, 370));
    QCOMPARE(l.Panel2, QRect(683, 0, 341, 740));
    QCOMPARE(l.ImageOscilloN3, QRect(1, 246, 680, 123));
    QCOMPARE(l.ImageOscilloN2, QRect(1, 122, 680, 123));
    QCOMPARE(l.ImageOscilloN, QRect(1, 1, 680, 120));
}

// A 1920-pixel screen with a 64-pixel dock at its side: the window is 1856
// wide, and the panel and the traces keep to it.
void TestLayout::besideASideDock() {
    const BenchLayout l = benchLayout(1856, 1057);
    QCOMPARE(l.Panel1, QRect(0, 529, 1237, 528));
    QCOMPARE(l.Panel2, QRect(1238, 0, 618, 1057));
    QCOMPARE(l.ImageOscilloN3, QRect(1, 352, 1235, 176));
    QCOMPARE(l.ImageOscilloN2, QRect(1, 175, 1235, 176));
    QCOMPARE(l.ImageOscilloN, QRect(1, 1, 1235, 173));
}

void TestLayout::stacking_data() {
    QTest::addColumn<int>("cw");
    QTest::addColumn<int>("ch");
    QTest::addRow("1024 x 768") << 1024 << 745;
    QTest::addRow("1920 x 1080") << 1920 << 1057;
    QTest::addRow("3840 x 2160") << 3840 << 2137;
    QTest::addRow("odd sizes") << 1001 << 701;
    QTest::addRow("1920 beside a side dock") << 1856 << 1057;
    QTest::addRow("1366 beside a side dock") << 1318 << 743;
}

void TestLayout::stacking() {
    QFETCH(int, cw);
    QFETCH(int, ch);
    const BenchLayout l = benchLayout(cw, ch);
    // The experiment sits at the bottom left, the panel on its right.
    QCOMPARE(l.Panel1.bottom(), ch - 1);
    QCOMPARE(l.Panel2.left(), l.Panel1.width() + 1);
    QCOMPARE(l.Panel2.height(), ch);
    // It ends at the window's right edge, or one pixel past it where the
    // width is a multiple of three (the one-pixel gap before it).
    QVERIFY2(l.Panel2.right() - (cw - 1) <= 1, qPrintable(QString::number(l.Panel2.right())));
    // The traces stack above the experiment with one-pixel gaps.
    QCOMPARE(l.ImageOscilloN3.bottom() + 2, l.Panel1.top());
    QCOMPARE(l.ImageOscilloN2.bottom() + 2, l.ImageOscilloN3.top());
    QCOMPARE(l.ImageOscilloN.bottom() + 2, l.ImageOscilloN2.top());
    QCOMPARE(l.ImageOscilloN.top(), 1);
    // The traces end before the panel.
    QCOMPARE(l.ImageOscilloN.width(), (2 * cw) / 3 - 2);
    QVERIFY(l.ImageOscilloN.right() < l.Panel2.left());
    QCOMPARE(l.ImageOscilloN2.width(), l.ImageOscilloN.width());
    QCOMPARE(l.ImageOscilloN3.width(), l.ImageOscilloN.width());
}

QTEST_APPLESS_MAIN(TestLayout)
#include "tst_layout.moc"
