// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datafolder.h"

#include <QDir>

namespace noci {

namespace {

QString& fixedFolder() {
    static QString folder;
    return folder;
}

} // namespace

void fixDataFolder() {
    fixedFolder() = QDir(QDir::currentPath()).absolutePath();
}

QString dataFolder() {
    const QString& fixed = fixedFolder();
    return fixed.isEmpty() ? QDir::currentPath() : fixed;
}

} // namespace noci
