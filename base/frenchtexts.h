// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Qt's own texts in French: the file dialog, the message boxes' buttons, the
// names the menus show for the bench's keys.

namespace noci {

// Makes Qt speak French, as the French edition does: installs Qt's own French
// translations where the system has them (qt6-translations-l10n), fills the
// few texts they lack (the file dialog's "Folder" type), names the bench's
// keys as the panel, the help and the README do ("Entrée" for the start key,
// not Qt's "Retour"), and makes French the default locale (a file's type in
// the dialog, "image PNG"). The French of setLanguage (language.h), without
// remembering it. Call after QApplication exists.
void installFrenchQtTexts();

} // namespace noci
