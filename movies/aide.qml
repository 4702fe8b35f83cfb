// Help movie: how to use the bench, then a guided path through the three
// experiments of the model. Paged; everything works while the movie is stopped.
import QtQuick
import QtQuick.Shapes

Rectangle {
    id: movie
    signal fsCommand(string command, string args)
    property bool playing: false
    property int page: 0
    readonly property int pageCount: pages.children.length
    width: 1600
    height: 900
    color: "#1b2330"
    focus: true

    readonly property string fontName: "DejaVu Sans"
    readonly property color teal: "#20a0a0"

    function go(p) { page = Math.max(0, Math.min(pageCount - 1, p)) }
    Keys.onPressed: (e) => {
        if (e.key === Qt.Key_Right || e.key === Qt.Key_Down || e.key === Qt.Key_PageDown) go(page + 1)
        else if (e.key === Qt.Key_Left || e.key === Qt.Key_Up || e.key === Qt.Key_PageUp) go(page - 1)
        else if (e.key === Qt.Key_Home) go(0)
        else if (e.key === Qt.Key_End) go(pageCount - 1)
        else return
        e.accepted = true
    }

    // The bench's own rule, tick by tick (100 ms): the stimulus level moves a tenth
    // of the way to 40 × feu + 20, the spinal neuron loses half the touch fibre's
    // rate once the level passes 45, then morphine divides by (dose + 1) and
    // subtracts the dose. The response curve here is only a sketch of its shape.
    function sketchCurve(level) { return Math.round(1 + 15 * Math.pow(Math.max(0, level - 20) / 80, 1.4)) }
    function simulate(events, seconds) {
        var level = 20, out = []
        for (var k = 0; k < seconds * 10; ++k) {
            var s = { feu: 0, stim: 0, gratte: 0, morphine: 0 }
            for (var i = 0; i < events.length; ++i)
                if (k >= events[i][0] * 10 && k < events[i][1] * 10) s[events[i][2]] = events[i][3]
            var target = 40 * s.feu + 20, d = Math.trunc((target - level) / 10)
            if (d === 0) { if (target < level) level -= 1; if (target > level) level += 1 }
            level += d
            var noci = sketchCurve(level), soma = 20 * s.stim + 10 * s.gratte + 1, spinal = noci
            if (level > 45) spinal = Math.max(0, spinal - Math.trunc(soma / 2))
            spinal = Math.max(0, Math.trunc(spinal / (s.morphine + 1)) - s.morphine)
            out.push({ s: s, level: level, rates: [noci, soma, spinal] })
        }
        return out
    }

    // Styled text drops no-break spaces: hand them over as entities.
    component Label: Text {
        property string content
        text: content.replace(/\u00a0/g, "&nbsp;")
        color: "#e8edf3"; font.family: movie.fontName; font.pixelSize: 23
        wrapMode: Text.WordWrap; textFormat: Text.StyledText; lineHeight: 1.15
    }
    component NButton: Rectangle {
        id: button
        property alias text: caption.text
        property bool primary: false
        signal clicked()
        width: caption.implicitWidth + 44; height: 54; radius: 8
        color: area.pressed ? "#2c6f78" : area.containsMouse ? "#2f3f58" : primary ? "#24505a" : "#243044"
        border.color: primary ? "#4fb3bf" : "#3b4c66"; border.width: 2
        opacity: enabled ? 1 : 0.35
        Text { id: caption; anchors.centerIn: parent; color: "#e8edf3"; font.family: movie.fontName; font.pixelSize: 22 }
        MouseArea { id: area; anchors.fill: parent; hoverEnabled: true; cursorShape: Qt.PointingHandCursor; onClicked: button.clicked() }
    }
    // One page: text on the left, an illustration (the children) on the right.
    component Page: Item {
        property int index: 0
        property string heading
        property string body
        property real textWidth: 640
        property int bodySize: 23
        default property alias illustration: slot.data
        anchors.fill: parent
        visible: movie.page === index
        Text {
            id: head; x: 36; y: 28; width: parent.width - 72; text: heading
            color: "#4fb3bf"; font.family: movie.fontName; font.pixelSize: 34; font.bold: true
        }
        Label { x: 36; y: 96; width: textWidth; content: body; font.pixelSize: bodySize }
        Item { id: slot; x: textWidth + 84; y: 96; width: parent.width - textWidth - 120; height: parent.height - 130 }
    }
    // Schematic record of a scenario: settings strip, then the three traces.
    component Scenario: Item {
        id: sc
        property var events: []
        property int seconds: 10
        property string barLabel: "Toucher"
        property var samples: movie.simulate(events, seconds)
        readonly property real x0: 150
        readonly property real pxPerTick: (width - x0) / (seconds * 10)
        function spikes(ch, y0, h) {
            var p = "M " + x0 + " " + y0 + " L " + width + " " + y0, phase = 0.5
            for (var k = 0; k < samples.length; ++k)
                for (var j = 0; j < 10; ++j) {
                    phase += samples[k].rates[ch] * 0.01
                    if (phase >= 1) { phase -= 1; var x = x0 + (k + j / 10) * pxPerTick; p += " M " + x + " " + y0 + " L " + x + " " + (y0 - h) }
                }
            return p
        }
        function levelPath() {
            var p = ""
            for (var k = 0; k < samples.length; ++k)
                p += (k ? " L " : "M ") + (x0 + k * pxPerTick) + " " + (100 - (samples[k].level - 20) * 0.9)
            return p
        }
        function bars(key) {
            var p = ""
            for (var k = 0; k < samples.length; ++k)
                if (samples[k].s[key] > 0) p += " M " + (x0 + k * pxPerTick) + " 0 h " + (pxPerTick + 0.3) + " v 12 h " + (-pxPerTick - 0.3) + " Z"
            return p
        }
        height: 560
        Rectangle { x: x0 - 10; y: -10; width: sc.width - x0 + 20; height: sc.height; radius: 6; color: "#11161f" }
        Repeater {
            model: [[sc.barLabel, 6, "#9fb0c4"], ["52 °C", 30, "#9fb0c4"], ["Chaleur", 62, "#ff9a3c"], ["32 °C", 98, "#9fb0c4"], ["Fibre du nocicepteur", 210, movie.teal], ["Fibre somesthésique", 330, "#ffff00"], ["Neurone spinal", 450, "#ff0000"]]
            Text {
                x: 0; y: modelData[1] - 14; width: sc.x0 - 20; text: modelData[0]; color: modelData[2]
                font.family: movie.fontName; font.pixelSize: 18; wrapMode: Text.WordWrap; horizontalAlignment: Text.AlignRight
            }
        }
        Shape {
            anchors.fill: parent
            ShapePath { strokeColor: "#ff9a3c"; strokeWidth: 3; fillColor: "transparent"; PathSvg { path: sc.levelPath() } }
            ShapePath { strokeColor: "transparent"; fillColor: "#ffff00"; PathSvg { path: sc.bars("stim") || "M 0 0" } }
            ShapePath { strokeColor: "transparent"; fillColor: "#e0b050"; PathSvg { path: sc.bars("gratte") || "M 0 0" } }
            ShapePath { strokeColor: "transparent"; fillColor: "#c49cff"; PathSvg { path: sc.bars("morphine") || "M 0 0" } }
            ShapePath { strokeColor: movie.teal; strokeWidth: 1.6; fillColor: "transparent"; PathSvg { path: sc.spikes(0, 240, 70) } }
            ShapePath { strokeColor: "#ffff00"; strokeWidth: 1.6; fillColor: "transparent"; PathSvg { path: sc.spikes(1, 360, 70) } }
            ShapePath { strokeColor: "#ff0000"; strokeWidth: 1.6; fillColor: "transparent"; PathSvg { path: sc.spikes(2, 480, 70) } }
        }
        Repeater {
            model: sc.seconds + 1
            Rectangle { x: sc.x0 + index * 10 * sc.pxPerTick - 1; y: 492; width: 2; height: 16; color: "#9fb0c4" }
        }
        Text {
            x: sc.x0; y: 514; width: sc.width - sc.x0; color: "#9fb0c4"; font.family: movie.fontName; font.pixelSize: 17
            text: "1 graduation = 1 s — tracé schématique, fréquences indicatives"
        }
    }
    component Legend: Row {
        property color swatch
        property string label
        spacing: 10
        Rectangle { width: 26; height: 12; y: 7; color: swatch }
        Text { text: label; color: "#9fb0c4"; font.family: movie.fontName; font.pixelSize: 18 }
    }
    component KeyCap: Row {
        property string key
        property string action
        spacing: 18
        Rectangle {
            width: 150; height: 52; radius: 8; color: "#1b2330"; border.color: "#9fb0c4"; border.width: 2
            Text { anchors.centerIn: parent; text: key; color: "#e8edf3"; font.family: movie.fontName; font.pixelSize: 22; font.bold: true }
        }
        Text { y: 12; text: action; color: "#e8edf3"; font.family: movie.fontName; font.pixelSize: 22 }
    }

    // Header: title and the buttons that leave the help.
    Text {
        x: 40; y: 24; text: "Aide — Modèle pour la nociception"
        color: "#e8edf3"; font.family: movie.fontName; font.pixelSize: 30; font.bold: true
    }
    Row {
        x: 1560 - width; y: 18; spacing: 14
        NButton { objectName: "showschema"; text: "Schéma des voies"; onClicked: movie.fsCommand("showschema", "") }
        NButton { objectName: "showphoto"; text: "Vue du dispositif"; onClicked: movie.fsCommand("showphoto", "") }
        NButton { objectName: "quitter"; text: "Fermer"; primary: true; onClicked: movie.fsCommand("quitter", "") }
    }

    Rectangle {
        x: 40; y: 96; width: 1520; height: 700; radius: 12; color: "#243044"
        Item {
            id: pages
            anchors.fill: parent

            Page {
                index: 0
                heading: "Le banc d’expérience"
                body: "L’écran principal réunit trois zones :<br><br>"
                    + "• <b>en haut à gauche</b>, les trois <b>électroneurogrammes</b> : chaque trait vertical est un potentiel d’action enregistré ;<br>"
                    + "• <b>en bas à gauche</b>, l’<b>image de l’expérience</b> : c’est là que l’on agit sur la préparation (chaleur, toucher, grattage, morphine) ;<br>"
                    + "• <b>à droite</b>, le <b>panneau de commande</b> : démarrer, mettre en pause, arrêter l’enregistrement, choisir l’échelle de temps, ouvrir l’aide ou les limites du modèle.<br><br>"
                    + "<font color='#9fb0c4'>Pages suivantes : flèches du clavier, Page préc. / Page suiv., ou boutons en bas.</font>"
                Rectangle {
                    width: 720; height: 460; y: 20; color: "#1b2330"; border.color: "#3b4c66"; border.width: 2; radius: 6
                    Repeater {
                        model: [["Fibre issue d’un récepteur nociceptif", movie.teal], ["Fibre somesthésique", "#ffff00"], ["Neurone nociceptif médullaire", "#ff0000"]]
                        Rectangle {
                            x: 12; y: 12 + index * 74; width: 460; height: 68; color: "#000000"
                            Text { x: 8; y: 4; text: modelData[0]; color: modelData[1]; font.family: movie.fontName; font.pixelSize: 15 }
                            Shape {
                                anchors.fill: parent
                                ShapePath {
                                    strokeColor: modelData[1]; strokeWidth: 1.5; fillColor: "transparent"
                                    PathSvg { path: "M 8 52 L 452 52" + [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13].map(function (i) { var x = 30 + i * (index === 1 ? 60 : 28 + 4 * index); return x < 450 ? " M " + x + " 52 L " + x + " 30" : "" }).join("") }
                                }
                            }
                        }
                    }
                    Rectangle {
                        x: 12; y: 238; width: 460; height: 210; color: "#2d3a4f"
                        Text { anchors.centerIn: parent; text: "Image de l’expérience\n(pied, chaleur, toucher,\ngrattage, morphine)"; horizontalAlignment: Text.AlignHCenter; color: "#e8edf3"; font.family: movie.fontName; font.pixelSize: 20 }
                    }
                    Rectangle {
                        x: 484; y: 12; width: 224; height: 436; color: "#2d3a4f"
                        Text { anchors.centerIn: parent; text: "Panneau\nde commande"; horizontalAlignment: Text.AlignHCenter; color: "#e8edf3"; font.family: movie.fontName; font.pixelSize: 20 }
                    }
                }
            }

            Page {
                index: 1
                heading: "Agir sur la préparation"
                body: "Dans l’image de l’expérience, en bas à gauche :<br><br>"
                    + "• <b>Chaleur</b>, en trois niveaux, appliquée sur la peau du pied ;<br>"
                    + "• <b>Stimulation</b> de la voie du toucher : elle active la fibre somesthésique (Aβ) ;<br>"
                    + "• <b>Grattage</b> (frotter la peau) : il active la même fibre, moins fortement ;<br>"
                    + "• <b>Morphine</b> : elle déprime le neurone spinal, la dose se règle par paliers ;<br>"
                    + "• <b>Repos</b> : on retire chaleur, toucher et grattage, la peau revient à 32 °C.<br><br>"
                    + "Le niveau de chaleur agit progressivement : il faut environ 3 s pour que la stimulation atteigne le niveau choisi."
                Column {
                    y: 10; spacing: 16
                    Text { text: "Les trois niveaux de chaleur"; color: "#9fb0c4"; font.family: movie.fontName; font.pixelSize: 22 }
                    Repeater {
                        model: [["0", "32 °C", "peau au repos", "#5b7fa6"], ["1", "45 °C", "chaleur modérée", "#e08a2e"], ["2", "52 °C", "chaleur forte", "#e0412e"]]
                        Rectangle {
                            width: 700; height: 96; radius: 8; color: "#1b2330"
                            Rectangle { width: 16; height: parent.height; radius: 4; color: modelData[3] }
                            Text { x: 40; y: 14; text: "niveau " + modelData[0]; color: "#9fb0c4"; font.family: movie.fontName; font.pixelSize: 20 }
                            Text { x: 40; y: 44; text: modelData[2]; color: "#e8edf3"; font.family: movie.fontName; font.pixelSize: 26 }
                            Text { x: 690 - width; anchors.verticalCenter: parent.verticalCenter; text: "« " + modelData[1] + " »"; color: modelData[3]; font.family: movie.fontName; font.pixelSize: 40; font.bold: true }
                        }
                    }
                    Label {
                        width: 700; font.pixelSize: 20; color: "#9fb0c4"
                        content: "Au-delà d’environ 43 °C, la chaleur active les nocicepteurs thermiques : 45 °C est déjà douloureux, 52 °C nettement."
                    }
                }
            }

            Page {
                index: 2
                heading: "Enregistrer"
                body: "Le panneau de commande, à droite, et le clavier pilotent l’enregistrement comme un oscilloscope.<br><br>"
                    + "<b>Démarrer</b> efface les tracés et repart du bord gauche. <b>Pause</b> fige le balayage, <b>Reprendre</b> le poursuit au même endroit. <b>Arrêter</b> efface les tracés.<br><br>"
                    + "Une graduation vaut toujours 1 seconde : le nombre de potentiels d’action entre deux graduations donne la fréquence de décharge, en impulsions par seconde. "
                    + "Les quatre <b>échelles de temps</b> écartent plus ou moins les graduations ; changer d’échelle efface les tracés.<br><br>"
                    + "<font color='#9fb0c4'>Le fond noir ou blanc des tracés se choisit dans le menu Écran.</font>"
                Column {
                    y: 6; spacing: 12
                    KeyCap { key: "Entrée"; action: "démarrer l’enregistrement" }
                    KeyCap { key: "Espace"; action: "pause / reprendre" }
                    KeyCap { key: "Échap"; action: "arrêter l’enregistrement" }
                    KeyCap { key: "F1"; action: "ouvrir cette aide" }
                    Item { width: 1; height: 10 }
                    Repeater {
                        model: [["Étroite", 40], ["Normale", 80], ["Large", 120], ["Très large", 160]]
                        Row {
                            id: ruler
                            property real spacingPx: modelData[1] * 0.75
                            spacing: 18
                            Text { width: 150; text: modelData[0]; color: "#e8edf3"; font.family: movie.fontName; font.pixelSize: 20; horizontalAlignment: Text.AlignRight }
                            Item {
                                width: 540; height: 26
                                Rectangle { y: 22; width: parent.width; height: 2; color: "#9fb0c4" }
                                Repeater {
                                    model: Math.floor(540 / ruler.spacingPx) + 1
                                    Rectangle { x: index * ruler.spacingPx; y: 6; width: 2; height: 18; color: "#4fb3bf" }
                                }
                            }
                        }
                    }
                    Text { x: 168; text: "1 graduation = 1 s, de la plus serrée à la plus étalée"; color: "#9fb0c4"; font.family: movie.fontName; font.pixelSize: 18 }
                }
            }

            Page {
                index: 3
                heading: "Expérience 1 — la chaleur seule"
                textWidth: 560
                body: "Démarrez l’enregistrement, puis appliquez la chaleur forte (52 °C) quelques secondes avant de revenir au repos.<br><br>"
                    + "• La <b>fibre du nocicepteur</b> (fibre Aδ ou C, en bleu-vert) décharge d’autant plus vite que la chaleur est forte.<br>"
                    + "• La montée n’est pas instantanée : le niveau de stimulation suit la consigne en environ 3 s, et redescend de même.<br>"
                    + "• Le <b>neurone spinal</b> (rouge) suit exactement le nocicepteur.<br>"
                    + "• La <b>fibre somesthésique</b> (jaune) garde sa décharge de repos, 1 impulsion par seconde.<br><br>"
                    + "<font color='#9fb0c4'>Comparez ensuite 32 °C, 45 °C et 52 °C.</font>"
                Scenario { width: parent.width; barLabel: ""; events: [[1, 6, "feu", 2]] }
            }

            Page {
                index: 4
                heading: "Expérience 2 — la chaleur et le toucher"
                textWidth: 560
                body: "Stimulez la voie du toucher (ou grattez) au repos, puis pendant la chaleur forte.<br><br>"
                    + "• Au repos, et tant que le niveau de chaleur reste bas, le toucher <b>ne change pas</b> la décharge du neurone spinal.<br>"
                    + "• Une fois la chaleur assez forte (chaleur modérée ou forte, passé un seuil de stimulation), le toucher <b>réduit</b> la décharge du neurone spinal ; celle du nocicepteur ne change pas.<br>"
                    + "• C’est le <b>contrôle de la porte</b> : la fibre Aβ active un interneurone inhibiteur de la corne dorsale, qui freine le neurone de projection.<br><br>"
                    + "<font color='#9fb0c4'>Le grattage agit comme la stimulation, moins fortement.</font>"
                Scenario { width: parent.width; events: [[0.5, 2, "stim", 1], [3, 10, "feu", 2], [6.5, 9, "stim", 1]] }
            }

            Page {
                index: 5
                heading: "Expérience 3 — la chaleur et la morphine"
                textWidth: 560
                body: "Appliquez la chaleur forte, attendez que la décharge soit stable, puis donnez de la morphine.<br><br>"
                    + "• Le <b>neurone spinal</b> est déprimé : sa décharge diminue, d’autant plus que la dose est forte, jusqu’à s’éteindre.<br>"
                    + "• La <b>fibre du nocicepteur</b> n’est pas touchée : elle décharge toujours au même rythme.<br>"
                    + "• La morphine agit sur les <b>récepteurs opioïdes µ</b> de la corne dorsale : le message nociceptif arrive, mais il est moins bien transmis.<br><br>"
                    + "<font color='#9fb0c4'>Dans ce modèle l’effet est immédiat ; voir « limites de ce modèle ».</font>"
                Scenario { width: parent.width; barLabel: "Morphine"; events: [[0.5, 10, "feu", 2], [5, 10, "morphine", 1]] }
            }

            Page {
                index: 6
                heading: "À retenir"
                textWidth: 1380
                body: "• La fréquence de décharge du <b>nocicepteur</b> code l’intensité de la chaleur : repos (32 °C), chaleur modérée (45 °C), chaleur forte (52 °C).<br><br>"
                    + "• Le <b>neurone de projection</b> de la corne dorsale relaie ce message vers l’encéphale ; sans toucher ni morphine, il suit le nocicepteur.<br><br>"
                    + "• L’activité des fibres <b>Aβ</b> du toucher ferme la « porte » : elle diminue la transmission du message nociceptif, sans agir sur le nocicepteur lui-même. Ici, seulement quand la chaleur est assez forte.<br><br>"
                    + "• La <b>morphine</b> diminue la transmission dans la corne dorsale ; le nocicepteur continue de décharger.<br><br>"
                    + "Le <b>schéma des voies</b> et la <b>vue du dispositif</b> s’ouvrent par les boutons en haut à droite. "
                    + "Ce modèle simplifie beaucoup : ses limites sont décrites dans le menu Aide › En savoir plus › limites de ce modèle."
            }
        }
    }

    // Footer: page navigation.
    NButton {
        objectName: "precedent"; x: 40; y: 818; text: "‹  Précédent"
        enabled: movie.page > 0; onClicked: movie.go(movie.page - 1)
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter; y: 836; spacing: 14
        Repeater {
            model: movie.pageCount
            Rectangle {
                width: 18; height: 18; radius: 9
                color: index === movie.page ? "#4fb3bf" : "#3b4c66"
                MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: movie.go(index) }
            }
        }
        Text { text: "  " + (movie.page + 1) + " / " + movie.pageCount; color: "#9fb0c4"; font.family: movie.fontName; font.pixelSize: 20 }
    }
    NButton {
        objectName: "suivant"; x: 1560 - width; y: 818; text: "Suivant  ›"; primary: true
        enabled: movie.page < movie.pageCount - 1; onClicked: movie.go(movie.page + 1)
    }
}
