// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boundedfile.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace noci {

// Reads a regular file whole into memory within a size limit, or gives a translated reason why
// not. Kind and size are taken from the open descriptor, so replacing the path meanwhile changes
// nothing, and each way out after a successful open closes it. megabytesText words the sizes when
// the file is too large.
QString megabytesText(qint64 bytes) {
    // Rounds up: a file one byte over a 3 MB limit is given as 4, not as the limit itself.
    const qint64 megabytes = (bytes + (1 << 20) - 1) >> 20;
    return QCoreApplication::translate("BoundedFile", "%1\u00A0Mo").arg(megabytes);
}

BoundedRead readBoundedFile(const QString& path, qint64 maxBytes) {
    BoundedRead result;
    // O_NONBLOCK: opening a named pipe with no writer returns at once instead
    // of waiting for one.
    const int fd =
        open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        result.problem = errno == ENOENT
                             ? QCoreApplication::translate("BoundedFile", "fichier introuvable")
                             : QCoreApplication::translate("BoundedFile", "lecture impossible (%1)")
                                   .arg(QString::fromLocal8Bit(strerror(errno)));
        return result;
    }
    // Zeroed, so that after a failed fstat the folder test below is false and the general sentence
    // is used.
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        result.problem =
            S_ISDIR(info.st_mode)
                ? QCoreApplication::translate("BoundedFile", "c’est un dossier")
                : QCoreApplication::translate("BoundedFile", "ce n’est pas un fichier ordinaire");
        return result;
    }
    if (info.st_size > maxBytes) {
        close(fd);
        result.problem = QCoreApplication::translate(
                             "BoundedFile", "le fichier est bien trop grand (%1, au plus %2)")
                             .arg(megabytesText(info.st_size), megabytesText(maxBytes));
        return result;
    }
    // The file may still grow while it is read: no more than the limit is read.
    QByteArray bytes(qsizetype(info.st_size), Qt::Uninitialized);
    qsizetype at = 0;
    for (;;) {
        // The size seen at opening is only a first guess. A 10-byte file fills its buffer, which
        // grows to 4106 if the limit allows, and the next read returns 0, the end.
        if (at == bytes.size()) {
            if (bytes.size() >= maxBytes)
                break;
            bytes.resize(qsizetype(std::min<qint64>(maxBytes, bytes.size() + 4096)));
        }
        const ssize_t n = read(fd, bytes.data() + at, size_t(bytes.size() - at));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            // The reason is put into words before close, which may change errno.
            result.problem = QCoreApplication::translate("BoundedFile", "lecture impossible (%1)")
                                 .arg(QString::fromLocal8Bit(strerror(errno)));
            close(fd);
            return result;
        }
        if (n == 0)
            break;
        at += n;
    }
    close(fd);
    // Drops the room that was added but not filled.
    bytes.truncate(at);
    result.ok = true;
    result.bytes = std::move(bytes);
    return result;
}

} // namespace noci
