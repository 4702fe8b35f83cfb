#pragma once
// What the two full-screen movie viewers share.

class QWidget;
class QMenuBar;

namespace noci {

class MoviePlayer;

// Builds the viewer's content: a menu bar above `Panel1`, which a movie player
// fills. Returns the player.
MoviePlayer* buildMovieViewer(QWidget* screen, QMenuBar* menu, QWidget* panel);

// Width and height of the screen at (0, 0); the panel fills the client area
// below the menu bar.
void sizeToScreen(QWidget* screen);

} // namespace noci
