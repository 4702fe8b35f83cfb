// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reading a whole file the program did not write itself (a movie, a session
// script, a journal, a folder's qmldir): only a plain file is read, and only
// up to a size given beforehand. A named pipe would hold the reading thread
// until someone writes into it, a device or a sparse file of gigabytes would
// fill the memory: the file's kind and size are looked at on the opened file,
// which is opened without waiting, before a byte is read.

#include <QByteArray>
#include <QString>

namespace noci {

struct BoundedRead {
    bool ok = false;
    QByteArray bytes;
    // Why it was not read, in French, without the file's name; empty when read.
    QString problem;
};

// Reads `path` whole when it is a plain file of at most `maxBytes` bytes.
BoundedRead readBoundedFile(const QString& path, qint64 maxBytes);

// "12 Mo", "3072 Mo": a size as the messages give it.
QString megabytesText(qint64 bytes);

} // namespace noci
