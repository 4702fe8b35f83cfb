// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The anaesthetised rat's hind paw on the contact thermode: the glow around
// the paw, the leg and the paw, the thermode and its temperature readout.
// Fills the movie. The drawing changes only with the heat; the waves of heat
// that rise around the paw are in Mobiles.
import QtQuick
import QtQuick.Shapes

Item {
    id: scene

    // Heat of the thermode as drawn, 0 to 2, its colour and its readout.
    required property int feu
    required property color chaud
    required property string lecture
    required property color texte
    required property color texte2

    // Glow above the thermode, behind the paw.
    Shape {
        anchors.fill: parent
        visible: scene.feu > 0
        opacity: [0, 0.45, 0.8][scene.feu]
        ShapePath {
            strokeColor: "transparent"
            fillGradient: RadialGradient {
                centerX: 365; centerY: 400
                centerRadius: 320
                focalX: 365; focalY: 400
                GradientStop { position: 0; color: scene.chaud }
                GradientStop { position: 1; color: "#00ff7a1a" }
            }
            startX: 45; startY: 400
            PathArc { x: 685; y: 400; radiusX: 320; radiusY: 110 }
        }
    }

    // The rat under its surgical drape, above on the left, and its hind leg
    // coming out of it: the long plantar paw rests flat on the thermode, toes
    // to the right.
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: "#1f4a3c"
            strokeWidth: 2
            fillGradient: LinearGradient {
                x1: 0; y1: 0
                x2: 0; y2: 170
                GradientStop { position: 0; color: "#3f8a70" }
                GradientStop { position: 1; color: "#22574a" }
            }
            startX: 0; startY: 0
            PathLine { x: 300; y: 0 }
            PathCubic { x: 236; y: 110; control1X: 300; control1Y: 50; control2X: 280; control2Y: 90 }
            PathCubic { x: 0; y: 176; control1X: 170; control1Y: 140; control2X: 80; control2Y: 170 }
            PathLine { x: 0; y: 0 }
        }
    }
    Shape {
        id: patte
        anchors.fill: parent
        // Furred leg and back of the paw.
        ShapePath {
            strokeColor: "#a9a198"
            strokeWidth: 2.5
            joinStyle: ShapePath.RoundJoin
            fillColor: "#ebe7e1"
            startX: 112; startY: 150
            PathCubic { x: 168; y: 352; control1X: 124; control1Y: 230; control2X: 150; control2Y: 300 }
            PathCubic { x: 184; y: 388; control1X: 174; control1Y: 370; control2X: 172; control2Y: 386 }
            PathLine { x: 524; y: 388 }
            PathLine { x: 524; y: 366 }
            PathCubic { x: 262; y: 330; control1X: 430; control1Y: 356; control2X: 300; control2Y: 346 }
            PathCubic { x: 214; y: 124; control1X: 236; control1Y: 270; control2X: 222; control2Y: 190 }
        }
        // Fur along the leg.
        ShapePath {
            strokeColor: "#c9c1b7"
            strokeWidth: 1.5
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            startX: 150; startY: 200
            PathLine { x: 156; y: 214 }
            PathMove { x: 190; y: 240 }
            PathLine { x: 196; y: 254 }
            PathMove { x: 168; y: 290 }
            PathLine { x: 174; y: 304 }
            PathMove { x: 300; y: 342 }
            PathLine { x: 314; y: 348 }
            PathMove { x: 390; y: 354 }
            PathLine { x: 404; y: 360 }
        }
    }
    // The hairless sole, pink, warmed by the thermode, and the four toes
    // with their claws.
    Rectangle {
        x: 176; y: 380
        width: 370; height: 12
        radius: 6
        border.color: "#b97f76"
        border.width: 1.5
        gradient: Gradient {
            GradientStop { position: 0; color: "#f2c6bd" }
            GradientStop { position: 1; color: ["#e9a79b", "#ee8a6c", "#f26a48"][scene.feu] }
        }
    }
    Repeater {
        model: [{ x: 520, y: 366 }, { x: 542, y: 362 }, { x: 564, y: 364 }, { x: 584, y: 370 }]
        delegate: Item {
            required property var modelData
            x: modelData.x
            y: modelData.y
            Rectangle {
                width: 26; height: 392 - parent.y
                radius: 10
                border.color: "#b97f76"
                border.width: 1.5
                gradient: Gradient {
                    GradientStop { position: 0; color: "#f2c6bd" }
                    GradientStop { position: 1; color: ["#e9a79b", "#ee8a6c", "#f26a48"][scene.feu] }
                }
            }
            Rectangle { x: 22; y: 6; width: 9; height: 3; radius: 1.5; rotation: 20; color: "#7d6d60" }
        }
    }

    // The thermode itself, under the paw, is in Mobiles: the waves pass behind it.
    Rectangle {
        x: 72
        y: 406
        width: 586
        height: 26
        color: "#2c3646"
        border.color: "#46546a"
        Text {
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Thermode de contact")
            color: scene.texte2
            font { family: "DejaVu Sans"; pixelSize: 17 }
        }
        Rectangle {
            id: thermometre
            objectName: "thermometre"
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 250
            height: 22
            radius: 4
            color: "#111822"
            border.color: scene.feu > 0 ? scene.chaud : "#46546a"
            Text {
                anchors.centerIn: parent
                text: scene.lecture
                color: scene.feu > 0 ? "#ffb070" : scene.texte
                font { family: "DejaVu Sans"; pixelSize: 15; bold: true }
            }
        }
    }
    Text {
        x: 316
        y: 8
        text: qsTr("Rat anesthésié : patte postérieure sur la thermode")
        color: scene.texte2
        font { family: "DejaVu Sans"; pixelSize: 17 }
    }
}
