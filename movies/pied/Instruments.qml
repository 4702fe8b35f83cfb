// What acts on the preparation: the stimulating electrode on the back of the
// paw with its stimulator, the brush that scratches the skin and the
// intrathecal catheter with the syringes of morphine and naloxone. Fills the
// movie.
import QtQuick
import QtQuick.Shapes

Item {
    id: outils

    // Stimulation of the touch pathway, 0 to 2, and the brightness of the
    // probe's tip at this step of its flashing.
    required property int stim
    required property real etincelle
    // Scratching, 0 or 1, and where the brush is along its stroke, -1 to 1.
    required property int gratte
    required property real frotte
    // Morphine dose, 0 to 3, and whether naloxone was given.
    required property int morphine
    required property int naloxone
    required property color jaune
    required property color texte
    required property color texte2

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
        Rectangle {
            x: 461
            y: 347
            width: 14
            height: 14
            radius: 7
            color: outils.stim > 0 ? outils.jaune : "#8b98aa"
            opacity: outils.stim > 0 ? outils.etincelle : 1
        }
        Rectangle {
            x: 596
            y: 246
            width: 200
            height: 62
            radius: 8
            color: "#243044"
            border.color: outils.stim > 0 ? outils.jaune : "#46546a"
            Text {
                x: 10; y: 6
                text: "Stimulateur (Aβ)"
                color: outils.texte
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
                        color: index < outils.stim ? outils.jaune : "#3a4a62"
                    }
                }
                Text {
                    text: ["arrêt", "faible", "forte"][outils.stim]
                    color: outils.stim > 0 ? outils.jaune : outils.texte2
                    font { family: "DejaVu Sans"; pixelSize: 16 }
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }

    // ------------------------------------------------------------- the brush

    // The brush, at the step of its stroke the movie has reached.
    Item {
        id: brosse
        visible: outils.gratte === 1
        // Slides along the skin of the back of the paw (slope about 0.2).
        x: 330 + outils.frotte * 22
        y: 306 + outils.frotte * 4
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
    Etiquette {
        x: 1044; y: 84
        text: outils.naloxone === 1 ? "Naloxone" : "Morphine"
        color: outils.naloxone === 1 ? "#7ddc9a" : "#b9a8ff"
        font.pixelSize: 17
    }
    Text {
        x: 1044; y: 106
        text: outils.naloxone === 1 ? "la morphine n’agit plus"
            : outils.morphine === 0 ? "aucune"
            : "dose " + outils.morphine + (outils.morphine === 3 ? " (maximum)" : "")
        color: outils.naloxone === 1 ? "#7ddc9a" : "#b9a8ff"
        font { family: "DejaVu Sans"; pixelSize: 16 }
        style: Text.Outline
        styleColor: "#1b2330"
    }
}
