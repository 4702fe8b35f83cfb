#pragma once
// Screen readers see the movies: the scene of a QQuickWidget lives in a
// window of its own, off the screen, that Qt 6.4 does not attach to the
// widget's place in its window's accessible tree, so a movie showed up as an
// empty frame beside the program's window. Once installed, each movie view's
// accessible node has one child, its scene, whose children are the movie's
// accessible items (their Accessible.name, role and description); the scene's
// parent is the view, and the program's list of windows leaves the off-screen
// scenes out.

class QQuickItem;

namespace noci {

// Installs the bridge for the whole program, after the first movie view is
// made (Qt asks the factory installed last first); calling it again does nothing.
void installMovieAccessibility();

// Makes every text of a movie readable by a screen reader, as static text
// named by what it shows, unless the movie gave it an accessible role of its
// own: help pages and captions need no markup to be read.
void exposeTexts(QQuickItem* root);

} // namespace noci
