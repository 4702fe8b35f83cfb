// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "markers.h"

#include "variables.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

namespace noci {

namespace {

constexpr int MaxMarkerPixels = 11;
constexpr int MinMarkerPixels = 7;
constexpr int LabelGap = 3; // from the dotted line to the label
constexpr int TitleY = LabelFontSize;

// Text box height on a trace image: the title's font is sized in points, so
// the image's resolution, not the screen's, decides its pixels.
int textBoxHeight(const QFont& font, const QImage& image) {
    return QFontMetrics(font, const_cast<QImage*>(&image)).height();
}

QString restWord() {
    return QCoreApplication::translate("Markers", "repos");
}

// Rows the labels' ink takes, from the tallest letter to the lowest descender,
// relative to the baseline: of the French words and of those shown, so that
// the French labels keep their size whatever the language.
QRect labelInk(const QFont& font) {
    static const QString french = [] {
        QString all = QStringLiteral("0123456789\u00a0°C, · repos");
        for (const StimulusVariable& v : stimulusVariables())
            all += v.markerEnd + v.markerOne + v.markerSet;
        return all;
    }();
    QString shown = restWord();
    for (const StimulusVariable& v : stimulusVariables())
        shown += shownText(v.markerEnd) + shownText(v.markerOne) + shownText(v.markerSet);
    return QFontMetrics(font).tightBoundingRect(french + shown);
}

} // namespace

QString markerLabel(const StimulusSample& before, const StimulusSample& after) {
    const QVector<StimulusVariable>& table = stimulusVariables();
    int changes = 0;
    bool endedByRest = false;
    // A variable given that brings another back to rest: the other's end is its effect.
    QVector<qint32 StimulusSample::*> cancelled;
    for (const StimulusVariable& v : table) {
        if (readThroughOther(v) || readsSame(v, before, after))
            continue;
        ++changes;
        endedByRest |= v.endedByRest;
        if (v.cancels && v.atRest(before))
            cancelled << v.cancels;
    }
    if (changes == 0)
        return {};
    // Several things, or what only R ends, brought back to rest at once: what
    // R (Repos) does. Heat alone brought back to 32 °C says so.
    if (cancelled.isEmpty() && atRest(after) && (changes >= 2 || endedByRest))
        return restWord();
    QStringList parts;
    for (const StimulusVariable& v : table)
        if (!readThroughOther(v) && !readsSame(v, before, after) && !cancelled.contains(v.field)) {
            const StimulusVariable& shown = shownIn(v, after);
            parts << markerWord(shown, shown.of(after));
        }
    return parts.join(QStringLiteral(", "));
}

QStringList conditionWords(const StimulusSample& s) {
    QStringList words;
    for (const StimulusVariable& v : stimulusVariables()) {
        const StimulusVariable& shown = shownIn(v, s);
        if (!readThroughOther(v) && (v.alwaysNamed || !shown.atRest(s)))
            words << markerWord(shown, shown.of(s));
    }
    return words;
}

QString conditionLabel(const StimulusSample& s) {
    const QStringList words = conditionWords(s);
    return words.isEmpty() ? restWord() : words.join(QStringLiteral(" · "));
}

QFont markerFont(int pixels) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(qMax(1, pixels));
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

MarkerBand markerBand(const QImage& topTrace) {
    MarkerBand band;
    band.top = TitleY + textBoxHeight(traceFont(), topTrace);
    band.bottom = topTrace.height() / 4 - 1;
    const int rows = band.bottom - band.top + 1;
    for (int px = MaxMarkerPixels; px >= MinMarkerPixels; --px) {
        if (labelInk(markerFont(px)).height() <= rows) {
            band.fontPixels = px;
            break;
        }
    }
    return band;
}

QRgb markerColour(bool blackBackground) {
    return blackBackground ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
}

namespace {

constexpr int MarkerGap = 4; // between a label's end and the next dotted line or label

QRect bandRows(const QImage& image, const MarkerBand& band) {
    return QRect(0, band.top, image.width(), band.bottom - band.top + 1) & image.rect();
}

// Clears the band from column `from` to the right edge, then draws the dotted
// lines and the label at `labelX`.
void paintMarkers(TraceCanvas& canvas, int from, const QVector<int>& lines, int labelX,
                  const QString& label, const MarkerBand& band, bool blackBackground) {
    QImage& image = canvas.image;
    const QRect rows = bandRows(image, band);
    from = qMax(0, from);
    if (image.isNull() || band.isEmpty() || rows.isEmpty() || from >= image.width())
        return;
    const QRect area(from, rows.top(), image.width() - from, rows.height());
    const QRgb ink = markerColour(blackBackground);
    QPainter painter(&image);
    painter.setClipRect(rows);
    painter.fillRect(area, QColor::fromRgb(backgroundColour(blackBackground)));
    painter.end();
    forgetTraceTexts(canvas, area);
    // Every other pixel, two rows clear of the spikes' tops: it never reads as a spike.
    for (int x : lines)
        if (x >= from && x < image.width())
            for (int y = rows.bottom() - 1; y >= rows.top(); y -= 2)
                reinterpret_cast<QRgb*>(image.scanLine(y))[x] = ink;
    if (band.fontPixels > 0 && !label.isEmpty()) {
        const QFont font = markerFont(band.fontPixels);
        // The ink in the middle of the band, an odd spare row below, away from the title.
        const QRect inkRows = labelInk(font);
        const int spare = rows.height() - inkRows.height();
        const int baseline = rows.top() + spare / 2 - inkRows.top();
        drawTraceText(canvas, QPoint(labelX, baseline), label, font, ink);
    }
    canvas.dirty |= area;
}

// Places the group's label right of its last line, else left of its first
// one when it fits there from `boundary` on; false when neither fits.
bool placeGroup(MarkerGroup& g, int textWidth, int boundary, int width) {
    if (textWidth <= 0) {
        g.labelX = g.lines.back() + LabelGap;
        g.left = g.lines.front();
        g.right = g.lines.back();
        return true;
    }
    const int rightStart = g.lines.back() + LabelGap;
    if (rightStart + textWidth <= width) {
        g.labelX = rightStart;
        g.left = g.lines.front();
        g.right = rightStart + textWidth - 1;
        return true;
    }
    const int leftStart = g.lines.front() - LabelGap - textWidth + 1;
    if (leftStart >= boundary) {
        g.labelX = leftStart;
        g.left = leftStart;
        g.right = g.lines.back();
        return true;
    }
    return false;
}

} // namespace

void drawMarker(TraceCanvas& canvas, int x, const QString& label, const MarkerBand& band,
                bool blackBackground) {
    if (x < 0 || x >= canvas.image.width())
        return;
    paintMarkers(canvas, x, {x}, x + LabelGap, label, band, blackBackground);
}

void markSweepStep(TraceSet& traces, const QString& label, bool blackBackground) {
    const QImage& top = traces.canvas[size_t(TraceChannel::Nociceptor)].image;
    const MarkerBand band = markerBand(top);
    const int x = traces.stepStart;
    if (x < 0 || x >= top.width() || band.isEmpty())
        return;
    const int width = top.width();
    const QFontMetrics metrics(markerFont(band.fontPixels));
    const auto textWidth = [&](const QString& text) {
        return band.fontPixels > 0 && !text.isEmpty() ? metrics.horizontalAdvance(text) : 0;
    };
    QVector<MarkerGroup>& groups = traces.markerGroups;
    const auto boundaryBefore = [&](qsizetype index) {
        return index > 0 ? groups[index - 1].right + MarkerGap : 0;
    };
    MarkerGroup fresh;
    fresh.lines = {x};
    fresh.text = label;
    int from = x;
    // A marker under the last group's label, or whose label fits nowhere,
    // joins that group: one label after the group's last line tells the
    // changes in their order.
    const bool join = !groups.isEmpty() &&
                      (x <= groups.last().right + MarkerGap ||
                       !placeGroup(fresh, textWidth(label), boundaryBefore(groups.size()), width));
    if (join) {
        MarkerGroup& g = groups.last();
        from = g.left;
        g.lines.append(x);
        if (!label.isEmpty())
            g.text = g.text.isEmpty() ? label : g.text + QStringLiteral(", ") + label;
        fresh = g;
        groups.removeLast();
    }
    if (!placeGroup(fresh, textWidth(fresh.text), boundaryBefore(groups.size()), width)) {
        // Room for none of it: the latest changes that fit right of the last
        // line, the earlier ones shortened to "…".
        const int room = width - (fresh.lines.back() + LabelGap);
        fresh.text = metrics.elidedText(fresh.text, Qt::ElideLeft, qMax(0, room));
        placeGroup(fresh, textWidth(fresh.text), 0, width);
    }
    from = qMin(from, fresh.left);
    for (TraceCanvas& c : traces.canvas)
        paintMarkers(c, from, fresh.lines, fresh.labelX, fresh.text, band, blackBackground);
    groups.append(fresh);
}

} // namespace noci
