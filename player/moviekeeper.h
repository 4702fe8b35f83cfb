// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What keeps a loaded movie inside its own area of the program: the
// program's five keys stay the program's, and a window the movie opens is
// closed at once.

#include <QStringList>

class QObject;
class QWindow;

namespace noci {

// Enter (both keys), Escape, Space, F1 and F5: the program's own keys.
bool isReservedKey(int key);

// Disables every Shortcut of the movie under `root` that would take one of
// the program's keys, alone or as the start of a sequence (an ambiguous
// shortcut silences both). Returns the keys it took them from, as text.
QStringList releaseReservedKeys(QObject* root);

// Whether `window` is a top-level window that a movie of `engine` made
// (a QML Window), as opposed to the player's own hidden scene.
bool isMovieWindow(QObject* window, QObject* engine, QWindow* ownScene);

} // namespace noci
