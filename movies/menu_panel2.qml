// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The command panel: every button raises one command for the program. The
// panel keeps no state of its own: it cannot know whether a recording runs
// or which scale is in force, so it shows neither.
import QtQuick
import QtQuick.Shapes

Rectangle {
    id: movie
    objectName: "menu_panel2"
    width: 400
    height: 960
    color: "#1b2330"

    signal fsCommand(string command, string args)
    property bool playing: false

    // The player keeps the proportions and centres the movie: this fills the
    // margins it leaves around it with the movie's own background.
    Rectangle {
        z: -1
        x: -parent.width
        y: -parent.height
        width: 3 * parent.width
        height: 3 * parent.height
        color: parent.color
    }

    function commande(nom) {
        fsCommand(nom, "")
    }

    component Touche: Rectangle {
        property alias lettre: l.text
        width: l.implicitWidth + 14
        height: 26
        radius: 5
        color: "#1b2330"
        border.color: "#9fb0c4"
        border.width: 1.5
        Text {
            id: l
            anchors.centerIn: parent
            color: "#e8edf3"
            font { family: "DejaVu Sans"; pixelSize: 15; bold: true }
        }
    }

    // Every text has its room, across the panel or its box: a longer one (a
    // translation can run longer than the French) is drawn smaller to fit.
    component Section: Text {
        x: 20
        width: 360
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
        color: "#9fb0c4"
        font { family: "DejaVu Sans"; pixelSize: 15; bold: true; letterSpacing: 1.2 }
    }

    // A button that raises `commande` when clicked; only its look while the
    // pointer is over it or pressing it changes.
    component Bouton: Rectangle {
        id: b
        property string commande
        property alias texte: t.text
        property string touche: ""
        // What a screen reader calls the button (its caption, or what its
        // picture means) and says of it beyond its name.
        property string nom: texte
        property string aide: ""
        property color teinte: "#4fb3bf"
        property int taille: 20
        default property alias icone: case_.data
        x: 20
        width: 360
        height: 54
        radius: 9
        Accessible.role: Accessible.Button
        Accessible.name: b.nom
        Accessible.description: b.aide + (b.touche !== "" ? " " + qsTr("Touche : %1.").arg(b.touche) : "")
        Accessible.onPressAction: movie.commande(b.commande)
        color: zone.pressed ? "#3d5070" : (zone.containsMouse ? "#2f3e56" : "#243044")
        border.color: zone.containsMouse ? b.teinte : "#34455e"
        border.width: 1.5
        Item {
            id: case_
            x: 14
            width: 26
            height: 26
            anchors.verticalCenter: parent.verticalCenter
        }
        // A caption longer than its room, up to the key or to the button's
        // edge (which a last letter may touch), is drawn smaller to fit: the
        // captions of another language can run longer.
        Text {
            id: t
            x: case_.width > 0 && case_.children.length > 0 ? 54 : 16
            width: (cle.visible ? cle.x - 6 : b.width + 2) - x
            anchors.verticalCenter: parent.verticalCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
            color: "#e8edf3"
            font { family: "DejaVu Sans"; pixelSize: b.taille; bold: true }
        }
        Touche {
            id: cle
            visible: b.touche !== ""
            lettre: b.touche
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
        }
        MouseArea {
            id: zone
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: movie.commande(b.commande)
        }
    }

    // A time-scale button: its name, what it shows, and a strip of spikes
    // spaced as one rate would be drawn at that scale.
    component Echelle: Rectangle {
        id: e
        property string commande
        property string nom
        property string effet
        property int pas
        width: 174
        height: 70
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Échelle %1").arg(e.nom.toLowerCase())
        Accessible.description: qsTr("%1 pixels par tic, %2\u00A0; efface les tracés.").arg(e.pas).arg(e.effet)
        Accessible.onPressAction: movie.commande(e.commande)
        radius: 9
        clip: true
        color: zone2.pressed ? "#3d5070" : (zone2.containsMouse ? "#2f3e56" : "#243044")
        border.color: zone2.containsMouse ? "#4fb3bf" : "#34455e"
        border.width: 1.5
        Text {
            x: 12; y: 7
            width: e.width - 24
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
            text: e.nom
            color: "#e8edf3"
            font { family: "DejaVu Sans"; pixelSize: 19; bold: true }
        }
        Text {
            x: 12; y: 31
            width: e.width - 24
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
            text: e.effet
            color: "#9fb0c4"
            font { family: "DejaVu Sans"; pixelSize: 14 }
        }
        Rectangle { x: 12; y: 60; width: 150; height: 1.5; color: "#4fb3bf"; opacity: 0.7 }
        Repeater {
            model: Math.floor(150 / (e.pas * 1.5)) + 1
            Rectangle {
                required property int index
                x: 12 + index * e.pas * 1.5
                y: 52
                width: 1.5
                height: 8
                color: "#4fb3bf"
            }
        }
        MouseArea {
            id: zone2
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: movie.commande(e.commande)
        }
    }

    // What the sound plays: a strip of spikes in the trace's colour, or the
    // three, above a short word from the legend.
    component Ecoute: Rectangle {
        id: ec
        property string commande
        property string mot
        property string quoi
        property var couleurs
        width: 54
        height: 50
        radius: 9
        color: zone3.pressed ? "#3d5070" : (zone3.containsMouse ? "#2f3e56" : "#243044")
        border.color: zone3.containsMouse ? "#4fb3bf" : "#34455e"
        border.width: 1.5
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Écouter %1").arg(ec.quoi)
        Accessible.description: qsTr("Le son fait entendre %1.").arg(ec.quoi)
        Accessible.onPressAction: movie.commande(ec.commande)
        Row {
            x: (parent.width - width) / 2; y: 7
            spacing: 5
            Repeater {
                model: ec.couleurs
                Rectangle {
                    required property var modelData
                    width: 2; height: 16
                    color: modelData
                }
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 26
            width: ec.width
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
            text: ec.mot
            color: "#e8edf3"
            font { family: "DejaVu Sans"; pixelSize: 14; bold: true }
        }
        MouseArea {
            id: zone3
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: movie.commande(ec.commande)
        }
    }

    component Legende: Item {
        id: lg
        property color couleur
        // The trace's own colour draws the sample; its name is written in a
        // lighter tint where the trace's colour would be too dark to read.
        property color couleurTexte: couleur
        property alias texte: lt.text
        x: 16
        width: 328
        height: 30
        Shape {
            y: 4
            width: 34
            height: 22
            ShapePath {
                strokeColor: lg.couleur
                strokeWidth: 2
                fillColor: "transparent"
                startX: 0; startY: 17
                PathLine { x: 10; y: 17 }
                PathLine { x: 10; y: 3 }
                PathLine { x: 10; y: 17 }
                PathLine { x: 22; y: 17 }
                PathLine { x: 22; y: 3 }
                PathLine { x: 22; y: 17 }
                PathLine { x: 34; y: 17 }
            }
        }
        Text {
            id: lt
            x: 46
            width: lg.width - x
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
            anchors.verticalCenter: parent.verticalCenter
            color: lg.couleurTexte
            font { family: "DejaVu Sans"; pixelSize: 16; bold: true }
        }
    }

    // ------------------------------------------------------------- header

    Text {
        x: 20; y: 14
        width: 360
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
        text: qsTr("Nociception")
        color: "#4fb3bf"
        font { family: "DejaVu Sans"; pixelSize: 28; bold: true }
    }
    Text {
        x: 20; y: 50
        width: 360
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
        text: qsTr("Commandes de l’enregistrement")
        color: "#9fb0c4"
        font { family: "DejaVu Sans"; pixelSize: 16 }
    }

    // ---------------------------------------------------------- recording

    Section { y: 86; text: qsTr("ENREGISTREMENT") }
    Bouton {
        objectName: "startrecord"
        y: 110
        commande: "startrecord"
        texte: qsTr("Démarrer")
        aide: qsTr("Démarre l’enregistrement sur des tracés effacés.")
        touche: qsTr("Entrée")
        Shape {
            anchors.fill: parent
            ShapePath {
                strokeColor: "transparent"
                fillColor: "#4fb3bf"
                startX: 5; startY: 2
                PathLine { x: 24; y: 13 }
                PathLine { x: 5; y: 24 }
                PathLine { x: 5; y: 2 }
            }
        }
    }
    Bouton {
        objectName: "pauserecord"
        y: 172
        commande: "pauserecord"
        texte: qsTr("Pause / Reprendre")
        aide: qsTr("Met l’enregistrement en pause, ou le reprend là où il s’était arrêté.")
        touche: qsTr("Espace")
        Row {
            x: 5; y: 3
            spacing: 6
            Rectangle { width: 6; height: 20; radius: 1; color: "#4fb3bf" }
            Rectangle { width: 6; height: 20; radius: 1; color: "#4fb3bf" }
        }
    }
    Bouton {
        objectName: "stoprecord"
        y: 234
        commande: "stoprecord"
        texte: qsTr("Arrêter")
        aide: qsTr("Arrête l’enregistrement et efface les tracés.")
        touche: qsTr("Échap")
        Rectangle { x: 4; y: 4; width: 18; height: 18; radius: 2; color: "#4fb3bf" }
    }

    // ---------------------------------------------------------- time scale

    Section { y: 306; text: qsTr("ÉCHELLE TEMPORELLE") }
    Text {
        x: 20; y: 326
        width: 360
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
        text: qsTr("1 graduation = 1 seconde")
        color: "#9fb0c4"
        font { family: "DejaVu Sans"; pixelSize: 14 }
    }
    Grid {
        x: 20; y: 350
        columns: 2
        spacing: 12
        Echelle { objectName: "echelle1"; commande: "echelle1"; nom: qsTr("Étroite"); effet: qsTr("balayage lent"); pas: 4 }
        Echelle { objectName: "echelle2"; commande: "echelle2"; nom: qsTr("Normale"); effet: qsTr("réglage de départ"); pas: 8 }
        Echelle { objectName: "echelle3"; commande: "echelle3"; nom: qsTr("Large"); effet: qsTr("balayage rapide"); pas: 12 }
        Echelle { objectName: "echelle4"; commande: "echelle4"; nom: qsTr("Très large"); effet: qsTr("potentiels étalés"); pas: 16 }
    }

    // -------------------------------------------------------------- legend

    Section { y: 514; text: qsTr("LÉGENDE DES TRACÉS") }
    Rectangle {
        x: 20; y: 538
        width: 360; height: 108
        radius: 9
        color: "#243044"
        border.color: "#34455e"
        Column {
            y: 9
            Legende { couleur: "#20a0a0"; couleurTexte: "#3cb8b8"; texte: qsTr("Fibre nociceptive C") }
            Legende { couleur: "#ffff00"; texte: qsTr("Fibre somesthésique Aβ") }
            Legende { couleur: "#ff0000"; couleurTexte: "#ff6b6b"; texte: qsTr("Neurone nociceptif médullaire") }
        }
    }

    // ------------------------------------------------ help, limits, quit

    // -------------------------------------------------------------- sound

    // The sound of the spikes: on or off, and which trace it plays.
    Row {
        x: 20; y: 664
        spacing: 8
        Bouton {
            objectName: "son"
            x: 0
            width: 108
            height: 50
            commande: "son"
            texte: qsTr("Son")
            touche: "S"
            taille: 19
            aide: qsTr("Fait entendre ou taire un clic par impulsion dessinée, pendant l’enregistrement.")
        }
        Ecoute { objectName: "son1"; commande: "son1"; mot: "C"; couleurs: ["#20a0a0"]; quoi: qsTr("la fibre nociceptive seule") }
        Ecoute { objectName: "son2"; commande: "son2"; mot: qsTr("Aβ"); couleurs: ["#ffff00"]; quoi: qsTr("la fibre somesthésique seule") }
        Ecoute { objectName: "son3"; commande: "son3"; mot: qsTr("moelle"); couleurs: ["#ff0000"]; quoi: qsTr("le neurone nociceptif médullaire seul") }
        Ecoute { objectName: "son4"; commande: "son4"; mot: qsTr("tous"); couleurs: ["#20a0a0", "#ffff00", "#ff0000"]; quoi: qsTr("les trois tracés mélangés") }
    }

    Section { y: 728; text: qsTr("EN SAVOIR PLUS") }
    Row {
        x: 20; y: 752
        spacing: 12
        Bouton {
            objectName: "aide"
            x: 0
            width: 120
            commande: "aide"
            texte: qsTr("Aide")
            aide: qsTr("Ouvre l’aide.")
            touche: "F1"
            taille: 19
        }
        Bouton {
            objectName: "limites"
            x: 0
            width: 228
            commande: "limites"
            texte: qsTr("Limites du modèle")
            aide: qsTr("Ouvre la page sur les limites de ce modèle.")
            taille: 19
        }
    }
    // The guided session shares the last row with Quitter.
    Row {
        x: 20; y: 832
        spacing: 12
        Bouton {
            objectName: "seance"
            x: 0
            width: 212
            height: 52
            commande: "seance"
            texte: qsTr("Séance guidée")
            aide: qsTr("Ouvre la séance guidée à la place de ce panneau.")
            taille: 19
            Shape {
                anchors.fill: parent
                ShapePath {
                    strokeColor: "#4fb3bf"
                    strokeWidth: 2.5
                    fillColor: "transparent"
                    capStyle: ShapePath.RoundCap
                    joinStyle: ShapePath.RoundJoin
                    startX: 4; startY: 13
                    PathLine { x: 10; y: 20 }
                    PathLine { x: 22; y: 5 }
                }
            }
        }
        Bouton {
            objectName: "quitter"
            x: 0
            width: 136
            height: 52
            commande: "quitter"
            texte: qsTr("Quitter")
            aide: qsTr("Ferme le programme.")
            teinte: "#e06c75"
            taille: 19
            Shape {
                anchors.fill: parent
                ShapePath {
                    strokeColor: "#e06c75"
                    strokeWidth: 3
                    fillColor: "transparent"
                    capStyle: ShapePath.RoundCap
                    startX: 5; startY: 5
                    PathLine { x: 21; y: 21 }
                    PathMove { x: 21; y: 5 }
                    PathLine { x: 5; y: 21 }
                }
            }
        }
    }

    // Reading the record: the live rates, the sweeps before (while paused)
    // and the export; the program gives each its key too.
    Row {
        x: 20; y: 894
        spacing: 8
        Bouton {
            objectName: "frequences"
            x: 0
            width: 112
            height: 52
            commande: "frequences"
            aide: qsTr("Affiche ou cache la fréquence de chaque tracé, comptée sur la dernière seconde. Raccourci : Ctrl+F.")
            texte: qsTr("Fréquences")
            taille: 15
        }
        Bouton {
            objectName: "balayageprecedent"
            x: 0
            width: 52
            height: 52
            commande: "balayageprecedent"
            nom: qsTr("Balayage précédent")
            aide: qsTr("À l’arrêt ou en pause, montre le balayage d’avant. Touche : Page précédente.")
            texte: ""
            Shape {
                anchors.fill: parent
                ShapePath {
                    strokeColor: "transparent"
                    fillColor: "#4fb3bf"
                    startX: 22; startY: 3
                    PathLine { x: 4; y: 13 }
                    PathLine { x: 22; y: 23 }
                    PathLine { x: 22; y: 3 }
                }
            }
        }
        Bouton {
            objectName: "balayagesuivant"
            x: 0
            width: 52
            height: 52
            commande: "balayagesuivant"
            nom: qsTr("Balayage suivant")
            aide: qsTr("À l’arrêt ou en pause, montre le balayage d’après. Touche : Page suivante.")
            texte: ""
            Shape {
                anchors.fill: parent
                ShapePath {
                    strokeColor: "transparent"
                    fillColor: "#4fb3bf"
                    startX: 4; startY: 3
                    PathLine { x: 22; y: 13 }
                    PathLine { x: 4; y: 23 }
                    PathLine { x: 4; y: 3 }
                }
            }
        }
        Bouton {
            objectName: "enregistrertraces"
            x: 0
            width: 120
            height: 52
            commande: "enregistrertraces"
            aide: qsTr("Enregistre les tracés en image et le relevé en tableau. Raccourci : Ctrl+S.")
            texte: qsTr("Enregistrer")
            taille: 15
        }
    }
}
