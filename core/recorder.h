// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The session as the bench runs it: every tick goes into the record and its
// journal, stimulus markers go onto the traces, and the live counts follow
// the sweep. It listens to the bench; the screens only read it.

#include "bench.h"
#include "journal.h"
#include "liverates.h"
#include "record.h"

#include <QObject>
#include <memory>

namespace noci {

class SessionRecorder : public QObject {
    Q_OBJECT
public:
    // Follows `bench` from now on. Construct it before any other listener of
    // the ticks that repaints, so that a tick's marker is on the traces when
    // the window shows them.
    explicit SessionRecorder(Bench& bench, QObject* parent = nullptr);

    const SessionRecord& record() const { return *m_record; }
    const LiveRates& liveRates() const { return m_live; }

    // Writes the journal at `path` from now on, the record so far first.
    // False, with a message in journalError(), if it cannot.
    bool startJournal(const QString& path);
    bool journalFailed() const { return m_journal.failed(); }
    // The journal is being written anew off the GUI thread (the record's bound).
    bool journalRewriting() const { return m_journal.rewriting(); }
    QString journalError() const { return m_journal.error(); }

    // Carries on the session of `restored` (a journal read back): its ticks
    // become the record's past, new ticks follow them. The journal, if any,
    // is rewritten with it.
    void carryOn(std::unique_ptr<SessionRecord> restored);

signals:
    // The journal could not be written any more (once per failure).
    void journalBroke(const QString& frenchMessage);

private:
    void follow(const TickResult& tick);
    void noteClear();

    Bench& m_bench;
    std::unique_ptr<SessionRecord> m_record;
    LiveRates m_live;
    JournalWriter m_journal;
    bool m_clearedSinceTick = false;
};

} // namespace noci
