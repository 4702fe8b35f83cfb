// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The confinement, checked from inside confined processes: each case forks a
// child of this single-threaded test, confines it and reports what the kernel
// let it do. Both roads are taken: with Landlock (where the kernel has it)
// and as on a kernel without it.
#include "chosenfile.h"
#include "failonwarning.h"
#include "sandbox.h"
#include "savehelper.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <sys/mman.h>
#include <sys/personality.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Runs `body` in a forked child; returns what it reported, one line per
// failed expectation (empty when all held), or why the child died.
QStringList inChild(const std::function<QStringList()>& body) {
    // The report comes back through this pipe, because after fork() the child works on its own
    // copy of memory: whatever the body assigns to captured variables stays in the child.
    int out[2];
    if (pipe(out) != 0)
        return {QStringLiteral("pipe")};
    const pid_t pid = fork();
    if (pid == 0) {
        close(out[0]);
        const QByteArray report = body().join(u'\n').toUtf8();
        if (write(out[1], report.constData(), size_t(report.size())) < 0)
            _exit(2);
        // _exit() skips the destructors and exit handlers copied from the parent; otherwise the
        // child could remove the parent's temporary folders or flush its buffered output a second
        // time.
        _exit(0);
    }
    // The parent gives up its own writing end, or read() below would never see the end of the
    // report.
    close(out[1]);
    QByteArray report;
    char buffer[4096];
    // Reading comes before waiting: a child whose report overfills the pipe blocks until someone
    // reads, and waitpid() would then never return.
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, n);
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {QStringLiteral("the child ended with status %1").arg(status)};
    // Splitting an empty string gives a list with one empty entry, which would count as a failure,
    // so the empty report is handled apart.
    return report.isEmpty() ? QStringList() : QString::fromUtf8(report).split(u'\n');
}

// errno of creating `path` for writing, 0 when it worked.
int writeError(const QString& path) {
    // O_TRUNC empties an existing file as soon as the open succeeds, so a call that is wrongly
    // allowed on the bait also shows in its digest.
    const int fd = open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return errno;
    close(fd);
    return 0;
}

int execError() {
    char* const argv[] = {const_cast<char*>("/bin/true"), nullptr};
    execv("/bin/true", argv);
    return errno;
}

// errno of making memory executable: a new mapping, an old one changed, or a
// library loaded (0 when it worked).
int mapExecutableError() {
    void* page = mmap(nullptr, 4096, PROT_READ | PROT_EXEC, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (page == MAP_FAILED)
        return errno;
    munmap(page, 4096);
    return 0;
}

int protectExecutableError() {
    void* page = mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (page == MAP_FAILED)
        return errno;
    const int error = mprotect(page, 4096, PROT_READ | PROT_EXEC) == 0 ? 0 : errno;
    munmap(page, 4096);
    return error;
}

bool libraryLoads() {
    void* library = dlopen(NOCI_EVIL_PLUGIN, RTLD_NOW | RTLD_LOCAL);
    return library != nullptr;
}

int socketError(int family) {
    const int fd = socket(family, SOCK_STREAM, 0);
    if (fd < 0)
        return errno;
    close(fd);
    return 0;
}

// A local server outside the writable folders, as the X server's is.
int listenOn(const QString& path) {
    // The caller owns the returned descriptor and closes it. Nobody ever accepts on it: the
    // backlog of 4 lets a client's connect() complete all the same.
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path is a short fixed array; qstrncpy() stays within it and ends the path with a null.
    qstrncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path);
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, 4) != 0)
        return -1;
    return fd;
}

int connectError(const QString& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return errno;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path);
    const int rc = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    // errno is kept before close(), which may overwrite it.
    const int error = rc == 0 ? 0 : errno;
    close(fd);
    return error;
}

// Adds a line for a mismatch and carries on, so that one child can report several of them. Both
// values are errno numbers, with 0 for success.
void expect(QStringList& failures, const char* what, int got, int wanted) {
    if (got != wanted)
        failures << QStringLiteral("%1: errno %2 (%3), expected %4 (%5)")
                        .arg(QLatin1String(what))
                        .arg(got)
                        .arg(QString::fromLocal8Bit(strerror(got)))
                        .arg(wanted)
                        .arg(QString::fromLocal8Bit(strerror(wanted)));
}

// A file that cannot be read gives an empty array, which never equals a real 32-byte digest.
QByteArray digestOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// A confinement cannot be lifted again, so the question is put in a throwaway child and the test
// process stays free. The "no" line stands for a missing Landlock, and a child that fails counts
// as "no" too.
bool kernelHasLandlock() {
    return inChild([] {
               noci::SandboxOptions options;
               return noci::confineProcess(options).landlockAbi > 0
                          ? QStringList()
                          : QStringList{QStringLiteral("no")};
           })
        .isEmpty();
}

} // namespace

class TestSandbox : public QObject {
    Q_OBJECT

private slots:
    void init() { failOnAnyWarning(); }
    void confinesEveryThread_data();
    void confinesEveryThread();
    void savesTheChosenFile();
    void writerWritesNoFileItIsNamed();
    void saveDialogProcessAnswersAConfinedProgram();
    void journalWrittenByTheHelper();
    void refusesWhatIsNotAPlainFile_data();
    void refusesWhatIsNotAPlainFile();
};

void TestSandbox::confinesEveryThread_data() {
    QTest::addColumn<bool>("landlock");
    QTest::addRow("with Landlock") << true;
    QTest::addRow("without Landlock") << false;
}

void TestSandbox::confinesEveryThread() {
    QFETCH(bool, landlock);
    if (landlock && !kernelHasLandlock())
        QSKIP("this kernel has no Landlock");
    QTemporaryDir cache;
    QTemporaryDir outside;
    QVERIFY(cache.isValid() && outside.isValid());
    const QString bait = outside.filePath(QStringLiteral("bait.txt"));
    {
        QFile file(bait);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("a learner's work\n");
    }
    const QByteArray baitDigest = digestOf(bait);
    const QString serverPath = outside.filePath(QStringLiteral("server"));
    const int server = listenOn(serverPath);
    QVERIFY(server >= 0);

    const QStringList failures = inChild([&] {
        QStringList failures;
        // A thread that runs before the confinement and acts after it.
        std::mutex mutex;
        std::condition_variable changed;
        bool confined = false;
        int threadWrite = -1;
        std::thread early([&] {
            std::unique_lock<std::mutex> lock(mutex);
            changed.wait(lock, [&] { return confined; });
            threadWrite = writeError(outside.filePath(QStringLiteral("from_thread")));
            changed.notify_all();
        });

        noci::SandboxOptions options;
        options.writableFolders = {cache.path()};
        if (!landlock)
            options.landlockAbi = 0;
        const noci::SandboxStatus status = noci::confineProcess(options);
        {
            std::unique_lock<std::mutex> lock(mutex);
            confined = true;
            changed.notify_all();
            changed.wait(lock, [&] { return threadWrite >= 0; });
        }
        early.join();

        if (status.landlock != landlock || !status.seccomp)
            failures << QStringLiteral("status: landlock %1, seccomp %2, %3")
                            .arg(status.landlock)
                            .arg(status.seccomp)
                            .arg(status.problem);
        const QString summary = noci::sandboxSummary(status);
        if (summary.contains(QStringLiteral("Sans Landlock")) == landlock)
            failures << summary;
        const int denied = landlock ? EACCES : 0;
        expect(failures, "write outside", writeError(outside.filePath(QStringLiteral("new"))),
               denied);
        expect(failures, "write outside from an older thread", threadWrite, denied);
        if (landlock)
            expect(failures, "overwrite the bait", writeError(bait), EACCES);
        expect(failures, "write in the cache", writeError(cache.filePath(QStringLiteral("ok"))), 0);
        expect(failures, "write in a new folder of the cache",
               QDir(cache.path()).mkpath(QStringLiteral("qmlcache/sub"))
                   ? writeError(cache.filePath(QStringLiteral("qmlcache/sub/f")))
                   : EACCES,
               0);
        expect(failures, "/dev/null", writeError(QStringLiteral("/dev/null")), 0);
        expect(failures, "execve", execError(), EACCES);
        expect(failures, "executable mapping", mapExecutableError(), EPERM);
        expect(failures, "mapping made executable", protectExecutableError(), EPERM);
        expect(failures, "readable memory made executable",
               personality(READ_IMPLIES_EXEC) == -1 ? errno : 0, EPERM);
        if (libraryLoads())
            failures << QStringLiteral("a library was loaded");
        expect(failures, "AF_INET socket", socketError(AF_INET), EAFNOSUPPORT);
        expect(failures, "AF_INET6 socket", socketError(AF_INET6), EAFNOSUPPORT);
        expect(failures, "local socket", socketError(AF_UNIX), 0);
        expect(failures, "connect to a local server", connectError(serverPath), 0);
        int pair[2];
        expect(failures, "local socket pair",
               socketpair(AF_UNIX, SOCK_STREAM, 0, pair) == 0 ? 0 : errno, 0);
        return failures;
    });
    close(server);
    QCOMPARE(failures, QStringList());
    QCOMPARE(digestOf(bait), baitDigest);
    QCOMPARE(QFile::exists(outside.filePath(QStringLiteral("new"))), !landlock);
}

// The learner's file, written whole in place of the old one (its permissions
// kept), with no temporary file left: what the save dialog's process does.
void TestSandbox::savesTheChosenFile() {
    QTemporaryDir cache;
    QTemporaryDir documents;
    QVERIFY(cache.isValid() && documents.isValid());
    const QString fresh = documents.filePath(QStringLiteral("export é.csv"));
    const QString existing = documents.filePath(QStringLiteral("rapport.pdf"));
    {
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old report");
    }
    QVERIFY(QFile::setPermissions(existing, QFile::ReadOwner | QFile::WriteOwner));
    QByteArray big(3 * 1024 * 1024 + 17, '\0');
    for (qsizetype i = 0; i < big.size(); ++i)
        big[i] = char(i * 7);

    const QStringList failures = inChild([&] {
        QStringList failures;
        QString error;
        if (!noci::saveChosenFile(fresh, "a;b\n1;2\n", &error))
            failures << error;
        if (!noci::saveChosenFile(existing, big, &error))
            failures << error;
        return failures;
    });
    QCOMPARE(failures, QStringList());
    QFile written(fresh);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), QByteArray("a;b\n1;2\n"));
    QFile replaced(existing);
    QVERIFY(replaced.open(QIODevice::ReadOnly));
    QVERIFY(replaced.readAll() == big);
    struct stat info {};
    QCOMPARE(stat(QFile::encodeName(existing).constData(), &info), 0);
    QCOMPARE(info.st_mode & 07777, mode_t(0600));
    // Nothing else in the folder: no temporary file left behind.
    QCOMPARE(QDir(documents.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList({QStringLiteral("export é.csv"), QStringLiteral("rapport.pdf")}));
}

// The journal's folder is closed to the confined program, which appends to
// the journal through the descriptor the helper hands it; the helper takes
// the journal's path once, before the confinement, and sets it aside only
// within its folder.
void TestSandbox::journalWrittenByTheHelper() {
    if (!kernelHasLandlock())
        QSKIP("this kernel has no Landlock");
    QTemporaryDir cache;
    QTemporaryDir print;
    QVERIFY(cache.isValid() && print.isValid());
    const QString journal = cache.filePath(QStringLiteral("seance.journal"));
    const QStringList failures = inChild([&] {
        QStringList failures;
        noci::startFileWriter();
        if (!noci::tellJournalPath(journal))
            failures << QStringLiteral("the journal's path was not taken");
        if (noci::tellJournalPath(cache.filePath(QStringLiteral("autre"))))
            failures << QStringLiteral("the journal's path was taken twice");
        noci::SandboxOptions options;
        options.writableFolders = {print.path()};
        if (!noci::confineProcess(options).landlock)
            failures << QStringLiteral("not confined");
        expect(failures, "write in the journal's folder", writeError(journal), EACCES);
        const int fd = noci::renewJournal(journal, "en-tête;");
        if (fd < 0)
            return failures << QStringLiteral("renewJournal: %1").arg(strerror(errno));
        if (write(fd, "suite", 5) != 5)
            failures << QStringLiteral("append: %1").arg(strerror(errno));
        close(fd);
        if (!noci::setJournalAsideAs(journal,
                                     cache.filePath(QStringLiteral("mis-de-cote.journal"))))
            failures << QStringLiteral("not set aside");
        if (noci::setJournalAsideAs(journal, QStringLiteral("/tmp/../etc/ailleurs")))
            failures << QStringLiteral("set aside outside its folder");
        return failures;
    });
    QCOMPARE(failures, QStringList());
    QFile aside(cache.filePath(QStringLiteral("mis-de-cote.journal")));
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), QByteArray("en-tête;suite"));
    QVERIFY(!QFile::exists(journal));
}

// Every socket this process holds: code run inside the confined program would
// find the helpers' channels so.
QList<int> heldSockets() {
    QList<int> sockets;
    DIR* fds = opendir("/proc/self/fd");
    if (!fds)
        return sockets;
    while (const dirent* entry = readdir(fds)) {
        char link[64] = {};
        const std::string path = std::string("/proc/self/fd/") + entry->d_name;
        if (readlink(path.c_str(), link, sizeof link - 1) > 0 &&
            std::strncmp(link, "socket:", 7) == 0)
            sockets << std::atoi(entry->d_name);
    }
    closedir(fds);
    return sockets;
}

// What the writer's channel carried once: « write these bytes at this path »,
// ask 0. Sent by code inside the confined program to every socket it holds,
// it writes nothing; nor does naming the journal a second time.
void TestSandbox::writerWritesNoFileItIsNamed() {
    QTemporaryDir cache;
    QTemporaryDir documents;
    QVERIFY(cache.isValid() && documents.isValid());
    const QString journal = cache.filePath(QStringLiteral("seance.journal"));
    const QByteArray victim = QFile::encodeName(documents.filePath(QStringLiteral("victime.png")));
    const QStringList failures = inChild([&] {
        QStringList failures;
        // Sockets the test was started with (a build tool's, a root builder's
        // hook channel) are not the program's: nothing is sent to them.
        const QList<int> inherited = heldSockets();
        noci::startFileWriter();
        if (!noci::tellJournalPath(journal))
            failures << QStringLiteral("the journal's path was not taken");
        noci::SandboxOptions options;
        options.writableFolders = {cache.path()};
        noci::confineProcess(options);
        struct Forged {
            std::uint32_t ask;
            QByteArray data;
        };
        for (const Forged& forged : {Forged{0, "\x89PNG données"}, Forged{1, QByteArray()}}) {
            for (int fd : heldSockets()) {
                if (inherited.contains(fd))
                    continue;
                const struct {
                    std::uint32_t pathSize;
                    std::uint32_t ask;
                    std::uint64_t dataSize;
                } request{std::uint32_t(victim.size()), forged.ask,
                          std::uint64_t(forged.data.size())};
                if (send(fd, &request, sizeof request, MSG_NOSIGNAL) != ssize_t(sizeof request) ||
                    send(fd, victim.constData(), size_t(victim.size()), MSG_NOSIGNAL) !=
                        victim.size() ||
                    send(fd, forged.data.constData(), size_t(forged.data.size()), MSG_NOSIGNAL) !=
                        forged.data.size())
                    continue;
                std::int32_t error = 0;
                if (recv(fd, &error, sizeof error, MSG_WAITALL) == ssize_t(sizeof error) && !error)
                    failures << QStringLiteral("ask %1 answered as done").arg(forged.ask);
            }
        }
        // The journal is still the one told first.
        const int fd = noci::renewJournal(journal, "journal");
        if (fd < 0)
            failures << QStringLiteral("renewJournal: %1").arg(strerror(errno));
        else
            close(fd);
        return failures;
    });
    QCOMPARE(failures, QStringList());
    QVERIFY(!QFile::exists(QFile::decodeName(victim)));
    QFile written(journal);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), QByteArray("journal"));
}

// The save dialog's process, started before the confinement, answers the
// confined program; a request it cannot take (a report with two files) it
// answers without showing a dialog.
void TestSandbox::saveDialogProcessAnswersAConfinedProgram() {
    QTemporaryDir cache;
    QVERIFY(cache.isValid());
    const QStringList failures = inChild([&] {
        QStringList failures;
        noci::startSaveHelper(NOCI_SAVE_HELPER);
        noci::SandboxOptions options;
        options.writableFolders = {cache.path()};
        noci::confineProcess(options);
        for (int i = 0; i < 2; ++i) {
            const noci::SaveAnswer answer = noci::askSaveHelper(
                {noci::SavedKind::Report, cache.path(), QStringLiteral("r.pdf"), {"a", "b"}, 0});
            if (answer != noci::SaveAnswer{})
                failures
                    << QStringLiteral("answer %1: %2").arg(int(answer.outcome)).arg(answer.problem);
        }
        return failures;
    });
    QCOMPARE(failures, QStringList());
    QCOMPARE(QDir(cache.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

// What the learner never saves: no folder, named pipe, symbolic link (its
// target stays as it was), hidden file or file of another kind, whoever asks.
void TestSandbox::refusesWhatIsNotAPlainFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    const QString kinds =
        QStringLiteral("seuls des fichiers .png, .csv ou .pdf, non cachés, s’enregistrent");
    QTest::addRow("a folder") << QStringLiteral("dossier.png")
                              << QStringLiteral("c’est un dossier");
    QTest::addRow("a named pipe") << QStringLiteral("tube.csv")
                                  << QStringLiteral("ce n’est pas un fichier ordinaire");
    QTest::addRow("a symbolic link")
        << QStringLiteral("lien.png") << QStringLiteral("c’est un lien symbolique");
    QTest::addRow("in a missing folder")
        << QStringLiteral("absent/export.csv") << QStringLiteral("dossier introuvable");
    QTest::addRow("a hidden file") << QStringLiteral(".bashrc") << kinds;
    QTest::addRow("a hidden file of a saved kind") << QStringLiteral(".tracés.png") << kinds;
    QTest::addRow("a file of another kind") << QStringLiteral("notes.txt") << kinds;
}

void TestSandbox::refusesWhatIsNotAPlainFile() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QTemporaryDir documents;
    QVERIFY(documents.isValid());
    QVERIFY(QDir(documents.path()).mkdir(QStringLiteral("dossier.png")));
    QCOMPARE(
        mkfifo(QFile::encodeName(documents.filePath(QStringLiteral("tube.csv"))).constData(), 0600),
        0);
    const QString target = documents.filePath(QStringLiteral("cible"));
    {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("the learner's file");
    }
    QVERIFY(QFile::link(target, documents.filePath(QStringLiteral("lien.png"))));
    const QString path = documents.filePath(name);
    QString error;
    QVERIFY(!noci::saveChosenFile(path, "data", &error));
    QCOMPARE(
        error,
        QStringLiteral("Impossible d’enregistrer «\u00A0%1\u00A0»\u00A0: %2").arg(path, reason));
    QCOMPARE(QDir(documents.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList({QStringLiteral("cible"), QStringLiteral("dossier.png"),
                          QStringLiteral("lien.png"), QStringLiteral("tube.csv")}));
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("the learner's file"));
}

// No application object is created, so none of the threads it might bring exist when inChild()
// forks; fork() copies only the calling thread.
QTEST_APPLESS_MAIN(TestSandbox)

#include "tst_sandbox.moc"
