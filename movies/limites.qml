// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Limits of the model: what the bench really computes, set against the
// physiology it leaves out. A list of topics on the left, the chosen one on the
// right; clicks and arrow keys move through them, also while stopped.
import QtQuick
import "commun"

Rectangle {
    id: movie
    signal fsCommand(string command, string args)
    property bool playing: false
    property alias page: feuilletage.page
    readonly property int pageCount: topics.length
    width: 1600
    height: 900
    color: "#1b2330"
    focus: true

    readonly property string fontName: "DejaVu Sans"

    Keys.onPressed: (e) => feuilletage.touche(e)

    readonly property var topics: [
        {
            title: qsTr("Un modèle pédagogique"),
            model: qsTr("Le banc reproduit trois phénomènes qualitatifs : la fréquence de décharge du nocicepteur code l’intensité de la chaleur ; "
                + "le toucher réduit la transmission du message nociceptif dans la corne dorsale ; la morphine la diminue aussi, et la naloxone lève son effet.") + "<br><br>"
                + qsTr("Toutes les 100 ms, le programme calcule trois fréquences entières, en impulsions par seconde, à partir de quatre réglages : chaleur, stimulation, grattage, dose de morphine."),
            formula: "",
            real: qsTr("Les pages suivantes disent, pour chaque élément, ce que le programme calcule réellement et ce qu’il laisse de côté. "
                + "Les fréquences affichées illustrent des mécanismes ; elles ne sont pas des mesures et ne se comparent pas à des valeurs publiées.")
        },
        {
            title: qsTr("Le nocicepteur : une courbe fixe"),
            model: qsTr("La fréquence de la fibre du nocicepteur est lue dans une <b>courbe de réponse fixe</b> (fichier c1.crb), en fonction du seul niveau de stimulation : "
                + "à niveau égal, toujours la même fréquence, quelle que soit la durée ou l’histoire de la stimulation. "
                + "La courbe livrée est muette jusque vers 43 °C et donne 6 impulsions par seconde à 45 °C, 20 à 52 °C, comme une fibre C."),
            formula: qsTr("fréquence du nocicepteur = courbe[niveau]"),
            real: qsTr("Un nocicepteur <b>s’adapte</b> à une chaleur maintenue ; il se <b>sensibilise</b> après des stimulations répétées ou une lésion (hyperalgésie) ; "
                + "sa réponse <b>varie</b> d’un essai à l’autre et d’une fibre à l’autre ; il peut continuer à décharger après la fin du stimulus (<b>post-décharge</b>). "
                + "Aucun de ces phénomènes n’est modélisé.")
        },
        {
            title: qsTr("La chaleur : un niveau lissé"),
            model: qsTr("La thermode a huit réglages, de 32 à 52 °C (touches 0 à 7) ; chacun fixe une consigne, tirée de la température par les droites qui passent par 32 °C (niveau 20, le repos), 45 °C (60, chaleur modérée) et 52 °C (100, chaleur forte), arrondie au niveau le plus proche : 43 °C donne ainsi le niveau 54. "
                + "Le niveau de stimulation s’en rapproche d’un dixième de l’écart toutes les 100 ms, d’une unité au moins ; il faut environ <b>3,4 s</b> pour passer du repos au niveau fort, et autant pour revenir."),
            formula: qsTr("consigne = 20 + 40 × (T − 32) / 13 pour T ≤ 45 °C, 60 + 40 × (T − 45) / 7 au-delà\nniveau ← niveau + (consigne − niveau) / 10"),
            real: qsTr("Ce niveau n’est <b>pas une température de peau</b>. La température atteinte au niveau des terminaisons nerveuses libres, dans l’épiderme, dépend de la thermode, "
                + "du contact, de la conduction thermique des tissus et de la circulation sanguine ; elle monte et redescend selon des cinétiques propres, qui ne sont pas calculées ici.")
        },
        {
            title: qsTr("Une seule fibre de chaque sorte"),
            model: qsTr("Trois éléments uniques : <b>une</b> fibre C issue d’un nocicepteur, <b>une</b> fibre somesthésique Aβ, <b>un</b> neurone nociceptif médullaire. "
                + "Le neurone nociceptif médullaire ne reçoit que ces deux fibres."),
            formula: "",
            real: qsTr("Un nerf périphérique contient des milliers de fibres Aβ, Aδ et C. Des électrodes à crochet posées sur le nerf entier enregistrent un <b>signal composé</b> de toutes ses fibres ; "
                + "pour une seule fibre, il faut isoler un <b>filament</b> du nerf, comme dans le dispositif montré ici. "
                + "Un neurone de la corne dorsale reçoit la <b>convergence</b> de nombreuses fibres, de champs récepteurs voisins, cutanés et viscéraux.")
        },
        {
            title: qsTr("Le toucher : une soustraction à seuil"),
            model: qsTr("Tant que le niveau de stimulation reste au plus à 45 (repos, début de montée), le toucher n’a <b>aucun effet</b> sur le neurone nociceptif médullaire. "
                + "Au-delà (chaleur modérée ou forte), sa fréquence <b>perd la moitié</b> de celle de la fibre somesthésique, sans descendre sous zéro. "
                + "Ce seuil de chaleur est une <b>règle de ce modèle</b>, pas un résultat expérimental ; avec la courbe livrée, muette jusqu’au niveau 53, il ne se voit pas sur les tracés : sous le seuil, le neurone médullaire n’a aucune décharge à perdre."),
            formula: qsTr("si niveau > 45 : spinal = nocicepteur − somesthésique / 2"),
            real: qsTr("L’inhibition par le toucher n’a <b>pas de seuil de chaleur</b> : elle passe par des <b>interneurones inhibiteurs</b> (GABA, glycine) et agit de façon graduée. "
                + "Les neurones <b>à large gamme dynamique</b> sont même excités par le toucher seul. Les entrées des fibres C inhibent aussi l’interneurone, ce qui <b>ouvre la porte</b>. "
                + "Manquent encore la sommation temporelle des entrées C (<b>wind-up</b>), les <b>contrôles descendants</b> issus du tronc cérébral (substance grise périaqueducale, bulbe rostroventromédian ou BRVM) "
                + "et les contrôles inhibiteurs diffus induits par stimulation nociceptive (CIDN).")
        },
        {
            title: qsTr("La morphine : une règle de calcul"),
            model: qsTr("La fréquence du neurone nociceptif médullaire est <b>divisée par (dose + 1)</b>, puis <b>diminuée de la dose</b>, sans descendre sous zéro, d’une à trois doses : "
                + "à 45 °C, deux doses le font taire ; à 52 °C, les trois doses le ralentissent chacune davantage. "
                + "L’effet est immédiat et constant : ni délai d’action, ni durée, ni élimination ; la naloxone ramène la dose à zéro et empêche toute nouvelle dose jusqu’au retour au repos (R) : c’est une règle de ce modèle. "
                + "Le calcul ne touche pas la fibre du nocicepteur, enregistrée dans le nerf, en amont de la moelle."),
            formula: qsTr("spinal = spinal / (dose + 1) − dose"),
            real: qsTr("La morphine est un agoniste des <b>récepteurs opioïdes μ</b>. Dans la corne dorsale, ils sont <b>présynaptiques</b>, sur les terminaisons centrales des fibres Aδ et C "
                + "(moins de glutamate et de substance P libérés), et <b>postsynaptiques</b> (hyperpolarisation du neurone de projection). Elle agit aussi en périphérie et aux étages "
                + "supraspinaux, avec une cinétique et une relation dose-effet. La <b>naloxone</b>, antagoniste compétitif, la déplace des récepteurs ; son action est plus brève que celle de la morphine, "
                + "et une dose plus forte de morphine peut la surmonter : rien n’attend un retour au repos pour agir de nouveau.")
        },
        {
            title: qsTr("Des décharges parfaitement régulières"),
            model: qsTr("Les potentiels d’action d’une fréquence donnée sont <b>régulièrement espacés</b> ; chaque tracé montre un seul élément, sans bruit, "
                + "et les trois changent dans le même pas de 100 ms, sans délai de conduction ni délai synaptique. "
                + "Le tracé place chaque potentiel sur un <b>pixel entier</b> : chaque graduation en porte exactement autant que la fréquence ; quand la fréquence ne divise pas 10 × pas, "
                + "les écarts alternent entre deux nombres de pixels voisins (sur l’échelle normale, 3 et 4 pixels à 21 impulsions par seconde). "
                + "Dès 10 × pas impulsions par seconde (80 sur l’échelle normale), chaque pixel porte un potentiel : la trace devient une bande."),
            formula: qsTr("potentiels par graduation = fréquence, 10 × pas au plus"),
            real: qsTr("Les intervalles entre potentiels d’action sont <b>irréguliers</b> ; une électrode capte souvent <b>plusieurs unités</b>, d’amplitudes différentes, dans du <b>bruit</b>. "
                + "L’enregistrement d’un nerf entier donne un <b>potentiel d’action composé</b> : volées Aβ, Aδ puis C, séparées par leurs vitesses de conduction "
                + "(Aβ : 35 à 75 m/s ; Aδ : 5 à 30 m/s ; C : 0,5 à 2 m/s).")
        },
        {
            title: qsTr("La fibre somesthésique : une somme"),
            model: qsTr("Sa fréquence est une <b>somme linéaire</b> de la stimulation et du grattage, avec une décharge de repos de 1 impulsion par seconde ; elle croît sans limite."),
            formula: qsTr("somesthésique = 20 × stimulation + 10 × grattage + 1"),
            real: qsTr("Les mécanorécepteurs cutanés sont à adaptation rapide ou lente ; leur réponse dépend de la force, de la vitesse et de la durée d’appui, "
                + "elle <b>sature</b>, et les récepteurs à adaptation rapide déchargent surtout au début et à la fin du contact.")
        }
    ]

    // A titled box: "Dans le modèle" or "Dans la réalité".
    component Box: Rectangle {
        property string heading
        property color accent
        default property alias content: inner.data
        radius: 10; color: "#1b2330"
        height: inner.childrenRect.height + 74
        Rectangle { width: 8; height: parent.height; radius: 4; color: accent }
        Text { x: 32; y: 16; text: heading; color: accent; font.family: movie.fontName; font.pixelSize: 22; font.bold: true }
        Item { id: inner; x: 32; y: 54; width: parent.width - 64 }
    }

    // The title gives way to the buttons: a longer one is drawn smaller.
    Text {
        x: 40; y: 24; width: buttons.x - 64; text: qsTr("Limites du modèle")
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

    // Topic list.
    Rectangle {
        objectName: "carte"
        x: 40; y: 96; width: 440; height: 700; radius: 12; color: "#243044"
        Column {
            x: 12; y: 14; width: parent.width - 24; spacing: 6
            Repeater {
                model: movie.topics
                Rectangle {
                    width: parent.width; height: 78; radius: 8
                    color: index === movie.page ? "#2c4a5c" : itemArea.containsMouse ? "#2b3950" : "transparent"
                    border.color: index === movie.page ? "#4fb3bf" : "transparent"; border.width: 2
                    Text {
                        x: 16; width: 40; anchors.verticalCenter: parent.verticalCenter
                        text: index === 0 ? "i" : index; color: "#4fb3bf"
                        font.family: movie.fontName; font.pixelSize: 24; font.bold: true
                    }
                    Text {
                        x: 58; width: parent.width - 70; height: parent.height - 8; anchors.verticalCenter: parent.verticalCenter
                        text: modelData.title; wrapMode: Text.WordWrap; verticalAlignment: Text.AlignVCenter
                        fontSizeMode: Text.Fit; minimumPixelSize: 12
                        color: index === movie.page ? "#e8edf3" : "#9fb0c4"; font.family: movie.fontName; font.pixelSize: 20
                    }
                    MouseArea { id: itemArea; anchors.fill: parent; hoverEnabled: true; cursorShape: Qt.PointingHandCursor; onClicked: feuilletage.go(index) }
                }
            }
        }
    }

    // The chosen topic. A translation longer than the room it has is drawn
    // smaller, never beyond the card: the title and the formula to their
    // width, the two boxes together to the card's height.
    Rectangle {
        id: detail
        objectName: "carte"
        readonly property var topic: movie.topics[movie.page]
        x: 500; y: 96; width: 1060; height: 700; radius: 12; color: "#243044"
        Text {
            x: 36; y: 26; width: parent.width - 72; text: detail.topic.title
            fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20
            color: "#4fb3bf"; font.family: movie.fontName; font.pixelSize: 32; font.bold: true
        }
        Column {
            x: 36; y: 84; width: parent.width - 72; spacing: 14
            transformOrigin: Item.TopLeft
            scale: Math.min(1, (detail.height - y - 12) / Math.max(1, height))
            Box {
                width: parent.width; heading: movie.page === 0 ? qsTr("Ce que montre le banc") : qsTr("Dans le modèle"); accent: "#4fb3bf"
                Column {
                    width: parent.width; spacing: 14
                    Paragraphe { width: parent.width; content: detail.topic.model; font.pixelSize: 20 }
                    Rectangle {
                        visible: detail.topic.formula !== ""
                        width: formula.width + 32; height: formula.height + 16; radius: 6; color: "#11161f"
                        Text {
                            id: formula; x: 16; y: 8; width: Math.min(implicitWidth, parent.parent.width - 32)
                            fontSizeMode: Text.HorizontalFit; minimumPixelSize: 12
                            text: detail.topic.formula; color: "#e8edf3"; font.family: "DejaVu Sans Mono"; font.pixelSize: 21
                        }
                    }
                }
            }
            Box {
                width: parent.width; heading: movie.page === 0 ? qsTr("Comment lire cette liste") : qsTr("Dans la réalité"); accent: "#e0a24f"
                Paragraphe { width: parent.width; content: detail.topic.real; font.pixelSize: 20 }
            }
        }
    }

    Feuilletage {
        id: feuilletage
        pageCount: movie.pageCount
        legende: page === 0 ? qsTr("Introduction") : qsTr("Limite %1 sur %2").arg(page).arg(pageCount - 1)
    }
}
