// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick

// Large arrays kept in a property from a timer, each call short: the movie's
// script heap grows the program with no drawing of its own.
Item {
    width: 100
    height: 100
    property var kept: []
    Timer {
        interval: 10
        repeat: true
        running: true
        onTriggered: kept.push(new Array(100000).fill(Math.random()))
    }
}
