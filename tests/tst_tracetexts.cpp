// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The traces' texts on a screen of higher density: drawn anew at its
// resolution, while the pixels a trace drew over them stay blocks of their
// colour; at a ratio of 1, the image as it is.
#include "failonwarning.h"
#include "traces.h"

#include <QPainter>
#include <QTest>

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

QTEST_MAIN(TestTraceTexts)
#include "tst_tracetexts.moc"
