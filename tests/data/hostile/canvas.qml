// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick

// A canvas far larger than its movie, painted whole: its picture grows the
// program as the movie is drawn, with no script of its running.
Item {
    width: 100
    height: 100
    Canvas {
        width: 9000
        height: 9000
        onPaint: {
            const c = getContext("2d")
            c.fillStyle = "red"
            c.fillRect(0, 0, width, height)
        }
    }
}
