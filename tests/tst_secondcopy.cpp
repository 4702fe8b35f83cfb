// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One record per account: a second copy of the program started while one
// runs leaves the first one's journal alone, and the lock of a copy that was
// killed is taken over. The second copies are this program run again.
#include "failonwarning.h"
#include "mainscreenfixture.h"

#include "journal.h"
#include "recordview.h"

#include <QAction>
#include <QApplication>
#include <QProcess>
#include <QSysInfo>
#include <QTest>
#include <cstdio>
#include <sys/stat.h>

using namespace noci;

namespace {

constexpr char SecondCopy[] = "--second-copy";
constexpr char HoldLock[] = "--hold-lock";

void ticks(TFormNoci& form, int n) {
    for (int i = 0; i < n; ++i)
        form.Timer1Timer();
}

ino_t inodeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

void say(const QString& line) {
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

// The program as a learner starts it a second time, in the working folder it
// is started in: it answers « Nouvelle séance » if it is offered the first
// copy's session, records a few seconds, and says what it was told.
int runSecondCopy(int argc, char* argv[]) {
    QApplication app(argc, argv);
    TFormNoci form;
    form.recordView().setJournalFolder(QString::fromLocal8Bit(argv[2]));
    bool told = false;
    form.recordView().ask = [&told](const QString& question) {
        say(QStringLiteral("asked: ") + question);
        told = true;
        return false;
    };
    setErrorSink([&told](const QString& text) {
        say(QStringLiteral("report: ") + text);
        told = true;
    });
    if (!bringUp(form) || !QTest::qWaitFor([&told] { return told; }, Patience))
        return 2;
    form.Demarrer1->trigger();
    ticks(form, 30);
    return 0;
}

// Holds the folder's lock as the program does, until it is killed.
int holdLock(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const std::unique_ptr<JournalLock> lock = lockJournalFolder(QString::fromLocal8Bit(argv[2]));
    say(lock ? QStringLiteral("held") : QStringLiteral("refused"));
    return lock ? app.exec() : 1;
}

bool startHolder(QProcess& holder, const QString& folder) {
    holder.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(HoldLock), folder});
    return holder.waitForReadyRead(Patience) && holder.readLine().trimmed() == "held";
}

} // namespace

class TestSecondCopy : public QObject {
    Q_OBJECT
private slots:
    void init() { failOnAnyWarning(); }
    void secondCopyLeavesTheJournalAlone();
    void lockIsNotStaleWhileItsCopyRuns();
    void lockOfAKilledCopyIsTakenOver();
    void lockFileNamingARunningProgramIsNoLock();
};

// The first copy records, its journal unclosed as in any session under way;
// the second one is not offered that session, is told, and writes nothing there.
void TestSecondCopy::secondCopyLeavesTheJournalAlone() {
    MainScreenFixture fx;
    const QString cache = fx.root.filePath(QStringLiteral("cache"));
    const QString journal = cache + QStringLiteral("/seance.journal");
    TFormNoci form;
    form.recordView().setJournalFolder(cache);
    QVERIFY(bringUp(form));
    QTRY_VERIFY(QFile::exists(journal));
    form.Demarrer1->trigger();
    form.FlashXP->SetVariable(QStringLiteral("feu"), QStringLiteral("2"));
    ticks(form, 80);
    const ino_t inode = inodeOf(journal);
    QTRY_VERIFY(QFileInfo(journal).size() > 80 * 40);
    const qint64 sizeBefore = QFileInfo(journal).size();

    QProcess second;
    second.setWorkingDirectory(fx.folder);
    second.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(SecondCopy), cache});
    QVERIFY(second.waitForFinished(Patience));
    const QString said = QString::fromUtf8(second.readAllStandardOutput());
    QVERIFY2(second.exitStatus() == QProcess::NormalExit && second.exitCode() == 0,
             qPrintable(said + QString::fromUtf8(second.readAllStandardError())));
    QVERIFY2(!said.contains(QStringLiteral("asked: ")), qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("report: Nociception est déjà ouvert sur ce compte")),
             qPrintable(said));
    QVERIFY(!form.recordView().journalHeldElsewhere());

    // The first copy's journal is still the file it writes to, whole, and grows on.
    QCOMPARE(inodeOf(journal), inode);
    QVERIFY(QFileInfo(journal).size() >= sizeBefore);
    ticks(form, 20);
    const qint64 recorded = form.recordView().recorder().record().size();
    QTRY_VERIFY([&] {
        const JournalContents now = readJournal(journal);
        return now.state == JournalContents::State::Intact && !now.closed &&
               now.record->size() >= recorded - JournalWriter::FlushTicks;
    }());
}

// A session lasts hours: the lock's age alone never makes it stale.
void TestSecondCopy::lockIsNotStaleWhileItsCopyRuns() {
    QTemporaryDir dir;
    QProcess holder;
    QVERIFY(startHolder(holder, dir.path()));
    QFile lockFile(dir.filePath(QStringLiteral("seance.lock")));
    QVERIFY(lockFile.open(QIODevice::ReadWrite));
    QVERIFY(lockFile.setFileTime(QDateTime::currentDateTime().addDays(-2),
                                 QFileDevice::FileModificationTime));
    lockFile.close();
    QVERIFY(!lockJournalFolder(dir.path()));
    holder.kill();
    QVERIFY(holder.waitForFinished(Patience));
}

// A copy killed (a crash, a power cut) leaves its lock file; the next copy takes it over.
void TestSecondCopy::lockOfAKilledCopyIsTakenOver() {
    QTemporaryDir dir;
    QProcess holder;
    QVERIFY(startHolder(holder, dir.path()));
    QVERIFY(!lockJournalFolder(dir.path()));
    holder.kill();
    QVERIFY(holder.waitForFinished(Patience));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("seance.lock"))));
    QVERIFY(lockJournalFolder(dir.path()));
}

// What the lock file holds says nothing: a file naming a running program of
// the same name (its process number taken again after a crash) is no lock.
void TestSecondCopy::lockFileNamingARunningProgramIsNoLock() {
    QTemporaryDir dir;
    QFile lockFile(dir.filePath(QStringLiteral("seance.lock")));
    QVERIFY(lockFile.open(QIODevice::WriteOnly));
    lockFile.write(QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                   QCoreApplication::applicationName().toUtf8() + '\n' +
                   QSysInfo::machineHostName().toUtf8() + '\n');
    lockFile.close();
    const std::unique_ptr<JournalLock> lock = lockJournalFolder(dir.path());
    QVERIFY(lock);
    // Held, it refuses the next one in this process too, and lets it go with itself.
    QVERIFY(!lockJournalFolder(dir.path()));
}

int main(int argc, char* argv[]) {
    if (argc == 3 && qstrcmp(argv[1], SecondCopy) == 0)
        return runSecondCopy(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], HoldLock) == 0)
        return holdLock(argc, argv);
    QApplication app(argc, argv);
    TestSecondCopy test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_secondcopy.moc"
