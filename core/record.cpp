// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "record.h"

#include "markers.h"

namespace noci {

// Keeps a bounded run of ticks under absolute indices that stay valid when the oldest ones are
// dropped. Ticks enter through append, which decides their marker flags, or through restore, which
// keeps the flags given. What dropped ticks leave behind is folded into a base state, from which
// visit can still work out the labels of the oldest kept ticks. Segments tie indices to wall-clock
// time; there is always at least one, which timeOf and dropOldest rely on.
SessionRecord::SessionRecord(const QDateTime& start) {
    m_segments.append({0, start});
}

QString SessionRecord::append(TickEntry entry) {
    // These three flags are decided here alone, so whatever the caller set in them is discarded.
    entry.flags &= quint8(~(TickCleared | TickClearedBlack | TickMarked));
    if (m_clearPending) {
        entry.flags |= TickCleared;
        if (m_clearBlack)
            entry.flags |= TickClearedBlack;
        m_clearPending = false;
    }
    QString label;
    if (entry.has(TickRecorded)) {
        // An opening tick states its whole condition even if its sample equals the last recorded
        // one. Unrecorded ticks skip this block, so a change made during them is marked at the
        // next recorded tick.
        if (m_opening)
            label = conditionLabel(entry.sample);
        else if (m_hasLastRecorded && m_lastRecorded != entry.sample)
            label = markerLabel(m_lastRecorded, entry.sample);
        if (!label.isEmpty())
            entry.flags |= TickMarked;
        m_lastRecorded = entry.sample;
        m_hasLastRecorded = true;
        m_opening = false;
    }
    // Room is made before the push, so the size never passes MaxTicks: a full record falls to
    // 132000 ticks, then holds 132001.
    if (qint64(m_ticks.size()) >= MaxTicks)
        dropOldest();
    m_ticks.push_back(entry);
    return label;
}

void SessionRecord::restore(const TickEntry& entry) {
    // The Clear came before its tick, so it is applied first; a tick that is both cleared and
    // recorded leaves no opening pending.
    if (entry.has(TickCleared))
        m_opening = true;
    if (entry.has(TickRecorded)) {
        m_lastRecorded = entry.sample;
        m_hasLastRecorded = true;
        m_opening = false;
    }
    if (qint64(m_ticks.size()) >= MaxTicks)
        dropOldest();
    m_ticks.push_back(entry);
}

void SessionRecord::skipTo(qint64 index) {
    // Moving the first index under existing ticks would renumber them, so a record that holds
    // ticks is left as it is.
    if (!m_ticks.empty())
        return;
    m_first = index;
    if (index > 0) {
        m_opening = false;
        m_baseOpening = false;
    }
    for (Segment& s : m_segments)
        s.first = qMax(s.first, index);
}

void SessionRecord::noteClear(bool blackBackground) {
    m_clearPending = true;
    m_clearBlack = blackBackground;
    m_opening = true;
}

void SessionRecord::beginSegment(const QDateTime& when) {
    // No tick has run yet under a segment that starts at the end index, so it is only given the
    // new time; two segments never share a first index this way.
    if (!m_segments.isEmpty() && m_segments.last().first == endIndex())
        m_segments.last().start = when;
    else
        m_segments.append({endIndex(), when});
}

bool SessionRecord::hasRecordedTick() const {
    for (const TickEntry& e : m_ticks)
        if (e.has(TickRecorded))
            return true;
    return false;
}

void SessionRecord::dropOldest() {
    const qint64 n = qMin<qint64>(DropTicks, qint64(m_ticks.size()));
    for (qint64 i = 0; i < n; ++i) {
        const TickEntry& e = m_ticks.front();
        // Same order as in append: Clear first, then the recorded tick that uses it up. The base
        // thus ends as the state just before the oldest kept tick.
        if (e.has(TickCleared))
            m_baseOpening = true;
        if (e.has(TickRecorded)) {
            m_base = e.sample;
            m_hasBase = true;
            m_baseOpening = false;
        }
        m_ticks.pop_front();
    }
    m_first += n;
    // The segment under which the oldest kept tick ran stays, moved to it.
    int keep = 0;
    while (keep + 1 < m_segments.size() && m_segments[keep + 1].first <= m_first)
        ++keep;
    m_segments.remove(0, keep);
    Segment& oldest = m_segments.first();
    // The start moves forward by as many ticks as the index does, so timeOf gives the kept ticks
    // the same times as before.
    if (oldest.first < m_first) {
        oldest.start = oldest.start.addMSecs((m_first - oldest.first) * TickMs);
        oldest.first = m_first;
    }
}

QDateTime SessionRecord::timeOf(qint64 index) const {
    const Segment* seg = &m_segments.first();
    for (const Segment& s : m_segments)
        if (s.first <= index)
            seg = &s;
    return seg->start.addMSecs((index - seg->first) * TickMs);
}

void SessionRecord::visit(
    qint64 first, qint64 last,
    const std::function<void(qint64, const TickEntry&, const QString&)>& fn) const {
    first = qMax(first, m_first);
    last = qMin(last, endIndex() - 1);
    if (first > last)
        return;
    // The sample of the last recorded tick before `first` decides its
    // marker, and a Clear since that tick makes it open a recording.
    bool hasPrevious = false;
    StimulusSample previous;
    bool opening = m_baseOpening;
    bool openingKnown = false;
    // Walks back to the nearest recorded tick. The first recorded or cleared tick met on the way
    // settles `opening`; if neither is found, the base state left by dropped ticks stands.
    for (qint64 i = first - 1; i >= m_first && !hasPrevious; --i) {
        const TickEntry& e = at(i);
        if (e.has(TickRecorded)) {
            previous = e.sample;
            hasPrevious = true;
        }
        if (!openingKnown && (e.has(TickRecorded) || e.has(TickCleared))) {
            opening = !e.has(TickRecorded);
            openingKnown = true;
        }
    }
    if (!hasPrevious && m_hasBase) {
        previous = m_base;
        hasPrevious = true;
    }
    for (qint64 i = first; i <= last; ++i) {
        const TickEntry& e = at(i);
        opening |= e.has(TickCleared);
        QString label;
        if (e.has(TickRecorded)) {
            // An opening label is worked out again without looking at TickMarked, while a label
            // for a change needs that flag and a known previous sample.
            if (opening)
                label = conditionLabel(e.sample);
            else if (e.has(TickMarked) && hasPrevious)
                label = markerLabel(previous, e.sample);
            previous = e.sample;
            hasPrevious = true;
            opening = false;
        }
        fn(i, e, label);
    }
}

QVector<SweepSpan> SessionRecord::sweeps() const {
    QVector<SweepSpan> spans;
    SweepSpan current{m_first, m_first - 1};
    bool recorded = false;
    for (qint64 i = m_first; i < endIndex(); ++i) {
        const TickEntry& e = at(i);
        // The test on `i` keeps the first tick from closing a span that is still empty. With ticks
        // 0 to 4 all recorded and a Clear at 3, the spans are 0..2 and 3..4.
        if ((e.has(TickCleared) || e.has(TickRestarted)) && i > current.first) {
            if (recorded)
                spans.append(current);
            current = {i, i - 1};
            recorded = false;
        }
        current.last = i;
        recorded |= e.has(TickRecorded);
    }
    if (recorded)
        spans.append(current);
    return spans;
}

} // namespace noci
