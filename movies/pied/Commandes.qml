// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The strip of controls under the scene: one card for the thermode, the
// touch and the scratching, one for the injections, and one to bring them
// all back to rest. The buttons show the variables and ask for
// their changes through the signals; each shows the key that does the same.
import QtQuick

Row {
    id: commandes

    required property int feu
    required property int stim
    required property int gratte
    required property int morphine
    required property int naloxone
    required property int serum
    required property int thermode

    signal choisirFeu(int n)
    signal choisirThermode(int degres)
    signal cyclerStim()
    signal basculerGratte()
    signal donnerMorphine()
    signal donnerNaloxone()
    signal donnerSerum()
    signal repos()

    spacing: 10

    component Touche: Rectangle {
        property alias lettre: l.text
        // Dark on a lit button, light otherwise.
        property bool sombre: false
        width: Math.max(24, l.implicitWidth + 10)
        height: 24
        radius: 4
        color: "transparent"
        border.color: sombre ? "#1b2330" : "#9fb0c4"
        border.width: 1.5
        Text {
            id: l
            anchors.centerIn: parent
            color: parent.sombre ? "#1b2330" : "#e8edf3"
            font { family: "DejaVu Sans"; pixelSize: 16; bold: true }
        }
    }
    component Bouton: Rectangle {
        id: b
        property bool actif: false
        property color couleurActive: "#4fb3bf"
        // What a screen reader says of the button: its name, what it does,
        // and its key.
        property string nom
        property string detail
        property string touche
        signal clique()
        radius: 8
        Accessible.role: Accessible.Button
        Accessible.name: b.nom
        Accessible.description: b.detail + " " + qsTr("Touche\u00A0: %1.").arg(b.touche)
        Accessible.checkable: true
        Accessible.checked: b.actif
        Accessible.onPressAction: b.clique()
        Accessible.onToggleAction: b.clique()
        color: actif ? couleurActive : (zone.pressed ? "#263346" : (zone.containsMouse ? "#314059" : "#2b3950"))
        border.color: actif ? couleurActive : "#3d5070"
        border.width: 1.5
        MouseArea {
            id: zone
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: b.clique()
        }
    }
    component Carte: Rectangle {
        property alias titre: t.text
        height: 94
        radius: 10
        color: "#243044"
        border.color: "#33445c"
        Text {
            id: t
            x: 12; y: 6
            width: parent.width - 24
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
            color: "#9fb0c4"
            font { family: "DejaVu Sans"; pixelSize: 17 }
        }
    }

    // The thermode's eight temperatures: the heat's three levels (keys 0, 1
    // and 2) and the finer settings between them (keys 3 to 7).
    Carte {
        width: 400
        titre: qsTr("Chaleur de la thermode (°C)")
        Row {
            x: 10; y: 32
            spacing: 4
            Repeater {
                model: [{ t: 32, feu: 0, k: "0", c: "#4fb3bf", s: qsTr("peau au repos") },
                        { t: 38, k: "3", c: "#e6b84a", s: qsTr("chaleur douce") },
                        { t: 41, k: "4", c: "#e9a640", s: qsTr("chaleur douce") },
                        { t: 43, k: "5", c: "#eb9036", s: qsTr("chaleur modérée") },
                        { t: 45, feu: 1, k: "1", c: "#e8782a", s: qsTr("chaleur modérée") },
                        { t: 47, k: "6", c: "#f26c2a", s: qsTr("chaleur modérée") },
                        { t: 50, k: "7", c: "#fa622a", s: qsTr("chaleur forte") },
                        { t: 52, feu: 2, k: "2", c: "#ff5a2a", s: qsTr("chaleur forte") }]
                delegate: Bouton {
                    id: reglage
                    required property var modelData
                    readonly property bool niveau: modelData.feu !== undefined
                    objectName: niveau ? "feu" + modelData.feu : "thermode" + modelData.t
                    width: 44
                    height: 54
                    actif: niveau ? commandes.thermode === 0 && commandes.feu === modelData.feu
                                  : commandes.thermode === modelData.t
                    couleurActive: modelData.c
                    onClique: niveau ? commandes.choisirFeu(modelData.feu)
                                     : commandes.choisirThermode(modelData.t)
                    nom: qsTr("%1\u00A0°C, %2").arg(modelData.t).arg(modelData.s)
                    detail: qsTr("Chaleur de la thermode.")
                    touche: modelData.k
                    Column {
                        anchors.centerIn: parent
                        spacing: 3
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: reglage.modelData.t
                            color: reglage.actif ? "#1b2330" : "#e8edf3"
                            font { family: "DejaVu Sans"; pixelSize: 18; bold: true }
                        }
                        Touche {
                            lettre: reglage.modelData.k
                            sombre: reglage.actif
                            anchors.horizontalCenter: parent.horizontalCenter
                            height: 20
                        }
                    }
                }
            }
        }
    }

    Carte {
        width: 200
        titre: qsTr("Toucher")
        Bouton {
            objectName: "stim"
            x: 10; y: 32
            width: 180; height: 54
            actif: commandes.stim > 0
            couleurActive: "#ffff00"
            onClique: commandes.cyclerStim()
            nom: qsTr("Toucher, intensité %1").arg(commandes.stim)
            detail: qsTr("Stimulation de la voie du toucher\u00A0: chaque appui passe à l’intensité suivante, puis revient à l’arrêt.")
            touche: "T"
            // Up to the key: a longer translation is drawn smaller.
            Column {
                x: 12
                width: parent.width - x - 38
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    width: parent.width
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 8
                    text: qsTr("Intensité %1").arg(commandes.stim)
                    color: commandes.stim > 0 ? "#1b2330" : "#e8edf3"
                    font { family: "DejaVu Sans"; pixelSize: 19; bold: true }
                }
                Text {
                    width: parent.width
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 8
                    text: [qsTr("arrêt"), qsTr("faible"), qsTr("forte")][commandes.stim]
                    color: commandes.stim > 0 ? "#1b2330" : "#9fb0c4"
                    font { family: "DejaVu Sans"; pixelSize: 16 }
                }
            }
            Touche {
                lettre: "T"
                sombre: parent.actif
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    Carte {
        width: 150
        titre: qsTr("Grattage")
        Bouton {
            objectName: "gratte"
            x: 10; y: 32
            width: 130; height: 54
            actif: commandes.gratte === 1
            onClique: commandes.basculerGratte()
            nom: commandes.gratte === 1 ? qsTr("Grattage, oui") : qsTr("Grattage, non")
            detail: qsTr("Gratte la peau de la patte, ou arrête le grattage.")
            touche: "G"
            Column {
                x: 10
                width: parent.width - x - 34
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    width: parent.width
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 8
                    text: commandes.gratte === 1 ? qsTr("Oui") : qsTr("Non")
                    color: commandes.gratte === 1 ? "#1b2330" : "#e8edf3"
                    font { family: "DejaVu Sans"; pixelSize: 20; bold: true }
                }
                Text {
                    width: parent.width
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 8
                    text: commandes.gratte === 1 ? qsTr("grattage") : qsTr("peau libre")
                    color: commandes.gratte === 1 ? "#1b2330" : "#9fb0c4"
                    font { family: "DejaVu Sans"; pixelSize: 15 }
                }
            }
            Touche {
                lettre: "G"
                sombre: parent.actif
                anchors.right: parent.right
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    Carte {
        width: 358
        titre: qsTr("Injections (voie intrathécale)")
        // The saline: the control of the injection itself, before the morphine.
        Bouton {
            objectName: "serum"
            x: 10; y: 32
            width: 86; height: 54
            actif: commandes.serum === 1
            couleurActive: "#8fc8e8"
            onClique: commandes.donnerSerum()
            nom: commandes.serum === 1 ? qsTr("Sérum physiologique, injecté") : qsTr("Sérum physiologique, non injecté")
            detail: qsTr("NaCl 0,9\u00A0%, le témoin de l’injection\u00A0: le même volume sans principe actif, jusqu’au repos.")
            touche: "P"
            Column {
                anchors.centerIn: parent
                spacing: 2
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.parent.width
                    horizontalAlignment: Text.AlignHCenter
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 8
                    text: qsTr("NaCl 0,9\u00A0%")
                    color: commandes.serum === 1 ? "#1b2330" : "#e8edf3"
                    font { family: "DejaVu Sans"; pixelSize: 14; bold: true }
                }
                Touche {
                    lettre: "P"
                    sombre: commandes.serum === 1
                    anchors.horizontalCenter: parent.horizontalCenter
                    height: 20
                }
            }
        }
        Bouton {
            objectName: "morphine"
            x: 104; y: 32
            width: 144; height: 54
            actif: commandes.morphine > 0
            couleurActive: "#9d86ff"
            // Naloxone holds the receptors: no dose acts until rest, and the
            // button shows it is out of use.
            enabled: commandes.naloxone !== 1
            opacity: enabled ? 1 : 0.45
            onClique: commandes.donnerMorphine()
            nom: qsTr("Morphine, dose %1").arg(commandes.morphine)
            detail: commandes.naloxone === 1
                    ? qsTr("Dans ce modèle, la naloxone occupe les récepteurs\u00A0: aucune dose n’agit avant le repos.")
                    : qsTr("Chaque appui ajoute une dose, jusqu’à trois.")
            touche: "M"
            Column {
                x: 12
                width: parent.width - x - 38
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    width: parent.width
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 8
                    text: qsTr("Dose %1").arg(commandes.morphine)
                    color: commandes.morphine > 0 ? "#1b2330" : "#e8edf3"
                    font { family: "DejaVu Sans"; pixelSize: 20; bold: true }
                }
                Row {
                    spacing: 4
                    topPadding: 4
                    Repeater {
                        model: 3
                        Rectangle {
                            required property int index
                            width: 16; height: 10; radius: 2
                            color: index < commandes.morphine ? "#1b2330" : "#4a5a74"
                        }
                    }
                }
            }
            Touche {
                lettre: "M"
                sombre: parent.actif
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        // The antagonist: the control that lifts the morphine's effect.
        Bouton {
            objectName: "naloxone"
            x: 256; y: 32
            width: 92; height: 54
            actif: commandes.naloxone === 1
            couleurActive: "#7ddc9a"
            onClique: commandes.donnerNaloxone()
            nom: commandes.naloxone === 1 ? qsTr("Naloxone, donnée") : qsTr("Naloxone, non donnée")
            detail: qsTr("L’antagoniste de la morphine\u00A0: elle lève son effet jusqu’au repos.")
            touche: "N"
            Column {
                anchors.centerIn: parent
                spacing: 2
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.parent.width - 4
                    horizontalAlignment: Text.AlignHCenter
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 8
                    text: qsTr("Naloxone")
                    color: commandes.naloxone === 1 ? "#1b2330" : "#e8edf3"
                    font { family: "DejaVu Sans"; pixelSize: 15; bold: true }
                }
                Touche {
                    lettre: "N"
                    sombre: commandes.naloxone === 1
                    anchors.horizontalCenter: parent.horizontalCenter
                    height: 20
                }
            }
        }
    }

    Carte {
        width: 120
        titre: qsTr("Tout à zéro")
        Bouton {
            objectName: "repos"
            x: 10; y: 32
            width: 100; height: 54
            onClique: commandes.repos()
            nom: qsTr("Repos")
            detail: qsTr("Ramène la thermode, le toucher, le grattage et les injections au repos.")
            touche: "R"
            Column {
                anchors.centerIn: parent
                spacing: 2
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.parent.width - 4
                    horizontalAlignment: Text.AlignHCenter
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 8
                    text: qsTr("Repos")
                    color: "#e8edf3"
                    font { family: "DejaVu Sans"; pixelSize: 17; bold: true }
                }
                Touche { lettre: "R"; anchors.horizontalCenter: parent.horizontalCenter; height: 20 }
            }
        }
    }
}
