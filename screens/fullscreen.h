// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the two full-screen movie viewers share.

class QAction;
class QMenuBar;
class QWidget;

namespace noci {

class MoviePlayer;

struct MovieViewer {
    QMenuBar* menu;
    QAction* quit; // "&Quitter", shortcut Esc
    QWidget* panel;
    MoviePlayer* player;
};

// Builds a borderless viewer's content: a menu bar holding "&Quitter" above a
// panel that a movie player fills.
MovieViewer buildMovieViewer(QWidget* screen);

// Width and height of the screen at (0, 0); the panel fills the client area
// below the menu bar.
void sizeToScreen(QWidget* screen);

} // namespace noci
