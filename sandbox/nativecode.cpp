// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sandbox.h"

#include <QDir>
#include <QLibraryInfo>
#include <QPluginLoader>

#include <dlfcn.h>
#include <pwd.h>
#include <unistd.h>

namespace noci {

namespace {

// Qt's plugins that it loads only when first needed: a picture in a format of
// its own (a movie's JPEG or GIF), an icon drawn from a theme, the printing
// system when the report is printed.
const char* const LaterPluginFolders[] = {"imageformats", "iconengines", "printsupport"};

// Libraries the program opens itself when first needed: the sound monitor's,
// when the sound is first turned on.
const char* const LaterLibraries[] = {"libpulse-simple.so.0"};

} // namespace

void loadNativeCodeFirst() {
    const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath);
    for (const char* folder : LaterPluginFolders) {
        const QDir dir(plugins + u'/' + QLatin1String(folder));
        for (const QString& name : dir.entryList({QStringLiteral("*.so")}, QDir::Files)) {
            // Kept loaded: Qt's own loader finds the same library later.
            QPluginLoader loader(dir.filePath(name));
            loader.load();
        }
    }
    for (const char* library : LaterLibraries)
        dlopen(library, RTLD_NOW | RTLD_LOCAL);
    // The C library loads the modules of the user database (NSS) on its first
    // question about a user.
    getpwuid(getuid());
}

} // namespace noci
