// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window takes the keyboard back when a dialog closes.

class QWidget;

namespace noci {

// Whenever one of the program's dialogs (a question, a file dialog, an
// error, "À propos") closes and no window has the keyboard, gives it to the
// dialog still open under it, else to `window`. A window manager does this;
// without one (a kiosk, a bare X session) the keyboard would stay nowhere
// and the bench's keys would do nothing until the learner clicks.
void takeKeyboardBackAfterDialogs(QWidget* window);

} // namespace noci
