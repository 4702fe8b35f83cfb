// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The traces' texts on a screen of higher density: drawn anew at its
// resolution, while the pixels a trace drew over them stay blocks of their
// colour; at a ratio of 1, the image as it is.
#include "failonwarning.h"
#include "steplog.h"
#include "traces.h"

#include <QPainter>
#include <QTest>
#include <cstdlib>

using namespace noci;

namespace {

const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);

// A white canvas with "Ab" on it and a line down through the text.
TraceSet crossedText() {
    TraceSet t;
    TraceCanvas& c = t.canvas[0];
    c.image = QImage(40, 20, QImage::Format_RGB32);
    c.image.fill(White);
    c.topLeft = QPoint(3, 2);
    c.pen = Black;
    drawTraceText(c, QPoint(2, 14), QStringLiteral("Ab"), traceFont(), Black);
    traceMoveTo(c, QPoint(6, 19));
    traceLineTo(c, QPoint(6, -1));
    return t;
}

QImage painted(const TraceSet& t, qreal ratio, const QRect& exposed) {
    QImage window((QSizeF(50, 25) * ratio).toSize(), QImage::Format_RGB32);
    window.setDevicePixelRatio(ratio);
    window.fill(qRgb(128, 128, 128));
    QPainter p(&window);
    paintTraces(p, t, exposed);
    return window;
}

} // namespace

class TestTraceTexts : public QObject {
    Q_OBJECT
private slots:
    void init() { failOnAnyWarning(); }
    void textsDrawnAnewAtTwice();
    void imageAsItIsAtOne();
    void clearedTextsForgotten();
    void textsDrawnAnewScaled();
    void figureAtTwice();
};

void TestTraceTexts::textsDrawnAnewAtTwice() {
    const TraceSet t = crossedText();
    const TraceCanvas& c = t.canvas[0];
    QCOMPARE(c.texts.size(), 1);
    const QImage window = painted(t, 2, QRect(0, 0, 50, 25));
    // What it should be: the canvas white, the glyphs at twice the resolution,
    // then the line's pixels, as blocks.
    QImage expected(window.size(), QImage::Format_RGB32);
    expected.setDevicePixelRatio(2);
    expected.fill(qRgb(128, 128, 128));
    {
        QPainter p(&expected);
        p.fillRect(QRect(c.topLeft, c.image.size()), QColor::fromRgb(White));
        p.setFont(traceFont());
        p.setPen(QColor::fromRgb(Black));
        p.drawText(c.topLeft + QPoint(2, 14), QStringLiteral("Ab"));
        p.fillRect(QRect(c.topLeft + QPoint(6, 0), QSize(1, 20)), QColor::fromRgb(Black));
    }
    QCOMPARE(window, expected);
    // Finer than the image: some block of the text holds both colours.
    const QRect box = c.texts[0].box;
    bool finer = false;
    for (int y = box.top(); y <= box.bottom() && !finer; ++y)
        for (int x = box.left(); x <= box.right() && !finer; ++x) {
            const QPoint at = (c.topLeft + QPoint(x, y)) * 2;
            const QRgb first = window.pixel(at);
            for (const QPoint d : {QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
                finer |= window.pixel(at + d) != first;
        }
    QVERIFY(finer);
    // Within a part exposed alone, the same pixels.
    const QRect part(c.topLeft + QPoint(4, 8), QSize(6, 5));
    const QImage partly = painted(t, 2, part);
    for (int y = part.top() * 2; y < part.bottom() * 2 + 2; ++y)
        for (int x = part.left() * 2; x < part.right() * 2 + 2; ++x)
            QCOMPARE(partly.pixel(x, y), window.pixel(x, y));
}

void TestTraceTexts::imageAsItIsAtOne() {
    const TraceSet t = crossedText();
    const QImage window = painted(t, 1, QRect(0, 0, 50, 25));
    QCOMPARE(window.copy(QRect(t.canvas[0].topLeft, t.canvas[0].image.size())), t.canvas[0].image);
}

// A Clear, or a band of markers cleared, takes the texts it erased with it.
void TestTraceTexts::clearedTextsForgotten() {
    TraceSet t = crossedText();
    TraceCanvas& c = t.canvas[0];
    drawTraceText(c, QPoint(25, 8), QStringLiteral("x"), traceFont(), Black);
    QCOMPARE(c.texts.size(), 2);
    forgetTraceTexts(c, QRect(20, 0, 20, 10));
    QCOMPARE(c.texts.size(), 1);
    QCOMPARE(c.texts[0].text, QStringLiteral("Ab"));
    clearTraces(t, false, 4);
    for (const TraceText& text : c.texts)
        QVERIFY(text.text != QStringLiteral("Ab"));
}

// Drawn four times larger (a page, a printer): the image without its glyphs,
// as blocks, the line's pixels kept, and the text drawn at that size.
void TestTraceTexts::textsDrawnAnewScaled() {
    const TraceSet t = crossedText();
    const TraceCanvas& c = t.canvas[0];
    const QRectF target(QPointF(8, 4), QSizeF(c.image.size()) * 4);
    QImage page(180, 90, QImage::Format_RGB32);
    page.fill(qRgb(128, 128, 128));
    {
        QPainter p(&page);
        p.drawImage(target, withoutTraceTexts(c.image, c.texts));
        drawTraceTexts(p, target, c.image, c.texts);
    }
    QImage expected(page.size(), QImage::Format_RGB32);
    expected.fill(qRgb(128, 128, 128));
    {
        QPainter p(&expected);
        p.fillRect(target, QColor::fromRgb(White));
        p.fillRect(QRectF(target.topLeft() + QPointF(6 * 4, 0), QSizeF(4, 20 * 4)),
                   QColor::fromRgb(Black));
        p.translate(target.topLeft());
        p.scale(4, 4);
        QFont font = traceFont();
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0.05);
        p.setFont(font);
        p.setPen(QColor::fromRgb(Black));
        p.drawText(QPoint(2, 14), QStringLiteral("Ab"));
    }
    QCOMPARE(page, expected);
}

// The session panel's picture of a measure at a scale factor of 2: twice the
// pixels, the traces' pixels as blocks of the picture at 1, the texts finer.
void TestTraceTexts::figureAtTwice() {
    StepLog log;
    for (qint64 i = 0; i < 40; ++i) {
        SessionTick tick;
        tick.sample.feu = i < 20 ? 0 : 2;
        tick.rates = NerveRates{i < 20 ? 0 : 20, 1, i < 20 ? 0 : 20};
        tick.sweepStep = 4;
        tick.recorded = true;
        log.append(tick);
    }
    const StepTraces traces = drawMeasureWindow(log, 25, 39, 60);
    const QImage one = measureFigure(traces);
    const QImage two = measureFigure(traces, 2);
    QCOMPARE(two.devicePixelRatio(), 2.0);
    QCOMPARE(two.size(), one.size() * 2);
    QCOMPARE(two.deviceIndependentSize(), QSizeF(one.size()));
    int finer = 0;
    int blocks = 0;
    const int band = one.height() - 3 * traces.images[0].height();
    for (size_t c = 0; c < traces.images.size(); ++c) {
        const int top = band + int(c) * traces.images[0].height();
        for (int y = 0; y < traces.images[c].height(); ++y)
            for (int x = 0; x < one.width(); ++x) {
                // The markers' dotted lines are drawn at the picture's own
                // resolution too, a line of one pixel astride two columns.
                bool marker = false;
                for (const TraceMarker& m : traces.markers)
                    marker |= std::abs(m.x - x) <= 1;
                if (marker)
                    continue;
                bool inText = false;
                for (const TraceText& t : traces.texts[c])
                    inText |= t.area.contains(x, y);
                const QPoint at(2 * x, 2 * (top + y));
                const QRgb first = two.pixel(at);
                bool uniform = true;
                for (const QPoint d : {QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
                    uniform &= two.pixel(at + d) == first;
                if (inText) {
                    finer += !uniform;
                    continue;
                }
                ++blocks;
                if (!uniform || first != one.pixel(x, top + y))
                    QFAIL(qPrintable(QStringLiteral("trace %1 at (%2, %3)").arg(c).arg(x).arg(y)));
            }
    }
    QVERIFY(blocks > 0);
    QVERIFY(finer > 0);
}

QTEST_MAIN(TestTraceTexts)
#include "tst_tracetexts.moc"
