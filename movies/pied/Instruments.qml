// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What acts on the preparation: the stimulating electrode on the back of the
// paw, and the intrathecal catheter with the syringes of morphine and
// naloxone. Fills the movie. The electrode's flashing tip, its stimulator and
// the brush that scratches the skin are in Mobiles, over the still picture.
import QtQuick
import QtQuick.Shapes

Item {
    id: outils

    // Morphine dose, 0 to 3, and whether naloxone was given.
    required property int morphine
    required property int naloxone

    // -------------------------------------------------- stimulating electrode

    Item {
        id: stimulateur
        // Probe resting on the instep, its wire to the stimulator.
        Shape {
            width: 1280
            height: 540
            ShapePath {
                strokeColor: "#6b7a8f"
                strokeWidth: 2
                fillColor: "transparent"
                startX: 560; startY: 304
                PathCubic { x: 596; y: 286; control1X: 576; control1Y: 290; control2X: 584; control2Y: 300 }
            }
            ShapePath {
                strokeColor: "#8b98aa"
                strokeWidth: 1.5
                fillColor: "#c8d2de"
                startX: 472; startY: 350
                PathLine { x: 554; y: 296 }
                PathLine { x: 564; y: 310 }
                PathLine { x: 480; y: 360 }
                PathLine { x: 472; y: 350 }
            }
        }
    }

    // ------------------------------------------------- the intrathecal line

    // The morphine syringe and its catheter, whose tip lies on the dorsal
    // surface of the lumbar cord: the plunger goes in by one step per dose.
    // Naloxone, given through the same catheter, shows as a second syringe.
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: "#c8d2de"
            strokeWidth: 3
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            startX: 1070; startY: 68
            PathCubic { x: 1068; y: 146; control1X: 1046; control1Y: 70; control2X: 1056; control2Y: 140 }
        }
        ShapePath {
            strokeColor: outils.naloxone === 1 ? "#7ddc9a" : "transparent"
            strokeWidth: 2
            fillColor: "transparent"
            startX: 1072; startY: 41
            PathCubic { x: 1056; y: 80; control1X: 1056; control1Y: 41; control2X: 1052; control2Y: 66 }
        }
    }
    Item {
        id: seringue
        x: 1070
        y: 56
        Rectangle {
            width: 100; height: 24
            radius: 4
            color: "#33ffffff"
            border.color: "#c8d2de"
            border.width: 2
            Rectangle {
                x: 3; y: 3
                width: 94 - outils.morphine * 24
                height: 18
                color: "#9d86ff"
                opacity: 0.85
            }
        }
        Rectangle {
            x: 98 - outils.morphine * 24
            y: 9; width: 40; height: 6
            color: "#8b98aa"
        }
        Rectangle {
            x: 136 - outils.morphine * 24
            y: 2; width: 6; height: 20
            radius: 2
            color: "#c8d2de"
        }
    }
    Rectangle {
        visible: outils.naloxone === 1
        x: 1072; y: 34
        width: 58; height: 14
        radius: 3
        color: "#557ddc9a"
        border.color: "#7ddc9a"
        border.width: 1.5
    }
    // Up to the scene's edge: a longer translation is drawn smaller.
    Etiquette {
        x: 1044; y: 84
        width: 232
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
        text: outils.naloxone === 1 ? qsTr("Naloxone") : qsTr("Morphine")
        color: outils.naloxone === 1 ? "#7ddc9a" : "#b9a8ff"
        font.pixelSize: 17
    }
    Text {
        x: 1044; y: 106
        width: 232
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
        text: outils.naloxone === 1 ? qsTr("la morphine n’agit plus")
            : outils.morphine === 0 ? qsTr("aucune")
            : outils.morphine === 3 ? qsTr("dose %1 (maximum)").arg(outils.morphine)
            : qsTr("dose %1").arg(outils.morphine)
        color: outils.naloxone === 1 ? "#7ddc9a" : "#b9a8ff"
        font { family: "DejaVu Sans"; pixelSize: 16 }
        style: Text.Outline
        styleColor: "#1b2330"
    }
}
