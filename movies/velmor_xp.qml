// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Presentation of the set-up: four slides. On the first, while the movie plays,
// impulses travel from the skin to the spinal cord and on towards the brain.
import QtQuick
import QtQuick.Shapes
import "commun"

Rectangle {
    id: movie
    signal fsCommand(string command, string args)
    property bool playing: false
    property alias page: feuilletage.page
    readonly property int pageCount: 4
    width: 1600
    height: 900
    color: "#1b2330"
    focus: true

    readonly property string fontName: "DejaVu Sans"
    readonly property color teal: "#20a0a0"

    Keys.onPressed: (e) => feuilletage.touche(e)

    component Slide: Item {
        property int index
        property string heading
        anchors.fill: parent
        visible: movie.page === index
        Text { x: 60; y: 40; width: parent.width - 120; text: heading; color: "#4fb3bf"; font.family: movie.fontName; font.pixelSize: 40; font.bold: true; wrapMode: Text.WordWrap }
    }
    component Card: Rectangle {
        property string title
        property string body
        property color accent: "#4fb3bf"
        default property alias picture: pic.data
        radius: 12; color: "#1b2330"
        Rectangle { width: parent.width; height: 8; radius: 4; color: accent }
        Item { id: pic; x: 24; y: 28; width: parent.width - 48; height: 120 }
        Text { x: 24; y: 160; width: parent.width - 48; text: title; color: accent; font.family: movie.fontName; font.pixelSize: 26; font.bold: true; wrapMode: Text.WordWrap }
        // Room for a title on two lines, so that the bodies of a row of cards align.
        Text { x: 24; y: 232; width: parent.width - 48; text: body; color: "#e8edf3"; font.family: movie.fontName; font.pixelSize: 21; wrapMode: Text.WordWrap; lineHeight: 1.15 }
    }
    // A short regular spike train, for the cards.
    component Train: Shape {
        property color tint
        property real spacing: 20
        anchors.fill: parent
        ShapePath {
            strokeColor: tint; strokeWidth: 2; fillColor: "transparent"
            PathSvg {
                path: {
                    var p = "M 0 100 L " + parent.width + " 100"
                    for (var x = 10; x < parent.width; x += spacing) p += " M " + x + " 100 L " + x + " 40"
                    return p
                }
            }
        }
    }

    Text {
        x: 40; y: 24; text: qsTr("Présentation de l’expérience")
        color: "#9fb0c4"; font.family: movie.fontName; font.pixelSize: 24
    }
    Bouton { objectName: "fermer_xp"; x: 1560 - width; y: 18; text: qsTr("Fermer"); primary: true; onClicked: movie.fsCommand("fermer_xp", "") }

    Rectangle {
        x: 40; y: 96; width: 1520; height: 700; radius: 12; color: "#243044"

        Slide {
            index: 0
            heading: qsTr("Nociception : une expérience d’électrophysiologie")
            Text {
                x: 60; y: 110; width: 1400; wrapMode: Text.WordWrap; lineHeight: 1.2
                color: "#e8edf3"; font.family: movie.fontName; font.pixelSize: 26
                text: qsTr("Chez un rat anesthésié, on chauffe la peau de la patte postérieure avec une thermode, on stimule la voie du toucher, on donne de la morphine puis de la naloxone "
                    + "par un cathéter intrathécal, et l’on enregistre trois éléments nerveux : une fibre C de nocicepteur et une fibre Aβ du toucher, chacune sur un filament du nerf sciatique, "
                    + "et, par une microélectrode dans le cordon antérolatéral de la moelle, la fibre ascendante d’un neurone nociceptif médullaire de la corne dorsale.")
            }
            // Pathway: skin, nociceptive fibre, dorsal horn, projection neuron.
            Item {
                id: path
                x: 60; y: 260; width: 1400; height: 400
                property real phase: 0
                Rectangle { x: 0; y: 60; width: 180; height: 260; radius: 8; color: "#7a4e45" }
                Rectangle { x: 0; y: 60; width: 40; height: 260; radius: 8; color: "#c08d78" }
                Text { x: 50; y: 330; text: qsTr("peau de la patte"); color: "#9fb0c4"; font.family: movie.fontName; font.pixelSize: 22 }
                Rectangle { x: 900; y: 20; width: 360; height: 340; radius: 170; color: "#3a4a63"; border.color: "#6f819b"; border.width: 2 }
                Rectangle { x: 960; y: 70; width: 160; height: 150; radius: 75; color: "#56657d" }
                Text { x: 950; y: 370; text: qsTr("moelle épinière"); color: "#9fb0c4"; font.family: movie.fontName; font.pixelSize: 22 }
                Text { x: 1290; y: 300; width: 120; text: qsTr("vers\nl’encéphale"); color: "#9fb0c4"; font.family: movie.fontName; font.pixelSize: 20 }
                Shape {
                    anchors.fill: parent
                    ShapePath { strokeColor: movie.teal; strokeWidth: 6; fillColor: "transparent"; capStyle: ShapePath.RoundCap; PathSvg { path: "M 30 150 L 1030 150" } }
                    ShapePath { strokeColor: "#ffff00"; strokeWidth: 6; fillColor: "transparent"; capStyle: ShapePath.RoundCap; PathSvg { path: "M 120 250 L 700 250 C 800 250 900 200 990 190" } }
                    ShapePath { strokeColor: "#ff0000"; strokeWidth: 6; fillColor: "transparent"; capStyle: ShapePath.RoundCap; PathSvg { path: "M 1050 170 L 1050 290 L 1400 290" } }
                }
                Rectangle { x: 1034; y: 150; width: 32; height: 32; radius: 16; color: "#ff0000" }
                Rectangle { x: 982; y: 180; width: 20; height: 20; radius: 10; color: "#d6dde6" }
                Rectangle { x: 998; y: 181; width: 40; height: 4; rotation: -20; color: "#d6dde6" }
                Text { x: 990; y: 206; text: "−"; color: "#e8edf3"; font.family: movie.fontName; font.pixelSize: 28; font.bold: true }
                Text { x: 220; y: 110; text: qsTr("fibre C"); color: "#3cb8b8"; font.family: movie.fontName; font.pixelSize: 22 }
                Text { x: 220; y: 262; text: qsTr("fibre Aβ"); color: "#ffff00"; font.family: movie.fontName; font.pixelSize: 22 }
                Text { x: 1090; y: 140; text: qsTr("neurone nociceptif\nmédullaire"); color: "#ffa0a0"; font.family: movie.fontName; font.pixelSize: 20 }
                // Impulses: three on the nociceptive fibre, their relay on the projection neuron.
                Repeater {
                    model: 3
                    Rectangle {
                        readonly property real f: (path.phase + index / 3) % 1
                        x: 30 + f * 1000 - 9; y: 141; width: 18; height: 18; radius: 9
                        color: "#9ff0f0"; visible: movie.playing
                    }
                }
                Repeater {
                    model: 3
                    Rectangle {
                        readonly property real f: (path.phase + index / 3 + 0.5) % 1
                        x: 1050 + f * 350 - 9; y: 281; width: 18; height: 18; radius: 9
                        color: "#ffb0b0"; visible: movie.playing
                    }
                }
                Timer {
                    interval: 50; repeat: true; running: movie.playing && movie.page === 0
                    onTriggered: path.phase = (path.phase + 0.012) % 1
                }
            }
        }

        Slide {
            index: 1
            heading: qsTr("Le rat anesthésié et ce que l’on applique")
            Row {
                x: 60; y: 150; spacing: 28
                Card {
                    width: 330; height: 420; title: qsTr("Chaleur"); accent: "#ff9a3c"
                    body: qsTr("Une thermode sous la patte : 32 °C (peau au repos), 45 °C (chaleur modérée), 52 °C (chaleur forte).")
                    Repeater {
                        model: [["#5b7fa6", 40], ["#e08a2e", 80], ["#e0412e", 120]]
                        Rectangle {
                            x: index * 90; y: 120 - modelData[1]; width: 70; height: modelData[1]; radius: 6; color: modelData[0]
                            Text { anchors.horizontalCenter: parent.horizontalCenter; y: 6; text: ["32", "45", "52"][index]; color: "#10161f"; font.family: movie.fontName; font.pixelSize: 20; font.bold: true }
                        }
                    }
                }
                Card {
                    width: 330; height: 420; title: qsTr("Toucher"); accent: "#ffff00"
                    body: qsTr("Une stimulation de la voie du toucher active la fibre somesthésique Aβ.")
                    Train { tint: "#ffff00"; spacing: 14 }
                }
                Card {
                    width: 330; height: 420; title: qsTr("Grattage"); accent: "#e0b050"
                    body: qsTr("Le grattage active la même fibre, moins fortement.")
                    Train { tint: "#e0b050"; spacing: 26 }
                }
                Card {
                    width: 330; height: 420; title: qsTr("Morphine"); accent: "#c49cff"
                    body: qsTr("Par le cathéter intrathécal, elle agit sur les récepteurs opioïdes μ de la corne dorsale ; la naloxone lève son effet.")
                    Rectangle { x: 20; y: 50; width: 200; height: 36; radius: 6; color: "#eef3f8"; opacity: 0.85 }
                    Rectangle { x: 40; y: 56; width: 120; height: 24; color: "#c49cff" }
                    Rectangle { x: 220; y: 62; width: 50; height: 12; color: "#9aa1ab" }
                }
            }
        }

        Slide {
            index: 2
            heading: qsTr("Trois électroneurogrammes")
            Row {
                x: 60; y: 150; spacing: 30
                Card {
                    width: 448; height: 420; title: qsTr("1. Fibre nociceptive C"); accent: movie.teal
                    body: qsTr("Fibre C issue d’une terminaison libre de l’épiderme, isolée sur un filament : sa fréquence de décharge code l’intensité de la chaleur.")
                    Train { tint: movie.teal; spacing: 16 }
                }
                Card {
                    width: 448; height: 420; title: qsTr("2. Fibre somesthésique Aβ"); accent: "#ffff00"
                    body: qsTr("Fibre Aβ issue d’un mécanorécepteur, isolée sur un filament : elle répond au toucher et au grattage ; au repos, 1 impulsion par seconde.")
                    Train { tint: "#ffff00"; spacing: 60 }
                }
                Card {
                    width: 448; height: 420; title: qsTr("3. Fibre d’un neurone nociceptif médullaire"); accent: "#ff0000"
                    body: qsTr("Fibre ascendante d’un neurone de projection de la corne dorsale, enregistrée par une microélectrode dans le cordon antérolatéral : elle porte le message nociceptif vers le thalamus.")
                    Train { tint: "#ff0000"; spacing: 22 }
                }
            }
        }

        Slide {
            index: 3
            heading: qsTr("Trois expériences")
            Column {
                x: 60; y: 130; width: 1400; spacing: 24
                Repeater {
                    model: [
                        [qsTr("Chaleur seule"), qsTr("Muet au repos, le nocicepteur décharge d’autant plus vite que la chaleur est forte ; le niveau de stimulation monte en 3,4 s environ. Le neurone nociceptif médullaire le suit.")],
                        [qsTr("Chaleur et toucher"), qsTr("Dès que la chaleur fait décharger le neurone nociceptif médullaire, le toucher ou le grattage réduit sa décharge, pas celle du nocicepteur : à 45 °C, le toucher le fait taire. C’est le contrôle de la porte.")],
                        [qsTr("Chaleur, morphine et naloxone"), qsTr("La morphine ralentit le neurone nociceptif médullaire, d’autant plus que la dose est forte ; le nocicepteur, enregistré en amont, continue de décharger. La naloxone, l’antagoniste, rétablit la décharge.")]
                    ]
                    Rectangle {
                        width: 1400; height: 140; radius: 12; color: "#1b2330"
                        Text { x: 30; y: 20; text: (index + 1) + ". " + modelData[0]; color: "#4fb3bf"; font.family: movie.fontName; font.pixelSize: 28; font.bold: true }
                        Text { x: 30; y: 66; width: 1340; text: modelData[1]; color: "#e8edf3"; font.family: movie.fontName; font.pixelSize: 22; wrapMode: Text.WordWrap }
                    }
                }
                Text {
                    text: qsTr("L’aide du banc (touche F1) guide pas à pas ces trois expériences.")
                    color: "#9fb0c4"; font.family: movie.fontName; font.pixelSize: 22
                }
            }
        }
    }

    Feuilletage {
        id: feuilletage
        pageCount: movie.pageCount
        numero: false
    }
}
