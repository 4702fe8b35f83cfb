// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chosenfile.h"

#include "filewrite.h"
#include "savehelper.h"
#include "systemerror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <seccomp.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace noci {

namespace {

// Larger than any export or report; keeps a corrupt request from asking the
// helper for all the memory there is.
constexpr std::uint64_t MaxFileSize = std::uint64_t(1) << 30;
constexpr std::uint32_t MaxPathSize = 1 << 16;
// The helper's errno when the program itself could not talk to it.
constexpr int HelperGone = -1;
// Its answer to a name that is not of a file the learner saves.
constexpr int NotAChosenName = -2;

// What the program asks of the helper. None names a file the learner saves:
// those are written by the save dialog's process, where the learner chose them
// (savehelper.h). The number 0 asked that once, and means nothing now.
enum class Ask : std::uint32_t {
    JournalPath = 1,  // the session journal's path, told once, before the confinement
    RenewJournal = 2, // write the journal anew and send back a descriptor to append to it
    JournalAside = 3, // rename the journal to the name given, in its folder
};

struct Request {
    std::uint32_t pathSize;
    Ask ask;
    std::uint64_t dataSize;
};

int g_writer = -1;
// Held over a whole request and its answer: two threads saving at once would otherwise mix their
// bytes in the stream.
std::mutex g_writerLock;

// Sends the answer, and with it the descriptor `fd` when there is one.
bool answer(int channel, std::int32_t error, int fd) {
    iovec part{&error, sizeof error};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    if (fd >= 0) {
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        cmsghdr* header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = SOL_SOCKET;
        header->cmsg_type = SCM_RIGHTS;
        header->cmsg_len = CMSG_LEN(sizeof(int));
        std::memcpy(CMSG_DATA(header), &fd, sizeof fd);
    }
    ssize_t n;
    do
        n = sendmsg(channel, &message, MSG_NOSIGNAL);
    while (n < 0 && errno == EINTR);
    return n == ssize_t(sizeof error);
}

// A name of the journal set aside: in its folder, nothing but a plain name.
bool plainName(const std::string& name) {
    return !name.empty() && name[0] != '.' && name.find('/') == std::string::npos;
}

[[noreturn]] void serve(int channel) {
    prctl(PR_SET_NAME, "noci-ecriture", 0, 0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL, 0, 0, 0);
    signal(SIGINT, SIG_IGN);
    // Only the channel and the standard streams stay open.
    if (dup2(channel, 3) < 0)
        _exit(1);
    close_range(4, ~0U, 0);
    channel = 3;
    refuseProgramsAndSockets();
    std::string journal;
    for (;;) {
        Request request{};
        if (!readFully(channel, &request, sizeof request))
            _exit(0); // the program has ended
        if (request.pathSize > MaxPathSize || request.dataSize > MaxFileSize)
            _exit(1);
        std::string path(request.pathSize, '\0');
        std::vector<char> data(request.dataSize);
        if (!readFully(channel, path.data(), path.size()) ||
            !readFully(channel, data.data(), data.size()))
            _exit(0);
        std::int32_t error = EINVAL;
        int fd = -1;
        switch (request.ask) {
        case Ask::JournalPath:
            // Once only: the program tells it before it is confined.
            if (journal.empty() && !path.empty() && path[0] == '/') {
                journal = path;
                error = 0;
            }
            break;
        case Ask::RenewJournal:
            if (!journal.empty()) {
                error = replaceFileAtomically(journal, data.data(), data.size());
                if (!error) {
                    fd = open(journal.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW);
                    error = fd < 0 ? errno : 0;
                }
            }
            break;
        case Ask::JournalAside:
            if (!journal.empty() && plainName(path)) {
                const std::string aside = journal.substr(0, journal.rfind('/') + 1) + path;
                error = rename(journal.c_str(), aside.c_str()) == 0 ? 0 : errno;
            }
            break;
        default:
            break;
        }
        const bool sent = answer(channel, error, fd);
        if (fd >= 0)
            close(fd);
        if (!sent)
            _exit(0);
    }
}

// The helper's answer: its errno, and the descriptor it sent in `fd` if any.
int askHelper(Ask ask, const QByteArray& path, const QByteArray& bytes, int* fd = nullptr) {
    const std::lock_guard<std::mutex> lock(g_writerLock);
    const Request request{std::uint32_t(path.size()), ask, std::uint64_t(bytes.size())};
    if (!sendFully(g_writer, &request, sizeof request) ||
        !sendFully(g_writer, path.constData(), std::size_t(path.size())) ||
        !sendFully(g_writer, bytes.constData(), std::size_t(bytes.size())))
        return HelperGone;
    std::int32_t error = 0;
    iovec part{&error, sizeof error};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    ssize_t n;
    do
        n = recvmsg(g_writer, &message, MSG_CMSG_CLOEXEC | MSG_WAITALL);
    while (n < 0 && errno == EINTR);
    if (n != ssize_t(sizeof error))
        return HelperGone;
    for (cmsghdr* header = CMSG_FIRSTHDR(&message); header;
         header = CMSG_NXTHDR(&message, header)) {
        if (header->cmsg_level != SOL_SOCKET || header->cmsg_type != SCM_RIGHTS)
            continue;
        int received = -1;
        std::memcpy(&received, CMSG_DATA(header), sizeof received);
        if (fd)
            *fd = received;
        else
            close(received);
    }
    return error;
}

QString reasonText(int error) {
    if (error == HelperGone)
        return QCoreApplication::translate("ChosenFile", "le processus d’écriture ne répond plus");
    if (error == NotAChosenName)
        return QCoreApplication::translate("ChosenFile",
                                           "seuls des fichiers .png, .csv ou .pdf, non cachés, "
                                           "s’enregistrent");
    return systemErrorText(error);
}

} // namespace

void refuseProgramsAndSockets() {
    scmp_filter_ctx filter = seccomp_init(SCMP_ACT_ALLOW);
    if (!filter)
        _exit(1);
    int rc = 0;
    for (int call : {SCMP_SYS(execve), SCMP_SYS(execveat), SCMP_SYS(socket), SCMP_SYS(socketpair),
                     SCMP_SYS(io_uring_setup), SCMP_SYS(ptrace)})
        if (rc == 0)
            rc = seccomp_rule_add(filter, SCMP_ACT_ERRNO(EACCES), call, 0);
    if (rc == 0)
        rc = seccomp_load(filter);
    seccomp_release(filter);
    if (rc != 0)
        _exit(1);
}

void startFileWriter() {
    if (g_writer >= 0)
        return;
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return;
    const pid_t pid = fork();
    if (pid < 0) {
        close(ends[0]);
        close(ends[1]);
        return;
    }
    // serve does not return, so the child never runs on into the caller's code.
    if (pid == 0) {
        close(ends[0]);
        serve(ends[1]);
    }
    // If the parent kept this copy open, it would wait for ever on a helper that has ended instead
    // of reading an end of stream.
    close(ends[1]);
    g_writer = ends[0];
}

bool fileWriterRunning() {
    return g_writer >= 0;
}

bool saveChosenFile(const QString& path, const QByteArray& bytes, QString* frenchError) {
    const QString absolute = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    const QByteArray encoded = QFile::encodeName(absolute);
    int error = EINVAL;
    if (!absolute.isEmpty() && !isChosenFileName(encoded.toStdString()))
        error = NotAChosenName;
    else if (!absolute.isEmpty() && qint64(bytes.size()) <= qint64(MaxFileSize))
        error = replaceFileAtomically(encoded.toStdString(), bytes.constData(),
                                      std::size_t(bytes.size()));
    else if (!absolute.isEmpty())
        error = EFBIG;
    if (error == 0)
        return true;
    if (frenchError)
        *frenchError = QCoreApplication::translate(
                           "ChosenFile", "Impossible d’enregistrer «\u00A0%1\u00A0»\u00A0: %2")
                           .arg(QDir::toNativeSeparators(absolute.isEmpty() ? path : absolute),
                                reasonText(error));
    return false;
}

} // namespace noci

namespace noci {

bool tellJournalPath(const QString& path) {
    return g_writer >= 0 &&
           askHelper(Ask::JournalPath, QFile::encodeName(QFileInfo(path).absoluteFilePath()), {}) ==
               0;
}

int renewJournal(const QString& path, const QByteArray& bytes) {
    if (g_writer < 0) {
        // No helper (a test, a screen tried alone): the program writes it.
        const int error = replaceFileAtomically(
            QFile::encodeName(QFileInfo(path).absoluteFilePath()).toStdString(), bytes.constData(),
            std::size_t(bytes.size()));
        if (error) {
            errno = error;
            return -1;
        }
        return open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    }
    int fd = -1;
    const int error = askHelper(Ask::RenewJournal, QByteArray(), bytes, &fd);
    if (error != 0 || fd < 0) {
        if (fd >= 0)
            close(fd);
        errno = error == HelperGone ? EPIPE : error;
        return -1;
    }
    return fd;
}

bool setJournalAsideAs(const QString& path, const QString& aside) {
    if (g_writer < 0)
        return QFile::rename(path, aside);
    return askHelper(Ask::JournalAside, QFile::encodeName(QFileInfo(aside).fileName()), {}) == 0;
}

} // namespace noci
