// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A button of the explanation and presentation movies: its caption, and a
// stronger look for the main one. The keyboard and screen readers press it too.
import QtQuick

Rectangle {
    id: bouton
    property alias text: legende.text
    property bool primary: false
    signal clicked()
    width: legende.implicitWidth + 44
    height: 54
    radius: 8
    color: zone.pressed ? "#2c6f78" : zone.containsMouse ? "#2f3f58" : primary ? "#24505a" : "#243044"
    border.color: primary ? "#4fb3bf" : "#3b4c66"
    border.width: 2
    opacity: enabled ? 1 : 0.35
    Text {
        id: legende
        anchors.centerIn: parent
        color: "#e8edf3"
        font { family: "DejaVu Sans"; pixelSize: 22 }
    }
    MouseArea {
        id: zone
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: bouton.clicked()
    }
    // Tab reaches the button, Enter or Space presses it, a ring shows it.
    activeFocusOnTab: enabled
    Keys.onReturnPressed: bouton.clicked()
    Keys.onEnterPressed: bouton.clicked()
    Keys.onSpacePressed: bouton.clicked()
    Rectangle {
        visible: bouton.activeFocus
        anchors.fill: parent
        anchors.margins: -6
        radius: 12
        color: "transparent"
        border.color: "#ffd24a"
        border.width: 3
    }
    Accessible.role: Accessible.Button
    Accessible.name: bouton.text
    Accessible.onPressAction: if (bouton.enabled) bouton.clicked()
}
