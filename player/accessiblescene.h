#pragma once
// Screen readers see the movies: the scene of a QQuickWidget lives in a
// window of its own, off the screen, that Qt 6.4 does not attach to the
// widget's place in its window's accessible tree, so a movie showed up as an
// empty frame beside the program's window. Once installed, each movie view's
// accessible node has one child, its scene, whose children are the movie's
// accessible items (their Accessible.name, role and description); the scene's
// parent is the view, and the program's list of windows leaves the off-screen
// scenes out.

namespace noci {

// Installs the bridge for the whole program, after the first movie view is
// made (Qt asks the factory installed last first); calling it again does nothing.
void installMovieAccessibility();

} // namespace noci
