// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Diagram of the pathways: skin receptors, the two fibres, the dorsal root
// ganglion and the dorsal horn with the gate-control circuit, where morphine
// acts and where the three electrodes record. Static drawing.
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
    readonly property color teal: "#20a0a0"
    readonly property color touch: "#ffff00"
    readonly property color spinal: "#ff0000"
    readonly property color inter: "#d6dde6"
    readonly property color opioid: "#c49cff"
    readonly property real cx: 1230

    // Grey matter: the left half is drawn, the right half is its mirror image.
    readonly property var greyHalf: [[1205, 500, 1185, 450, 1170, 380], [1155, 320, 1080, 290, 1045, 320],
        [1010, 350, 1020, 430, 1060, 500], [1040, 540, 1010, 590, 1030, 650], [1050, 720, 1140, 740, 1180, 690],
        [1205, 660, 1215, 630, 1230, 630]]
    function greyMatter() {
        var p = "M 1230 500", c = greyHalf, i
        for (i = 0; i < c.length; ++i) p += " C " + c[i].join(" ")
        var pts = [[1230, 500]]
        for (i = 0; i < c.length; ++i) pts.push([c[i][4], c[i][5]])
        for (i = c.length - 1; i >= 0; --i) {
            var m = function (x) { return 2 * cx - x }
            p += " C " + m(c[i][2]) + " " + c[i][3] + " " + m(c[i][0]) + " " + c[i][1] + " " + m(pts[i][0]) + " " + pts[i][1]
        }
        return p + " Z"
    }

    component Caption: Text {
        color: "#e8edf3"; font.family: movie.fontName; font.pixelSize: 20
    }
    component Sign: Rectangle {
        property string sign
        width: 28; height: 28; radius: 14; color: sign === "+" ? "#e8edf3" : "#1b2330"
        border.color: "#e8edf3"; border.width: 2
        Text { anchors.centerIn: parent; anchors.verticalCenterOffset: -1; text: parent.sign; color: parent.sign === "+" ? "#1b2330" : "#e8edf3"; font.family: movie.fontName; font.pixelSize: 22; font.bold: true }
    }
    component Electrode: Shape {
        id: el
        property real x1; property real y1; property real x2; property real y2
        property string number
        property color tint
        anchors.fill: parent
        ShapePath {
            strokeColor: "#c9d3de"; strokeWidth: 4; capStyle: ShapePath.RoundCap; fillColor: "transparent"
            startX: el.x1; startY: el.y1
            PathLine { x: el.x2; y: el.y2 }
        }
        ShapePath {
            strokeColor: "#6f7f94"; strokeWidth: 2; fillColor: "transparent"
            startX: el.x1; startY: el.y1
            PathLine { x: el.x1 + (el.x1 - el.x2) * 0.25; y: el.y1 + (el.y1 - el.y2) * 0.25 }
        }
    }
    component Badge: Rectangle {
        property string number
        property color tint
        width: 36; height: 36; radius: 18; color: "#1b2330"; border.color: tint; border.width: 3
        Text { anchors.centerIn: parent; text: parent.number; color: parent.tint; font.family: movie.fontName; font.pixelSize: 20; font.bold: true }
    }

    Text {
        x: 40; y: 24; text: qsTr("Schéma des voies : nocicepteur, toucher et corne dorsale")
        color: "#e8edf3"; font.family: movie.fontName; font.pixelSize: 30; font.bold: true
    }
    Rectangle {
        id: closeButton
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

    // Skin: epidermis and dermis.
    Rectangle { x: 40; y: 230; width: 480; height: 200; radius: 6; color: "#7a4e45" }
    Rectangle { x: 40; y: 230; width: 480; height: 40; radius: 6; color: "#c08d78" }
    Caption { x: 56; y: 238; text: qsTr("épiderme"); font.pixelSize: 17; color: "#3a2420" }
    Caption { x: 56; y: 400; text: qsTr("derme"); font.pixelSize: 17; color: "#f4e0d8" }
    Caption { x: 40; y: 96; text: qsTr("Peau de la patte"); font.pixelSize: 24; font.bold: true }

    Shape {
        anchors.fill: parent
        // Spinal cord: white matter, then grey matter.
        ShapePath {
            fillColor: "#3a4a63"; strokeColor: "#6f819b"; strokeWidth: 2
            PathAngleArc { centerX: 1230; centerY: 520; radiusX: 330; radiusY: 285; startAngle: 0; sweepAngle: 360 }
        }
        ShapePath { fillColor: "#56657d"; strokeColor: "#8596ad"; strokeWidth: 2; PathSvg { path: movie.greyMatter() } }
        ShapePath {
            fillColor: "#1b2330"; strokeColor: "transparent"
            PathAngleArc { centerX: 1230; centerY: 560; radiusX: 7; radiusY: 7; startAngle: 0; sweepAngle: 360 }
        }
        // Dorsal root ganglion.
        ShapePath {
            fillColor: "#4a5870"; strokeColor: "#8596ad"; strokeWidth: 2
            PathAngleArc { centerX: 800; centerY: 444; radiusX: 88; radiusY: 62; startAngle: 0; sweepAngle: 360 }
        }
        // Heat source and fingertip.
        ShapePath {
            fillColor: "#e0602e"; strokeColor: "transparent"
            PathSvg { path: "M 140 120 C 175 150 182 178 168 200 C 160 214 120 214 112 200 C 100 180 110 160 124 148 C 126 162 132 168 138 168 C 130 150 130 136 140 120 Z" }
        }
        ShapePath {
            fillColor: "#ffc04a"; strokeColor: "transparent"
            PathSvg { path: "M 142 160 C 160 176 162 192 154 202 C 148 208 130 208 126 200 C 120 188 132 178 142 160 Z" }
        }
        ShapePath {
            fillColor: "transparent"; strokeColor: "#ff9a3c"; strokeWidth: 3
            PathSvg { path: "M 112 214 q 6 6 0 12 q -6 6 0 12 M 140 216 q 6 6 0 12 q -6 6 0 12 M 168 214 q 6 6 0 12 q -6 6 0 12" }
        }
        // The brush that scratches the skin (the touch stimulator acts on the same fibre).
        ShapePath {
            fillColor: "#9a6a3c"; strokeColor: "#6f4a2a"; strokeWidth: 2
            PathSvg { path: "M 352 104 L 368 104 L 370 176 L 350 176 Z" }
        }
        ShapePath {
            fillColor: "transparent"; strokeColor: "#e8e0c8"; strokeWidth: 2.5; capStyle: ShapePath.RoundCap
            PathSvg { path: "M 352 178 L 346 214 M 357 178 L 354 216 M 363 178 L 366 216 M 368 178 L 374 214" }
        }
        // Mechanoreceptor: an encapsulated ending in the dermis.
        ShapePath {
            fillColor: "#9a7a3a"; strokeColor: "#ffe680"; strokeWidth: 2
            PathAngleArc { centerX: 360; centerY: 318; radiusX: 24; radiusY: 38; startAngle: 0; sweepAngle: 360 }
        }
        ShapePath {
            fillColor: "transparent"; strokeColor: "#ffe680"; strokeWidth: 1.5
            PathAngleArc { centerX: 360; centerY: 318; radiusX: 15; radiusY: 27; startAngle: 0; sweepAngle: 360 }
        }
        // Nociceptor fibre (a C fibre): free ending in the epidermis, nerve, ganglion cell, dorsal root, synapse.
        ShapePath {
            fillColor: "transparent"; strokeColor: movie.teal; strokeWidth: 5; capStyle: ShapePath.RoundCap; joinStyle: ShapePath.RoundJoin
            PathSvg { path: "M 140 300 L 140 440 Q 140 480 190 480 L 600 480 C 660 480 690 430 730 430 L 880 430 C 930 430 965 330 1003 316 C 1040 330 1070 345 1094 372" }
        }
        ShapePath {
            fillColor: "transparent"; strokeColor: movie.teal; strokeWidth: 3; capStyle: ShapePath.RoundCap
            PathSvg { path: "M 140 300 L 116 248 M 140 300 L 140 240 M 140 300 L 166 250 M 128 274 L 104 262 M 152 276 L 178 266 M 780 430 L 780 410" }
        }
        ShapePath {
            fillColor: movie.teal; strokeColor: "#8ee0e0"; strokeWidth: 2
            PathAngleArc { centerX: 780; centerY: 398; radiusX: 14; radiusY: 14; startAngle: 0; sweepAngle: 360 }
        }
        ShapePath {
            fillColor: movie.teal; strokeColor: "transparent"
            PathAngleArc { centerX: 1098; centerY: 380; radiusX: 10; radiusY: 10; startAngle: 0; sweepAngle: 360 }
        }
        // Touch fibre (Aβ).
        ShapePath {
            fillColor: "transparent"; strokeColor: movie.touch; strokeWidth: 5; capStyle: ShapePath.RoundCap; joinStyle: ShapePath.RoundJoin
            PathSvg { path: "M 360 340 L 360 470 Q 360 506 400 506 L 600 506 C 660 506 690 458 730 458 L 880 458 C 925 458 960 345 990 326 C 1005 360 1022 392 1040 408" }
        }
        ShapePath {
            fillColor: "transparent"; strokeColor: movie.touch; strokeWidth: 3
            PathSvg { path: "M 830 458 L 830 474" }
        }
        ShapePath {
            fillColor: movie.touch; strokeColor: "#fff7a0"; strokeWidth: 2
            PathAngleArc { centerX: 830; centerY: 488; radiusX: 14; radiusY: 14; startAngle: 0; sweepAngle: 360 }
        }
        ShapePath {
            fillColor: movie.touch; strokeColor: "transparent"
            PathAngleArc { centerX: 1043; centerY: 411; radiusX: 8; radiusY: 8; startAngle: 0; sweepAngle: 360 }
        }
        // Inhibitory interneuron and its synapse on the projection neuron.
        ShapePath {
            fillColor: "transparent"; strokeColor: movie.inter; strokeWidth: 3; capStyle: ShapePath.RoundCap
            PathSvg { path: "M 1062 422 C 1080 440 1092 450 1106 454" }
        }
        ShapePath {
            fillColor: movie.inter; strokeColor: "transparent"
            PathAngleArc { centerX: 1058; centerY: 420; radiusX: 15; radiusY: 15; startAngle: 0; sweepAngle: 360 }
        }
        ShapePath {
            fillColor: movie.inter; strokeColor: "transparent"
            PathAngleArc { centerX: 1108; centerY: 455; radiusX: 7; radiusY: 7; startAngle: 0; sweepAngle: 360 }
        }
        // Projection neuron: dendrites, soma, axon crossing to the opposite side.
        ShapePath {
            fillColor: "transparent"; strokeColor: movie.spinal; strokeWidth: 4; capStyle: ShapePath.RoundCap; joinStyle: ShapePath.RoundJoin
            PathSvg { path: "M 1132 455 L 1104 392 M 1132 455 L 1160 384 M 1134 470 C 1150 540 1180 590 1230 596 C 1300 604 1360 630 1420 652" }
        }
        ShapePath {
            fillColor: movie.spinal; strokeColor: "#ff8080"; strokeWidth: 2
            PathSvg { path: "M 1110 474 L 1132 426 L 1156 474 Z" }
        }
        ShapePath {
            fillColor: "#1b2330"; strokeColor: movie.spinal; strokeWidth: 3
            PathAngleArc { centerX: 1428; centerY: 655; radiusX: 13; radiusY: 13; startAngle: 0; sweepAngle: 360 }
        }
        ShapePath {
            fillColor: movie.spinal; strokeColor: "transparent"
            PathAngleArc { centerX: 1428; centerY: 655; radiusX: 4; radiusY: 4; startAngle: 0; sweepAngle: 360 }
        }
        // Opioid μ receptors on both sides of the nociceptive synapse.
        ShapePath {
            fillColor: "transparent"; strokeColor: movie.opioid; strokeWidth: 3; capStyle: ShapePath.RoundCap
            PathSvg { path: "M 1086 372 l -8 -4 M 1090 366 l -4 -8 M 1106 372 l 6 -6 M 1098 394 l -8 4 M 1108 392 l 8 4" }
        }
        // Leader lines.
        ShapePath {
            fillColor: "transparent"; strokeColor: "#9fb0c4"; strokeWidth: 1.5
            PathSvg { path: "M 1098 368 L 1150 220 M 1058 420 L 930 580 M 1130 460 L 930 648 M 1080 315 L 1000 250 M 800 508 L 800 540" }
        }
    }

    // Recording electrodes: a filament of the nerve for each sensory fibre,
    // and the microelectrode on the projection neuron's ascending fibre in
    // the anterolateral cord.
    Electrode { x1: 566; y1: 350; x2: 522; y2: 476 }
    Electrode { x1: 566; y1: 548; x2: 522; y2: 510 }
    Electrode { x1: 1500; y1: 800; x2: 1421; y2: 667 }
    Badge { x: 552; y: 312; number: "1"; tint: movie.teal }
    Badge { x: 552; y: 550; number: "2"; tint: movie.touch }
    Badge { x: 1530; y: 806; number: "3"; tint: movie.spinal }

    Sign { x: 1060; y: 350; sign: "+" }
    Sign { x: 1010; y: 420; sign: "+" }
    Sign { x: 1076; y: 462; sign: "−" }

    Caption { x: 196; y: 160; text: qsTr("Chaleur\n(thermode)"); color: "#ff9a3c" }
    Caption { x: 396; y: 150; text: qsTr("Toucher,\ngrattage"); color: "#f0d6c8" }
    Caption { x: 160; y: 296; text: qsTr("nocicepteur\n(terminaison libre)"); color: "#8ee0e0"; font.pixelSize: 18 }
    Caption { x: 394; y: 300; text: qsTr("mécanorécepteur"); color: "#fff7a0"; font.pixelSize: 18 }
    Caption { x: 170; y: 444; text: qsTr("fibre C (nociceptive)"); color: movie.teal; font.pixelSize: 18 }
    Caption { x: 230; y: 514; text: qsTr("fibre Aβ (toucher)"); color: movie.touch; font.pixelSize: 18 }
    Caption { x: 708; y: 542; text: qsTr("ganglion spinal"); font.pixelSize: 19 }
    Caption { x: 652; y: 320; width: 100; text: qsTr("nerf\npériphérique"); color: "#9fb0c4"; font.pixelSize: 17 }
    Caption { x: 896; y: 276; text: qsTr("racine\ndorsale"); color: "#9fb0c4"; font.pixelSize: 17 }
    Caption { x: 900; y: 220; text: qsTr("corne dorsale"); font.pixelSize: 19 }
    Caption { x: 1120; y: 150; text: qsTr("récepteurs opioïdes μ\n(site d’action de la morphine)"); color: movie.opioid; font.pixelSize: 19 }
    Caption { x: 700; y: 568; text: qsTr("interneurone\ninhibiteur"); color: movie.inter; font.pixelSize: 19; horizontalAlignment: Text.AlignRight; width: 220 }
    Caption { x: 700; y: 624; text: qsTr("neurone nociceptif\nmédullaire"); color: "#ff6a6a"; font.pixelSize: 19; horizontalAlignment: Text.AlignRight; width: 220 }
    // Up to the diagram's edge: a longer translation is drawn smaller.
    Caption {
        x: 1444; y: 604; width: 148; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 8
        text: qsTr("faisceau\nspinothalamique,\nvers le thalamus"); color: "#ffa0a0"; font.pixelSize: 16
    }
    Caption { x: 1070; y: 814; text: qsTr("Moelle lombaire, coupe transversale"); color: "#9fb0c4"; font.pixelSize: 18 }

    // Gate control and legend.
    Rectangle {
        x: 40; y: 590; width: 610; height: 290; radius: 10; color: "#243044"
        Text {
            x: 22; y: 14; width: parent.width - 44; wrapMode: Text.WordWrap; textFormat: Text.StyledText
            font.family: movie.fontName; font.pixelSize: 18; color: "#e8edf3"; lineHeight: 1.05
            text: qsTr("<b><font color='#4fb3bf'>Contrôle de la porte</font></b> : la fibre C excite le neurone nociceptif médullaire, un neurone de projection (+). "
                + "La fibre Aβ du toucher excite l’interneurone inhibiteur (+), qui freine ce neurone (−) : "
                + "le message nociceptif transmis vers le thalamus diminue. La morphine agit sur les récepteurs opioïdes μ des deux côtés de la synapse entre la fibre C et ce neurone.<br><font color='#9fb0c4'>(+) synapse excitatrice, (−) synapse inhibitrice.</font>").replace(/\u00a0/g, "&nbsp;")
        }
        Column {
            x: 22; y: 168; spacing: 8
            Repeater {
                model: [["1", movie.teal, qsTr("filament du nerf : fibre C d’un nocicepteur")], ["2", movie.touch, qsTr("filament du nerf : fibre somesthésique Aβ")],
                    // The red’s number is written lighter, to be read on the dark disc.
                    ["3", movie.spinal, qsTr("microélectrode : fibre du neurone nociceptif médullaire"), "#ff6b6b"]]
                Row {
                    spacing: 12
                    Rectangle {
                        width: 26; height: 26; radius: 13; color: "#1b2330"; border.color: modelData[1]; border.width: 2
                        Text { anchors.centerIn: parent; text: modelData[0]; color: modelData.length > 3 ? modelData[3] : modelData[1]; font.family: movie.fontName; font.pixelSize: 15; font.bold: true }
                    }
                    Text { y: 2; text: modelData[2]; color: "#e8edf3"; font.family: movie.fontName; font.pixelSize: 18 }
                }
            }
        }
    }
}
