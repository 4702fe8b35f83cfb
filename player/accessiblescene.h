// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Screen readers see the movies: the scene of a movie view lives in a
// window of its own, off the screen, that Qt 6.4 does not attach to the
// widget's place in its window's accessible tree, so a movie would show up as
// an empty frame beside the program's window. Once installed, each movie view's
// accessible node has one child, the stage its movie stands on, whose
// children are the movie's accessible items (their Accessible.name, role and
// description) and whose parent is the view; the program's list of windows
// leaves the off-screen scenes out.

class QQuickItem;

namespace noci {

class MovieView;

// Installs the bridge for the whole program, or puts it back in front of the
// factories Qt Quick installed since: call it once a movie view and its stage
// are made.
void installMovieAccessibility();

// The item a view's movies stand on, under its scene's root; the player puts
// each movie on it. Null if it cannot be made.
QQuickItem* makeMovieStage(MovieView* view);

// Makes every text of a movie readable by a screen reader, as static text
// named by what it shows, unless the movie made it accessible itself: help
// pages and captions need no markup to be read. The texts a movie makes
// later (a page made as it is turned to) are named when a reader first reads
// the scene, and as they come from then on.
void exposeTexts(QQuickItem* root);

} // namespace noci
