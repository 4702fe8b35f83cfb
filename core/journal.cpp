// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal.h"
#include "boundedfile.h"
#include "systemerror.h"

#include "traces.h"
#include "variables.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>
#include <atomic>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace noci {

namespace {

// Version 2 names itself and says how many variables a tick holds; version 1
// (the first, "NOCIJRN1") held four, and the fifth as a bit of the flags.
constexpr char Magic[] = "NOCIJRN2";
constexpr char FirstMagic[] = "NOCIJRN1";
constexpr int MagicSize = 8;
constexpr int FirstHeaderSize = MagicSize + 8 + 2; // magic, start (ms since 1970 UTC), CRC
constexpr int HeaderSize = MagicSize + 8 + 1 + 2;  // magic, start, variables per tick, CRC
constexpr char TickKind = 'T';
constexpr char SegmentKind = 'S';
constexpr char EndKind = 'E';         // the program closed the session itself
constexpr int TickFields = 6;         // three rates, level, position, step
constexpr int SegmentPayload = 8 + 8; // first tick index, start in ms
constexpr int SegmentFrame = 1 + SegmentPayload + 2;
constexpr int EndFrame = 1 + 2;
constexpr int FirstSlots = 4;    // version 1: the variables of slots 0 to 3 in the tick…
constexpr int FirstFlagSlot = 4; // …and that of slot 4 as this bit of the flags, 0 or 1
constexpr quint8 FirstFlagBit = 64;
constexpr int MaxSlots = 255;
constexpr qint32 MaxSweepStep = 1 << 16;

constexpr int tickFrame(int slotsHeld) {
    return 1 + (slotsHeld + TickFields) * 4 + 1 + 2;
}

// Slots a tick of this program holds: one past the table's highest.
int slotCount() {
    int slotsHeld = 0;
    for (const StimulusVariable& v : stimulusVariables())
        slotsHeld = qMax(slotsHeld, v.journalSlot + 1);
    Q_ASSERT(slotsHeld <= MaxSlots); // the header holds their number in a byte
    return slotsHeld;
}

// The most a journal holds: the record's bound of ticks, and room for the
// segments of many restored sessions.
qint64 maxJournalBytes(int slotsHeld) {
    return HeaderSize + SessionRecord::MaxTicks * tickFrame(slotsHeld) + 4096 * SegmentFrame +
           EndFrame;
}

// Ten ticks a second for three thousand years: no session's index is beyond.
constexpr qint64 MaxTickIndex = qint64(1) << 40;

// A damaged frame this close to the end is the write a crash left unfinished.
qint64 tailBytes(int slotsHeld) {
    return 2 * qint64(TicksPerSecond) * tickFrame(slotsHeld);
}

// Covers the bytes from `from` to the end, the kind byte included, so a frame can be sealed in a
// buffer that already holds others.
void putCrc(QByteArray& frame, qsizetype from) {
    const quint16 crc = qChecksum(QByteArrayView(frame.constData() + from, frame.size() - from));
    char bytes[2];
    qToLittleEndian(crc, bytes);
    frame.append(bytes, 2);
}

// Little-endian whatever the host, so a journal reads the same on another machine.
void put32(QByteArray& out, qint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

void put64(QByteArray& out, qint64 v) {
    char b[8];
    qToLittleEndian(v, b);
    out.append(b, 8);
}

void appendTick(QByteArray& out, const TickEntry& e) {
    static const int slotsHeld = slotCount();
    const qsizetype from = out.size();
    out.append(TickKind);
    const qsizetype values = out.size();
    out.append(QByteArray(slotsHeld * 4, '\0'));
    for (const StimulusVariable& v : stimulusVariables())
        qToLittleEndian(v.of(e.sample), out.data() + values + 4 * v.journalSlot);
    for (qint32 v : {e.rates.NociceptorRate, e.rates.SomestheticRate, e.rates.SpinalRate, e.level,
                     e.sweepPos, e.sweepStep})
        put32(out, v);
    out.append(char(e.flags));
    putCrc(out, from);
}

void appendSegment(QByteArray& out, qint64 first, const QDateTime& when) {
    const qsizetype from = out.size();
    out.append(SegmentKind);
    put64(out, first);
    put64(out, when.toMSecsSinceEpoch());
    putCrc(out, from);
}

QByteArray header(const QDateTime& start) {
    QByteArray out(Magic, MagicSize);
    put64(out, start.toMSecsSinceEpoch());
    out.append(char(slotCount()));
    putCrc(out, 0);
    return out;
}

// `size` counts the two CRC bytes at the end, and the caller must have checked that this many
// bytes are there.
bool frameIntact(const char* frame, int size) {
    return qChecksum(QByteArrayView(frame, size - 2)) ==
           qFromLittleEndian<quint16>(frame + size - 2);
}

bool plausible(const TickEntry& e) {
    return e.level >= MinLevel && e.level <= MaxLevel && e.sweepStep >= 0 &&
           e.sweepStep <= MaxSweepStep && e.sweepPos >= 0 && e.rates.NociceptorRate >= 0 &&
           e.rates.SpinalRate >= 0 && e.flags < FirstFlagBit;
}

} // namespace

bool writeJournal(QIODevice& out, const SessionRecord& record) {
    // In pieces of about 64 KiB: a long record never needs a buffer of its size.
    constexpr qsizetype Piece = 64 * 1024;
    const auto& segments = record.segments();
    QByteArray piece = header(segments.first().start);
    piece.reserve(Piece + tickFrame(slotCount()) + SegmentFrame);
    auto sendIfFull = [&](bool last) {
        if (piece.size() < Piece && !last)
            return true;
        const bool ok = out.write(piece) == piece.size();
        piece.clear();
        return ok;
    };
    // The header's start is the first segment's; a record whose oldest ticks
    // were dropped says where it begins.
    if (segments.first().first != 0)
        appendSegment(piece, segments.first().first, segments.first().start);
    int next = 1;
    for (qint64 i = record.firstIndex(); i <= record.endIndex(); ++i) {
        for (; next < segments.size() && segments[next].first == i; ++next)
            appendSegment(piece, segments[next].first, segments[next].start);
        if (i < record.endIndex())
            appendTick(piece, record.at(i));
        if (!sendIfFull(i == record.endIndex()))
            return false;
    }
    return true;
}

QByteArray journalBytes(const SessionRecord& record) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    writeJournal(buffer, record);
    return bytes;
}

struct JournalWriter::Rewrite {
    std::atomic<bool> done{false};
    bool ok = false; // read once done
    QString error;
    int fd = -1; // the new file, open to append to, when written by journalFiles().renew
};

namespace {

JournalFiles& journalFiles() {
    static JournalFiles files;
    return files;
}

} // namespace

void useJournalFiles(JournalFiles files) {
    journalFiles() = std::move(files);
}

// A single thread, so that syncs never run side by side.
JournalWriter::JournalWriter() {
    m_sync.setMaxThreadCount(1);
}

JournalWriter::~JournalWriter() {
    close();
}

void JournalWriter::close() {
    takeRewrite(true);
    if (m_file.isOpen() && !m_failed) {
        m_pending.append(EndKind);
        putCrc(m_pending, m_pending.size() - 1);
    }
    closeFile();
}

void JournalWriter::fail(const QString& what) {
    if (!m_failed)
        m_error =
            QCoreApplication::translate(
                "Journal", "Le journal de la séance ne peut plus être écrit dans «\u00a0%1\u00a0» "
                           "(%2)\u00a0: l’enregistrement continue, mais un arrêt brutal du "
                           "programme le perdrait")
                .arg(QFileInfo(m_path).absolutePath(), what);
    m_failed = true;
    m_pending.clear();
}

// Qt names a full disk « Unknown error », in English.
void JournalWriter::failWith(int error) {
    fail(systemErrorText(error));
}

bool JournalWriter::start(const QString& path, const SessionRecord& record) {
    // A rewrite under way is of a record this one replaces.
    m_sync.waitForDone();
    if (m_rewrite && m_rewrite->fd >= 0)
        ::close(m_rewrite->fd);
    m_rewrite.reset();
    m_sinceRewrite.clear();
    closeFile();
    m_failed = false;
    m_error.clear();
    m_path = path;
    m_file.setFileName(path);
    if (journalFiles().renew) {
        const int fd = journalFiles().renew(path, journalBytes(record));
        if (fd < 0) {
            failWith(errno);
            return false;
        }
        if (!m_file.open(fd, QIODevice::WriteOnly | QIODevice::Append,
                         QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            fail(m_file.errorString());
            return false;
        }
        return true;
    }
    QSaveFile out(path);
    errno = 0;
    if (!out.open(QIODevice::WriteOnly) || !writeJournal(out, record) || !out.commit()) {
        const int error = errno;
        if (error)
            failWith(error);
        else
            fail(out.errorString());
        return false;
    }
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        fail(m_file.errorString());
        return false;
    }
    return true;
}

void JournalWriter::rewrite(const SessionRecord& record) {
    if (m_failed || !m_file.isOpen())
        return;
    takeRewrite(true);
    if (m_failed)
        return;
    flush();
    // The copy is the GUI thread's only cost: a few milliseconds at the bound.
    auto copy = std::make_shared<const SessionRecord>(record);
    auto job = std::make_shared<Rewrite>();
    m_rewrite = job;
    m_sinceRewrite.clear();
    m_sync.start([job, copy, path = m_path, renew = journalFiles().renew]() mutable {
        if (renew) {
            job->fd = renew(path, journalBytes(*copy));
            job->ok = job->fd >= 0;
            if (!job->ok)
                job->error = systemErrorText(errno);
        } else {
            QSaveFile out(path);
            errno = 0;
            job->ok = out.open(QIODevice::WriteOnly) && writeJournal(out, *copy) && out.commit();
            if (!job->ok)
                job->error = errno ? systemErrorText(errno) : out.errorString();
        }
        copy.reset(); // its megabytes go before the rewrite says it is done
        job->done.store(true, std::memory_order_release);
    });
}

bool JournalWriter::rewriting() const {
    return m_rewrite && !m_rewrite->done.load(std::memory_order_acquire);
}

void JournalWriter::takeRewrite(bool wait) {
    if (!m_rewrite || (!wait && !m_rewrite->done.load(std::memory_order_acquire)))
        return;
    m_sync.waitForDone();
    const std::shared_ptr<Rewrite> job = std::move(m_rewrite);
    m_rewrite.reset();
    if (!job->ok) {
        fail(job->error);
        return;
    }
    // The file in place was replaced; what it holds since is in m_sinceRewrite.
    m_file.close();
    m_pending = std::move(m_sinceRewrite);
    m_sinceRewrite.clear();
    const bool opened = job->fd >= 0
                            ? m_file.open(job->fd, QIODevice::WriteOnly | QIODevice::Append,
                                          QFileDevice::AutoCloseHandle)
                            : m_file.open(QIODevice::WriteOnly | QIODevice::Append);
    if (!opened) {
        if (job->fd >= 0)
            ::close(job->fd);
        fail(m_file.errorString());
        return;
    }
    m_unsyncedTicks = TicksPerSecond; // the new file's last ticks are synced with these
    flush();
}

void JournalWriter::append(const TickEntry& entry) {
    if (m_failed || !m_file.isOpen())
        return;
    appendTick(m_pending, entry);
    if (m_rewrite)
        appendTick(m_sinceRewrite, entry);
    if (++m_pendingTicks >= FlushTicks)
        flush();
    takeRewrite(false);
}

void JournalWriter::beginSegment(qint64 firstIndex, const QDateTime& when) {
    if (m_failed || !m_file.isOpen())
        return;
    appendSegment(m_pending, firstIndex, when);
    if (m_rewrite)
        appendSegment(m_sinceRewrite, firstIndex, when);
    flush();
    takeRewrite(false);
}

bool JournalWriter::flush() {
    if (m_failed || !m_file.isOpen())
        return !m_failed;
    if (m_pending.isEmpty())
        return true;
    // One write call, flushed to the system at once: a killed process loses nothing written.
    errno = 0;
    if (m_file.write(m_pending) != m_pending.size() || !m_file.flush()) {
        const int error = errno;
        if (error)
            failWith(error);
        else
            fail(m_file.errorString());
        return false;
    }
    m_unsyncedTicks += m_pendingTicks;
    m_pending.clear();
    m_pendingTicks = 0;
    if (m_unsyncedTicks >= TicksPerSecond)
        syncSoon();
    return true;
}

void JournalWriter::syncSoon() {
    m_unsyncedTicks = 0;
    if (m_sync.activeThreadCount() > 0)
        return; // the sync under way covers most of it; the next second's catches up
    const int fd = m_file.handle();
    // The sync can wait on the disk, so it runs off the calling thread. It holds only the
    // descriptor number, which closeFile() keeps valid by waiting before it closes.
    m_sync.start([fd] { ::fdatasync(fd); });
}

// The order matters: flush() may itself start a sync, so the wait comes after it, and the last
// sync runs here, before the close.
void JournalWriter::closeFile() {
    if (!m_file.isOpen())
        return;
    flush();
    m_sync.waitForDone();
    if (!m_failed)
        ::fdatasync(m_file.handle());
    m_file.close();
}

JournalContents readJournal(const QString& path) {
    JournalContents result;
    QFile file(path);
    if (!file.exists())
        return result;
    auto damaged = [&](const QString& why) {
        result.state = JournalContents::State::Damaged;
        result.problem = why;
        result.record.reset();
        return std::move(result);
    };
    // Read only as a plain file and within what the program writes in four
    // hours: a named pipe would hold the start for ever, a device or a huge
    // sparse file fill the memory. The exact bound depends on the header.
    const BoundedRead read = readBoundedFile(path, maxJournalBytes(MaxSlots));
    if (!read.ok)
        return damaged(
            QCoreApplication::translate("Journal", "impossible de le lire, %1").arg(read.problem));
    const QByteArray& bytes = read.bytes;

    // The header: the version, and so how many variables a tick holds.
    const bool firstVersion = bytes.startsWith(QByteArray(FirstMagic, MagicSize));
    const int headerSize = firstVersion ? FirstHeaderSize : HeaderSize;
    if (bytes.size() < headerSize ||
        (!firstVersion && !bytes.startsWith(QByteArray(Magic, MagicSize))) ||
        !frameIntact(bytes.constData(), headerSize))
        return damaged(QCoreApplication::translate(
            "Journal", "ce n’est pas un journal de séance, ou son en-tête est abîmé"));
    const int slotsHeld = firstVersion ? FirstSlots : quint8(bytes[MagicSize + 8]);
    const int tickSize = tickFrame(slotsHeld);
    if (bytes.size() > maxJournalBytes(slotsHeld))
        return damaged(QCoreApplication::translate(
                           "Journal", "bien plus grand que quatre heures de séance (%1)")
                           .arg(megabytesText(bytes.size())));
    // Each slot's variable in this program's table; none for a slot it does
    // not know (a journal of a later program), whose values are passed over.
    QVector<const StimulusVariable*> bySlot(qMax(slotsHeld, FirstFlagSlot + 1), nullptr);
    for (const StimulusVariable& v : stimulusVariables())
        if (v.journalSlot < bySlot.size())
            bySlot[v.journalSlot] = &v;

    const QDateTime start =
        QDateTime::fromMSecsSinceEpoch(qFromLittleEndian<qint64>(bytes.constData() + MagicSize));
    auto record = std::make_unique<SessionRecord>(start);
    qint64 pos = headerSize;
    qint64 index = 0;
    bool first = true;
    while (pos < bytes.size()) {
        const char* frame = bytes.constData() + pos;
        const qint64 left = bytes.size() - pos;
        const int size = frame[0] == TickKind      ? tickSize
                         : frame[0] == SegmentKind ? SegmentFrame
                         : frame[0] == EndKind     ? EndFrame
                                                   : 0;
        if (size == 0 || left < size || !frameIntact(frame, size))
            break;
        result.closed = frame[0] == EndKind; // only as the last frame
        if (frame[0] == SegmentKind) {
            const qint64 from = qFromLittleEndian<qint64>(frame + 1);
            const QDateTime when =
                QDateTime::fromMSecsSinceEpoch(qFromLittleEndian<qint64>(frame + 9));
            // An index no session reaches would overflow the record's.
            if (from < 0 || from > MaxTickIndex)
                break;
            if (first && from > 0) {
                // The record of a bounded session begins past its first ticks.
                record = std::make_unique<SessionRecord>(when);
                record->skipTo(from);
                index = from;
            } else if (from != index) {
                break;
            } else {
                record->beginSegment(when);
            }
        } else if (frame[0] == TickKind) {
            const char* p = frame + 1;
            const auto next = [&p] {
                const qint32 v = qFromLittleEndian<qint32>(p);
                p += 4;
                return v;
            };
            TickEntry e;
            e.sample = restSample();
            for (int slot = 0; slot < slotsHeld; ++slot) {
                const qint32 v = next();
                if (bySlot[slot])
                    bySlot[slot]->set(e.sample, v);
            }
            e.rates.NociceptorRate = next();
            e.rates.SomestheticRate = next();
            e.rates.SpinalRate = next();
            e.level = next();
            e.sweepPos = next();
            e.sweepStep = next();
            e.flags = quint8(*p);
            if (firstVersion) {
                if (bySlot[FirstFlagSlot])
                    bySlot[FirstFlagSlot]->set(e.sample, (e.flags & FirstFlagBit) ? 1 : 0);
                e.flags &= quint8(~FirstFlagBit);
            }
            if (!plausible(e))
                break;
            record->restore(e);
            ++index;
        }
        first = false;
        pos += size;
    }
    const qint64 lost = bytes.size() - pos;
    if (lost > tailBytes(slotsHeld))
        return damaged(QCoreApplication::translate(
                           "Journal", "illisible à partir de l’octet %1 sur %2, bien avant sa fin")
                           .arg(QString::number(pos), QString::number(bytes.size())));
    result.state = JournalContents::State::Intact;
    result.record = std::move(record);
    result.lostBytes = lost;
    return result;
}

QString setJournalAside(const QString& path, const QDateTime& now) {
    const QFileInfo info(path);
    const QString aside = info.dir().filePath(
        QStringLiteral("%1-abime-%2.%3")
            .arg(info.completeBaseName(), now.toString(QStringLiteral("yyyyMMdd-HHmmss")),
                 info.suffix()));
    const bool moved =
        journalFiles().setAside ? journalFiles().setAside(path, aside) : QFile::rename(path, aside);
    return moved ? aside : QString();
}

JournalLock::~JournalLock() {
    ::close(m_fd);
}

std::unique_ptr<JournalLock> lockJournalFolder(const QString& folder) {
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(QStringLiteral("seance.lock")));
    // Never through a link planted in the cache folder; never blocks.
    const int fd =
        ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0)
        return nullptr;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return nullptr;
    }
    return std::make_unique<JournalLock>(fd);
}

} // namespace noci
