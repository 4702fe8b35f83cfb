// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What moves over the still picture of the experiment: the waves of heat
// rising around the paw, the stimulating electrode's tip flashing with each
// shock and the brush rubbing the skin, each at the step of the movie's clock.
// Fills the movie; drawn above the other parts, with the still shapes that
// lie over the waves' way (the thermode, the nociceptor's endings that touch
// its edge, the stimulator's box), so that they cover the waves as before.
import QtQuick
import QtQuick.Shapes

Item {
    id: mobiles

    // Heat of the thermode, 0 to 2, its colour, and the phase of the waves, 0 to 1.
    required property int feu
    required property color chaud
    required property real phase
    // Stimulation of the touch pathway, 0 to 2, and the brightness of the
    // probe's tip at this step of its flashing.
    required property int stim
    required property real etincelle
    // Scratching, 0 or 1, and where the brush is along its stroke, -1 to 1.
    required property int gratte
    required property real frotte
    required property color jaune
    required property color teal
    required property color texte
    required property color texte2

    // Waves of heat where the thermode is not covered by the paw.
    Repeater {
        model: [{ x: 78, d: 0 }, { x: 618, d: 0 }, { x: 644, d: 0.5 }, { x: 100, d: 0.5 }]
        delegate: Shape {
            required property var modelData
            readonly property real p: (mobiles.phase + modelData.d) % 1
            visible: mobiles.feu > 0
            x: modelData.x
            y: 352 - p * 58
            opacity: (1 - p) * (mobiles.feu === 2 ? 0.95 : 0.7)
            width: 22
            height: 40
            ShapePath {
                strokeColor: mobiles.chaud
                strokeWidth: 3
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                startX: 11; startY: 40
                PathQuad { x: 11; y: 20; controlX: 22; controlY: 30 }
                PathQuad { x: 11; y: 0; controlX: 0; controlY: 10 }
            }
        }
    }

    // The contact thermode under the paw, on its cable to the regulator.
    Rectangle {
        id: plaque
        x: 60
        y: 392
        width: 610
        height: 14
        radius: 4
        color: mobiles.chaud
        border.color: mobiles.feu > 0 ? "#ffc48a" : "#7d8898"
        border.width: 1
    }
    // The nociceptor fibre's free endings in the sole, over the thermode's edge.
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: mobiles.teal
            strokeWidth: 2.5
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            startX: 404; startY: 386
            PathLine { x: 394; y: 391 }
            PathMove { x: 404; y: 386 }
            PathLine { x: 406; y: 391 }
            PathMove { x: 404; y: 386 }
            PathLine { x: 418; y: 390 }
        }
    }

    // The probe's tip on the instep.
    Rectangle {
        x: 461
        y: 347
        width: 14
        height: 14
        radius: 7
        color: mobiles.stim > 0 ? mobiles.jaune : "#8b98aa"
        opacity: mobiles.stim > 0 ? mobiles.etincelle : 1
    }

    // The stimulator's box, over the tops of the waves that rise behind it.
    Rectangle {
        x: 596
        y: 246
        width: 200
        height: 62
        radius: 8
        color: "#243044"
        border.color: mobiles.stim > 0 ? mobiles.jaune : "#46546a"
        Text {
            x: 10; y: 6
            text: qsTr("Stimulateur (Aβ)")
            color: mobiles.texte
            font { family: "DejaVu Sans"; pixelSize: 17 }
        }
        Row {
            x: 10; y: 34
            spacing: 6
            Repeater {
                model: 2
                Rectangle {
                    required property int index
                    width: 34
                    height: 16
                    radius: 3
                    color: index < mobiles.stim ? mobiles.jaune : "#3a4a62"
                }
            }
            Text {
                text: [qsTr("arrêt"), qsTr("faible"), qsTr("forte")][mobiles.stim]
                color: mobiles.stim > 0 ? mobiles.jaune : mobiles.texte2
                font { family: "DejaVu Sans"; pixelSize: 16 }
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    // The brush, at the step of its stroke the movie has reached.
    Item {
        id: brosse
        visible: mobiles.gratte === 1
        // Slides along the skin of the back of the paw (slope about 0.2).
        x: 330 + mobiles.frotte * 22
        y: 306 + mobiles.frotte * 4
        Shape {
            ShapePath {
                strokeColor: "#6f4a2a"
                strokeWidth: 2
                fillColor: "#9a6a3c"
                startX: 30; startY: 2
                PathLine { x: 82; y: -70 }
                PathLine { x: 96; y: -60 }
                PathLine { x: 46; y: 12 }
                PathLine { x: 30; y: 2 }
            }
            ShapePath {
                strokeColor: "#e8e0c8"
                strokeWidth: 2
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                startX: 26; startY: 6
                PathLine { x: 14; y: 26 }
                PathMove { x: 32; y: 10 }
                PathLine { x: 22; y: 30 }
                PathMove { x: 38; y: 14 }
                PathLine { x: 30; y: 34 }
                PathMove { x: 44; y: 16 }
                PathLine { x: 38; y: 36 }
            }
        }
    }
}
