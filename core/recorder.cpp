// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recorder.h"

#include "markers.h"

namespace noci {

SessionRecorder::SessionRecorder(Bench& bench, QObject* parent)
    : QObject(parent), m_bench(bench), m_record(std::make_unique<SessionRecord>()) {
    connect(&bench, &Bench::ticked, this, &SessionRecorder::follow);
    connect(&bench, &Bench::cleared, this, &SessionRecorder::noteClear);
}

void SessionRecorder::noteClear() {
    m_record->noteClear(m_bench.blackBackground());
    m_live.reset();
    m_clearedSinceTick = true;
}

void SessionRecorder::follow(const TickResult& tick) {
    TickEntry e;
    e.sample = tick.sample;
    e.rates = tick.rates;
    e.level = tick.level;
    e.sweepPos = tick.sweepPos;
    e.sweepStep = tick.sweepStep;
    const bool black = m_bench.blackBackground();
    e.flags = quint8((tick.recorded ? TickRecorded : 0) | (black ? TickBlack : 0) |
                     (tick.restarted ? TickRestarted : 0));
    const qint64 firstBefore = m_record->firstIndex();
    const QString label = m_record->append(e);
    if (tick.recorded) {
        // The first step of a sweep only places the pens: not a step of sweep drawn.
        m_live.add(tick.spikeColumns, !tick.restarted && !m_clearedSinceTick);
        if (!label.isEmpty()) {
            markSweepStep(m_bench.traces(), label, black);
            m_bench.copyToWindow();
        }
    }
    m_clearedSinceTick = false;

    if (!m_journal.isOpen())
        return;
    const bool wasFailed = m_journal.failed();
    if (m_record->firstIndex() != firstBefore) // the bound dropped the oldest ticks
        m_journal.rewrite(*m_record);
    else
        m_journal.append(m_record->at(m_record->endIndex() - 1));
    if (m_journal.failed() && !wasFailed)
        emit journalBroke(m_journal.error());
}

bool SessionRecorder::startJournal(const QString& path) {
    const bool ok = m_journal.start(path, *m_record);
    if (!ok)
        emit journalBroke(m_journal.error());
    return ok;
}

void SessionRecorder::carryOn(std::unique_ptr<SessionRecord> restored) {
    if (!restored)
        return;
    // The former record is destroyed here: a reference taken earlier from record() must not be
    // used after this call.
    m_record = std::move(restored);
    m_record->beginSegment(QDateTime::currentDateTime());
    // The bench goes on from its own state: its next tick begins a new sweep.
    m_record->noteClear(m_bench.blackBackground());
    m_live.reset();
    if (m_journal.isOpen())
        startJournal(m_journal.path());
}

} // namespace noci
