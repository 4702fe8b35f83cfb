// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The session's journal on disk: what is read back after a clean close, after
// the process died between two writes, and from damaged files.
#include "journal.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace noci;

namespace {

const QDateTime SessionStart(QDate(2026, 3, 9), QTime(14, 5, 0));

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

bool sameTick(const TickEntry& a, const TickEntry& b) {
    return a.sample == b.sample && a.rates.NociceptorRate == b.rates.NociceptorRate &&
           a.rates.SomestheticRate == b.rates.SomestheticRate &&
           a.rates.SpinalRate == b.rates.SpinalRate && a.level == b.level &&
           a.sweepPos == b.sweepPos && a.sweepStep == b.sweepStep && a.flags == b.flags;
}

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
bool sameRecord(const SessionRecord& a, const SessionRecord& b, qint64 upTo) {
    if (a.firstIndex() != b.firstIndex() || b.endIndex() != upTo)
        return false;
    for (qint64 i = a.firstIndex(); i < upTo; ++i)
        if (!sameTick(a.at(i), b.at(i)))
            return false;
    for (qint64 i : {a.firstIndex(), qMin<qint64>(upTo - 1, 70)})
        if (a.timeOf(i) != b.timeOf(i))
            return false;
    return true;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class TestJournal : public QObject {
    Q_OBJECT
private slots:
    void readBackWhole();
    void readBackBoundedRecord();
    void deathBetweenWritesLosesLessThanASecond();
    void damagedFiles_data();
    void damagedFiles();
    void damagedFileSetAside();
    void missingFile();
};

void TestJournal::readBackWhole() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("séance.journal"));
    const SessionRecord r = recordOf(100);
    JournalWriter w;
    QVERIFY(w.start(path, SessionRecord(SessionStart)));
    for (qint64 i = r.firstIndex(); i < r.endIndex(); ++i) {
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
    flipped[good.size() / 3] = char(flipped[good.size() / 3] ^ 0x5a);
    QByteArray header = good;
    header[3] = 'X';
    QTest::addRow("empty") << QByteArray();
    QTest::addRow("header cut") << good.left(10);
    QTest::addRow("not a journal") << QByteArray("temps (s);chaleur\r\n0,0;0\r\n");
    QTest::addRow("header altered") << header;
    QTest::addRow("a byte changed far from the end") << flipped;
    QTest::addRow("unknown frames") << good + QByteArray(2000, 'Z');
}

void TestJournal::damagedFiles() {
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("j"));
    writeFile(path, bytes);
    const JournalContents back = readJournal(path);
    QCOMPARE(back.state, JournalContents::State::Damaged);
    QVERIFY(!back.record);
    QVERIFY(!back.problem.isEmpty());
}

void TestJournal::damagedFileSetAside() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("seance.journal"));
    writeFile(path, "abîmé");
    const QString aside = setJournalAside(path, SessionStart);
    QCOMPARE(aside, dir.filePath(QStringLiteral("seance-abime-20260309-140500.journal")));
    QVERIFY(!QFile::exists(path));
    QFile kept(aside);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("abîmé"));
}

void TestJournal::missingFile() {
    QTemporaryDir dir;
    QCOMPARE(readJournal(dir.filePath(QStringLiteral("absent"))).state,
             JournalContents::State::Missing);
}

QTEST_MAIN(TestJournal)
#include "tst_journal.moc"
