// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Helpers for the trace tests: a stacked layout of small images, cleared trace
// sets and pixel checks that keep a failing image for inspection.

#include "traces.h"

#include <QDir>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QTest>
#include <array>
#include <limits>

namespace tracetest {

using namespace noci;

inline constexpr int IntMin = std::numeric_limits<int>::min();
inline constexpr int IntMax = std::numeric_limits<int>::max();
// qRgb sets the alpha to 255, so these equal what QImage::pixel() returns for opaque pixels; a
// colour with another alpha would not match.
inline const QRgb White = qRgb(255, 255, 255);
inline const QRgb Black = qRgb(0, 0, 0);

// Three traces stacked as on the main screen, the top one shorter than the others.
inline BenchLayout stackedLayout(int width, int topHeight, int height) {
    // QRect::bottom() is the last row inside, so adding 2 leaves one free row between neighbours:
    // with a topHeight of 10 the first trace covers rows 1 to 10 and the second starts at 12.
    BenchLayout l;
    l.ImageOscilloN = QRect(1, 1, width, topHeight);
    l.ImageOscilloN2 = QRect(1, l.ImageOscilloN.bottom() + 2, width, height);
    l.ImageOscilloN3 = QRect(1, l.ImageOscilloN2.bottom() + 2, width, height);
    l.Panel1 = QRect(0, l.ImageOscilloN3.bottom() + 2, width, height);
    return l;
}

// The step comes before the colour here but after it in clearTraces; bool and integer convert
// silently, so swapped arguments would still compile.
inline TraceSet clearedTraces(const BenchLayout& layout, qint32 step, bool black = false) {
    TraceSet t;
    placeTraces(t, layout);
    clearTraces(t, black, step);
    return t;
}

// The reference points into `t`, which must outlive it.
inline TraceCanvas& canvasOf(TraceSet& t, TraceChannel c) {
    return t.canvas[static_cast<size_t>(c)];
}

inline const std::array<TraceChannel, 3> AllChannels{
    TraceChannel::Nociceptor, TraceChannel::Somesthetic, TraceChannel::Spinal};

// Only the chosen channel's rate is written; the others keep the values NerveRates starts with.
inline NerveRates ratesOn(TraceChannel channel, qint32 rate) {
    NerveRates r;
    if (channel == TraceChannel::Nociceptor)
        r.NociceptorRate = rate;
    else if (channel == TraceChannel::Somesthetic)
        r.SomestheticRate = rate;
    else
        r.SpinalRate = rate;
    return r;
}

// On mismatch, keeps the actual image in the temporary folder and says where.
inline bool sameImage(const QImage& actual, const QImage& expected, const QString& what) {
    if (actual == expected)
        return true;
    QString name = what;
    // Each run of other characters, accented letters included, becomes one hyphen: "step 8, black"
    // gives "step-8-black". Descriptions that reduce to the same name overwrite each other's
    // images.
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
    const QString path = QDir::temp().filePath(QStringLiteral("tst_traces-%1.png").arg(name));
    const QString expectedPath =
        QDir::temp().filePath(QStringLiteral("tst_traces-%1-expected.png").arg(name));
    actual.save(path);
    expected.save(expectedPath);
    qWarning("%s: image differs, actual saved to %s (expected: %s)", qPrintable(what),
             qPrintable(path), qPrintable(expectedPath));
    return false;
}

// The end bounds are excluded: x0 = 2 and x1 = 5 paint columns 2, 3 and 4. Points outside the
// image are skipped.
inline void setPixels(QImage& image, int x0, int x1, int y0, int y1, QRgb colour) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (image.rect().contains(x, y))
                image.setPixel(x, y, colour);
}

inline int countColour(const QImage& image, const QRect& area, QRgb colour) {
    int n = 0;
    // Clipping keeps pixel() within the image; an area wholly outside counts 0.
    const QRect r = area & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

// Points come row by row from the top, left to right within a row.
inline QVector<QPoint> pixelsOf(const QImage& image, QRgb colour) {
    QVector<QPoint> points;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                points.append(QPoint(x, y));
    return points;
}

// Measured for the image itself, so that its resolution counts as it does when text is drawn on
// it.
inline QFontMetrics labelMetrics(const QImage& image) {
    return QFontMetrics(traceFont(), &image);
}

} // namespace tracetest
