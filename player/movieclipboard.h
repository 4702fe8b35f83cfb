// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The movies copy and paste among themselves only: what Qt Quick's text boxes
// copy goes to a clipboard of the movies' own, and what they paste comes from
// it, never from the learner's (movieclipboard.cpp says how).

namespace noci {

// Whether the movies' clipboard stands apart from the learner's: Qt Quick and
// Qt's own clipboard were found. The movie engines' set-up calls it.
bool movieClipboardApart();

} // namespace noci
