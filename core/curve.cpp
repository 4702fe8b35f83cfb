// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "curve.h"

#include "convert.h"
#include "error.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace noci {

namespace {

constexpr char CtrlZ = 26;
constexpr int MaxTokenLength = 32;
constexpr qsizetype BlockSize = 4096;
// 101 values with a comment on each line fit in a few kilobytes; a file past
// this is no curve, and reading its blanks to the end would hold up the start.
constexpr qint64 MaxCurveFileSize = 1 << 20;

// Byte source over the device that reads in small blocks, so that it never
// reads much past what the values need.
struct CurveInput {
    QIODevice& device;
    QByteArray block;
    qsizetype pos = 0;
    bool ended = false;

    // Next byte, or -1 at the end of the file or at a Ctrl-Z.
    int peek() {
        if (ended)
            return -1;
        if (pos == block.size()) {
            block.resize(BlockSize);
            const qint64 n = device.read(block.data(), BlockSize);
            block.resize(n > 0 ? qsizetype(n) : 0);
            pos = 0;
            if (n < 0 || readFailed())
                throw Error(readErrorMessage());
            if (n == 0) {
                ended = true;
                return -1;
            }
        }
        const char c = block.at(pos);
        if (c == CtrlZ) {
            ended = true;
            return -1;
        }
        return static_cast<unsigned char>(c);
    }
    void next() { ++pos; }

    // The UTF-8 byte order mark that Windows editors put at the start.
    void skipByteOrderMark() {
        if (peek() >= 0 && block.mid(pos).startsWith("\xEF\xBB\xBF"))
            pos += 3;
    }

    bool readFailed() const {
        const auto* file = qobject_cast<const QFileDevice*>(&device);
        return file && file->error() != QFileDevice::NoError;
    }
    QString readErrorMessage() const {
        if (const auto* file = qobject_cast<const QFileDevice*>(&device))
            return QCoreApplication::translate(
                       "CurveFile",
                       "Erreur de lecture du fichier de courbe «\u00a0%1\u00a0»\u00a0: %2")
                .arg(QFileInfo(file->fileName()).fileName(), device.errorString());
        return QCoreApplication::translate("CurveFile",
                                           "Erreur de lecture du fichier de courbe\u00a0: %1")
            .arg(device.errorString());
    }
};

void openCurveFile(QFile& file) {
    const QFileInfo info(file.fileName());
    if (!info.exists())
        throw Error(QCoreApplication::translate("CurveFile", "Fichier introuvable"));
    if (info.isDir())
        throw Error(QCoreApplication::translate(
                        "CurveFile", "«\u00a0%1\u00a0» est un dossier et non un fichier de courbe")
                        .arg(info.fileName()));
    // A named pipe would block the opening until a writer comes, and a device
    // such as /dev/zero would never end: only a plain file is read.
    if (!info.isFile())
        throw Error(QCoreApplication::translate("CurveFile",
                                                "«\u00a0%1\u00a0» n’est pas un fichier ordinaire")
                        .arg(info.fileName()));
    if (info.size() > MaxCurveFileSize)
        throw Error(QCoreApplication::translate(
                        "CurveFile", "Le fichier de courbe «\u00A0%1\u00A0» est bien trop grand "
                                     "(%2\u00A0Mo)\u00A0: une courbe tient en quelques kilo-octets")
                        .arg(info.fileName(), QString::number(info.size() >> 20)));
    if (!file.open(QIODevice::ReadOnly)) {
        if (file.error() == QFile::OpenError && !info.isReadable())
            throw Error(QCoreApplication::translate(
                            "CurveFile", "Accès refusé au fichier de courbe «\u00a0%1\u00a0»")
                            .arg(info.fileName()));
        throw Error(
            QCoreApplication::translate(
                "CurveFile", "Impossible d’ouvrir le fichier de courbe «\u00a0%1\u00a0»\u00a0: %2")
                .arg(info.fileName(), file.errorString()));
    }
}

} // namespace

void loadResponseCurve(const QString& path, ResponseCurveTable& curve) {
    QFile file(path);
    openCurveFile(file);
    loadResponseCurve(file, curve);
}

void loadResponseCurve(QIODevice& in, ResponseCurveTable& curve) {
    CurveInput input{in, {}, 0, false};
    input.skipByteOrderMark();
    for (std::size_t i = 0; i < curve.size(); ++i) {
        int c = input.peek();
        while (c >= 0 && c <= ' ') {
            input.next();
            c = input.peek();
        }
        if (c < 0) {
            curve[i] = 0;
            continue;
        }

        QByteArray token;
        while (c > ' ' && token.size() < MaxTokenLength) {
            token.append(char(c));
            input.next();
            c = input.peek();
        }
        const ParsedInt parsed = parseInteger(QString::fromLatin1(token));
        if (!parsed.complete)
            throw Error(QCoreApplication::translate("CurveFile", "Saisie numérique incorrecte"));
        curve[i] = parsed.value;

        // The rest of the line is ignored; a lone CR ends a line too, so that
        // a file written with old Mac line ends still gives one value a line.
        if (i + 1 == curve.size())
            break;
        while (c >= 0 && c != '\n' && c != '\r') {
            input.next();
            c = input.peek();
        }
    }
}

} // namespace noci
