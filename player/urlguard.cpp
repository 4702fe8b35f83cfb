// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "urlguard.h"
#include "boundedfile.h"
#include "movieworker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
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

// A qmldir is a few lines; one far larger is no module's.
constexpr qint64 MaxQmldirSize = 64 * 1024;

// Where a qmldir found by the engine stands, as the import folders are given:
// "qrc:/…" for a resource, the path for a file.
QString qmldirAddress(const QUrl& url) {
    if (url.scheme().compare(QLatin1String("qrc"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("qrc:") + QDir::cleanPath(url.path());
    return url.isLocalFile() ? QDir::cleanPath(url.toLocalFile()) : QString();
}

// Why the qmldir of a folder of the movie's own is refused: it names native
// code for the engine to load.
QString qmldirRefusal(const QString& path) {
    const BoundedRead read = readBoundedFile(path, MaxQmldirSize);
    if (!read.ok)
        return QCoreApplication::translate("MovieUrlGuard", "«\u00A0%1\u00A0»\u00A0: %2")
            .arg(path, read.problem);
    for (const QByteArray& line : read.bytes.split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        const bool plugin = words.value(0) == "plugin" ||
                            (words.value(0) == "optional" && words.value(1) == "plugin");
        if (plugin)
            return QCoreApplication::translate("MovieUrlGuard",
                                               "«\u00A0%1\u00A0» demande de charger du code du "
                                               "système (plugin)\u00A0: un film n’en charge pas")
                .arg(path);
    }
    return {};
}

} // namespace

const QStringList& movieModules() {
    static const QStringList modules{
        QStringLiteral("QtQml"),
        QStringLiteral("QtQml.Models"),
        QStringLiteral("QtQml.WorkerScript"),
        QStringLiteral("QtQuick"),
        QStringLiteral("QtQuick.Window"),
        QStringLiteral("QtQuick.Shapes"),
        QStringLiteral("QtQuick.Layouts"),
    };
    return modules;
}

QString moduleOfQmldir(const QString& address, const QStringList& importRoots) {
    static const QRegularExpression version(QStringLiteral("\\.\\d+(\\.\\d+)?$"));
    if (!address.endsWith(QLatin1String("/qmldir")))
        return {};
    for (const QString& root : importRoots) {
        const QString prefix = root.endsWith(u'/') ? root : root + u'/';
        if (!address.startsWith(prefix))
            continue;
        QStringList parts = address.mid(prefix.size()).split(u'/');
        parts.removeLast();
        for (QString& part : parts)
            part.remove(version);
        return parts.join(u'.');
    }
    return {};
}

MovieUrlGuard::MovieUrlGuard(std::function<void()> refused) : m_refused(std::move(refused)) {
    m_qtRoots << canonicalFolder(QLibraryInfo::path(QLibraryInfo::QmlImportsPath));
    // The engine's own import folders, in its order.
    m_importRoots << canonicalFolder(QCoreApplication::applicationDirPath())
                  << QStringLiteral("qrc:/qt-project.org/imports") << m_qtRoots
                  << movieWorkerImportPath();
}

void MovieUrlGuard::setMovieFolder(const QString& folder) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_folder = folder.isEmpty() ? QString() : canonicalFolder(folder);
}

QString MovieUrlGuard::movieFolder() {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_folder;
}

QString MovieUrlGuard::refusal(const QUrl& url, DataType type, const QString& movieFolder,
                               const QStringList& qtRoots, const QStringList& importRoots) {
    const QString scheme = url.scheme().toLower();
    if (url.isEmpty())
        return {};
    if (type == QmldirFile) {
        const QString address = qmldirAddress(url);
        // A folder of the movie's own (import "pied"): its components, no code.
        if (url.isLocalFile() && isInside(resolvedPath(address), movieFolder))
            return QFileInfo::exists(address) ? qmldirRefusal(address) : QString();
        // A module, wherever the engine looks for it, installed or not.
        const QString module = moduleOfQmldir(address, importRoots);
        if (!module.isEmpty() && !movieModules().contains(module))
            return QCoreApplication::translate("MovieUrlGuard",
                                               "le module «\u00A0%1\u00A0» n’est pas de ceux "
                                               "qu’un film peut importer")
                .arg(module);
    }
    // "itemgrabber": a picture the movie painted of its own items
    // (grabToImage), held by its engine in memory.
    if (scheme == QLatin1String("qrc") || scheme == QLatin1String("data") ||
        scheme == QLatin1String("itemgrabber"))
        return {};
    const QString shown = url.isLocalFile() ? url.toLocalFile() : url.toDisplayString();
    if (!url.isLocalFile())
        return QCoreApplication::translate("MovieUrlGuard",
                                           "«\u00A0%1\u00A0» est hors de l’ordinateur\u00A0: un "
                                           "film n’a pas accès au réseau")
            .arg(shown);
    // Nothing is reached through a file that does not exist: the engine looks
    // for a module in each of its import folders, and a missing image fails
    // with Qt's own words.
    if (!QFileInfo::exists(url.toLocalFile()))
        return {};
    const QString path = resolvedPath(url.toLocalFile());
    bool inside = isInside(path, movieFolder);
    for (const QString& root : qtRoots)
        inside = inside || isInside(path, root);
    if (!inside)
        return QCoreApplication::translate("MovieUrlGuard",
                                           "«\u00A0%1\u00A0» est hors du dossier du film\u00A0: "
                                           "un film n’ouvre que les fichiers de son dossier")
            .arg(shown);
    const QFileInfo info(path);
    if (info.exists() && !info.isFile() && !info.isDir())
        return QCoreApplication::translate("MovieUrlGuard",
                                           "«\u00A0%1\u00A0» n’est pas un fichier ordinaire")
            .arg(shown);
    // Qt's loader reads a component or a script whole.
    if ((type == QmlFile || type == QmldirFile) && info.isFile() && info.size() > MaxMovieBytes)
        return QCoreApplication::translate("MovieUrlGuard",
                                           "«\u00A0%1\u00A0» est bien trop grand (%2)")
            .arg(shown, megabytesText(info.size()));
    return {};
}

QStringList MovieUrlGuard::takeRefusals() {
    const std::lock_guard<std::mutex> lock(m_mutex);
    QStringList taken;
    taken.swap(m_refusals);
    return taken;
}

bool MovieUrlGuard::noteUnopened(const QString& warning) {
    static const QRegularExpression cannotOpen(QStringLiteral("Cannot open: (.+)$"));
    const QRegularExpressionMatch match = cannotOpen.match(warning);
    if (!match.hasMatch())
        return false;
    const QUrl url(match.captured(1).trimmed());
    if (!url.isValid() || url == QUrl(QString::fromLatin1(RefusedAddress)))
        return false;
    QString reason = refusal(url, UrlString, movieFolder(), m_qtRoots, m_importRoots);
    if (reason.isEmpty()) {
        const QString shown = url.isLocalFile() ? url.toLocalFile() : url.toDisplayString();
        reason =
            url.isLocalFile() && !QFileInfo::exists(shown)
                ? QCoreApplication::translate("MovieUrlGuard", "«\u00A0%1\u00A0» est introuvable")
                      .arg(shown)
                : QCoreApplication::translate("MovieUrlGuard",
                                              "«\u00A0%1\u00A0» n’a pas pu être lu")
                      .arg(shown);
    }
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_refusals.contains(reason))
            return true;
        m_refusals << reason;
    }
    if (m_refused)
        m_refused();
    return true;
}

QUrl MovieUrlGuard::intercept(const QUrl& url, DataType type) {
    QString folder;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        folder = m_folder;
    }
    const QString reason = refusal(url, type, folder, m_qtRoots, m_importRoots);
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
