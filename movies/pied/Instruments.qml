// What acts on the preparation: the stimulating electrode on the instep with
// its stimulator, the brush that scratches the skin and the syringe of
// intrathecal morphine. Fills the movie.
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
    // Morphine dose, 0 to 3.
    required property int morphine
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
                startX: 560; startY: 282
                PathCubic { x: 596; y: 276; control1X: 576; control1Y: 266; control2X: 584; control2Y: 282 }
            }
            ShapePath {
                strokeColor: "#8b98aa"
                strokeWidth: 1.5
                fillColor: "#c8d2de"
                startX: 476; startY: 330
                PathLine { x: 556; y: 276 }
                PathLine { x: 566; y: 290 }
                PathLine { x: 484; y: 340 }
                PathLine { x: 476; y: 330 }
            }
        }
        Rectangle {
            x: 468
            y: 326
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
        // Slides along the skin of the instep (slope about 0.5).
        x: 336 + outils.frotte * 22
        y: 272 + outils.frotte * 10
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

    // ------------------------------------------------------------ the syringe

    // Intrathecal morphine: the needle points at the dorsal horn and the
    // plunger goes in by one step per dose.
    Item {
        id: seringue
        x: 1044
        y: -10
        width: 28
        height: 170
        transformOrigin: Item.Bottom
        rotation: 22
        Rectangle { x: 13; y: 120; width: 3; height: 50; color: "#c8d2de" }
        Rectangle {
            x: 2; y: 36
            width: 24; height: 86
            radius: 4
            color: "#33ffffff"
            border.color: "#c8d2de"
            border.width: 2
            Rectangle {
                x: 3
                width: 18
                y: 6 + outils.morphine * 18
                height: 78 - y
                color: "#9d86ff"
                opacity: 0.85
            }
        }
        Rectangle {
            x: 11; width: 6
            y: 6 + outils.morphine * 18
            height: 38
            color: "#8b98aa"
        }
        Rectangle {
            x: 0; width: 28; height: 6
            y: 4 + outils.morphine * 18
            radius: 2
            color: "#c8d2de"
        }
    }
    Etiquette {
        x: 1100; y: 100
        text: "Morphine"
        color: "#b9a8ff"
        font.pixelSize: 17
    }
    Text {
        x: 1100; y: 122
        text: outils.morphine === 0 ? "aucune" : "dose " + outils.morphine
        color: "#b9a8ff"
        font { family: "DejaVu Sans"; pixelSize: 16 }
        style: Text.Outline
        styleColor: "#1b2330"
    }
}
