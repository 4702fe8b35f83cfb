// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "traces.h"

#include "language.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <limits>

namespace noci {

namespace {

// 96 dots per inch, so that 8 points is about 11 pixels as on the classroom screens.
constexpr int DotsPerMeter = 3780;
constexpr int LabelX = 2;
constexpr int ScaleLabelRise = 24; // the time-scale label stands 24 pixels above the bottom

// Clear, the sweep step and Copy to window visit the images in this order.
constexpr std::array<TraceChannel, 3> DrawOrder{TraceChannel::Spinal, TraceChannel::Somesthetic,
                                                TraceChannel::Nociceptor};

TraceCanvas& canvasOf(TraceSet& traces, TraceChannel channel) {
    return traces.canvas[static_cast<size_t>(channel)];
}

// Returns a null image when the pixels cannot be allocated; the drawing functions test for that.
QImage blankImage(const QSize& size) {
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    image.setDotsPerMeterX(DotsPerMeter);
    image.setDotsPerMeterY(DotsPerMeter);
    image.fill(backgroundColour(false));
    return image;
}

// round(a / n) for n > 0, halves upward. The product behind `a` may need more
// than 64 bits when the line's ends lie far outside the image.
qint64 roundedQuotient(__int128 a, qint64 n) {
    // Computes floor((2a + n) / 2n). For a = −5 and n = 3 that is −7 / 6, which C++ truncates to
    // −1, and the correction makes it −2, the nearest integer to −1.67. For a = −3 and n = 2, −4 /
    // 4 is exact and −1.5 goes up to −1.
    const __int128 twice = 2 * a + n;
    const __int128 den = 2 * static_cast<__int128>(n);
    __int128 q = twice / den;
    if (twice % den != 0 && twice < 0)
        --q; // floor, not truncation
    return static_cast<qint64>(q);
}

// The range of steps t (0 <= t < n) along an axis, start + sign × t, that
// falls within 0 .. size − 1.
bool clipSteps(qint64 start, int sign, qint64 size, qint64 n, qint64& first, qint64& last) {
    // Solves the bounds instead of walking to them. With start −5, sign 1, size 100 and n 20,
    // steps 5 to 19 remain; with start 105 and sign −1, steps 6 to 19. When lo ends above hi, the
    // line misses the image along this axis.
    qint64 lo = 0;
    qint64 hi = n - 1;
    if (sign > 0) {
        lo = std::max(lo, -start);
        hi = std::min(hi, size - 1 - start);
    } else if (sign < 0) {
        lo = std::max(lo, start - (size - 1));
        hi = std::min(hi, start);
    } else if (start < 0 || start >= size) {
        return false;
    }
    first = lo;
    last = hi;
    return lo <= hi;
}

void textOut(TraceCanvas& canvas, int y, const QString& text) {
    if (canvas.image.isNull())
        return;
    const QFont font = traceFont();
    const QFontMetrics fm(font, &canvas.image);
    drawTraceText(canvas, QPoint(LabelX, y + fm.ascent()), text, font, canvas.pen);
}

void drawLabels(TraceSet& traces) {
    const QString scale =
        QCoreApplication::translate("Traces", "Echelle temporelle\u00a0: 1 graduation = 1 seconde");
    for (TraceChannel channel : {TraceChannel::Spinal, TraceChannel::Somesthetic}) {
        TraceCanvas& c = canvasOf(traces, channel);
        const int h = c.image.height();
        textOut(c, static_cast<int>((3 * qint64(h)) / 4 - LabelFontSize), QStringLiteral("0"));
        textOut(c, LabelFontSize, traceTitle(channel));
        textOut(c, h - ScaleLabelRise, scale);
    }
    TraceCanvas& top = canvasOf(traces, TraceChannel::Nociceptor);
    textOut(top, top.image.height() - ScaleLabelRise, scale);
    textOut(top, LabelFontSize, traceTitle(TraceChannel::Nociceptor));
}

// The area drawn since the last copy, in image coordinates; empties `dirty`.
QRect copyCanvas(TraceCanvas& c) {
    const QRect area = c.dirty & c.image.rect();
    c.dirty = QRect();
    return area;
}

// The spike rule walked along consecutive sweep positions p: a spike where
// ⌊p·rate ÷ D⌋ > ⌊(p − 1)·rate ÷ D⌋, D = 10 × sweepStep. One division for the
// first position; each next one adds `rate` to the remainder of (p − 1)·rate
// by D, and strikes when it reaches D.
class SpikeWalk {
public:
    SpikeWalk(qint32 sweepStep, qint32 rate, qint64 firstPosition)
        : m_perGraduation(TicksPerSecond * qint64(sweepStep)), m_rate(rate) {
        if (m_rate > 0 && m_rate < m_perGraduation) {
            // |p − 1| and the rate stay within 32 bits: their product fits.
            m_remainder = ((firstPosition - 1) * m_rate) % m_perGraduation;
            if (m_remainder < 0)
                m_remainder += m_perGraduation; // floor, not truncation
        }
    }

    // Whether the current position gets a spike; then on to the next.
    bool next() {
        if (m_rate <= 0)
            return false;
        if (m_rate >= m_perGraduation)
            return true; // more impulses than columns: every column
        m_remainder += m_rate;
        if (m_remainder < m_perGraduation)
            return false;
        m_remainder -= m_perGraduation;
        return true;
    }

private:
    qint64 m_perGraduation;
    qint64 m_rate;
    qint64 m_remainder = 0;
};

} // namespace

QString tickSeconds(qint64 ticks) {
    const qint64 tenths = ticks * 10 / TicksPerSecond;
    return QStringLiteral("%1%2%3%4")
        .arg(tenths < 0 ? QStringLiteral("-") : QString())
        .arg(qAbs(tenths) / 10)
        .arg(languageLocale().decimalPoint())
        .arg(qAbs(tenths) % 10);
}

QString traceTitle(TraceChannel channel) {
    switch (channel) {
    case TraceChannel::Nociceptor:
        return QCoreApplication::translate(
            "Traces", "Electroneurogramme (fibre issue d'un récepteur nociceptif)");
    case TraceChannel::Somesthetic:
        return QCoreApplication::translate("Traces", "Electroneurogramme (fibre somesthésique)");
    case TraceChannel::Spinal:
        return QCoreApplication::translate(
            "Traces", "Electroneurogramme (fibre issue d'un neurone nociceptif médullaire)");
    }
    return {};
}

QRgb penColour(TraceChannel channel, bool blackBackground) {
    if (!blackBackground)
        return qRgb(0, 0, 0);
    switch (channel) {
    case TraceChannel::Nociceptor:
        return qRgb(0, 128, 128);
    case TraceChannel::Somesthetic:
        return qRgb(255, 255, 0);
    case TraceChannel::Spinal:
        return qRgb(255, 0, 0);
    }
    return qRgb(255, 255, 255);
}

QRgb backgroundColour(bool blackBackground) {
    return blackBackground ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
}

QFont traceFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(LabelFontSize);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

qint32 spikeSpacing(qint32 sweepStep, qint32 rate) {
    if (rate <= 0)
        return 0;
    // Widened to 64 bits before multiplying, so a large step cannot overflow. A step of 5 with a
    // rate of 12 gives 50 / 12 = 4, a spike on every fourth column.
    const qint64 spacing = (10 * qint64(sweepStep)) / rate;
    return static_cast<qint32>(std::clamp<qint64>(spacing, std::numeric_limits<qint32>::min(),
                                                  std::numeric_limits<qint32>::max()));
}

QVector<int> graduationPositions(int spinalWidth, qint32 sweepStep) {
    QVector<int> positions;
    if (sweepStep <= 0)
        return positions;
    // For a width of 620 and a step of 3, 620 / 3 = 206 and 206 / 10 = 20, so the marks run from 0
    // to 600, 30 pixels apart.
    const qint64 count = (spinalWidth / sweepStep) / TicksPerSecond;
    for (qint64 i = 0; i <= count; ++i)
        positions.append(static_cast<int>(i * sweepStep * TicksPerSecond));
    return positions;
}

void traceMoveTo(TraceCanvas& canvas, QPoint to) {
    canvas.penPos = to;
}

void traceLineTo(TraceCanvas& canvas, QPoint to) {
    const QPoint from = canvas.penPos;
    canvas.penPos = to;
    QImage& image = canvas.image;
    if (image.isNull())
        return;
    const qint64 dx = qint64(to.x()) - from.x();
    const qint64 dy = qint64(to.y()) - from.y();
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const qint64 n = xMajor ? std::abs(dx) : std::abs(dy);
    if (n == 0)
        return; // A line to its own start colours nothing.
    // Step t = 0 .. n − 1 along the major axis; the minor axis follows the
    // nearest pixel to the true line. t = n, the end point, is left out.
    const qint64 major0 = xMajor ? from.x() : from.y();
    const qint64 minor0 = xMajor ? from.y() : from.x();
    const qint64 dMinor = xMajor ? dy : dx;
    const int sign = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const qint64 majorSize = xMajor ? image.width() : image.height();
    const qint64 minorSize = xMajor ? image.height() : image.width();
    qint64 first = 0;
    qint64 last = 0;
    if (!clipSteps(major0, sign, majorSize, n, first, last))
        return;

    // Both coordinates move monotonically, so the first and the last pixel
    // drawn span the area the line changed.
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const bool overText =
        !canvas.texts.isEmpty() && meetsTraceTexts(canvas, QRect(from, to).normalized());
    QPoint firstDrawn(-1, -1);
    QPoint lastDrawn;
    for (qint64 t = first; t <= last; ++t) {
        const qint64 minor =
            dMinor == 0 ? minor0 : minor0 + roundedQuotient(__int128(dMinor) * t, n);
        if (minor < 0 || minor >= minorSize)
            continue;
        const int major = static_cast<int>(major0 + sign * t);
        const int px = xMajor ? major : static_cast<int>(minor);
        const int py = xMajor ? static_cast<int>(minor) : major;
        reinterpret_cast<QRgb*>(bits + py * stride)[px] = canvas.pen;
        if (overText)
            coverTraceTexts(canvas, QPoint(px, py));
        if (firstDrawn.x() < 0)
            firstDrawn = QPoint(px, py);
        lastDrawn = QPoint(px, py);
    }
    if (firstDrawn.x() >= 0)
        canvas.dirty |= QRect(QPoint(std::min(firstDrawn.x(), lastDrawn.x()),
                                     std::min(firstDrawn.y(), lastDrawn.y())),
                              QPoint(std::max(firstDrawn.x(), lastDrawn.x()),
                                     std::max(firstDrawn.y(), lastDrawn.y())));
}

void placeTraces(TraceSet& traces, const BenchLayout& layout) {
    const std::array<QRect, 3> rects{layout.ImageOscilloN, layout.ImageOscilloN2,
                                     layout.ImageOscilloN3};
    for (size_t i = 0; i < rects.size(); ++i) {
        TraceCanvas& c = traces.canvas[i];
        traces.windowUpdate |= QRect(c.topLeft, c.image.size());
        const QRect& r = rects[i];
        c.topLeft = r.topLeft();
        // The old image goes before the new one is made: never two at once.
        c.image = QImage();
        c.image = r.width() > 0 && r.height() > 0 ? blankImage(r.size()) : QImage();
        c.penPos = QPoint();
        c.dirty = QRect();
        c.lastSpike = -1;
        c.texts.clear();
        traces.windowUpdate |= QRect(c.topLeft, c.image.size());
    }
    traces.markerGroups.clear();
}

void clearTraces(TraceSet& traces, bool blackBackground, qint32 sweepStep) {
    traces.SweepPos = 0;
    traces.PenState = -1;
    traces.stepStart = SweepMargin;
    traces.markerGroups.clear();
    const QRgb background = backgroundColour(blackBackground);
    for (TraceChannel channel : DrawOrder) {
        TraceCanvas& c = canvasOf(traces, channel);
        c.pen = penColour(channel, blackBackground);
        c.lastSpike = -1;
        if (c.image.isNull())
            continue;
        c.image.fill(background);
        c.texts.clear();
        c.dirty = c.image.rect();
    }

    // One mark per second of sweep, from the bottom edge up.
    const int spinalWidth = canvasOf(traces, TraceChannel::Spinal).image.width();
    for (int x : graduationPositions(spinalWidth, sweepStep)) {
        for (TraceChannel channel : DrawOrder) {
            TraceCanvas& c = canvasOf(traces, channel);
            const int h = c.image.height();
            traceMoveTo(c, QPoint(x, h));
            traceLineTo(c, QPoint(x, h - GraduationHeight));
        }
    }

    drawLabels(traces);
    copyTraces(traces);
}

SweepOutcome sweepTraces(TraceSet& traces, const NerveRates& rates, qint32 sweepStep,
                         bool blackBackground) {
    SweepOutcome outcome;
    if (sweepStep <= 0) {
        traces.stepStart = static_cast<int>(std::min<qint64>(qint64(traces.SweepPos) + SweepMargin,
                                                             std::numeric_limits<int>::max()));
        copyTraces(traces);
        return outcome;
    }
    // The top trace's height places the baseline and the spikes' tops on all three.
    const qint64 topHeight = canvasOf(traces, TraceChannel::Nociceptor).image.height();
    const int baselineY = static_cast<int>((3 * topHeight) / 4);
    const int spikeTopY = static_cast<int>(topHeight / 4);

    qint64 sweepPos = qint64(traces.SweepPos) + sweepStep;
    const qint64 spinalWidth = canvasOf(traces, TraceChannel::Spinal).image.width();
    if (spinalWidth - SweepMargin < sweepPos) {
        clearTraces(traces, blackBackground, sweepStep);
        sweepPos = 0;
        outcome.restarted = true;
    }
    traces.SweepPos = static_cast<qint32>(sweepPos);
    const qint64 x = sweepPos + SweepMargin;
    const QPoint tip(static_cast<int>(std::min<qint64>(x, std::numeric_limits<int>::max())),
                     baselineY);

    if (traces.PenState <= 0) {
        for (TraceChannel channel : DrawOrder)
            traceMoveTo(canvasOf(traces, channel), tip);
        traces.stepStart = tip.x();
    } else {
        // The column the step shares with the one before: the first it draws.
        traces.stepStart = static_cast<int>(std::min<qint64>(x - sweepStep, tip.x()));
        for (TraceChannel channel : DrawOrder)
            traceLineTo(canvasOf(traces, channel), tip);

        const std::array<std::pair<TraceChannel, qint32>, 3> spikes{
            {{TraceChannel::Nociceptor, rates.NociceptorRate},
             {TraceChannel::Somesthetic, rates.SomestheticRate},
             {TraceChannel::Spinal, rates.SpinalRate}}};
        for (const auto& [channel, rate] : spikes) {
            TraceCanvas& c = canvasOf(traces, channel);
            QVector<int>& struck = outcome.spikeColumns[static_cast<size_t>(channel)];
            if (rate > 0) {
                // Columns i = −SweepStep .. 0, kept to those inside the image.
                const qint64 iFirst = std::max<qint64>(-sweepStep, -x);
                const qint64 iLast = std::min<qint64>(0, c.image.width() - 1 - x);
                SpikeWalk walk(sweepStep, rate, sweepPos + iFirst);
                for (qint64 i = iFirst; i <= iLast; ++i) {
                    const int column = static_cast<int>(x + i);
                    traceMoveTo(c, QPoint(column, baselineY));
                    if (walk.next()) {
                        traceLineTo(c, QPoint(column, spikeTopY));
                        if (column != c.lastSpike)
                            struck.append(column);
                        c.lastSpike = column;
                    }
                }
            }
            traceMoveTo(c, tip);
        }
    }
    traces.PenState = 1;
    copyTraces(traces);
    return outcome;
}

// Each canvas's `dirty` is emptied as it is read, so a second call with no drawing between returns
// an empty area. The images themselves are not copied.
QRect copyTraces(TraceSet& traces) {
    QRect changed;
    for (TraceChannel channel : DrawOrder) {
        TraceCanvas& c = canvasOf(traces, channel);
        changed |= copyCanvas(c).translated(c.topLeft);
    }
    traces.windowUpdate |= changed;
    return changed;
}

void paintTraces(QPainter& painter, const TraceSet& traces, const QRect& exposed) {
    // At a scale factor above 1 each trace pixel becomes a block of its own
    // colour: no smoothing, so the spikes stay sharp.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const TraceCanvas& c : traces.canvas) {
        if (c.image.isNull())
            continue;
        const QRect target = QRect(c.topLeft, c.image.size()) & exposed;
        if (target.isEmpty())
            continue;
        painter.drawImage(target.topLeft(), c.image, target.translated(-c.topLeft));
        paintTraceTexts(painter, c, target);
    }
    painter.restore();
}

} // namespace noci
