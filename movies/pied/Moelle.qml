// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The nervous pathway: the two sensory fibres, the spinal cord in
// cross-section with the spinal ganglion and the spinal nociceptive neuron,
// the three recording electrodes and the labels. Fills the movie.
import QtQuick
import QtQuick.Shapes

Item {
    id: voie

    // Colours of the nociceptor fibre, the touch fibre and the spinal neuron.
    required property color teal
    required property color jaune
    required property color rouge
    // Morphine dose, 0 to 3.
    required property int morphine

    // Nociceptor fibre (a C fibre): from the free endings in the epidermis of
    // the sole (drawn in Mobiles, over the thermode's edge), up the leg in the
    // sciatic nerve, through the spinal ganglion into the dorsal horn, where
    // it excites the spinal nociceptive neuron.
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: voie.teal
            strokeWidth: 4
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            startX: 404; startY: 386
            PathCubic { x: 190; y: 250; control1X: 300; control1Y: 372; control2X: 200; control2Y: 330 }
            PathCubic { x: 290; y: 132; control1X: 180; control1Y: 170; control2X: 220; control2Y: 132 }
            PathLine { x: 830; y: 132 }
            PathCubic { x: 950; y: 174; control1X: 892; control1Y: 132; control2X: 926; control2Y: 148 }
            PathCubic { x: 986; y: 208; control1X: 966; control1Y: 184; control2X: 978; control2Y: 196 }
        }
    }

    // Touch fibre (Aβ): a corpuscle in the dermis of the back of the paw, the
    // same road, then up the dorsal funiculus, with a branch to the
    // inhibitory interneuron.
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: voie.jaune
            strokeWidth: 4
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            startX: 446; startY: 368
            PathCubic { x: 222; y: 260; control1X: 370; control1Y: 350; control2X: 240; control2Y: 320 }
            PathCubic { x: 310; y: 160; control1X: 206; control1Y: 200; control2X: 250; control2Y: 160 }
            PathLine { x: 830; y: 160 }
            PathCubic { x: 950; y: 182; control1X: 890; control1Y: 160; control2X: 920; control2Y: 170 }
            PathCubic { x: 1022; y: 150; control1X: 980; control1Y: 188; control2X: 1016; control2Y: 170 }
            PathLine { x: 1022; y: 34 }
            PathMove { x: 962; y: 184 }
            PathCubic { x: 1018; y: 220; control1X: 986; control1Y: 192; control2X: 1004; control2Y: 204 }
        }
        ShapePath {
            strokeColor: voie.jaune
            strokeWidth: 3
            fillColor: voie.jaune
            startX: 1012; startY: 44
            PathLine { x: 1022; y: 24 }
            PathLine { x: 1032; y: 44 }
            PathLine { x: 1012; y: 44 }
        }
        // Encapsulated ending (corpuscle).
        ShapePath {
            strokeColor: voie.jaune
            strokeWidth: 2
            fillColor: "#66ffff00"
            startX: 446; startY: 361
            PathArc { x: 446; y: 375; radiusX: 9; radiusY: 7; useLargeArc: true }
            PathArc { x: 446; y: 361; radiusX: 9; radiusY: 7; useLargeArc: true }
        }
    }

    // Spinal cord in cross-section, dorsal side up.
    Shape {
        id: moelle
        anchors.fill: parent
        ShapePath {
            strokeColor: "#7f93ab"
            strokeWidth: 2
            fillColor: "#d9dee6"
            startX: 1040; startY: 144
            PathArc { x: 1040; y: 356; radiusX: 146; radiusY: 106; useLargeArc: true }
            PathArc { x: 1040; y: 144; radiusX: 146; radiusY: 106; useLargeArc: true }
        }
        // Grey matter: the butterfly of the dorsal and ventral horns.
        ShapePath {
            strokeColor: "#8a97a8"
            strokeWidth: 1.5
            fillColor: "#a9b3c1"
            startX: 1040; startY: 232
            PathCubic { x: 980; y: 164; control1X: 1020; control1Y: 206; control2X: 984; control2Y: 196 }
            PathCubic { x: 960; y: 184; control1X: 972; control1Y: 158; control2X: 958; control2Y: 168 }
            PathCubic { x: 986; y: 262; control1X: 962; control1Y: 214; control2X: 982; control2Y: 236 }
            PathCubic { x: 970; y: 318; control1X: 970; control1Y: 280; control2X: 954; control2Y: 304 }
            PathCubic { x: 1040; y: 290; control1X: 994; control1Y: 338; control2X: 1026; control2Y: 308 }
            PathCubic { x: 1110; y: 318; control1X: 1054; control1Y: 308; control2X: 1086; control2Y: 338 }
            PathCubic { x: 1094; y: 262; control1X: 1126; control1Y: 304; control2X: 1110; control2Y: 280 }
            PathCubic { x: 1120; y: 184; control1X: 1098; control1Y: 236; control2X: 1118; control2Y: 214 }
            PathCubic { x: 1100; y: 164; control1X: 1122; control1Y: 168; control2X: 1108; control2Y: 158 }
            PathCubic { x: 1040; y: 232; control1X: 1096; control1Y: 196; control2X: 1060; control2Y: 206 }
        }
        // Dorsal median septum and central canal.
        ShapePath {
            strokeColor: "#8a97a8"
            strokeWidth: 1.5
            fillColor: "#ffffff"
            startX: 1040; startY: 144
            PathLine { x: 1040; y: 240 }
            PathMove { x: 1044; y: 256 }
            PathArc { x: 1036; y: 256; radiusX: 4; radiusY: 4 }
            PathArc { x: 1044; y: 256; radiusX: 4; radiusY: 4 }
        }
    }

    // Morphine in the dorsal horn: a tint that deepens with the dose.
    Rectangle {
        x: 950
        y: 150
        width: 180
        height: 80
        radius: 40
        color: "#7a5cff"
        opacity: voie.morphine * 0.12
        visible: voie.morphine > 0
    }

    // Spinal ganglion with the cell bodies of both fibres.
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: "#7f93ab"
            strokeWidth: 2
            fillColor: "#3a4a62"
            startX: 854; startY: 116
            PathArc { x: 854; y: 176; radiusX: 44; radiusY: 30; useLargeArc: true }
            PathArc { x: 854; y: 116; radiusX: 44; radiusY: 30; useLargeArc: true }
        }
        ShapePath {
            strokeColor: voie.teal
            strokeWidth: 3
            fillColor: voie.teal
            startX: 842; startY: 132
            PathLine { x: 842; y: 142 }
            PathArc { x: 842; y: 156; radiusX: 7; radiusY: 7 }
            PathArc { x: 842; y: 142; radiusX: 7; radiusY: 7 }
        }
        ShapePath {
            strokeColor: voie.jaune
            strokeWidth: 3
            fillColor: voie.jaune
            startX: 868; startY: 160
            PathLine { x: 868; y: 150 }
            PathArc { x: 868; y: 130; radiusX: 10; radiusY: 10 }
            PathArc { x: 868; y: 150; radiusX: 10; radiusY: 10 }
        }
    }

    // Spinal nociceptive neuron: its body in the dorsal horn, its axon
    // crossing the midline and rising toward the thalamus.
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: voie.rouge
            strokeWidth: 4
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            startX: 996; startY: 216
            PathCubic { x: 1040; y: 276; control1X: 1000; control1Y: 250; control2X: 1020; control2Y: 272 }
            PathCubic { x: 1146; y: 300; control1X: 1080; control1Y: 284; control2X: 1120; control2Y: 296 }
            PathCubic { x: 1236; y: 190; control1X: 1196; control1Y: 304; control2X: 1236; control2Y: 250 }
            PathLine { x: 1236; y: 70 }
        }
        ShapePath {
            strokeColor: voie.rouge
            strokeWidth: 3
            fillColor: voie.rouge
            startX: 1226; startY: 70
            PathLine { x: 1236; y: 50 }
            PathLine { x: 1246; y: 70 }
            PathLine { x: 1226; y: 70 }
        }
        ShapePath {
            strokeColor: "#b00000"
            strokeWidth: 2
            fillColor: voie.rouge
            startX: 984; startY: 208
            PathLine { x: 1006; y: 206 }
            PathLine { x: 998; y: 228 }
            PathLine { x: 984; y: 208 }
        }
        // Inhibitory interneuron, excited by the touch fibre.
        ShapePath {
            strokeColor: "#4b5666"
            strokeWidth: 3
            fillColor: "#4b5666"
            capStyle: ShapePath.RoundCap
            startX: 1024; startY: 218
            PathArc { x: 1024; y: 232; radiusX: 7; radiusY: 7 }
            PathArc { x: 1024; y: 218; radiusX: 7; radiusY: 7 }
            PathMove { x: 1019; y: 229 }
            PathLine { x: 1006; y: 220 }
        }
    }
    Text {
        x: 1010; y: 226
        text: "−"
        color: "#1b2330"
        font { family: "DejaVu Sans"; pixelSize: 18; bold: true }
    }
    Text {
        x: 966; y: 186
        text: "+"
        color: "#002e2e"
        font { family: "DejaVu Sans"; pixelSize: 18; bold: true }
    }

    // --------------------------------------------- the recording electrodes

    // A needle whose tip is the item's origin, pointing down before rotation.
    component Electrode: Item {
        id: el
        property color couleur: "white"
        Rectangle { x: -2; y: -40; width: 4; height: 40; color: "#c8d2de" }
        Rectangle {
            x: -8; y: -54
            width: 16; height: 14
            radius: 3
            color: "#2c3646"
            border.color: el.couleur
            border.width: 2
        }
    }
    // A filament teased from the sciatic nerve holds each sensory fibre on
    // its hook electrode; the tungsten microelectrode records the spinal
    // neuron's ascending fibre in the anterolateral cord, on its way to the
    // thalamus: the third trace is that fibre's electroneurogram.
    Electrode { x: 600; y: 129; couleur: voie.teal }
    Electrode { x: 700; y: 163; rotation: 180; couleur: voie.jaune }
    Item {
        x: 1233; y: 176
        rotation: -90
        Rectangle { x: -1; y: -62; width: 2; height: 62; color: "#e8edf3" }
        Rectangle {
            x: -7; y: -76
            width: 14; height: 14
            radius: 3
            color: "#2c3646"
            border.color: voie.rouge
            border.width: 2
        }
    }
    // The sciatic nerve that carries both fibres, open where the filaments
    // are teased out.
    Repeater {
        model: [{ x: 296, w: 270 }, { x: 736, w: 70 }]
        delegate: Rectangle {
            required property var modelData
            x: modelData.x; y: 122
            width: modelData.w; height: 48
            radius: 20
            color: "#9fb0c4"
            opacity: 0.14
        }
    }

    // ----------------------------------------------------------- the labels

    component Note: Text {
        color: "#9fb0c4"
        font { family: "DejaVu Sans"; pixelSize: 17 }
    }
    Etiquette { x: 318; y: 96; text: qsTr("Fibre nociceptive C"); color: voie.teal }
    Etiquette { x: 330; y: 172; text: qsTr("Fibre somesthésique Aβ"); color: voie.jaune }
    // Up to the scene's edge: a longer translation is drawn smaller.
    Etiquette {
        x: 890; y: 364; width: 386; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 8
        text: qsTr("Neurone nociceptif médullaire"); color: "#ff4040"
    }
    Note {
        x: 890; y: 390; width: 386; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 8
        text: qsTr("Moelle lombaire, coupe transversale")
    }
    Note { x: 854 - width / 2; y: 88; text: qsTr("Ganglion spinal") }
    Note { x: 1012 - width; y: 24; text: qsTr("cordon dorsal") }
    Note { x: 1276 - width; y: 4; text: qsTr("cordon antérolatéral,\nvers le thalamus"); horizontalAlignment: Text.AlignRight }
    Note { x: 586; y: 50; text: qsTr("filaments du nerf sciatique") }
    Note { x: 1228 - width; y: 146; text: qsTr("microélectrode"); font.pixelSize: 15 }
    Note { x: 800; y: 196; text: qsTr("corne dorsale"); font.pixelSize: 16 }
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: "#9fb0c4"
            strokeWidth: 1
            fillColor: "transparent"
            startX: 912; startY: 208
            PathLine { x: 962; y: 204 }
        }
    }
}
