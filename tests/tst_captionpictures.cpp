// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sweep position's caption as the window shows it, drawn from kept
// pictures, from the digits' glyphs or from each digit's pixels at each
// place, against the menu bar painting it afresh: every digit at every
// place, every width a sweep position takes, in several fonts, where the
// glyphs of neighbouring places share columns and where the glyphs cannot
// be used.
#include "captionpictures.h"
#include "failonwarning.h"
#include "patience.h"

#include <QActionEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <memory>

using namespace noci;

namespace {

// A window whose menu bar shows a changing caption as the main screen does:
// the caption's item keeps its place, only the item is repainted, and that
// repaint into the window's buffer goes through the pictures.
class CaptionWindow : public QMainWindow {
public:
    CaptionWindow() {
        setWindowFlag(Qt::FramelessWindowHint);
        menuBar()->setNativeMenuBar(false);
        menuBar()->addAction(QStringLiteral("Fichier"));
        temps = menuBar()->addAction(QStringLiteral("temps"));
        setCentralWidget(new QWidget(this));
        resize(640, 200);
        menuBar()->installEventFilter(this);
    }

    QAction* temps = nullptr;
    CaptionPictures pictures;

    // Whether the screen shows the caption's item as the bar paints it.
    bool shownAsPainted() {
        QMenuBar* bar = menuBar();
        const QRect item = bar->actionGeometry(temps);
        const QImage shown = screen()
                                 ->grabWindow(winId())
                                 .toImage()
                                 .copy(item.translated(bar->mapTo(this, QPoint(0, 0))))
                                 .convertToFormat(QImage::Format_RGB32);
        const QImage fresh = bar->grab(item).toImage().convertToFormat(QImage::Format_RGB32);
        return !shown.isNull() && shown == fresh;
    }

protected:
    bool event(QEvent* e) override {
        if (e->type() != QEvent::UpdateRequest)
            return QMainWindow::event(e);
        m_buffer = true;
        const bool done = QMainWindow::event(e);
        m_buffer = false;
        return done;
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && m_buffer &&
            pictures.paint(menuBar(), temps, static_cast<QPaintEvent*>(e)))
            return true;
        if (e->type() == QEvent::ActionChanged &&
            static_cast<QActionEvent*>(e)->action() == temps) {
            menuBar()->update(menuBar()->actionGeometry(temps));
            return true;
        }
        return false;
    }

private:
    bool m_buffer = false;
};

// Every digit at every place of numbers of one to four digits, and the last
// positions of the sweeps of each time scale at 1024 and 1920 pixels wide.
QStringList sweepCaptions() {
    QStringList captions;
    for (int width = 1; width <= 4; ++width)
        for (int first = 0; first < 10; ++first) {
            if (width > 1 && first == 0)
                continue;
            QString caption;
            for (int place = 0; place < width; ++place)
                caption.append(QChar(u'0' + (first + 3 * place) % 10));
            captions << caption;
        }
    captions << QStringLiteral("1000") << QStringLiteral("1016") << QStringLiteral("1020")
             << QStringLiteral("1022") << QStringLiteral("1023") << QStringLiteral("1912")
             << QStringLiteral("1916") << QStringLiteral("1918") << QStringLiteral("1919");
    return captions;
}

} // namespace

class TestCaptionPictures : public QObject {
    Q_OBJECT
private slots:
    void init() { failOnAnyWarning(); }
    void shownAsTheBarPaintsIt_data();
    void shownAsTheBarPaintsIt();
};

void TestCaptionPictures::shownAsTheBarPaintsIt_data() {
    QTest::addColumn<QString>("style");    // empty: the application's
    QTest::addColumn<qreal>("pointScale"); // of the bar's font
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("glyphs"); // whether the digits' glyphs are used
    // Numbers of up to so many digits are put together from each digit's
    // pixels; -1: as many as the face allows, not counted.
    QTest::addColumn<int>("cellDigits");
    QTest::addRow("bar's font") << QString() << 1.0 << false << false << true << true << 4;
    QTest::addRow("larger font") << QString() << 1.5 << false << false << true << true << 4;
    QTest::addRow("smaller bold font") << QString() << 0.8 << true << false << true << true << 4;
    // Slanted, a digit's glyph reaches over its neighbour's columns; how far
    // depends on the face the system has (a true italic, or its upright face
    // slanted where only that is installed): only the pixels are checked.
    QTest::addRow("italic") << QString() << 1.5 << false << true << true << true << -1;
    QTest::addRow("disabled") << QString() << 1.0 << false << false << false << true << 4;
    // This style draws a disabled text twice, etched: the bar paints it.
    QTest::addRow("etched text") << QStringLiteral("Windows") << 1.0 << false << false << false
                                 << false << 0;
}

void TestCaptionPictures::shownAsTheBarPaintsIt() {
    QFETCH(QString, style);
    QFETCH(qreal, pointScale);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, enabled);
    QFETCH(bool, glyphs);
    QFETCH(int, cellDigits);
    std::unique_ptr<QStyle> ownStyle;
    if (!style.isEmpty()) {
        ownStyle.reset(QStyleFactory::create(style));
        if (!ownStyle)
            QSKIP("style not available");
    }
    CaptionWindow window;
    QMenuBar* bar = window.menuBar();
    if (ownStyle)
        bar->setStyle(ownStyle.get());
    QFont font = bar->font();
    font.setPointSizeF(font.pointSizeF() * pointScale);
    font.setBold(bold);
    font.setItalic(italic);
    bar->setFont(font);
    window.temps->setEnabled(enabled);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, Patience));

    const QStringList captions = sweepCaptions();
    for (int pass = 0; pass < 2; ++pass) // new captions, then kept ones
        for (const QString& caption : captions) {
            window.temps->setText(caption);
            QCoreApplication::processEvents();
            QVERIFY2(window.shownAsPainted(), qPrintable(caption));
        }
    if (cellDigits < 0)
        return;
    // The bar paints the first number of each width. Each digit's pixels
    // then show every number they can, at each pass; else the glyphs show
    // the next new ones, and the pictures the rest.
    int fromCells = 0;
    int fromGlyphs = 0;
    QList<qsizetype> widths;
    for (const QString& caption : captions) {
        const bool first = !widths.contains(caption.size());
        widths << caption.size();
        const bool cells = caption.size() <= cellDigits;
        fromCells += cells * (first ? 1 : 2);
        fromGlyphs += !cells && glyphs && !first;
    }
    QCOMPARE(window.pictures.fromCells(), fromCells);
    QCOMPARE(window.pictures.composed(), fromCells + fromGlyphs);
}

QTEST_MAIN(TestCaptionPictures)
#include "tst_captionpictures.moc"
