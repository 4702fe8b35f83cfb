// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The session's record: every tick of the session (the sample, the level, the
// three rates, whether it was recorded, how the sweep stood), from which the
// stimulus markers, the past sweeps and the exports are made.
//
// Bound: at most MaxTicks ticks (four hours at ten ticks a second, about
// 6 MB); past it the oldest DropTicks (twenty minutes) go at once, so a
// session of any length keeps its last hours.

#include "model.h"

#include <QDateTime>
#include <QString>
#include <QVector>
#include <deque>
#include <functional>

namespace noci {

enum TickFlag : quint8 {
    TickRecorded = 1,     // the sweep advanced at this tick
    TickCleared = 2,      // a Clear ran since the tick before: a new sweep begins
    TickClearedBlack = 4, // that Clear filled the traces in black
    TickBlack = 8,        // the screen colour in force ("noir" checked) at this tick
    TickRestarted = 16,   // the sweep reached the right edge, cleared and restarted
    TickMarked = 32,      // a stimulus marker stands at this tick
};

struct TickEntry {
    StimulusSample sample;
    NerveRates rates;
    qint32 level = 0;
    qint32 sweepPos = 0;  // after the tick
    qint32 sweepStep = 0; // pixels per tick in force
    quint8 flags = 0;
    bool has(TickFlag f) const { return flags & f; }
    bool operator==(const TickEntry&) const = default;
};

// Ticks first .. last (absolute indices, inclusive) of one sweep: from the
// tick that began it (a Clear or a restart at the right edge) up to the tick
// before the next one began. Only sweeps with at least one recorded tick count.
struct SweepSpan {
    qint64 first = 0;
    qint64 last = -1;
};

class SessionRecord {
public:
    static constexpr qint64 MaxTicks = 144000;
    static constexpr qint64 DropTicks = 12000;

    explicit SessionRecord(const QDateTime& start = QDateTime::currentDateTime());

    // Adds the next tick. The stimulus marker is decided here: the first
    // recorded tick of the session and after each Clear opens a recording and
    // gets one stating its whole condition (conditionLabel); a later recorded
    // tick whose sample differs from the last recorded one's gets one for the
    // change (markerLabel). A pending Clear (noteClear) goes with it. Returns
    // the marker's label, empty for none.
    QString append(TickEntry entry);

    // Adds a tick read back from the journal, flags as they were written.
    void restore(const TickEntry& entry);
    // For an empty record: its first tick will be `index` (a bounded session
    // whose oldest ticks were dropped; nothing being known of them, its first
    // recorded tick is not taken for one that opens a recording).
    void skipTo(qint64 index);

    // A Clear ran: the next tick begins a new sweep, and the next recorded
    // tick opens a recording. Of several Clears between two ticks the last
    // one counts.
    void noteClear(bool blackBackground);

    // The session went on from `when`, from the next tick on (a restored
    // session carried on in a new run of the program).
    void beginSegment(const QDateTime& when);

    qint64 firstIndex() const { return m_first; }
    qint64 endIndex() const { return m_first + qint64(m_ticks.size()); }
    qint64 size() const { return qint64(m_ticks.size()); }
    bool isEmpty() const { return m_ticks.empty(); }
    const TickEntry& at(qint64 index) const { return m_ticks[size_t(index - m_first)]; }
    bool hasRecordedTick() const;

    // When tick `index` ran, from the start of its segment, a tick every TickMs.
    QDateTime timeOf(qint64 index) const;
    // Segments' starts: first tick index and wall-clock time, oldest first.
    struct Segment {
        qint64 first = 0;
        QDateTime start;
    };
    const QVector<Segment>& segments() const { return m_segments; }

    // Visits ticks first .. last with each one's marker label (empty for none).
    void visit(qint64 first, qint64 last,
               const std::function<void(qint64, const TickEntry&, const QString&)>& fn) const;

    QVector<SweepSpan> sweeps() const;

private:
    void dropOldest();

    std::deque<TickEntry> m_ticks;
    qint64 m_first = 0;
    QVector<Segment> m_segments;
    bool m_clearPending = false;
    bool m_clearBlack = true;
    // The last recorded sample, and whether the next recorded tick opens a
    // recording, to decide the next marker; the same as they stood after the
    // dropped ticks, for the oldest kept markers (a record restored from
    // index > 0 knows neither).
    bool m_hasLastRecorded = false;
    StimulusSample m_lastRecorded;
    bool m_opening = true;
    bool m_hasBase = false;
    StimulusSample m_base;
    bool m_baseOpening = true;
};

} // namespace noci
