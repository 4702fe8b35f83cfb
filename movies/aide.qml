// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Help movie: how to use the bench, then a guided path through the three
// experiments, what they teach about nociception, and what to remember. The
// records on the experiment pages are computed by the bench itself (banc,
// movies/CONTRAT.md) with the curve it loaded, so they are what the bench
// draws for the same actions. Paged; everything works while the movie is
// stopped.
import QtQuick
import QtQuick.Shapes
import "commun"

Rectangle {
    id: movie
    signal fsCommand(string command, string args)
    property bool playing: false
    property alias page: feuilletage.page
    readonly property int pageCount: pages.length
    width: 1600
    height: 900
    color: "#1b2330"
    focus: true

    readonly property string fontName: "DejaVu Sans"
    readonly property color teal: "#20a0a0"

    Keys.onPressed: (e) => feuilletage.touche(e)

    // One page: text on the left, an illustration (the children) on the right.
    // A translation longer than the room it has is drawn smaller, never beyond
    // the card: the heading to its width, the text to the card's height, the
    // illustration as a whole to its place.
    component Page: Item {
        property string heading
        property string body
        property real textWidth: 640
        property int bodySize: 23
        default property alias illustration: drawing.data
        anchors.fill: parent
        Text {
            x: 36; y: 28; width: parent.width - 72; text: heading
            fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20
            color: "#4fb3bf"; font.family: movie.fontName; font.pixelSize: 34; font.bold: true
        }
        Paragraphe {
            x: 36; y: 96; width: textWidth; height: parent.height - 120; content: body; font.pixelSize: bodySize
            fontSizeMode: Text.Fit; minimumPixelSize: 12
        }
        Item {
            id: slot; x: textWidth + 84; y: 96; width: parent.width - textWidth - 120; height: parent.height - 130
            Item {
                id: drawing
                width: slot.width
                transformOrigin: Item.TopLeft
                scale: Math.min(1, slot.width / Math.max(1, childrenRect.x + childrenRect.width),
                                slot.height / Math.max(1, childrenRect.y + childrenRect.height))
            }
        }
    }

    // The record of a scenario as the bench draws it on its normal scale
    // (8 pixels per tick), scaled to fit: the settings strip, the level, then
    // the three traces. `events` holds [from s, to s, variable, value]; naloxone
    // brings the morphine to none, as in the experiment.
    component Scenario: Item {
        id: sc
        property var events: []
        property int seconds: 8
        property string barLabel: qsTr("Toucher")
        readonly property int pas: 8
        readonly property int margin: 8 // the bench draws the sweep 8 pixels right of the graduations
        readonly property var echantillons: {
            const out = []
            for (let k = 0; k < seconds * 10; ++k) {
                const s = { feu: 0, stim: 0, gratte: 0, morphine: 0, naloxone: 0 }
                for (const e of events)
                    if (k >= e[0] * 10 && k < e[1] * 10)
                        s[e[2]] = e[3]
                if (s.naloxone)
                    s.morphine = 0
                out.push(s)
            }
            return out
        }
        // Recomputed whenever the bench reads its curve again.
        readonly property var trace: {
            banc.courbe
            return banc.enregistrer(echantillons, pas, 20)
        }
        readonly property real x0: 150
        readonly property real k: (width - x0) / (seconds * 10 * pas + margin)
        function column(pos) { return x0 + (pos + margin) * k }
        function spikes(ch, y0, h) {
            let p = "M " + x0 + " " + y0 + " L " + width + " " + y0
            for (const t of trace)
                for (const pos of t.pointes[ch]) {
                    const x = column(pos)
                    p += " M " + x + " " + y0 + " L " + x + " " + (y0 - h)
                }
            return p
        }
        function levelPath() {
            let p = ""
            for (let t = 0; t < trace.length; ++t)
                p += (t ? " L " : "M ") + column((t + 1) * pas) + " " + (100 - (trace[t].niveau - 20) * 0.9)
            return p
        }
        // The ticks where `key` is on, as bars `h` high.
        function bars(key, h) {
            let p = ""
            for (let t = 0; t < echantillons.length; ++t) {
                const v = echantillons[t][key]
                if (v > 0)
                    p += " M " + column(t * pas) + " " + (12 - h(v)) + " H " + column((t + 1) * pas) + " V 12 H " + column(t * pas) + " Z"
            }
            return p || "M 0 0"
        }
        height: 560

        // What stays: background, labels, graduations.
        Rectangle { x: sc.x0 - 10; y: -14; width: sc.width - sc.x0 + 20; height: sc.height + 4; radius: 6; color: "#11161f" }
        Repeater {
            model: [[sc.barLabel, 6, "#9fb0c4"], [qsTr("52 °C"), 30, "#9fb0c4"], [qsTr("Chaleur"), 62, "#ff9a3c"], [qsTr("32 °C"), 98, "#9fb0c4"],
                // The traces' names in lighter tints of their colours, to be read on the dark card.
                [qsTr("Fibre C (nocicepteur)"), 206, "#3cb8b8"], [qsTr("Fibre somesthésique Aβ"), 326, "#ffff00"], [qsTr("Neurone nociceptif médullaire"), 440, "#ff6b6b"]]
            Text {
                required property var modelData
                x: 0; y: modelData[1] - 14; width: sc.x0 - 20; text: modelData[0]; color: modelData[2]
                font.family: movie.fontName; font.pixelSize: 17; wrapMode: Text.WordWrap; horizontalAlignment: Text.AlignRight
            }
        }
        Repeater {
            model: sc.seconds + 1
            Rectangle {
                required property int index
                x: sc.x0 + index * 10 * sc.pas * sc.k - 1; y: 492; width: 2; height: 16; color: "#9fb0c4"
            }
        }
        Text {
            x: sc.x0; y: 514; width: sc.width - sc.x0; color: "#9fb0c4"; font.family: movie.fontName; font.pixelSize: 17
            text: qsTr("1 graduation = 1 s — calculé par le banc, échelle normale")
        }
        // What the bench computed.
        Shape {
            anchors.fill: parent
            ShapePath { strokeColor: "#ff9a3c"; strokeWidth: 3; fillColor: "transparent"; PathSvg { path: sc.levelPath() } }
            ShapePath { strokeColor: "transparent"; fillColor: "#ffff00"; PathSvg { path: sc.bars("stim", (v) => 6 * v) } }
            ShapePath { strokeColor: "transparent"; fillColor: "#e0b050"; PathSvg { path: sc.bars("gratte", (v) => 6) } }
            ShapePath { strokeColor: "transparent"; fillColor: "#c49cff"; PathSvg { path: sc.bars("morphine", (v) => 4 * v) } }
            ShapePath { strokeColor: "transparent"; fillColor: "#7ddc9a"; PathSvg { path: sc.bars("naloxone", (v) => 12) } }
            ShapePath { strokeColor: movie.teal; strokeWidth: 1.2; fillColor: "transparent"; PathSvg { path: sc.spikes(0, 240, 70) } }
            ShapePath { strokeColor: "#ffff00"; strokeWidth: 1.2; fillColor: "transparent"; PathSvg { path: sc.spikes(1, 360, 70) } }
            ShapePath { strokeColor: "#ff0000"; strokeWidth: 1.2; fillColor: "transparent"; PathSvg { path: sc.spikes(2, 480, 70) } }
        }
    }
    component KeyCap: Row {
        property string key
        property string action
        spacing: 18
        Rectangle {
            width: 150; height: 52; radius: 8; color: "#1b2330"; border.color: "#9fb0c4"; border.width: 2
            Text {
                anchors.centerIn: parent; width: parent.width - 12; horizontalAlignment: Text.AlignHCenter; text: key
                fontSizeMode: Text.HorizontalFit; minimumPixelSize: 10
                color: "#e8edf3"; font.family: movie.fontName; font.pixelSize: 22; font.bold: true
            }
        }
        Text { y: 12; text: action; color: "#e8edf3"; font.family: movie.fontName; font.pixelSize: 22 }
    }
    // One line of the keyboard page: the key and what it does.
    component KeyLine: Row {
        property string key
        property string action
        spacing: 16
        Rectangle {
            width: 250; height: 38; radius: 7; color: "#1b2330"; border.color: "#9fb0c4"; border.width: 2
            Text {
                anchors.centerIn: parent; width: parent.width - 12; horizontalAlignment: Text.AlignHCenter; text: key
                fontSizeMode: Text.HorizontalFit; minimumPixelSize: 10
                color: "#e8edf3"; font.family: movie.fontName; font.pixelSize: 19; font.bold: true
            }
        }
        Text { y: 7; text: action; color: "#e8edf3"; font.family: movie.fontName; font.pixelSize: 19 }
    }
    // A titled box of the concept page.
    component Notion: Rectangle {
        property string heading
        property string body
        width: parent.width; height: notionText.implicitHeight + 56; radius: 8; color: "#1b2330"
        Text {
            x: 20; y: 12; width: parent.width - 40; text: heading; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 12
            color: "#e0a24f"; font.family: movie.fontName; font.pixelSize: 21; font.bold: true
        }
        Paragraphe { id: notionText; x: 20; y: 44; width: parent.width - 40; content: body; font.pixelSize: 19 }
    }

    // Header: title and the buttons that leave the help.
    // The title gives way to the buttons: a longer one is drawn smaller.
    Text {
        x: 40; y: 24; width: buttons.x - 64; text: qsTr("Aide — Modèle pour la nociception")
        fontSizeMode: Text.HorizontalFit; minimumPixelSize: 16
        color: "#e8edf3"; font.family: movie.fontName; font.pixelSize: 30; font.bold: true
    }
    Row {
        id: buttons
        x: 1560 - width; y: 18; spacing: 14
        Bouton { objectName: "showschema"; text: qsTr("Schéma des voies"); onClicked: movie.fsCommand("showschema", "") }
        Bouton { objectName: "showphoto"; text: qsTr("Vue du dispositif"); onClicked: movie.fsCommand("showphoto", "") }
        Bouton { objectName: "quitter"; text: qsTr("Fermer"); primary: true; onClicked: movie.fsCommand("quitter", "") }
    }

    Rectangle {
        objectName: "carte"
        x: 40; y: 96; width: 1520; height: 700; radius: 12; color: "#243044"
        // Only the page shown is made: turning to a page makes it anew, as it was.
        Loader { anchors.fill: parent; sourceComponent: movie.pages[movie.page] }
    }

    // The pages, in order.
    readonly property list<Component> pages: [
        Component {
            Page {
                heading: qsTr("Le banc d’expérience")
                body: qsTr("L’écran principal réunit trois zones :") + "<br><br>"
                    + qsTr("• <b>en haut à gauche</b>, les trois <b>électroneurogrammes</b> : chaque trait vertical est un potentiel d’action enregistré ;") + "<br>"
                    + qsTr("• <b>en bas à gauche</b>, l’<b>image de l’expérience</b> : c’est là que l’on agit sur la préparation (chaleur, toucher, grattage, morphine, naloxone) ;") + "<br>"
                    + qsTr("• <b>à droite</b>, le <b>panneau de commandes</b> : démarrer, mettre en pause, arrêter l’enregistrement, choisir l’échelle de temps, ouvrir l’aide ou les limites du modèle.") + "<br><br>"
                    + qsTr("<font color='#9fb0c4'>Pages suivantes : flèches du clavier, Page\u00a0préc. / Page\u00a0suiv., ou boutons en bas.</font>")
                Rectangle {
                    width: 720; height: 460; y: 20; color: "#1b2330"; border.color: "#3b4c66"; border.width: 2; radius: 6
                    Repeater {
                        model: [[qsTr("Fibre issue d’un récepteur nociceptif"), movie.teal, 12], [qsTr("Fibre somesthésique"), "#ffff00", 80], [qsTr("Neurone nociceptif médullaire"), "#ff0000", 24]]
                        Rectangle {
                            required property int index
                            required property var modelData
                            x: 12; y: 12 + index * 74; width: 460; height: 68; color: "#000000"
                            Text { x: 8; y: 4; text: modelData[0]; color: modelData[1]; font.family: movie.fontName; font.pixelSize: 15 }
                            Shape {
                                anchors.fill: parent
                                ShapePath {
                                    strokeColor: modelData[1]; strokeWidth: 1.5; fillColor: "transparent"
                                    PathSvg {
                                        path: {
                                            let p = "M 8 52 L 452 52"
                                            for (let x = 30; x < 450; x += modelData[2] * 2)
                                                p += " M " + x + " 52 L " + x + " 30"
                                            return p
                                        }
                                    }
                                }
                            }
                        }
                    }
                    Rectangle {
                        x: 12; y: 238; width: 460; height: 210; color: "#2d3a4f"
                        Text { anchors.centerIn: parent; text: qsTr("Image de l’expérience\n(patte du rat, chaleur, toucher,\ngrattage, morphine, naloxone)"); horizontalAlignment: Text.AlignHCenter; color: "#e8edf3"; font.family: movie.fontName; font.pixelSize: 20 }
                    }
                    Rectangle {
                        x: 484; y: 12; width: 224; height: 436; color: "#2d3a4f"
                        Text { anchors.centerIn: parent; text: qsTr("Panneau\nde commande"); horizontalAlignment: Text.AlignHCenter; color: "#e8edf3"; font.family: movie.fontName; font.pixelSize: 20 }
                    }
                }
            }
        },

        Component {
            Page {
                heading: qsTr("La préparation et ce que l’on y fait")
                bodySize: 20
                body: qsTr("Un <b>rat anesthésié</b> : sa patte postérieure repose sur une <b>thermode</b> ; deux fibres du nerf sciatique, isolées sur des <b>filaments</b>, sont enregistrées, et une <b>microélectrode</b> enregistre, dans le cordon antérolatéral de la moelle, la fibre ascendante d’un neurone nociceptif médullaire de la corne dorsale, en route vers le thalamus. Un <b>cathéter intrathécal</b> amène les produits à la moelle lombaire.") + "<br><br>"
                    + qsTr("• <b>Chaleur</b> (0 à 7, ou C) : huit températures de la thermode, de 32 à 52 °C ;") + "<br>"
                    + qsTr("• <b>Toucher</b> (T) : la stimulation de la voie du toucher ; elle active la fibre somesthésique Aβ ;") + "<br>"
                    + qsTr("• <b>Grattage</b> (G) : il active la même fibre, moins fortement ;") + "<br>"
                    + qsTr("• <b>Morphine</b> (M) : une dose de plus à chaque appui, trois au plus ;") + "<br>"
                    + qsTr("• <b>Naloxone</b> (N) : l’antagoniste ; elle lève l’effet de la morphine, et aucune dose n’agit plus ensuite ;") + "<br>"
                    + qsTr("• <b>Sérum physiologique</b> (P) : NaCl 0,9 %, le témoin de l’injection, sans effet ;") + "<br>"
                    + qsTr("• <b>Repos</b> (R) : chaleur, toucher, grattage, sérum, morphine et naloxone reviennent au repos.") + "<br><br>"
                    + qsTr("Le niveau de chaleur suit la consigne en 3,4 s au plus.")
                Column {
                    y: 10; spacing: 16
                    Text { text: qsTr("Les huit températures de la thermode"); color: "#9fb0c4"; font.family: movie.fontName; font.pixelSize: 22 }
                    Repeater {
                        // Each temperature's key, and its level as the program's
                        // own rule gives it (the bench's last tick once settled).
                        model: [["0", 32, qsTr("peau au repos"), "#5b7fa6"], ["3", 38, qsTr("chaleur douce"), "#a89a52"],
                                ["4", 41, qsTr("chaleur douce"), "#c09448"], ["5", 43, qsTr("chaleur modérée"), "#d48c3a"],
                                ["1", 45, qsTr("chaleur modérée"), "#e08a2e"], ["6", 47, qsTr("chaleur modérée"), "#e2702e"],
                                ["7", 50, qsTr("chaleur forte"), "#e2582e"], ["2", 52, qsTr("chaleur forte"), "#e0412e"]]
                        Rectangle {
                            required property var modelData
                            readonly property int niveau: {
                                const ticks = []
                                for (let k = 0; k < 40; ++k)
                                    ticks.push({ thermode: modelData[1] })
                                const out = banc.enregistrer(ticks, 8, 20)
                                return out.length > 0 ? out[out.length - 1].niveau : 0
                            }
                            width: 700; height: 46; radius: 6; color: "#1b2330"
                            Rectangle { width: 12; height: parent.height; radius: 3; color: modelData[3] }
                            Text { x: 30; anchors.verticalCenter: parent.verticalCenter; text: qsTr("touche %1").arg(modelData[0]); color: "#9fb0c4"; font.family: movie.fontName; font.pixelSize: 19 }
                            Text { x: 150; anchors.verticalCenter: parent.verticalCenter; text: modelData[2]; color: "#e8edf3"; font.family: movie.fontName; font.pixelSize: 22 }
                            Text { x: 380; anchors.verticalCenter: parent.verticalCenter; text: qsTr("niveau %1").arg(parent.niveau); color: "#9fb0c4"; font.family: movie.fontName; font.pixelSize: 19 }
                            Text { x: 690 - width; anchors.verticalCenter: parent.verticalCenter; text: qsTr("%1 °C").arg(modelData[1]); color: modelData[3]; font.family: movie.fontName; font.pixelSize: 28; font.bold: true }
                        }
                    }
                    Paragraphe {
                        width: 700; font.pixelSize: 20; color: "#9fb0c4"
                        content: qsTr("Le programme tire le niveau de la température par les droites qui passent par 32 °C (niveau 20), 45 °C (niveau 60) et 52 °C (niveau 100), arrondi au niveau le plus proche ; la courbe du nocicepteur donne sa fréquence à chaque niveau.")
                    }
                    Paragraphe {
                        width: 700; font.pixelSize: 20; color: "#9fb0c4"
                        content: qsTr("Au-delà d’environ 43 °C, la chaleur active les nocicepteurs (canal TRPV1). Chez l’homme éveillé, 45 °C est déjà douloureux ; "
                            + "chez ce rat anesthésié, le message nociceptif est transmis mais il n’y a pas de douleur : c’est la nociception.")
                    }
                }
            }
        },

        Component {
            Page {
                heading: qsTr("Enregistrer")
                bodySize: 21
                body: qsTr("Le panneau de commandes, à droite, et le clavier pilotent l’enregistrement comme un oscilloscope.") + "<br><br>"
                    + qsTr("<b>Démarrer</b> efface les tracés et repart du bord gauche. <b>Pause</b> fige le balayage, <b>Reprendre</b> le poursuit au même endroit. <b>Arrêter</b> efface les tracés.") + "<br><br>"
                    + qsTr("Une graduation vaut toujours 1 seconde : le nombre de potentiels d’action entre deux graduations donne la fréquence de décharge, en impulsions par seconde. "
                    + "Les quatre <b>échelles de temps</b> écartent plus ou moins les graduations ; changer d’échelle efface les tracés. "
                    + "Chaque graduation porte exactement autant de potentiels que la fréquence, chacun sur un pixel entier ; dès un potentiel par pixel (40 impulsions par seconde sur l’échelle étroite, 80 sur la normale), la trace devient une bande.") + "<br><br>"
                    + qsTr("<font color='#9fb0c4'>Le fond noir ou blanc des tracés se choisit dans le menu Ecran.</font>")
                Column {
                    y: 6; spacing: 12
                    KeyCap { key: qsTr("Entrée"); action: qsTr("démarrer l’enregistrement") }
                    KeyCap { key: qsTr("Espace"); action: qsTr("pause / reprendre") }
                    KeyCap { key: qsTr("Échap"); action: qsTr("arrêter l’enregistrement") }
                    KeyCap { key: qsTr("F1"); action: qsTr("ouvrir cette aide") }
                    Item { width: 1; height: 10 }
                    Repeater {
                        model: [[qsTr("Étroite"), 40], [qsTr("Normale"), 80], [qsTr("Large"), 120], [qsTr("Très large"), 160]]
                        Row {
                            id: ruler
                            required property var modelData
                            property real spacingPx: modelData[1] * 0.75
                            spacing: 18
                            Text { width: 150; text: ruler.modelData[0]; color: "#e8edf3"; font.family: movie.fontName; font.pixelSize: 20; horizontalAlignment: Text.AlignRight }
                            Item {
                                width: 540; height: 26
                                Rectangle { y: 22; width: parent.width; height: 2; color: "#9fb0c4" }
                                Repeater {
                                    model: Math.floor(540 / ruler.spacingPx) + 1
                                    Rectangle { required property int index; x: index * ruler.spacingPx; y: 6; width: 2; height: 18; color: "#4fb3bf" }
                                }
                            }
                        }
                    }
                    Text { x: 168; width: 540; wrapMode: Text.WordWrap; text: qsTr("1 graduation = 1 s, de la plus serrée à la plus étalée"); color: "#9fb0c4"; font.family: movie.fontName; font.pixelSize: 18 }
                }
            }
        },

        Component {
            Page {
                heading: qsTr("Expérience 1 — la chaleur seule")
                textWidth: 560
                bodySize: 21
                body: qsTr("Démarrez l’enregistrement, puis appliquez la chaleur forte (52 °C) quelques secondes avant de revenir au repos.") + "<br><br>"
                    + qsTr("• La <b>fibre C</b> du nocicepteur (bleu-vert) se tait au repos et décharge d’autant plus vite que la chaleur est forte : à 45 °C quelques impulsions par seconde, à 52 °C une vingtaine.") + "<br>"
                    + qsTr("• La montée n’est pas instantanée : le niveau de stimulation suit la consigne en 3,4 s environ, et redescend de même.") + "<br>"
                    + qsTr("• Le <b>neurone nociceptif médullaire</b> (rouge) suit ici exactement le nocicepteur.") + "<br>"
                    + qsTr("• La <b>fibre somesthésique</b> (jaune) garde sa décharge de repos, 1 impulsion par seconde.") + "<br><br>"
                    + qsTr("<font color='#9fb0c4'>Comparez ensuite 32 °C, 45 °C et 52 °C.</font>")
                Scenario { objectName: "experience1"; width: parent.width; barLabel: ""; events: [[0.5, 4.5, "feu", 2]] }
            }
        },

        Component {
            Page {
                heading: qsTr("Expérience 2 — la chaleur et le toucher")
                textWidth: 560
                bodySize: 21
                body: qsTr("Appliquez la chaleur forte, puis stimulez la voie du toucher (T) ou grattez (G).") + "<br><br>"
                    + qsTr("• À 52 °C, la stimulation d’intensité 1 <b>divise par deux</b> la décharge du neurone nociceptif médullaire : l’écart entre ses potentiels double. L’intensité 2 le fait taire. "
                    + "À 45 °C (chaleur modérée), la stimulation d’intensité 1 suffit à le faire taire. La fibre C ne change pas.") + "<br>"
                    + qsTr("• C’est le <b>contrôle de la porte</b> : la fibre Aβ active un interneurone inhibiteur de la corne dorsale, qui freine le neurone.") + "<br>"
                    + qsTr("• Au repos (32 °C), le neurone nociceptif médullaire est muet : le toucher n’a rien à freiner.") + "<br><br>"
                    + qsTr("<font color='#9fb0c4'>Le grattage agit comme la stimulation, moins fortement.</font>")
                Scenario { objectName: "experience2"; width: parent.width; events: [[0.5, 8, "feu", 2], [5, 6.5, "stim", 1], [6.5, 8, "stim", 2]] }
            }
        },

        Component {
            Page {
                heading: qsTr("Expérience 3 — la morphine et la naloxone")
                textWidth: 560
                bodySize: 20
                body: qsTr("Appliquez la chaleur forte, attendez une décharge stable, donnez une dose de morphine après l’autre (M), puis la naloxone (N).") + "<br><br>"
                    + qsTr("• À 52 °C, chaque dose <b>ralentit</b> le neurone nociceptif médullaire : les doses 1, 2 et 3 donnent trois écarts différents entre potentiels. À 45 °C, deux doses le font taire.") + "<br>"
                    + qsTr("• La <b>fibre C</b> décharge au même rythme : son électrode est sur le nerf, en amont de la moelle. La morphine agit dans la corne dorsale, sur les <b>récepteurs opioïdes μ</b> des terminaisons centrales de la fibre (moins de glutamate et de substance P libérés) et du neurone.") + "<br>"
                    + qsTr("• La <b>naloxone</b>, antagoniste des récepteurs opioïdes, est une contre-épreuve pharmacologique : la décharge revient, et la morphine n’agit plus.") + "<br><br>"
                    + qsTr("<font color='#9fb0c4'>Dans ce modèle, l’effet est immédiat ; voir « Limites du modèle ».</font>")
                Scenario {
                    objectName: "experience3"; width: parent.width; barLabel: qsTr("Produits")
                    events: [[0.5, 8, "feu", 2], [4, 5, "morphine", 1], [5, 6, "morphine", 2], [6, 7, "morphine", 3], [7, 8, "morphine", 3], [7, 8, "naloxone", 1]]
                }
            }
        },

        Component {
            Page {
                heading: qsTr("Nociception et douleur")
                textWidth: 0
                Row {
                    x: -84 + 36; y: 0; spacing: 20
                    Column {
                        width: 714; spacing: 14
                        Notion {
                            heading: qsTr("La nociception n’est pas la douleur")
                            body: qsTr("La nociception est la détection et la transmission des stimulus qui menacent les tissus ; la douleur est une perception, consciente, qui demande un cerveau éveillé. "
                                + "Chez ce rat anesthésié, il y a nociception (ses nocicepteurs et ses neurones médullaires déchargent), pas de douleur.")
                        }
                        Notion {
                            heading: qsTr("Fibres Aδ et C : première et seconde douleur")
                            body: qsTr("Les fibres <b>Aδ</b>, fines et myélinisées (5 à 30 m/s), portent une première douleur, vive et localisée ; les fibres <b>C</b>, amyéliniques (0,5 à 2 m/s), une seconde douleur, sourde et brûlante. "
                                + "La fibre enregistrée ici est une fibre C : les nocicepteurs C polymodaux sont les plus nombreux et répondent à la chaleur dès 43 °C environ, à quelques dizaines d’impulsions par seconde au plus, comme la courbe du banc.")
                        }
                        Notion {
                            heading: qsTr("TRPV1, le capteur de la chaleur")
                            body: qsTr("Le canal <b>TRPV1</b> des terminaisons libres, dans l’épiderme, s’ouvre au-delà de 43 °C environ (et avec la capsaïcine du piment) : il dépolarise la terminaison, qui émet des potentiels d’action.")
                        }
                    }
                    Column {
                        width: 714; spacing: 14
                        Notion {
                            heading: qsTr("Vers le cerveau : le faisceau spinothalamique")
                            body: qsTr("Le neurone nociceptif médullaire est un neurone de projection de la corne dorsale : son axone croise la ligne médiane et monte dans le <b>faisceau spinothalamique</b>, dans le cordon antérolatéral, vers le thalamus puis le cortex. C’est cette fibre que la microélectrode enregistre.")
                        }
                        Notion {
                            heading: qsTr("En clinique")
                            body: qsTr("Frotter la peau là où l’on s’est cogné atténue la douleur : les fibres Aβ ferment la porte. La <b>neurostimulation transcutanée</b> (TENS) agit de même. "
                                + "La <b>morphine intrathécale</b> soulage des douleurs sévères en agissant sur la corne dorsale ; la <b>naloxone</b> corrige un surdosage d’opioïdes.")
                        }
                    }
                }
            }
        },

        Component {
            Page {
                heading: qsTr("À retenir")
                textWidth: 1380
                body: qsTr("• La fréquence de décharge du <b>nocicepteur</b> (une fibre C) code l’intensité de la chaleur : muet au repos (32 °C), il décharge à 45 °C et plus vite à 52 °C.") + "<br><br>"
                    + qsTr("• Le <b>neurone nociceptif médullaire</b>, neurone de projection de la corne dorsale, relaie ce message vers le thalamus ; sans toucher ni morphine, il suit ici le nocicepteur.") + "<br><br>"
                    + qsTr("• L’activité des fibres <b>Aβ</b> du toucher ferme la « porte » : elle diminue la transmission du message nociceptif dans la corne dorsale, sans agir sur le nocicepteur lui-même : à 45 °C, le toucher fait déjà taire le neurone médullaire.") + "<br><br>"
                    + qsTr("• La <b>morphine</b> diminue la transmission dans la corne dorsale ; le nocicepteur, enregistré en amont, continue de décharger. La <b>naloxone</b> lève cet effet.") + "<br><br>"
                    + qsTr("Le <b>schéma des voies</b> et la <b>vue du dispositif</b> s’ouvrent par les boutons en haut à droite. "
                    + "Ce modèle simplifie beaucoup : ses limites sont décrites par le bouton « Limites du modèle » du panneau de commandes (menu Aide, En savoir plus).")
            }
        },

        Component {
            Page {
                heading: qsTr("Le clavier")
                textWidth: 600
                bodySize: 20
                body: qsTr("Tout se fait aussi au clavier.") + "<br><br>"
                    + qsTr("<b>L’expérience</b>\u00a0: 0, 1, 2 (ou à, &amp;, é) choisissent 32, 45 ou 52\u00a0°C, et 3 à 7 (sur un clavier AZERTY, les mêmes touches sans Maj) les réglages fins, 38, 41, 43, 47 et 50\u00a0°C\u00a0; C passe au niveau de chaleur suivant\u00a0; "
                    + "T stimule la voie du toucher, G gratte, M donne une dose de morphine, N la naloxone, P le sérum physiologique (NaCl 0,9\u00a0%, le témoin de l’injection), R ramène tout au repos. "
                    + "Ces touches restent les mêmes quelle que soit la langue du programme\u00a0: ce sont les lettres inscrites sur les boutons de l’expérience.") + "<br><br>"
                    + qsTr("<b>Les menus</b>\u00a0: Alt+F (Fichier), Alt+A (Aide) ou Alt+S (Son) ouvrent un menu\u00a0; les flèches passent aux autres menus, "
                    + "dont Ecran (couleur de l’écran, échelle temporelle, langue)\u00a0; Entrée choisit.") + "<br><br>"
                    + qsTr("<b>L’aide, les limites, le schéma, la vue du dispositif</b>\u00a0: les flèches, Page\u00a0préc. et Page\u00a0suiv., Origine et Fin tournent les pages\u00a0; "
                    + "Tab passe d’un bouton à l’autre (un cadre jaune montre lequel), Entrée ou Espace l’actionne\u00a0; Échap ferme.")
                Column {
                    spacing: 8
                    KeyLine { key: qsTr("Entrée"); action: qsTr("démarrer l’enregistrement") }
                    KeyLine { key: qsTr("Espace"); action: qsTr("pause / reprendre") }
                    KeyLine { key: qsTr("Échap"); action: qsTr("arrêter l’enregistrement") }
                    KeyLine { key: qsTr("F1"); action: qsTr("ouvrir cette aide") }
                    KeyLine { key: qsTr("F5"); action: qsTr("recopier les tracés à l’écran") }
                    //: The sound key: the letter stays S in every language.
                    KeyLine { key: qsTr("S"); action: qsTr("entendre les impulsions, ou les faire taire") }
                    KeyLine { key: qsTr("Ctrl+F"); action: qsTr("fréquences sur les tracés") }
                    KeyLine { key: qsTr("← →, Maj+← →"); action: qsTr("curseur sur les tracés (en pause)") }
                    KeyLine { key: qsTr("Page préc. / suiv."); action: qsTr("balayages d’avant, d’après (en pause)") }
                    KeyLine { key: qsTr("Ctrl+S"); action: qsTr("enregistrer les tracés") }
                    KeyLine { key: qsTr("Ctrl+P"); action: qsTr("imprimer le compte rendu") }
                }
            }
        }
    ]

    Feuilletage {
        id: feuilletage
        pageCount: movie.pageCount
    }
}
