#pragma once
// The names the menus show for the bench's keys.

namespace noci {

// Makes Qt name the bench's keys in French in the menus, as the panel, the
// help and the README do ("Entrée" for the start key, not Qt's "Retour"),
// whether or not Qt's own French texts are installed. Install after them:
// the last translator installed is asked first.
void installFrenchKeyNames();

} // namespace noci
