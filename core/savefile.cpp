/*
 * Writes a whole byte array through QSaveFile and, on failure, looks at the folder and the disk to
 * say in French why it failed.
 */
#include "savefile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

namespace noci {

namespace {

// Tests run from the most basic cause to the least: folder missing, write protection, disk full,
// else the system's own text. With 10000 bytes available, a file of 8000 counts as too big, since
// 8000 + 4096 is 12096.
QString reason(const QString& path, qint64 size, const QString& systemText) {
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        return QStringLiteral("le dossier « %1 » n’existe pas").arg(folder.absoluteFilePath());
    if (!folder.isWritable() || (file.exists() && !file.isWritable()))
        return QStringLiteral("le dossier « %1 » est protégé en écriture\u00a0; choisissez-en un "
                              "autre, par exemple vos Documents")
            .arg(folder.absoluteFilePath());
    const QStorageInfo disk(folder.absoluteFilePath());
    if (disk.isValid() && disk.bytesAvailable() < size + 4096)
        return QStringLiteral("le disque de « %1 » est plein\u00a0; libérez de la place ou "
                              "choisissez un autre dossier")
            .arg(folder.absoluteFilePath());
    return systemText;
}

} // namespace

bool saveChosenFile(const QString& path, const QByteArray& bytes, QString* frenchError) {
    QSaveFile out(path);
    // The chain stops at the first failure, and a short write counts as one, so commit() replaces
    // the target only with complete contents.
    const bool ok = out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() &&
                    out.commit();
    if (ok)
        return true;
    const QString system = out.errorString();
    out.cancelWriting();
    if (frenchError)
        *frenchError = QStringLiteral("Impossible d’enregistrer « %1 »\u00a0: %2.")
                           .arg(QFileInfo(path).fileName(), reason(path, bytes.size(), system));
    return false;
}

} // namespace noci
