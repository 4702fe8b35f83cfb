// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The paging of the help, the model limits and the presentation: the page
// shown, the keys that turn the pages, the Précédent and Suivant buttons and,
// between them, one dot per page (each one a way to its page) with the page
// number, or a text of the movie's own. Placed along the bottom of a
// 1600 × 900 movie; the movie passes its key presses to touche().
import QtQuick

Item {
    id: feuilletage
    property int page: 0
    property int pageCount: 1
    // Shown between the buttons instead of the dots when not empty.
    property string legende: ""
    property bool numero: true

    function go(p) { page = Math.max(0, Math.min(pageCount - 1, p)) }
    // Turns the page for the arrows, Page préc. / Page suiv., Origine and Fin;
    // true when the key was one of them.
    function touche(e) {
        const k = e.key
        if (k === Qt.Key_Right || k === Qt.Key_Down || k === Qt.Key_PageDown)
            go(page + 1)
        else if (k === Qt.Key_Left || k === Qt.Key_Up || k === Qt.Key_PageUp)
            go(page - 1)
        else if (k === Qt.Key_Home)
            go(0)
        else if (k === Qt.Key_End)
            go(pageCount - 1)
        else
            return false
        e.accepted = true
        return true
    }

    x: 40
    y: 818
    width: 1520
    height: 54

    Bouton {
        objectName: "precedent"
        text: qsTr("‹\u00a0 Précédent")
        enabled: feuilletage.page > 0
        onClicked: feuilletage.go(feuilletage.page - 1)
    }
    Row {
        visible: feuilletage.legende === ""
        anchors.centerIn: parent
        spacing: 14
        Repeater {
            model: feuilletage.pageCount
            Rectangle {
                required property int index
                anchors.verticalCenter: parent.verticalCenter
                width: 18; height: 18; radius: 9
                color: index === feuilletage.page ? "#4fb3bf" : "#3b4c66"
                MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: feuilletage.go(parent.index) }
            }
        }
        Text {
            visible: feuilletage.numero
            text: "  " + (feuilletage.page + 1) + " / " + feuilletage.pageCount
            color: "#9fb0c4"
            font { family: "DejaVu Sans"; pixelSize: 20 }
        }
    }
    Text {
        visible: feuilletage.legende !== ""
        anchors.centerIn: parent
        text: feuilletage.legende
        color: "#9fb0c4"
        font { family: "DejaVu Sans"; pixelSize: 20 }
    }
    Bouton {
        objectName: "suivant"
        x: parent.width - width
        text: qsTr("Suivant\u00a0 ›")
        primary: true
        enabled: feuilletage.page < feuilletage.pageCount - 1
        onClicked: feuilletage.go(feuilletage.page + 1)
    }
}
