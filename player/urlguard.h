// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a movie may load: every address the engine is about to open for it
// (components, scripts, imports, images, fonts) passes through here. A movie
// reaches its own folder's tree, the program's and Qt's own resources, and
// Qt's installed modules; on the file system only plain files (a named pipe
// would block the reading thread for ever, a device never end) or folders
// (imports). Anything else is swapped for an address that fails at once, and
// the refusal is told to the player in French.
// Modules are looked up by the engine as a `qmldir` file in each import
// folder: a movie imports only the modules of movieModules(), whichever folder
// holds them, and a folder of its own whose qmldir names a plugin (native code,
// which the loader would map into the program) is refused.

#include <QQmlAbstractUrlInterceptor>
#include <QString>
#include <QStringList>
#include <functional>
#include <mutex>

namespace noci {

// The modules a movie may import, as movies/CONTRAT.md names them: those the
// program's movies use and those they bring in, none that reads or writes
// files, opens windows or lists folders.
const QStringList& movieModules();

// The largest document a movie is, or loads as a component or a script.
inline constexpr qint64 MaxMovieBytes = qint64(16) << 20;

// The module a qmldir file of an import folder stands for ("QtQuick.Shapes"
// for ".../QtQuick/Shapes/qmldir" or ".../QtQuick.6/Shapes/qmldir"); empty
// for a qmldir outside `importRoots`.
QString moduleOfQmldir(const QString& address, const QStringList& importRoots);

class MovieUrlGuard : public QQmlAbstractUrlInterceptor {
public:
    // `refused` is told of each refusal, on whichever thread asked (the
    // engine loads on a thread of its own too); takeRefusals gives them.
    explicit MovieUrlGuard(std::function<void()> refused);

    // The folder of the movie being loaded; its whole tree is allowed.
    void setMovieFolder(const QString& folder);
    QString movieFolder();

    QUrl intercept(const QUrl& url, DataType type) override;
    // The reasons of the refusals since the last call.
    QStringList takeRefusals();
    // What Qt could not open though the guard let it through (the system
    // refused it, or it is missing), as Qt says it in English ("Cannot open:
    // <address>" in `warning`): told as a refusal, in French. False for
    // another warning, or an address the guard refused itself.
    bool noteUnopened(const QString& warning);

    // Why `url` is refused for a movie in `movieFolder`; empty when allowed.
    // `qtRoots` are Qt's folders of modules, `importRoots` every folder where
    // the engine looks for a module (as addresses or paths).
    static QString refusal(const QUrl& url, DataType type, const QString& movieFolder,
                           const QStringList& qtRoots, const QStringList& importRoots);

private:
    std::function<void()> m_refused;
    std::mutex m_mutex;
    QString m_folder;
    QStringList m_refusals;
    QStringList m_qtRoots;
    QStringList m_importRoots;
};

} // namespace noci
