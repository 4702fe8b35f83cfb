// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The cursor while the sweep stands still: a line across the traces, the
// time since the sweep began and the three counts around it.
#include "recordview.h"

#include "language.h"
#include "liverates.h"
#include "recordview_overlay.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace noci {

void RecordView::moveCursor(int columns) {
    if (m_bench.recording())
        return;
    const int width = m_bench.traces().canvas[0].image.width();
    if (width <= 0)
        return;
    const int from = cursorShown() ? m_cursor : SweepMargin - columns;
    setCursor(qBound(0, from + columns, width - 1));
}

void RecordView::setCursor(int column) {
    if (column == m_cursor)
        return;
    m_cursor = column;
    m_client->update(tracesArea());
}

bool RecordView::clientEvent(QEvent* e) {
    if (e->type() != QEvent::MouseMove || m_bench.recording())
        return false;
    const QPoint pos = static_cast<QMouseEvent*>(e)->position().toPoint();
    if (!tracesArea().contains(pos))
        return false;
    setCursor(pos.x() - m_bench.traces().canvas[0].topLeft.x());
    return true;
}

QStringList RecordView::cursorTexts() const {
    if (!cursorShown())
        return {};
    const TraceSet& t = shownTraces();
    const qint32 step = qMax(1, shownSweepStep());
    const int row = spikeRowOf(t.canvas[0].image.height());
    const double seconds = double(qMax(0, m_cursor - SweepMargin)) / (step * TicksPerSecond);
    QStringList texts{tr("%1\u00a0s").arg(languageLocale().toString(seconds, 'f', 1))};
    // The second around the cursor: ten ticks of sweep, half on each side.
    const int half = step * TicksPerSecond / 2;
    for (const TraceCanvas& c : t.canvas)
        texts << overlay::impulses(spikesDrawn(c, row, m_cursor - half, m_cursor + half - 1));
    return texts;
}

void RecordView::paintCursor(QPainter& p, const TraceSet& t) const {
    const QRect area = tracesArea();
    const int x = t.canvas[0].topLeft.x() + m_cursor;
    p.setPen(overlay::CursorColour);
    p.drawLine(x, area.top(), x, area.bottom());
    const QStringList texts = cursorTexts();
    for (int c = 0; c < 3; ++c) {
        const TraceCanvas& canvas = t.canvas[size_t(c)];
        const QString text = c == 0 ? texts[0] + QStringLiteral(" · ") + texts[1] : texts[c + 1];
        const int w = p.fontMetrics().horizontalAdvance(text) + 4 * overlay::BoxPadding;
        const int h = p.fontMetrics().height() + 2 * overlay::BoxPadding;
        // Beside the line, on the side with room; below the title's row.
        int left = x + 3;
        if (left + w > canvas.topLeft.x() + canvas.image.width())
            left = x - 3 - w;
        const QRect box(left, canvas.topLeft.y() + canvas.image.height() / 2 - h / 2, w, h);
        overlay::drawTag(p, box, text, canvas.image.pixel(0, 0), overlay::CursorColour,
                         overlay::CursorColour);
    }
}

} // namespace noci
