// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A hostile movie's native code: an ordinary QML plugin that a qmldir in the
// movie's folder names. Loaded, it says so on the standard error and leaves a
// file beside itself; nothing of it must ever run.
#include <QQmlEngineExtensionPlugin>

#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

__attribute__((constructor)) void onLoad() {
    std::fputs("greffon natif chargé\n", stderr);
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&onLoad), &info) || !info.dli_fname)
        return;
    std::string marker = info.dli_fname;
    marker = marker.substr(0, marker.rfind('/') + 1) + "greffon-lance";
    const int fd = open(marker.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0)
        close(fd);
}

} // namespace

class EvilPlugin : public QQmlEngineExtensionPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QQmlEngineExtensionInterface_iid)
};

#include "evilplugin.moc"
