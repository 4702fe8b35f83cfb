// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether a caption fits its menu-bar item, as the cache answers it against
// the measure taken afresh each time, across captions and a font change.
#include "captionfit.h"
#include "failonwarning.h"
#include "patience.h"

#include <QAction>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QTest>

using namespace noci;

namespace {

// The measure the cache stands for.
bool fitsAfresh(QMenuBar* bar, QAction* action) {
    const QRect item = bar->actionGeometry(action);
    QStyleOptionMenuItem option;
    option.initFrom(bar);
    option.text = action->text();
    const QSize text = bar->fontMetrics().size(Qt::TextShowMnemonic, action->text());
    const QSize needed = bar->style()->sizeFromContents(QStyle::CT_MenuBarItem, &option, text, bar);
    return needed.width() <= item.width() && needed.height() <= item.height();
}

// Keeps the bar from laying out again when a caption changes, as the main
// screen does while the caption fits.
class KeepLayout : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::ActionChanged; }
};

} // namespace

class TestCaptionFit : public QObject {
    Q_OBJECT
private slots:
    void init() { failOnAnyWarning(); }
    void sameAnswerAsMeasuring_data();
    void sameAnswerAsMeasuring();
};

void TestCaptionFit::sameAnswerAsMeasuring_data() {
    QTest::addColumn<QStringList>("captions");
    // Laid out for "temps", then the sweep positions and other texts.
    QTest::addRow("sweep positions") << QStringList{"8", "96", "960", "1272", "3832", "12345678"};
    QTest::addRow("digits after text") << QStringList{"temps", "1", "temps plus long", "11", "00"};
    QTest::addRow("words") << QStringList{"abc", "tem", "WWWWW", "iiiii", "temps"};
}

void TestCaptionFit::sameAnswerAsMeasuring() {
    QFETCH(QStringList, captions);
    QMenuBar bar;
    bar.setNativeMenuBar(false);
    QAction* before = bar.addAction(QStringLiteral("Fichier"));
    QAction* temps = bar.addAction(QStringLiteral("temps"));
    Q_UNUSED(before);
    bar.resize(600, bar.sizeHint().height());
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar, Patience));
    // The item keeps the room of "temps": the bar is not laid out again.
    const QRect item = bar.actionGeometry(temps);
    QVERIFY(!item.isEmpty());
    KeepLayout keep;
    bar.installEventFilter(&keep);

    CaptionFit fit;
    bool someFit = false;
    bool someDoNot = false;
    for (int pass = 0; pass < 2; ++pass) { // measured, then remembered
        for (const QString& caption : captions) {
            temps->setText(caption);
            QCOMPARE(bar.actionGeometry(temps), item);
            const bool expected = fitsAfresh(&bar, temps);
            QVERIFY2(fit.fits(&bar, temps) == expected, qPrintable(caption));
            someFit |= expected;
            someDoNot |= !expected;
        }
    }
    QVERIFY(someFit);

    QVERIFY(someDoNot);

    // A font four times as large: the bar lays its items out again, and once
    // the cache has been told, its answers follow the new measures.
    QFont big = bar.font();
    big.setPointSizeF(big.pointSizeF() * 4);
    temps->setText(QStringLiteral("temps"));
    bar.removeEventFilter(&keep);
    bar.setFont(big);
    bar.resize(2400, bar.sizeHint().height());
    QTRY_VERIFY(bar.actionGeometry(temps).height() > item.height());
    bar.installEventFilter(&keep);
    fit.forget();
    for (const QString& caption : captions) {
        temps->setText(caption);
        QVERIFY2(fit.fits(&bar, temps) == fitsAfresh(&bar, temps), qPrintable(caption));
    }
}

QTEST_MAIN(TestCaptionFit)
#include "tst_captionfit.moc"
