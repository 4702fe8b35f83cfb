// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sandbox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <linux/landlock.h>
#include <seccomp.h>
#include <set>
#include <sys/mman.h>
#include <sys/personality.h>
#include <sys/prctl.h>
#include <sys/shm.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#ifndef LANDLOCK_ACCESS_FS_TRUNCATE
// The headers used to build may be older than the running kernel; writeRights adds this right only
// from version 3 on.
#define LANDLOCK_ACCESS_FS_TRUNCATE (1ULL << 14)
#endif

namespace noci {

namespace {

SandboxStatus& lastStatus() {
    static SandboxStatus status;
    return status;
}

// Called with the version flag, this creates no ruleset and returns the highest Landlock version
// the kernel supports. An error, as on a kernel without Landlock, gives 0.
int probeLandlockAbi() {
    const long abi =
        syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
    return abi > 0 ? int(abi) : 0;
}

// Every right that changes the file system, as far as this kernel knows them.
// Reading and running are not handled, so they stay as they are.
quint64 writeRights(int abi) {
    // A kernel refuses a ruleset naming rights it does not know, hence the steps: version 1 gets
    // these ten, version 2 adds REFER, version 3 and later TRUNCATE as well.
    quint64 rights = LANDLOCK_ACCESS_FS_WRITE_FILE | LANDLOCK_ACCESS_FS_REMOVE_DIR |
                     LANDLOCK_ACCESS_FS_REMOVE_FILE | LANDLOCK_ACCESS_FS_MAKE_CHAR |
                     LANDLOCK_ACCESS_FS_MAKE_DIR | LANDLOCK_ACCESS_FS_MAKE_REG |
                     LANDLOCK_ACCESS_FS_MAKE_SOCK | LANDLOCK_ACCESS_FS_MAKE_FIFO |
                     LANDLOCK_ACCESS_FS_MAKE_BLOCK | LANDLOCK_ACCESS_FS_MAKE_SYM;
    if (abi >= 2)
        rights |= LANDLOCK_ACCESS_FS_REFER;
    if (abi >= 3)
        rights |= LANDLOCK_ACCESS_FS_TRUNCATE;
    return rights;
}

// Rights that apply to a file itself (a device), not to what lies beneath.
quint64 fileWriteRights(int abi) {
    // Landlock rejects a rule that gives a plain file or device the rights of a folder, such as
    // MAKE_REG. On versions 1 and 2 this mask leaves only WRITE_FILE.
    return writeRights(abi) & (LANDLOCK_ACCESS_FS_WRITE_FILE | LANDLOCK_ACCESS_FS_TRUNCATE);
}

// Adds an exception to the ruleset for `path` and what lies beneath it. False when the path cannot
// be opened, for instance because it does not exist: applyLandlock carries on and the path simply
// stays closed to writing, while confineThreadReads gives up.
bool allow(int ruleset, const QString& path, quint64 rights) {
    const int fd = open(QFile::encodeName(path).constData(), O_PATH | O_CLOEXEC);
    if (fd < 0)
        return false;
    landlock_path_beneath_attr rule{};
    rule.allowed_access = rights;
    rule.parent_fd = fd;
    const bool ok =
        syscall(SYS_landlock_add_rule, ruleset, LANDLOCK_RULE_PATH_BENEATH, &rule, 0) == 0;
    close(fd);
    return ok;
}

// Landlock confines the thread that asks and the threads it starts later;
// the threads already running (the display's reader, the engines' loaders,
// the watchdog) are asked one by one through a signal whose handler confines
// its own thread with the same rules.
std::atomic<int> g_ruleset{-1};
std::atomic<int> g_confinedThreads{0};
std::atomic<int> g_failedThreads{0};

// Runs as a signal handler, so it keeps to direct system calls and atomics and restores errno,
// which the interrupted code may be about to read. A failure is counted before the answer: whoever
// sees the last answer also sees the failure.
void confineThisThread(int) {
    const int saved = errno;
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        syscall(SYS_landlock_restrict_self, g_ruleset.load(), 0) != 0)
        g_failedThreads.fetch_add(1);
    g_confinedThreads.fetch_add(1);
    errno = saved;
}

std::set<pid_t> otherThreads() {
    std::set<pid_t> tids;
    DIR* dir = opendir("/proc/self/task");
    if (!dir)
        return tids;
    // The calling thread is left out, as confineAllThreads has confined it already. The entries
    // `.` and `..` become 0 through atoi and are dropped below.
    const pid_t self = pid_t(syscall(SYS_gettid));
    while (dirent* entry = readdir(dir)) {
        const pid_t tid = pid_t(std::atoi(entry->d_name));
        if (tid > 0 && tid != self)
            tids.insert(tid);
    }
    closedir(dir);
    return tids;
}

// Confines every thread; false when one of them could not be reached.
bool confineAllThreads(int ruleset) {
    g_ruleset.store(ruleset);
    g_confinedThreads.store(0);
    g_failedThreads.store(0);
    // The kernel wants no_new_privs set before an unprivileged thread may restrict itself. The
    // caller goes first, so that threads it starts from here on inherit the rules.
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        syscall(SYS_landlock_restrict_self, ruleset, 0) != 0)
        return false;

    const int signal = SIGRTMIN + 7;
    struct sigaction action {};
    struct sigaction previous {};
    action.sa_handler = confineThisThread;
    // Lets many interrupted system calls resume instead of failing with EINTR in threads that know
    // nothing of this signal.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, &previous);

    // Threads started meanwhile by an unconfined thread show up in the next
    // listing; those started by a confined one are confined already.
    std::set<pid_t> asked;
    // For example, round one signals threads 11 and 12; if round two lists 11, 12 and 13, only 13
    // is signalled; round three finds nothing new and stops.
    for (int round = 0; round < 10; ++round) {
        bool fresh = false;
        for (pid_t tid : otherThreads()) {
            if (asked.insert(tid).second) {
                fresh = true;
                if (syscall(SYS_tgkill, getpid(), tid, signal) != 0)
                    asked.erase(tid); // it has ended
            }
        }
        if (!fresh)
            break;
    }
    // A thread answers at its next return from the kernel, at once in practice.
    const timespec pause{0, 1000000};
    // 2000 pauses of 1 ms, so about two seconds at worst, cut short once each signalled thread has
    // answered.
    for (int waited = 0; waited < 2000 && g_confinedThreads.load() < int(asked.size()); ++waited)
        nanosleep(&pause, nullptr);
    sigaction(signal, &previous, nullptr);
    // A missing answer or a failure gives false, but the threads already confined stay confined.
    return g_confinedThreads.load() >= int(asked.size()) && g_failedThreads.load() == 0;
}

// The documents' plain files, one rule each: a named pipe, a device or a link
// to elsewhere in their folders gets none, so opening it fails at once.
// Bounded: a folder of documents is a few dozen files.
constexpr int MaxDocumentEntries = 20000;

void allowDocuments(int ruleset, const QByteArray& folder, int depth, int& entries) {
    DIR* dir = opendir(folder.constData());
    if (!dir)
        return;
    while (dirent* entry = readdir(dir)) {
        if (++entries > MaxDocumentEntries)
            break;
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        const QByteArray path = folder + '/' + name;
        struct stat info {};
        if (lstat(path.constData(), &info) != 0)
            continue;
        if (S_ISREG(info.st_mode))
            allow(ruleset, QFile::decodeName(path), LANDLOCK_ACCESS_FS_READ_FILE);
        else if (S_ISDIR(info.st_mode) && depth < 8)
            allowDocuments(ruleset, path, depth + 1, entries);
    }
    closedir(dir);
}

QString applyLandlock(int abi, const QStringList& folders, const QStringList& documents) {
    landlock_ruleset_attr attr{};
    attr.handled_access_fs = writeRights(abi);
    // Listing a folder stays allowed (the save dialog shows any folder); a
    // file's content is what is kept.
    if (!documents.isEmpty())
        attr.handled_access_fs |= LANDLOCK_ACCESS_FS_READ_FILE;
    const int ruleset = int(syscall(SYS_landlock_create_ruleset, &attr, sizeof attr, 0));
    if (ruleset < 0)
        return QCoreApplication::translate("Sandbox", "règles Landlock refusées (%1)")
            .arg(QString::fromLocal8Bit(strerror(errno)));
    const quint64 read = documents.isEmpty() ? 0 : LANDLOCK_ACCESS_FS_READ_FILE;
    for (const QString& folder : folders)
        allow(ruleset, folder, writeRights(abi) | read);
    // What a display, a graphics card and a sound server need to write to:
    // shared memory goes through descriptors (memfd), not /dev/shm.
    for (const char* device : {"/dev/null", "/dev/dri", "/dev/snd"})
        allow(ruleset, QString::fromLatin1(device), fileWriteRights(abi) | read);
    if (read) {
        for (const QString& folder : readableFolders())
            allow(ruleset, folder, read);
        for (const QString& folder : documents) {
            int entries = 0;
            allowDocuments(ruleset, QFile::encodeName(QDir::cleanPath(folder)), 0, entries);
        }
    }
    const bool ok = confineAllThreads(ruleset);
    close(ruleset);
    return ok ? QString()
              : QCoreApplication::translate("Sandbox",
                                            "un fil d’exécution n’a pas pu être confiné");
}

// Programs, new native code and internet sockets; io_uring could open
// sockets out of seccomp's sight, and a raw packet socket reaches the network
// as well. No memory becomes executable any more: a library (a module's
// plugin that a movie's folder names) cannot be mapped, nor code written in
// memory run; the script engines made from here on see it and interpret
// their scripts instead of compiling them. A personality that makes readable
// memory executable is refused with them.
QString applySeccomp() {
    scmp_filter_ctx filter = seccomp_init(SCMP_ACT_ALLOW);
    if (!filter)
        return QCoreApplication::translate("Sandbox", "filtre seccomp indisponible");
    int rc = seccomp_attr_set(filter, SCMP_FLTATR_CTL_TSYNC, 1);
    const auto rule = [&](uint32_t action, int syscallNumber, unsigned count,
                          scmp_arg_cmp compare = {}) {
        if (rc == 0)
            rc = count ? seccomp_rule_add(filter, action, syscallNumber, 1, compare)
                       : seccomp_rule_add(filter, action, syscallNumber, 0);
    };
    rule(SCMP_ACT_ERRNO(EACCES), SCMP_SYS(execve), 0);
    rule(SCMP_ACT_ERRNO(EACCES), SCMP_SYS(execveat), 0);
    for (int family : {AF_INET, AF_INET6, AF_PACKET})
        rule(SCMP_ACT_ERRNO(EAFNOSUPPORT), SCMP_SYS(socket), 1,
             SCMP_A0(SCMP_CMP_EQ, scmp_datum_t(family)));
    rule(SCMP_ACT_ERRNO(ENOSYS), SCMP_SYS(io_uring_setup), 0);
    for (int call : {SCMP_SYS(mmap), SCMP_SYS(mprotect), SCMP_SYS(pkey_mprotect)})
        rule(SCMP_ACT_ERRNO(EPERM), call, 1, SCMP_A2(SCMP_CMP_MASKED_EQ, PROT_EXEC, PROT_EXEC));
    rule(SCMP_ACT_ERRNO(EPERM), SCMP_SYS(shmat), 1,
         SCMP_A2(SCMP_CMP_MASKED_EQ, SHM_EXEC, SHM_EXEC));
    rule(SCMP_ACT_ERRNO(EPERM), SCMP_SYS(personality), 1,
         SCMP_A0(SCMP_CMP_NE, scmp_datum_t(0xffffffffU)));
    if (rc == 0)
        rc = seccomp_load(filter);
    seccomp_release(filter);
    return rc == 0 ? QString()
                   : QCoreApplication::translate("Sandbox", "filtre seccomp refusé (%1)")
                         .arg(QString::fromLocal8Bit(strerror(-rc)));
}

} // namespace

QStringList readableFolders() {
    QStringList folders;
    for (const char* system :
         {"/usr", "/etc", "/lib", "/lib64", "/lib32", "/libx32", "/bin", "/sbin", "/opt", "/sys",
          "/var/lib/dbus", "/var/cache/fontconfig", "/dev/urandom", "/dev/random"})
        folders << QString::fromLatin1(system);
    // The program's own process, not the others of the account (their
    // environment, their memory maps).
    for (const char* own : {"/proc/self", "/proc/meminfo", "/proc/stat", "/proc/cpuinfo",
                            "/proc/sys", "/proc/uptime", "/proc/loadavg"})
        folders << QString::fromLatin1(own);
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    const QString home = QDir::homePath();
    // The program's cache: the session's journal, read back at the start.
    folders << QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    folders << config + QStringLiteral("/fontconfig") << config + QStringLiteral("/pulse")
            << config + QStringLiteral("/gtk-3.0") << data + QStringLiteral("/fonts")
            << data + QStringLiteral("/icons") << data + QStringLiteral("/mime")
            << cache + QStringLiteral("/fontconfig") << home + QStringLiteral("/.fonts")
            << home + QStringLiteral("/.fontconfig") << home + QStringLiteral("/.icons")
            << home + QStringLiteral("/.XCompose") << home + QStringLiteral("/.pulse-cookie")
            << home + QStringLiteral("/.cups");
    return folders;
}

QString printSpoolFolder() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QString() : runtime + QStringLiteral("/nociception-impression");
}

QStringList programWritableFolders() {
    return {printSpoolFolder()};
}

bool confineThreadReads(const QString& folder) {
    // Both rights exist since version 1, so no steps by version are needed. Writing is not handled
    // here and stays as it was.
    constexpr quint64 read = LANDLOCK_ACCESS_FS_READ_FILE | LANDLOCK_ACCESS_FS_READ_DIR;
    if (probeLandlockAbi() < 1)
        return false;
    landlock_ruleset_attr attr{};
    attr.handled_access_fs = read;
    const int ruleset = int(syscall(SYS_landlock_create_ruleset, &attr, sizeof attr, 0));
    if (ruleset < 0)
        return false;
    const bool ok = allow(ruleset, QDir(folder).absolutePath(), read) &&
                    prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
                    syscall(SYS_landlock_restrict_self, ruleset, 0) == 0;
    close(ruleset);
    return ok;
}

SandboxStatus confineProcess(const SandboxOptions& options) {
    SandboxStatus status;
    status.applied = true;
    for (const QString& folder : options.writableFolders) {
        if (folder.isEmpty())
            continue;
        QDir().mkpath(folder);
        status.writableFolders << QFileInfo(folder).absoluteFilePath();
    }
    status.landlockAbi = options.landlockAbi < 0 ? probeLandlockAbi() : options.landlockAbi;
    QStringList problems;
    if (status.landlockAbi <= 0) {
        problems << QCoreApplication::translate("Sandbox",
                                                "ce noyau n’a pas Landlock, les écritures ne "
                                                "sont pas confinées par le système");
    } else {
        const QString problem =
            applyLandlock(status.landlockAbi, status.writableFolders, options.documentFolders);
        status.landlock = problem.isEmpty();
        status.reads = status.landlock && !options.documentFolders.isEmpty();
        if (!problem.isEmpty())
            problems << problem;
    }
    const QString problem = applySeccomp();
    status.seccomp = problem.isEmpty();
    if (!problem.isEmpty())
        problems << problem;
    for (const QString& each : std::as_const(problems))
        status.problem =
            status.problem.isEmpty()
                ? each
                : QCoreApplication::translate("Sandbox", "%1\u00A0; %2").arg(status.problem, each);
    if (!status.problem.isEmpty())
        fprintf(stderr, "%s\n",
                QCoreApplication::translate("Sandbox",
                                            "Nociception\u00A0: confinement incomplet\u00A0: %1")
                    .arg(status.problem)
                    .toLocal8Bit()
                    .constData());
    lastStatus() = status;
    return status;
}

const SandboxStatus& sandboxStatus() {
    return lastStatus();
}

QString sandboxSummary(const SandboxStatus& status) {
    if (!status.applied)
        return QCoreApplication::translate("Sandbox",
                                           "Confinement par le système\u00A0: non appliqué.");
    QStringList sentences;
    const bool failed = (status.landlockAbi > 0 && !status.landlock) || !status.seccomp;
    if (status.landlock && status.reads)
        sentences << QCoreApplication::translate(
                         "Sandbox", "Confinement par le système (Landlock, version %1)\u00A0: le "
                                    "programme n’écrit lui-même que dans son dossier "
                                    "d’impression, son journal et les fichiers de "
                                    "l’élève passent par un processus à part et ne lit, "
                                    "hors du système, que les fichiers de ses films.")
                         .arg(status.landlockAbi);
    else if (status.landlock)
        sentences << QCoreApplication::translate(
                         "Sandbox", "Confinement par le système (Landlock, version %1)\u00A0: le "
                                    "programme n’écrit lui-même que dans son dossier "
                                    "d’impression, son journal et les fichiers de "
                                    "l’élève passent par un processus à part.")
                         .arg(status.landlockAbi);
    else
        sentences << QCoreApplication::translate(
            "Sandbox", "Sans Landlock\u00A0: les écritures ne sont pas confinées par "
                       "le système, seules les protections du lecteur de "
                       "films s’appliquent.");
    if (status.seccomp)
        sentences << QCoreApplication::translate(
            "Sandbox", "Il ne peut lancer aucun programme, charger aucun code "
                       "nouveau ni ouvrir de connexion internet (seccomp).");
    else
        sentences << QCoreApplication::translate(
            "Sandbox", "Le filtre des programmes, du code et des connexions "
                       "(seccomp) manque.");
    if (failed && !status.problem.isEmpty())
        sentences << QStringLiteral("(%1.)").arg(status.problem);
    return sentences.join(u' ');
}

} // namespace noci
