// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "activation.h"

#include "errorreport.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace noci {

// Runs a screen's activation on whichever comes first, the window becoming active or a zero-delay
// timer started when it is shown; `done` stops the second.
void followActivation(QWidget* screen, QEvent* e, Activation when, bool& done,
                      const std::function<void()>& activate) {
    const auto runOnce = [screen, &done, activate] {
        if (done || !screen->isVisible())
            return;
        // Set before the call, so that events handled inside `activate` cannot start it again.
        done = true;
        guarded(activate);
    };
    if (e->type() == QEvent::Show) {
        if (when == Activation::EachShowing)
            done = false;
        if (!done)
            QTimer::singleShot(0, screen, runOnce);
    } else if (e->type() == QEvent::WindowActivate) {
        runOnce();
    }
}

} // namespace noci
