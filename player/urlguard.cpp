// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "urlguard.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QUrl>

namespace noci {

namespace {

// The address a refused load gets instead: a resource that does not exist.
const char* const RefusedAddress = "qrc:/nociception/refuse";

QString canonicalFolder(const QString& folder) {
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) : canonical;
}

bool isInside(const QString& path, const QString& root) {
    if (root.isEmpty())
        return false;
    return path == root || path.startsWith(root.endsWith(u'/') ? root : root + u'/');
}

// The path with its symbolic links resolved as far as it exists; the rest,
// not created yet, is kept as written.
QString resolvedPath(const QString& path) {
    QString existing = QDir::cleanPath(path);
    QString rest;
    while (!existing.isEmpty() && existing != QLatin1String("/") && !QFileInfo::exists(existing)) {
        const int slash = existing.lastIndexOf(u'/');
        rest = existing.mid(slash) + rest;
        existing = slash > 0 ? existing.left(slash) : QStringLiteral("/");
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    return QDir::cleanPath((canonical.isEmpty() ? existing : canonical) + rest);
}

} // namespace

MovieUrlGuard::MovieUrlGuard(std::function<void()> refused) : m_refused(std::move(refused)) {
    m_qtRoots << canonicalFolder(QLibraryInfo::path(QLibraryInfo::QmlImportsPath));
}

void MovieUrlGuard::setMovieFolder(const QString& folder) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_folder = folder.isEmpty() ? QString() : canonicalFolder(folder);
}

QString MovieUrlGuard::movieFolder() {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_folder;
}

QString MovieUrlGuard::refusal(const QUrl& url, const QString& movieFolder,
                               const QStringList& otherRoots) {
    const QString scheme = url.scheme().toLower();
    if (url.isEmpty())
        return {};
    // "itemgrabber": a picture the movie painted of its own items
    // (grabToImage), held by its engine in memory.
    if (scheme == QLatin1String("qrc") || scheme == QLatin1String("data") ||
        scheme == QLatin1String("itemgrabber"))
        return {};
    const QString shown = url.isLocalFile() ? url.toLocalFile() : url.toDisplayString();
    if (!url.isLocalFile())
        return QStringLiteral("«\u00A0%1\u00A0» est hors de l’ordinateur\u00A0: un film n’a pas "
                              "accès au réseau")
            .arg(shown);
    // Nothing is reached through a file that does not exist: the engine looks
    // for a module in each of its import folders, and a missing image fails
    // with Qt's own words.
    if (!QFileInfo::exists(url.toLocalFile()))
        return {};
    const QString path = resolvedPath(url.toLocalFile());
    bool inside = isInside(path, movieFolder);
    for (const QString& root : otherRoots)
        inside = inside || isInside(path, root);
    if (!inside)
        return QStringLiteral("«\u00A0%1\u00A0» est hors du dossier du film\u00A0: un film "
                              "n’ouvre que les fichiers de son dossier")
            .arg(shown);
    const QFileInfo info(path);
    if (info.exists() && !info.isFile() && !info.isDir())
        return QStringLiteral("«\u00A0%1\u00A0» n’est pas un fichier ordinaire").arg(shown);
    return {};
}

QStringList MovieUrlGuard::takeRefusals() {
    const std::lock_guard<std::mutex> lock(m_mutex);
    QStringList taken;
    taken.swap(m_refusals);
    return taken;
}

QUrl MovieUrlGuard::intercept(const QUrl& url, DataType) {
    QString folder;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        folder = m_folder;
    }
    const QString reason = refusal(url, folder, m_qtRoots);
    if (reason.isEmpty())
        return url;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_refusals.contains(reason))
            m_refusals << reason;
    }
    if (m_refused)
        m_refused();
    return QUrl(QString::fromLatin1(RefusedAddress));
}

} // namespace noci
