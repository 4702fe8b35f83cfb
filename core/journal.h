// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The session's record on disk, written as it grows so that a crash, a killed
// process or a power cut loses at most the last second of it.
//
// File: a header ("NOCIJRN2", the session's start, how many variables a tick
// holds), then framed records, each a kind byte, a payload and a CRC-16 of
// both: 'T' one tick (each variable at its journal slot, see variables.h;
// the rates, level, sweep position and step; the flags), 'S' the session
// going on from a new start (a restored session), 'E' the program closing the
// session itself (a journal without it ended in a crash). Journals of the
// first version ("NOCIJRN1") read the same. Ticks are written
// every FlushTicks ticks and forced to the disk, off the GUI thread, once a
// second. Reading stops at the first damaged frame: within the last second
// written it is the crash's unfinished write and what precedes it is the
// session; further back, the file is damaged.

#include "record.h"

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <QThreadPool>
#include <functional>
#include <memory>

namespace noci {

// The journal's name in its folder.
inline constexpr char JournalFileName[] = "seance.journal";

// How the journal's file is written anew and set aside. By default the
// program does it itself; once confined it may write nothing by path, and the
// program gives the writing helper's way (sandbox/chosenfile.h).
struct JournalFiles {
    // Writes the journal at `path` anew, whole or not at all; returns a
    // descriptor open to append to it, or -1 with errno set.
    std::function<int(const QString& path, const QByteArray& bytes)> renew;
    // Renames the journal at `path` to `aside`, in the same folder.
    std::function<bool(const QString& path, const QString& aside)> setAside;
};
void useJournalFiles(JournalFiles files);

class JournalWriter {
public:
    static constexpr int FlushTicks = 5;

    JournalWriter();
    ~JournalWriter();

    // Writes the whole record to `path` (a temporary file renamed into place)
    // and keeps the file open to append to it. False, with a message
    // in error(), when it cannot.
    bool start(const QString& path, const SessionRecord& record);
    // Writes the whole record anew in place of the file, off the calling
    // thread (the record's bound dropped its oldest ticks: megabytes, and a
    // sync of them). Meanwhile ticks go on to the file in place, a whole
    // journal whatever happens; once the new file is in place, those ticks
    // follow in it. A failure shows at a later append, as failed().
    void rewrite(const SessionRecord& record);
    // A rewrite is being written (its copy of the record held).
    bool rewriting() const;
    void append(const TickEntry& entry);
    void beginSegment(qint64 firstIndex, const QDateTime& when);
    // Writes what is buffered; false once writing has failed.
    bool flush();
    // Closes the file after writing and syncing everything, the end frame last.
    void close();

    bool isOpen() const { return m_file.isOpen(); }
    bool failed() const { return m_failed; }
    QString error() const { return m_error; }
    QString path() const { return m_path; }

private:
    struct Rewrite;

    void fail(const QString& what);
    void failWith(int error);
    void closeFile();
    void syncSoon();
    // Takes the rewritten file once the rewrite is done (waiting for it
    // when `wait`): its path reopened, the ticks appended since written to it.
    void takeRewrite(bool wait);

    QFile m_file;
    QString m_path;
    QByteArray m_pending;
    int m_pendingTicks = 0;
    int m_unsyncedTicks = 0;
    bool m_failed = false;
    QString m_error;
    std::shared_ptr<Rewrite> m_rewrite; // the rewrite under way, if any
    QByteArray m_sinceRewrite;          // the frames appended since it began
    QThreadPool m_sync; // one thread: fdatasync and rewrites never hold the GUI thread
};

// A whole journal for `record`: header, its segments and ticks.
bool writeJournal(QIODevice& out, const SessionRecord& record);
QByteArray journalBytes(const SessionRecord& record);

struct JournalContents {
    enum class State { Missing, Intact, Damaged };
    State state = State::Missing;
    std::unique_ptr<SessionRecord> record; // Intact: the session, up to its last whole tick
    qint64 lostBytes = 0;                  // Intact: the unfinished write at the end
    bool closed = false;                   // Intact: the program closed it; false after a crash
    QString problem;                       // Damaged: what was wrong, in the program’s language
};

// Reads a journal. A file that is not a journal, or whose damage lies before
// the last second written, is Damaged.
JournalContents readJournal(const QString& path);

// Moves a damaged journal aside, beside it, under a name with the date and
// time; returns the new path (empty when it could not be moved).
QString setJournalAside(const QString& path, const QDateTime& now);

// The lock on a folder's journal: an advisory lock on the lock file beside
// the journal, held on a descriptor for as long as this object lives. The
// system lets it go with the descriptor, whatever ends the program (a crash,
// a kill, a power cut), so no lock outlives its program, and nothing has to
// remove the file: a confined program may no longer remove it.
class JournalLock {
public:
    explicit JournalLock(int fd) : m_fd(fd) {}
    ~JournalLock();
    JournalLock(const JournalLock&) = delete;
    JournalLock& operator=(const JournalLock&) = delete;

private:
    int m_fd;
};

// One program at a time keeps its session's journal in `folder`: it holds the
// lock beside the journal as long as it runs. Null when another running
// program holds it (or the lock file cannot be opened).
std::unique_ptr<JournalLock> lockJournalFolder(const QString& folder);

} // namespace noci
