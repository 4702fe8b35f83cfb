// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chosenfile.h"

#include "filewrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstdint>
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

struct Request {
    std::uint32_t pathSize;
    std::uint32_t reserved;
    std::uint64_t dataSize;
};

int g_writer = -1;
std::mutex g_writerLock;

bool readAll(int fd, void* buffer, std::size_t size) {
    auto* p = static_cast<char*>(buffer);
    while (size > 0) {
        const ssize_t n = read(fd, p, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        size -= std::size_t(n);
    }
    return true;
}

bool sendAll(int fd, const void* buffer, std::size_t size) {
    const auto* p = static_cast<const char*>(buffer);
    while (size > 0) {
        const ssize_t n = send(fd, p, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        size -= std::size_t(n);
    }
    return true;
}

// The helper may only write files: no program, no socket of any kind.
void confineHelper() {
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

[[noreturn]] void serve(int channel) {
    prctl(PR_SET_NAME, "noci-ecriture", 0, 0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL, 0, 0, 0);
    signal(SIGINT, SIG_IGN);
    // Only the channel and the standard streams stay open.
    if (dup2(channel, 3) < 0)
        _exit(1);
    close_range(4, ~0U, 0);
    channel = 3;
    confineHelper();
    for (;;) {
        Request request{};
        if (!readAll(channel, &request, sizeof request))
            _exit(0); // the program has ended
        if (request.pathSize > MaxPathSize || request.dataSize > MaxFileSize)
            _exit(1);
        std::string path(request.pathSize, '\0');
        std::vector<char> data(request.dataSize);
        if (!readAll(channel, path.data(), path.size()) ||
            !readAll(channel, data.data(), data.size()))
            _exit(0);
        const std::int32_t error = replaceFileAtomically(path, data.data(), data.size());
        if (!sendAll(channel, &error, sizeof error))
            _exit(0);
    }
}

int writeThroughHelper(const QByteArray& path, const QByteArray& bytes) {
    const std::lock_guard<std::mutex> lock(g_writerLock);
    const Request request{std::uint32_t(path.size()), 0, std::uint64_t(bytes.size())};
    std::int32_t error = 0;
    if (!sendAll(g_writer, &request, sizeof request) ||
        !sendAll(g_writer, path.constData(), std::size_t(path.size())) ||
        !sendAll(g_writer, bytes.constData(), std::size_t(bytes.size())) ||
        !readAll(g_writer, &error, sizeof error))
        return HelperGone;
    return error;
}

QString reasonText(int error) {
    switch (error) {
    case HelperGone:
        return QStringLiteral("le processus d’écriture ne répond plus");
    case EACCES:
    case EPERM:
        return QStringLiteral("accès refusé");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("dossier introuvable");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("le disque est plein");
    case EROFS:
        return QStringLiteral("le support est en lecture seule");
    case EISDIR:
        return QStringLiteral("c’est un dossier");
    case EINVAL:
        return QStringLiteral("ce n’est pas un fichier ordinaire");
    case ENAMETOOLONG:
        return QStringLiteral("le nom est trop long");
    case EFBIG:
        return QStringLiteral("le fichier est trop grand");
    case EIO:
        return QStringLiteral("erreur d’entrée-sortie");
    default:
        return QStringLiteral("erreur du système n°\u00A0%1").arg(error);
    }
}

} // namespace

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
    if (pid == 0) {
        close(ends[0]);
        serve(ends[1]);
    }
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
    if (!absolute.isEmpty() && qint64(bytes.size()) <= qint64(MaxFileSize))
        error = g_writer >= 0 ? writeThroughHelper(encoded, bytes)
                              : replaceFileAtomically(encoded.toStdString(), bytes.constData(),
                                                      std::size_t(bytes.size()));
    else if (!absolute.isEmpty())
        error = EFBIG;
    if (error == 0)
        return true;
    if (frenchError)
        *frenchError = QStringLiteral("Impossible d’enregistrer «\u00A0%1\u00A0»\u00A0: %2")
                           .arg(QDir::toNativeSeparators(absolute.isEmpty() ? path : absolute),
                                reasonText(error));
    return false;
}

} // namespace noci
