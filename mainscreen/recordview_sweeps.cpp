// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The past sweeps: every sweep of the record but the live one, replayed
// one at a time while the sweep stands still, with their tag.
#include "recordview.h"

#include "recordview_overlay.h"
#include "replay.h"

#include <QPainter>
#include <QWidget>

namespace noci {

namespace {

// The live canvases' places and sizes, for a review laid exactly over them: tracesArea and the
// cursor's limits are measured on the live traces even while a past sweep is shown.
BenchLayout layoutOf(const TraceSet& t) {
    BenchLayout l;
    l.ImageOscilloN = QRect(t.canvas[0].topLeft, t.canvas[0].image.size());
    l.ImageOscilloN2 = QRect(t.canvas[1].topLeft, t.canvas[1].image.size());
    l.ImageOscilloN3 = QRect(t.canvas[2].topLeft, t.canvas[2].image.size());
    return l;
}

} // namespace

// Painting, the cursor's counts and the export all take their traces here, so they agree on which
// sweep is shown.
const TraceSet& RecordView::shownTraces() const {
    return reviewing() ? m_review : m_bench.traces();
}

// The past sweeps: every sweep of the record but the one the bench still shows.
QVector<SweepSpan> RecordView::pastSweeps() const {
    const SessionRecord& r = m_recorder.record();
    QVector<SweepSpan> spans = r.sweeps();
    // The last span is the live one only if it reaches the record's last tick. With an end index
    // of 500, a span ending at 499 is dropped, while one ending at 450 is kept as past.
    if (!spans.isEmpty() && spans.last().last == r.endIndex() - 1)
        spans.removeLast();
    return spans;
}

void RecordView::previousSweep() {
    if (m_bench.recording())
        return;
    const QVector<SweepSpan> spans = pastSweeps();
    // The live sweep counts as one past the last index: with three past sweeps, the first step
    // back shows index 2. At index 0 nothing happens.
    const int current = reviewing() ? m_viewed : int(spans.size());
    if (current > 0)
        showSweep(current - 1);
}

void RecordView::nextSweep() {
    if (m_bench.recording() || !reviewing())
        return;
    // Stepping on from the newest past sweep returns to the live one.
    if (m_viewed + 1 < pastSweeps().size())
        showSweep(m_viewed + 1);
    else
        leaveReview();
}

void RecordView::showSweep(int index) {
    const QVector<SweepSpan> spans = pastSweeps();
    if (index < 0 || index >= spans.size())
        return;
    // The canvases are placed anew each time, before the replay draws into them, so the review
    // follows a changed layout. m_viewed is set only afterwards, when m_review is ready to be
    // shown.
    placeTraces(m_review, layoutOf(m_bench.traces()));
    replaySweep(m_recorder.record(), spans[index], m_review);
    m_viewed = index;
    m_viewedSpan = spans[index];
    m_client->update(tracesArea());
}

void RecordView::leaveReview() {
    // Clear and resuming call this whether or not a past sweep is shown; with the live one there
    // is nothing to repaint.
    if (!reviewing())
        return;
    m_viewed = -1;
    m_review = TraceSet();
    m_client->update(tracesArea());
}

qint32 RecordView::shownSweepStep() const {
    // The step stored with the sweep's first tick, since the bench's own may have changed since;
    // the cursor's seconds and the export's caption depend on it.
    if (reviewing())
        return m_recorder.record().at(m_viewedSpan.first).sweepStep;
    return m_bench.sweepStep();
}

void RecordView::paintReviewTag(QPainter& p, const TraceSet& t) const {
    const TraceCanvas& top = t.canvas[0];
    // Short, to stand right of the title.
    const QString tag = tr("Balayage %1 sur %2 · %3")
                            .arg(m_viewed + 1)
                            .arg(pastSweeps().size())
                            .arg(m_recorder.record()
                                     .timeOf(m_viewedSpan.first)
                                     .toString(QStringLiteral("HH:mm:ss")));
    // Measured with the font paintOver has set on the painter. The text gets 4 pixels on each
    // side, and the box ends 4 pixels before the trace's right edge, like the readouts.
    const int w = p.fontMetrics().horizontalAdvance(tag) + 4 * overlay::BoxPadding;
    const int h = p.fontMetrics().height() + 2 * overlay::BoxPadding;
    const QRect box(top.topLeft.x() + top.image.width() - w - 4, overlay::titleRowTop(t, top, h), w,
                    h);
    overlay::drawTag(p, box, tag, top.image.pixel(0, 0), overlay::CursorColour,
                     overlay::CursorColour);
}

} // namespace noci
