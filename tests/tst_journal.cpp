// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The session's journal on disk: what is read back after a clean close, after
// the process died between two writes, and from damaged files.
#include "failonwarning.h"
#include "journal.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

using namespace noci;

namespace {

// Fixed rather than read from the clock, because the records' tick times and the name expected in
// damagedFileSetAside both derive from it.
const QDateTime SessionStart(QDate(2026, 3, 9), QTime(14, 5, 0));

// Fields cycle at different periods, so a tick that is lost, repeated or shifted by one shows up
// in sameTick. Tick 37, for example, has rates 37, 21 and 2, level 57 and sweepPos 296; every
// fourth tick has no flags.
TickEntry tickNumber(qint64 i) {
    TickEntry e;
    e.sample = {qint32(i % 3), qint32(i % 2), 0, qint32(i / 50 % 4), qint32(i / 30 % 2)};
    e.rates = {qint32(i % 41), qint32(20 * (i % 2) + 1), qint32(i % 7)};
    e.level = qint32(20 + i % 81);
    e.sweepPos = qint32(8 * (i % 80));
    e.sweepStep = 8;
    e.flags = quint8(i % 4 == 0 ? 0 : TickRecorded | TickBlack);
    return e;
}

// `ignored`: flags left out of the comparison.
bool sameTick(TickEntry a, TickEntry b, quint8 ignored = 0) {
    a.flags &= quint8(~ignored);
    b.flags &= quint8(~ignored);
    return a == b;
}

// Noting the clear before tick 37 is appended puts it in that tick's flags, and the segment opened
// at 60 starts an hour after the first. A record needs more than 60 ticks to hold both.
SessionRecord recordOf(qint64 ticks) {
    SessionRecord r(SessionStart);
    for (qint64 i = 0; i < ticks; ++i) {
        if (i == 37)
            r.noteClear(false);
        if (i == 60)
            r.beginSegment(SessionStart.addSecs(3600));
        r.append(tickNumber(i));
    }
    return r;
}

// The same ticks, flags, segments and first index.
bool sameRecord(const SessionRecord& a, const SessionRecord& b, qint64 upTo, quint8 ignored = 0) {
    if (a.firstIndex() != b.firstIndex() || b.endIndex() != upTo)
        return false;
    for (qint64 i = a.firstIndex(); i < upTo; ++i)
        if (!sameTick(a.at(i), b.at(i), ignored))
            return false;
    for (qint64 i : {a.firstIndex(), qMin<qint64>(upTo - 1, 70)})
        if (a.timeOf(i) != b.timeOf(i))
            return false;
    return true;
}

// The session the journals in data/journal were written from, by the program
// as it stood before its journals named their version: every variable set and
// brought back, Clears of both colours, restarts at the right edge, a change
// of scale, and (with `twoSegments`) a session carried on two hours later.
const QDateTime FixtureStart(QDate(2026, 11, 23), QTime(9, 41, 7), Qt::UTC);

TickEntry fixtureTick(qint64 i) {
    TickEntry e;
    e.sample = {qint32(i / 6 % 3), qint32(i / 5 % 2), qint32(i / 9 % 2), qint32(i / 12 % 4),
                qint32(i >= 30 && i < 40)};
    e.rates = {qint32(i * 7 % 41), qint32(20 * (i / 5 % 2) + 1), qint32(i % 7)};
    e.level = qint32(20 + i % 81);
    e.sweepPos = qint32(8 * (i % 20));
    e.sweepStep = i < 25 ? 8 : 12;
    e.flags = quint8((i % 7 == 3 ? 0 : TickRecorded) | (i >= 15 ? TickBlack : 0) |
                     (i % 20 == 0 && i > 0 ? TickRestarted : 0));
    return e;
}

SessionRecord fixtureRecord(qint64 first, bool twoSegments) {
    SessionRecord r(FixtureStart);
    r.skipTo(first);
    for (qint64 i = first; i < first + 48; ++i) {
        if (i == first + 10)
            r.noteClear(true);
        if (i == first + 33)
            r.noteClear(false);
        if (twoSegments && i == first + 36)
            r.beginSegment(FixtureStart.addSecs(7200));
        r.append(fixtureTick(i));
    }
    return r;
}

// WriteOnly truncates, so a path can be reused for new bytes, and the destructor closes the file
// before the caller reads it back.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class TestJournal : public QObject {
    Q_OBJECT
private slots:
    void init() { failOnAnyWarning(); }
    void readBackWhole();
    void readBackBoundedRecord();
    void deathBetweenWritesLosesLessThanASecond();
    void damagedFiles_data();
    void damagedFiles();
    void damagedFileSetAside();
    void unreadableFiles_data();
    void unreadableFiles();
    void firstIndexBeyondAnySession();
    void fullDiskSaysSo();
    void missingFile();
    void rewriteKeepsTheTicksThatCameMeanwhile();
    void rewriteThatCannotBeWritten();
    void firstVersionJournals_data();
    void firstVersionJournals();
    void laterProgramsJournal();
};

void TestJournal::readBackWhole() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("séance.journal"));
    const SessionRecord r = recordOf(100);
    JournalWriter w;
    QVERIFY(w.start(path, SessionRecord(SessionStart)));
    for (qint64 i = r.firstIndex(); i < r.endIndex(); ++i) {
        // The clear travels in the flags of r.at(37), but a segment start is in no tick, so the
        // writer must be told of it before tick 60 is appended.
        if (i == 60)
            w.beginSegment(60, SessionStart.addSecs(3600));
        w.append(r.at(i));
    }
    w.close();
    const JournalContents back = readJournal(path);
    QCOMPARE(back.state, JournalContents::State::Intact);
    QCOMPARE(back.lostBytes, 0);
    QVERIFY(back.closed);
    QVERIFY(sameRecord(r, *back.record, 100));
    QVERIFY(back.record->at(37).has(TickCleared));
    QVERIFY(!back.record->at(37).has(TickClearedBlack));
    // The whole-record form the writer starts from reads the same.
    writeFile(path, journalBytes(r));
    QVERIFY(sameRecord(r, *readJournal(path).record, 100));
}

void TestJournal::readBackBoundedRecord() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("j"));
    SessionRecord r(SessionStart);
    // Three ticks past the limit make the record drop its oldest ones, so the journal has to carry
    // a first index above zero.
    for (qint64 i = 0; i < SessionRecord::MaxTicks + 3; ++i)
        r.append(tickNumber(i));
    QVERIFY(r.firstIndex() > 0);
    writeFile(path, journalBytes(r));
    const JournalContents back = readJournal(path);
    QCOMPARE(back.state, JournalContents::State::Intact);
    QVERIFY(sameRecord(r, *back.record, r.endIndex()));
}

// A writer that is never closed, as under SIGKILL: what is on disk is every
// tick but those of the last unfinished batch; a power cut in the middle of
// the last write leaves part of a frame, dropped on reading.
void TestJournal::deathBetweenWritesLosesLessThanASecond() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("j"));
    const SessionRecord r = recordOf(123);
    // On the heap, so that no destructor runs before the file is read; the delete comes last,
    // after both reads.
    auto* w = new JournalWriter;
    QVERIFY(w->start(path, SessionRecord(SessionStart)));
    for (qint64 i = 0; i < 60; ++i)
        w->append(r.at(i));
    w->beginSegment(60, SessionStart.addSecs(3600));
    for (qint64 i = 60; i < r.endIndex(); ++i)
        w->append(r.at(i));

    const JournalContents back = readJournal(path);
    QCOMPARE(back.state, JournalContents::State::Intact);
    QVERIFY(!back.closed);
    const qint64 kept = back.record->endIndex();
    QVERIFY2(r.endIndex() - kept < JournalWriter::FlushTicks, qPrintable(QString::number(kept)));
    QVERIFY(sameRecord(r, *back.record, kept));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Losing 17 bytes costs exactly one tick, hence kept - 1 below. A torn tail still counts as
    // Intact and is reported through lostBytes.
    writeFile(path, bytes.left(bytes.size() - 17));
    const JournalContents cut = readJournal(path);
    QCOMPARE(cut.state, JournalContents::State::Intact);
    QCOMPARE(cut.record->endIndex(), kept - 1);
    QVERIFY(cut.lostBytes > 0);
    delete w;
}

void TestJournal::damagedFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = journalBytes(recordOf(200));
    QByteArray flipped = good;
    // XOR with a nonzero value always changes the byte. Frames follow it, so the damage can't pass
    // for a torn tail.
    flipped[good.size() / 3] = char(flipped[good.size() / 3] ^ 0x5a);
    QByteArray header = good;
    header[3] = 'X';
    QTest::addRow("empty") << QByteArray();
    QTest::addRow("header cut") << good.left(10);
    QTest::addRow("not a journal") << QByteArray("temps (s);chaleur\r\n0,0;0\r\n");
    QTest::addRow("header altered") << header;
    QTest::addRow("a byte changed far from the end") << flipped;
    // Even with 200 good ticks before them, these bytes make the whole file Damaged, unlike a last
    // frame cut short.
    QTest::addRow("unknown frames") << good + QByteArray(2000, 'Z');
}

void TestJournal::damagedFiles() {
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("j"));
    writeFile(path, bytes);
    const JournalContents back = readJournal(path);
    QCOMPARE(back.state, JournalContents::State::Damaged);
    // A damaged file yields no partial record, only a problem text.
    QVERIFY(!back.record);
    QVERIFY(!back.problem.isEmpty());
}

void TestJournal::damagedFileSetAside() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("seance.journal"));
    writeFile(path, "abîmé");
    const QString aside = setJournalAside(path, SessionStart);
    // The new name keeps the base name and extension and inserts the given time, 14:05:00 becoming
    // 140500. The file is moved with its bytes unchanged.
    QCOMPARE(aside, dir.filePath(QStringLiteral("seance-abime-20260309-140500.journal")));
    QVERIFY(!QFile::exists(path));
    QFile kept(aside);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("abîmé"));
}

// What is not a journal the program wrote: read without waiting and within
// what four hours write, then set aside like any damaged journal.
void TestJournal::unreadableFiles_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("problem");
    QTest::addRow("a named pipe") << "pipe"
                                  << "ce n’est pas un fichier ordinaire";
    QTest::addRow("a link to a device") << "device"
                                        << "ce n’est pas un fichier ordinaire";
    QTest::addRow("a sparse file of 3 GB") << "huge"
                                           << "le fichier est bien trop grand";
    QTest::addRow("a header claiming the most variables, and past its bound")
        << "long"
        << "bien plus grand que quatre heures de séance";
}

void TestJournal::unreadableFiles() {
    QFETCH(QString, kind);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("seance.journal"));
    const QByteArray name = QFile::encodeName(path);
    if (kind == QLatin1String("pipe")) {
        QCOMPARE(mkfifo(name.constData(), 0600), 0);
    } else if (kind == QLatin1String("device")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else if (kind == QLatin1String("huge")) {
        QFile huge(path);
        QVERIFY(huge.open(QIODevice::WriteOnly));
        QVERIFY(huge.resize(qint64(3) << 30));
    } else {
        // This program's header, then far more than four hours of its ticks
        // (a few dozen bytes each), yet less than those of the most variables.
        writeFile(path, journalBytes(SessionRecord(SessionStart)) +
                            QByteArray(qsizetype(SessionRecord::MaxTicks) * 300, 'T'));
    }
    const JournalContents back = readJournal(path);
    QCOMPARE(back.state, JournalContents::State::Damaged);
    QVERIFY2(back.problem.contains(problem), qPrintable(back.problem));
    QVERIFY(!setJournalAside(path, SessionStart).isEmpty());
    QVERIFY(!QFileInfo::exists(path) && !QFileInfo(path).isSymLink());
}

// A journal whose first segment starts where the record's index would
// overflow is no journal of a session: damaged, not resumed.
void TestJournal::firstIndexBeyondAnySession() {
    SessionRecord r(SessionStart);
    for (qint64 i = 0; i < SessionRecord::MaxTicks + 3; ++i)
        r.append(tickNumber(i));
    QByteArray bytes = journalBytes(r);
    // The header (19 bytes), then the segment: kind, first index, start, CRC.
    constexpr int At = 19;
    QCOMPARE(bytes[At], 'S');
    qToLittleEndian(std::numeric_limits<qint64>::max() - 3, bytes.data() + At + 1);
    qToLittleEndian(qChecksum(QByteArrayView(bytes.constData() + At, 17)), bytes.data() + At + 17);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("j"));
    writeFile(path, bytes);
    const JournalContents back = readJournal(path);
    QCOMPARE(back.state, JournalContents::State::Damaged);
}

// A full disk is named, not « Erreur inconnue ».
void TestJournal::fullDiskSaysSo() {
    useJournalFiles({[](const QString&, const QByteArray&) {
                         return ::open("/dev/full", O_WRONLY | O_CLOEXEC);
                     },
                     {}});
    const auto back = qScopeGuard([] { useJournalFiles({}); });
    JournalWriter w;
    QVERIFY(w.start(QStringLiteral("/nulle/part/seance.journal"), SessionRecord(SessionStart)));
    for (int i = 0; i < JournalWriter::FlushTicks; ++i)
        w.append(tickNumber(i));
    QVERIFY(w.failed());
    QVERIFY2(w.error().contains(QStringLiteral("(le disque est plein)")), qPrintable(w.error()));
}

// An absent file is told apart from an empty one, which damagedFiles expects to be Damaged.
void TestJournal::missingFile() {
    QTemporaryDir dir;
    QCOMPARE(readJournal(dir.filePath(QStringLiteral("absent"))).state,
             JournalContents::State::Missing);
}

// At the record's bound the journal is written anew off the calling thread;
// the ticks and segments appended meanwhile follow in the new file.
void TestJournal::rewriteKeepsTheTicksThatCameMeanwhile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("j"));
    SessionRecord expected(SessionStart);
    JournalWriter w;
    QVERIFY(w.start(path, expected));
    for (qint64 i = 0; i < 40; ++i) {
        expected.append(tickNumber(i));
        w.append(expected.at(i));
    }
    // The record as the bound leaves it: its oldest ticks gone.
    SessionRecord bounded(SessionStart.addSecs(2));
    bounded.skipTo(20);
    for (qint64 i = 20; i < 40; ++i)
        bounded.restore(expected.at(i));
    w.rewrite(bounded);
    for (qint64 i = 40; i < 100; ++i) {
        if (i == 60) {
            bounded.beginSegment(SessionStart.addSecs(3600));
            w.beginSegment(60, SessionStart.addSecs(3600));
        }
        bounded.append(tickNumber(i));
        w.append(bounded.at(i));
    }
    w.close();
    QVERIFY(!w.rewriting());
    QVERIFY(!w.failed());
    const JournalContents back = readJournal(path);
    QCOMPARE(back.state, JournalContents::State::Intact);
    QVERIFY(back.closed);
    QCOMPARE(back.record->firstIndex(), 20);
    QVERIFY(sameRecord(bounded, *back.record, 100));
    QCOMPARE(back.record->segments().size(), 2);
}

// The folder went: the rewrite fails, and the writer says so.
void TestJournal::rewriteThatCannotBeWritten() {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("cache"));
    QVERIFY(QDir().mkpath(folder));
    const SessionRecord r = recordOf(30);
    JournalWriter w;
    QVERIFY(w.start(folder + QStringLiteral("/j"), r));
    QVERIFY(QDir(folder).removeRecursively());
    w.rewrite(r);
    w.close();
    QVERIFY(w.failed());
    QVERIFY(w.error().contains(folder));
}

// Journals written before the journal named its version are restored the same:
// one the program closed, one a crash ended, of a session whose oldest ticks
// had been dropped.
void TestJournal::firstVersionJournals_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<qint64>("first");
    QTest::addColumn<bool>("twoSegments");
    QTest::addColumn<bool>("closed");
    QTest::addRow("closed") << QStringLiteral("v1-closed.journal") << qint64(0) << true << true;
    QTest::addRow("crashed, bounded")
        << QStringLiteral("v1-crashed.journal") << qint64(5000) << false << false;
}

void TestJournal::firstVersionJournals() {
    QFETCH(QString, file);
    QFETCH(qint64, first);
    QFETCH(bool, twoSegments);
    QFETCH(bool, closed);
    const JournalContents back = readJournal(QStringLiteral(NOCI_TEST_DATA "/journal/") + file);
    QCOMPARE(back.state, JournalContents::State::Intact);
    QCOMPARE(back.lostBytes, 0);
    QCOMPARE(back.closed, closed);
    const SessionRecord expected = fixtureRecord(first, twoSegments);
    // Those journals' ticks that open a recording carry a marker's flag only
    // when their sample changed; their markers are the same all the same.
    QVERIFY(sameRecord(expected, *back.record, first + 48, TickMarked));
    const auto labels = [](const SessionRecord& r) {
        QStringList out;
        r.visit(r.firstIndex(), r.endIndex() - 1,
                [&](qint64, const TickEntry&, const QString& label) { out << label; });
        return out;
    };
    QCOMPARE(labels(*back.record), labels(expected));
    QCOMPARE(back.record->segments().size(), expected.segments().size());
    for (qsizetype s = 0; s < expected.segments().size(); ++s) {
        QCOMPARE(back.record->segments()[s].first, expected.segments()[s].first);
        QCOMPARE(back.record->segments()[s].start, expected.segments()[s].start);
    }
    // The markers the record decides from the samples are those the ticks carry.
    QVERIFY(back.record->at(first + 30).has(TickMarked));
}

// A journal of a later program, whose ticks hold one variable more: this one
// reads its own variables from it and passes the other over.
void TestJournal::laterProgramsJournal() {
    const SessionRecord r = recordOf(80);
    const QByteArray mine = journalBytes(r);
    const int held = quint8(mine[16]);
    const auto crc = [](QByteArray& frame) {
        char bytes[2];
        qToLittleEndian(qChecksum(QByteArrayView(frame)), bytes);
        frame.append(bytes, 2);
    };
    QByteArray header = mine.left(17);
    header[16] = char(held + 1);
    crc(header);
    QByteArray later = header;
    const qsizetype tickSize = 1 + (held + 6) * 4 + 1 + 2;
    for (qsizetype pos = 19; pos < mine.size();) {
        const char kind = mine[pos];
        const qsizetype size = kind == 'T' ? tickSize : kind == 'S' ? 19 : 3;
        QByteArray frame = mine.mid(pos, size - 2);
        if (kind == 'T')
            frame.insert(1 + held * 4, QByteArray("\x07\0\0\0", 4));
        crc(frame);
        later += frame;
        pos += size;
    }
    QCOMPARE(later.size(), mine.size() + r.size() * 4);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("j"));
    writeFile(path, later);
    const JournalContents back = readJournal(path);
    QCOMPARE(back.state, JournalContents::State::Intact);
    QCOMPARE(back.lostBytes, 0);
    QVERIFY(sameRecord(r, *back.record, 80));
}

QTEST_MAIN(TestJournal)
#include "tst_journal.moc"
