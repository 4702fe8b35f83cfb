// Where the main screen puts its movies and traces.
#include "layout.h"

#include <QTest>

using noci::benchLayout;
using noci::BenchLayout;

class TestLayout : public QObject {
    Q_OBJECT
private slots:
    void example();
    void stacking_data();
    void stacking();
};

void TestLayout::example() {
    const BenchLayout l = benchLayout(1024, 740, 1024);
    QCOMPARE(l.Panel1, QRect(0, 370, 682, 370));
    QCOMPARE(l.Panel2, QRect(683, 0, 341, 740));
    QCOMPARE(l.ImageOscilloN3, QRect(1, 246, 680, 123));
    QCOMPARE(l.ImageOscilloN2, QRect(1, 122, 680, 123));
    QCOMPARE(l.ImageOscilloN, QRect(1, 1, 680, 120));
}

void TestLayout::stacking_data() {
    QTest::addColumn<int>("cw");
    QTest::addColumn<int>("ch");
    QTest::addColumn<int>("sw");
    QTest::addRow("1024 x 768") << 1024 << 745 << 1024;
    QTest::addRow("1920 x 1080") << 1920 << 1057 << 1920;
    QTest::addRow("3840 x 2160") << 3840 << 2137 << 3840;
    QTest::addRow("odd sizes") << 1001 << 701 << 1003;
}

void TestLayout::stacking() {
    QFETCH(int, cw);
    QFETCH(int, ch);
    QFETCH(int, sw);
    const BenchLayout l = benchLayout(cw, ch, sw);
    // The experiment sits at the bottom left, the panel on its right.
    QCOMPARE(l.Panel1.bottom(), ch - 1);
    QCOMPARE(l.Panel2.left(), l.Panel1.width() + 1);
    QCOMPARE(l.Panel2.height(), ch);
    // The traces stack above the experiment with one-pixel gaps.
    QCOMPARE(l.ImageOscilloN3.bottom() + 2, l.Panel1.top());
    QCOMPARE(l.ImageOscilloN2.bottom() + 2, l.ImageOscilloN3.top());
    QCOMPARE(l.ImageOscilloN.bottom() + 2, l.ImageOscilloN2.top());
    QCOMPARE(l.ImageOscilloN.top(), 1);
    QCOMPARE(l.ImageOscilloN.width(), (2 * sw) / 3 - 2);
    QCOMPARE(l.ImageOscilloN2.width(), l.ImageOscilloN.width());
    QCOMPARE(l.ImageOscilloN3.width(), l.ImageOscilloN.width());
}

QTEST_APPLESS_MAIN(TestLayout)
#include "tst_layout.moc"
