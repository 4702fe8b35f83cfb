// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The live rates, painted right of each trace's title while asked for.
#include "recordview.h"

#include "liverates.h"
#include "recordview_overlay.h"

#include <QAction>
#include <QPainter>
#include <QWidget>

namespace noci {

namespace {
constexpr int ReadoutTicks = TicksPerSecond / 2;
} // namespace

bool RecordView::showsRates() const {
    return ratesEntry && ratesEntry->isChecked();
}

void RecordView::toggleRates() {
    if (ratesEntry)
        ratesEntry->toggle();
}

// The readouts follow the count twice a second: often enough to read,
// and their text is drawn at most six times a second.
void RecordView::afterTick(const TickResult&) {
    m_ticksSinceReadout = (m_ticksSinceReadout + 1) % ReadoutTicks;
    if (m_ticksSinceReadout == 0)
        updateReadouts();
}

QStringList RecordView::readoutTexts() const {
    if (!showsRates() || reviewing())
        return {};
    const LiveRates& live = m_recorder.liveRates();
    const NerveRates r = live.rates();
    if (!live.full()) {
        const QString waiting = tr("…\u00a0imp/s");
        return {waiting, waiting, waiting};
    }
    return {overlay::impulses(r.NociceptorRate), overlay::impulses(r.SomestheticRate),
            overlay::impulses(r.SpinalRate)};
}

// Right of the titles, at the right end of each trace: room for four digits.
// Measured once per placement of the traces: every repaint of the traces asks
// for the boxes, and measuring shapes text.
QRect RecordView::readoutRect(int channel) const {
    const TraceSet& t = m_bench.traces();
    const TraceCanvas& c = t.canvas[size_t(channel)];
    ReadoutPlace& place = m_readoutPlaces[size_t(channel)];
    const QRect trace(c.topLeft, c.image.size());
    if (place.trace == trace && place.topSize == t.canvas[0].image.size())
        return place.box;
    const QFontMetrics fm(overlay::font());
    const int w = fm.horizontalAdvance(overlay::impulses(8888)) + 2 * overlay::BoxPadding;
    const int h = fm.height() + 2 * overlay::BoxPadding;
    place.trace = trace;
    place.topSize = t.canvas[0].image.size();
    place.box = QRect(c.topLeft.x() + c.image.width() - w - 4, overlay::titleRowTop(t, c, h), w, h);
    return place.box;
}

void RecordView::updateReadouts() {
    const QStringList texts = readoutTexts();
    for (int c = 0; c < 3; ++c) {
        const QString text = c < texts.size() ? texts[c] : QString();
        if (text == m_readouts[size_t(c)])
            continue;
        m_readouts[size_t(c)] = text;
        const QRect box = readoutRect(c);
        m_readoutTags[size_t(c)] = text.isEmpty() ? QImage() : readoutTag(c, box.size(), text);
        m_client->update(box);
    }
}

// The readout drawn once, for every repaint until its text changes.
QImage RecordView::readoutTag(int channel, const QSize& size, const QString& text) const {
    const TraceCanvas& c = m_bench.traces().canvas[size_t(channel)];
    const qreal ratio = m_client->devicePixelRatioF();
    QImage tag(size * ratio, QImage::Format_ARGB32_Premultiplied);
    tag.setDevicePixelRatio(ratio);
    QPainter p(&tag);
    p.setFont(overlay::font());
    overlay::drawTag(p, QRect(QPoint(), size), text,
                     c.image.isNull() ? backgroundColour(true) : c.image.pixel(0, 0),
                     QColor::fromRgb(c.pen));
    return tag;
}

void RecordView::paintReadouts(QPainter& p, const QRect& exposed) const {
    for (int c = 0; c < 3; ++c) {
        if (m_readoutTags[size_t(c)].isNull())
            continue;
        const QRect box = readoutRect(c);
        if (box.intersects(exposed))
            p.drawImage(box.topLeft(), m_readoutTags[size_t(c)]);
    }
}

} // namespace noci
