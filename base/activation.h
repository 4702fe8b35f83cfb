// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// When a screen's activation runs.

#include <functional>

class QEvent;
class QWidget;

namespace noci {

enum class Activation {
    Once,       // the main screen: the first time it becomes the focused screen
    EachShowing // a modal screen: once each time it is shown
};

// Call from the screen's event(). Runs `activate` through the error report
// when `screen` becomes the focused screen or, where no window manager hands
// out the focus, once it is up; `done` is the screen's own record of it.
// Coming back from another program or from a modal screen does not run it again.
void followActivation(QWidget* screen, QEvent* e, Activation when, bool& done,
                      const std::function<void()>& activate);

} // namespace noci
