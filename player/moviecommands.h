// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A screen's answer to its movie's commands: one table from each command name
// to the screen's handler. Names are compared exactly and case-sensitively,
// the argument text is never used, and a name the table lacks does nothing.

#include <QLatin1String>
#include <QList>
#include <QString>
#include <QStringList>

namespace noci {

template <typename Screen> struct MovieCommand {
    const char* name;
    void (Screen::*handler)();
};

template <typename Screen> using MovieCommandTable = QList<MovieCommand<Screen>>;

// Runs the handler that `command` names in `table`, if any.
template <typename Screen>
void runMovieCommand(Screen* screen, const MovieCommandTable<Screen>& table,
                     const QString& command) {
    for (const MovieCommand<Screen>& entry : table) {
        if (command == QLatin1String(entry.name)) {
            (screen->*entry.handler)();
            return;
        }
    }
}

template <typename Screen> QStringList commandNames(const MovieCommandTable<Screen>& table) {
    QStringList names;
    for (const MovieCommand<Screen>& entry : table)
        names << QLatin1String(entry.name);
    return names;
}

} // namespace noci
