// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// View of the set-up as it would stand on a bench: a drawn illustration, not a
// photograph, with numbered parts. While playing, the oscilloscope sweeps.
import QtQuick
import QtQuick.Shapes

Rectangle {
    id: movie
    signal fsCommand(string command, string args)
    property bool playing: false
    width: 1600
    height: 900
    color: "#1b2330"
    focus: true

    readonly property string fontName: "DejaVu Sans"

    component Knob: Rectangle {
        property real size: 26
        width: size; height: size; radius: size / 2
        gradient: Gradient { GradientStop { position: 0; color: "#5a5f66" } GradientStop { position: 1; color: "#1e2126" } }
        border.color: "#0d0f12"; border.width: 1
        Rectangle { x: parent.width / 2 - 1.5; y: 3; width: 3; height: parent.height / 2 - 3; color: "#e8edf3" }
    }
    component Bnc: Rectangle {
        width: 16; height: 16; radius: 8; color: "#c9ced6"; border.color: "#6b7079"; border.width: 2
        Rectangle { anchors.centerIn: parent; width: 5; height: 5; radius: 2.5; color: "#2a2d33" }
    }
    component Lcd: Rectangle {
        property alias text: lcdText.text
        property alias textSize: lcdText.font.pixelSize
        radius: 3; color: "#0f1a12"; border.color: "#05080a"; border.width: 2
        Text { id: lcdText; anchors.centerIn: parent; color: "#7dff9a"; font.family: "DejaVu Sans Mono"; font.pixelSize: 17; font.bold: true }
    }
    component Box: Rectangle {
        property color tint1: "#3b3f46"
        property color tint2: "#25282d"
        property alias label: boxLabel.text
        property alias labelColor: boxLabel.color
        radius: 4; border.color: "#111316"; border.width: 1
        gradient: Gradient { GradientStop { position: 0; color: tint1 } GradientStop { position: 1; color: tint2 } }
        Text { id: boxLabel; x: 8; y: 2; color: "#dde4ec"; font.family: movie.fontName; font.pixelSize: 15; font.bold: true }
    }
    component Callout: Rectangle {
        property string number
        width: 34; height: 34; radius: 17; color: "#4fb3bf"; border.color: "#1b2330"; border.width: 3
        Text { anchors.centerIn: parent; text: parent.number; color: "#10161f"; font.family: movie.fontName; font.pixelSize: 18; font.bold: true }
    }

    Text {
        x: 40; y: 24; text: qsTr("Vue du dispositif expérimental")
        color: "#e8edf3"; font.family: movie.fontName; font.pixelSize: 30; font.bold: true
    }
    Rectangle {
        objectName: "quitter"
        x: 1560 - width; y: 18; width: 150; height: 54; radius: 8
        color: closeArea.pressed ? "#2c6f78" : closeArea.containsMouse ? "#2f5f69" : "#24505a"
        border.color: "#4fb3bf"; border.width: 2
        Text { anchors.centerIn: parent; text: qsTr("Fermer"); color: "#e8edf3"; font.family: movie.fontName; font.pixelSize: 22 }
        MouseArea { id: closeArea; anchors.fill: parent; hoverEnabled: true; cursorShape: Qt.PointingHandCursor; onClicked: movie.fsCommand("quitter", "") }
        // Tab reaches the button, Enter or Space presses it, a ring shows it.
        activeFocusOnTab: true
        Keys.onReturnPressed: movie.fsCommand("quitter", "")
        Keys.onEnterPressed: movie.fsCommand("quitter", "")
        Keys.onSpacePressed: movie.fsCommand("quitter", "")
        Rectangle {
            visible: parent.activeFocus
            anchors.fill: parent; anchors.margins: -6; radius: 12
            color: "transparent"; border.color: "#ffd24a"; border.width: 3
        }
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Fermer")
        Accessible.onPressAction: movie.fsCommand("quitter", "")
    }

    // The scene, in its own coordinates.
    Rectangle {
        id: scene
        x: 40; y: 90; width: 1120; height: 710; radius: 10; clip: true
        gradient: Gradient { GradientStop { position: 0; color: "#3c4452" } GradientStop { position: 0.78; color: "#2a303b" } }

        // Wall tiles and a light from the upper left.
        Repeater {
            model: 6
            Rectangle { x: 0; y: index * 96; width: scene.width; height: 1; color: "#465061"; opacity: 0.6 }
        }
        // Bench: worktop and cabinet.
        Rectangle { x: 0; y: 585; width: scene.width; height: 125; color: "#4a4237" }
        Repeater {
            model: 4
            Rectangle {
                x: 20 + index * 275; y: 605; width: 255; height: 90; radius: 3; color: "#564c40"; border.color: "#3a332a"
                Rectangle { anchors.horizontalCenter: parent.horizontalCenter; y: 14; width: 70; height: 8; radius: 4; color: "#9a9184" }
            }
        }
        Rectangle {
            x: 0; y: 560; width: scene.width; height: 26
            gradient: Gradient { GradientStop { position: 0; color: "#d8d4cc" } GradientStop { position: 1; color: "#a8a39a" } }
        }

        // Antivibration table top, inside the Faraday cage.
        Rectangle {
            x: 40; y: 505; width: 520; height: 55
            gradient: Gradient { GradientStop { position: 0; color: "#6b7078" } GradientStop { position: 1; color: "#3e4248" } }
            Repeater {
                model: 12
                Rectangle { x: 20 + index * 42; y: 8; width: 5; height: 5; radius: 2.5; color: "#2b2e33" }
            }
        }
        // Heating pad and the anaesthetised animal under its drape.
        Rectangle { x: 120; y: 478; width: 360; height: 28; radius: 6; color: "#8a4b2e"; border.color: "#5e321e" }
        Shape {
            anchors.fill: parent
            ShapePath {
                strokeColor: "#1f4a3c"; strokeWidth: 2
                fillGradient: LinearGradient {
                    x1: 0; y1: 370; x2: 0; y2: 480
                    GradientStop { position: 0; color: "#3f8a70" } GradientStop { position: 1; color: "#22574a" }
                }
                PathSvg { path: "M 150 480 C 170 430 220 392 300 384 C 380 378 440 410 470 480 Z" }
            }
            // Hind paw out of the drape, sole turned to the thermode.
            ShapePath {
                fillColor: "#d99a86"; strokeColor: "#8c5a4a"; strokeWidth: 2
                PathSvg { path: "M 176 446 C 150 446 122 452 102 462 C 90 468 88 478 98 480 C 118 482 150 474 182 468 Z" }
            }
            ShapePath {
                fillColor: "transparent"; strokeColor: "#8c5a4a"; strokeWidth: 1.5
                PathSvg { path: "M 100 464 l -8 -4 M 98 470 l -10 0 M 100 476 l -9 4" }
            }
            // Spinal window: exposed cord under the microelectrode.
            ShapePath {
                fillColor: "#c98a7a"; strokeColor: "#7a3f35"; strokeWidth: 2
                PathAngleArc { centerX: 318; centerY: 390; radiusX: 28; radiusY: 9; startAngle: 0; sweepAngle: 360 }
            }
            ShapePath {
                fillColor: "transparent"; strokeColor: "#f2d2c4"; strokeWidth: 2
                PathSvg { path: "M 294 390 L 342 390" }
            }
            // Spinal clamps holding the vertebral column.
            ShapePath {
                fillColor: "transparent"; strokeColor: "#b8bec7"; strokeWidth: 5; capStyle: ShapePath.RoundCap
                PathSvg { path: "M 262 506 L 270 398 M 374 506 L 366 398" }
            }
            // Micromanipulator for the spinal microelectrode.
            ShapePath {
                fillColor: "transparent"; strokeColor: "#9aa1ab"; strokeWidth: 10
                PathSvg { path: "M 520 505 L 520 200 M 520 214 L 410 214" }
            }
            ShapePath {
                fillColor: "transparent"; strokeColor: "#d7dde4"; strokeWidth: 3
                PathSvg { path: "M 410 214 L 330 372" }
            }
            ShapePath {
                fillColor: "transparent"; strokeColor: "#eef6ff"; strokeWidth: 1.2
                PathSvg { path: "M 330 372 L 320 388" }
            }
            // Holder of the hook electrodes on the nerve, thigh side.
            ShapePath {
                fillColor: "transparent"; strokeColor: "#9aa1ab"; strokeWidth: 8
                PathSvg { path: "M 70 505 L 70 300 M 70 310 L 160 310" }
            }
            ShapePath {
                fillColor: "transparent"; strokeColor: "#d7dde4"; strokeWidth: 2.5
                PathSvg { path: "M 160 310 L 196 432 M 166 310 L 208 430 M 196 432 q 4 6 8 0 M 208 430 q 4 6 8 0" }
            }
            // Thermode against the sole of the paw, on its post.
            ShapePath {
                fillColor: "transparent"; strokeColor: "#9aa1ab"; strokeWidth: 6
                PathSvg { path: "M 90 505 L 90 496" }
            }
            // Brush for the scratching, held above the paw.
            ShapePath {
                fillColor: "transparent"; strokeColor: "#a0703a"; strokeWidth: 6; capStyle: ShapePath.RoundCap
                PathSvg { path: "M 36 360 L 110 430" }
            }
            ShapePath {
                fillColor: "#e8d9b0"; strokeColor: "#b8a77a"; strokeWidth: 1
                PathSvg { path: "M 108 424 L 128 446 L 122 452 L 102 432 Z" }
            }
            // Cables: electrodes to the amplifier, thermode and stimulator, infusion line.
            ShapePath {
                fillColor: "transparent"; strokeColor: "#15171b"; strokeWidth: 4
                PathSvg { path: "M 550 214 C 588 214 586 462 622 466 M 160 306 L 78 306 L 78 548 L 590 548 C 606 548 608 478 622 476 M 96 500 C 96 540 110 544 140 544 L 586 544 C 604 544 606 534 622 534 M 154 462 C 150 520 166 540 200 540 L 582 540 C 600 540 604 540 622 542" }
            }
            ShapePath {
                fillColor: "transparent"; strokeColor: "#d9e6ef"; strokeWidth: 2; strokeStyle: ShapePath.SolidLine
                PathSvg { path: "M 1012 492 C 1000 492 1004 568 986 568 L 590 568 C 500 568 380 470 346 396" }
            }
            ShapePath {
                fillColor: "transparent"; strokeColor: "#15171b"; strokeWidth: 3
                PathSvg { path: "M 900 474 C 960 460 960 380 940 330" }
            }
        }
        Rectangle {
            x: 76; y: 480; width: 30; height: 18; radius: 3; border.color: "#3a3d42"
            gradient: Gradient { GradientStop { position: 0; color: "#e4e8ee" } GradientStop { position: 1; color: "#8f959e" } }
        }
        Box { x: 490; y: 190; width: 60; height: 44; tint1: "#b5bcc6"; tint2: "#7d848e" }
        Knob { x: 506; y: 240; size: 28 }

        // Faraday cage: frame and mesh.
        Rectangle { x: 30; y: 60; width: 540; height: 500; color: "transparent"; border.color: "#aab3bf"; border.width: 5 }
        Repeater {
            model: 27
            Rectangle { x: 30 + index * 20; y: 60; width: 1; height: 500; color: "#aab3bf"; opacity: 0.16 }
        }
        Repeater {
            model: 25
            Rectangle { x: 30; y: 60 + index * 20; width: 540; height: 1; color: "#aab3bf"; opacity: 0.16 }
        }

        // Instrument stack: oscilloscope, amplifier, stimulator, temperature controller.
        Box {
            id: scope
            x: 620; y: 190; width: 380; height: 250; tint1: "#9ca1a8"; tint2: "#6f747b"; label: qsTr("OSCILLOSCOPE"); labelColor: "#10161f"
            Rectangle {
                id: screen
                x: 18; y: 24; width: 250; height: 200; radius: 6; color: "#050806"; border.color: "#2b2e33"; border.width: 4
                clip: true
                Repeater {
                    model: 9
                    Rectangle { x: 4 + index * 30.25; y: 4; width: 1; height: 192; color: "#1f3a2a" }
                }
                Repeater {
                    model: 7
                    Rectangle { x: 4; y: 4 + index * 32; width: 242; height: 1; color: "#1f3a2a" }
                }
                Shape {
                    anchors.fill: parent
                    ShapePath {
                        strokeColor: "#20a0a0"; strokeWidth: 1.5; fillColor: "transparent"
                        PathSvg { path: "M 6 60 L 244 60 M 20 60 l 0 -22 M 44 60 l 0 -22 M 62 60 l 0 -22 M 78 60 l 0 -22 M 92 60 l 0 -22 M 104 60 l 0 -22 M 116 60 l 0 -22 M 127 60 l 0 -22 M 138 60 l 0 -22 M 149 60 l 0 -22 M 160 60 l 0 -22 M 171 60 l 0 -22 M 182 60 l 0 -22 M 193 60 l 0 -22 M 204 60 l 0 -22 M 215 60 l 0 -22 M 226 60 l 0 -22 M 237 60 l 0 -22" }
                    }
                    ShapePath {
                        strokeColor: "#ffff00"; strokeWidth: 1.5; fillColor: "transparent"
                        PathSvg { path: "M 6 120 L 244 120 M 30 120 l 0 -22 M 110 120 l 0 -22 M 190 120 l 0 -22" }
                    }
                    ShapePath {
                        strokeColor: "#ff0000"; strokeWidth: 1.5; fillColor: "transparent"
                        PathSvg { path: "M 6 180 L 244 180 M 22 180 l 0 -22 M 46 180 l 0 -22 M 66 180 l 0 -22 M 82 180 l 0 -22 M 96 180 l 0 -22 M 108 180 l 0 -22 M 120 180 l 0 -22 M 131 180 l 0 -22 M 142 180 l 0 -22 M 153 180 l 0 -22 M 164 180 l 0 -22 M 175 180 l 0 -22 M 186 180 l 0 -22 M 197 180 l 0 -22 M 208 180 l 0 -22 M 219 180 l 0 -22 M 230 180 l 0 -22" }
                    }
                }
                // The sweep: while playing, the beam redraws the traces from the left.
                Rectangle {
                    id: sweepMask
                    property real pos: 250
                    x: 4 + Math.min(pos, 242); y: 4; width: 250; height: 192; color: "#050806"
                    visible: movie.playing
                    Rectangle { width: 3; height: parent.height; color: "#6dffb0"; opacity: 0.7 }
                }
                Timer {
                    interval: 100; repeat: true; running: movie.playing
                    onTriggered: sweepMask.pos = sweepMask.pos >= 250 ? 0 : sweepMask.pos + 8
                }
            }
            Grid {
                x: 286; y: 34; columns: 2; spacing: 16
                Repeater { model: 6; Knob { size: 30 } }
            }
            Row {
                x: 286; y: 190; spacing: 14
                Repeater { model: 3; Bnc {} }
            }
        }
        Box {
            x: 620; y: 444; width: 380; height: 56; tint1: "#2c3036"; tint2: "#1a1c20"; label: qsTr("AMPLIFICATEUR ×3")
            Repeater {
                model: [["#20a0a0", 20], ["#ffff00", 140], ["#ff0000", 260]]
                Item {
                    x: modelData[1]; y: 20
                    Rectangle { width: 8; height: 8; radius: 4; y: 10; color: modelData[0] }
                    Knob { x: 16; size: 28 }
                    Bnc { x: 56; y: 6 }
                    Bnc { x: 80; y: 6 }
                }
            }
        }
        Box {
            x: 620; y: 504; width: 186; height: 56; tint1: "#3a4a66"; tint2: "#263247"; label: qsTr("STIMULATEUR")
            Lcd { x: 10; y: 20; width: 78; height: 28; text: qsTr("0,5 mA") }
            Knob { x: 98; y: 22; size: 26 }
            Bnc { x: 134; y: 28 }
            Bnc { x: 158; y: 28 }
        }
        Box {
            x: 812; y: 504; width: 188; height: 56; tint1: "#5a3a32"; tint2: "#3c2520"; label: qsTr("THERMODE")
            Lcd { x: 10; y: 20; width: 92; height: 28; text: qsTr("32,0 °C") }
            Knob { x: 112; y: 22; size: 26 }
            Rectangle { x: 150; y: 28; width: 22; height: 14; radius: 3; color: "#e06a2e" }
        }
        // Syringe pump with the morphine syringe.
        Box {
            x: 1010; y: 500; width: 100; height: 60; tint1: "#d5d9df"; tint2: "#a7adb6"; label: ""
            Lcd { x: 8; y: 30; width: 84; height: 22; text: qsTr("2 μL/min"); textSize: 15 }
        }
        Rectangle { x: 1012; y: 484; width: 84; height: 16; radius: 4; color: "#eef3f8"; opacity: 0.85; border.color: "#9aa1ab" }
        Rectangle { x: 1030; y: 487; width: 50; height: 10; color: "#c49cff"; opacity: 0.7 }
        Rectangle { x: 1094; y: 489; width: 14; height: 6; color: "#7d848e" }

        // Numbered parts.
        Callout { x: 268; y: 430; number: "1" }
        Callout { x: 52; y: 440; number: "2" }
        Callout { x: 116; y: 494; number: "3" }
        Callout { x: 12; y: 338; number: "4" }
        Callout { x: 168; y: 270; number: "5" }
        Callout { x: 372; y: 176; number: "6" }
        Callout { x: 1006; y: 444; number: "7" }
        Callout { x: 1006; y: 190; number: "8" }
        Callout { x: 1060; y: 444; number: "9" }
        Callout { x: 520; y: 64; number: "10" }
    }

    // Legend.
    Rectangle {
        x: 1180; y: 90; width: 380; height: 710; radius: 10; color: "#243044"
        // A longer translation makes the legend smaller as a whole, within its box.
        Column {
            x: 18; y: 16; width: parent.width - 36; spacing: 10
            transformOrigin: Item.TopLeft
            scale: Math.min(1, (parent.height - 2 * y) / Math.max(1, implicitHeight))
            Repeater {
                model: [
                    qsTr("Rat anesthésié sur couverture chauffante, sous champ opératoire"),
                    qsTr("Patte postérieure : la peau stimulée"),
                    qsTr("Thermode : chaleur à 32, 45 ou 52 °C"),
                    qsTr("Pinceau (grattage) ; le stimulateur active la voie du toucher"),
                    qsTr("Électrodes à crochet, chacune sous un filament du nerf sciatique : fibre C, fibre Aβ"),
                    qsTr("Microélectrode dans le cordon antérolatéral (moelle lombaire) : fibre ascendante du neurone nociceptif médullaire"),
                    qsTr("Amplificateur à trois voies, stimulateur, régulateur de la thermode"),
                    qsTr("Oscilloscope : les trois électroneurogrammes"),
                    qsTr("Pousse-seringue et cathéter intrathécal : morphine, puis naloxone"),
                    qsTr("Cage de Faraday, table antivibrations")
                ]
                Row {
                    spacing: 12
                    Rectangle {
                        width: 30; height: 30; radius: 15; color: "#4fb3bf"
                        Text { anchors.centerIn: parent; text: index + 1; color: "#10161f"; font.family: movie.fontName; font.pixelSize: 15; font.bold: true }
                    }
                    Text { width: 300; text: modelData; wrapMode: Text.WordWrap; color: "#e8edf3"; font.family: movie.fontName; font.pixelSize: 18 }
                }
            }
        }
    }

    Text {
        x: 40; y: 820; width: 1520
        text: qsTr("« Illustration du dispositif — ce n’est pas une photographie »")
        color: "#e8edf3"; font.family: movie.fontName; font.pixelSize: 22; font.italic: true
    }
    Text {
        x: 40; y: 856; width: 1520
        text: qsTr("Dessin d’un montage type d’électrophysiologie ; les proportions et les détails sont simplifiés.")
        color: "#9fb0c4"; font.family: movie.fontName; font.pixelSize: 18
    }
}
