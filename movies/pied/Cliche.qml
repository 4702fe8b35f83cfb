// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What does not move, painted once into a picture of the player's area and
// kept: a wave, a flash or the brush that steps over it then repaints its
// few pixels from the picture instead of drawing again every shape below and
// around it. The picture is painted again when `etat` changes (it lists what
// the children's drawing depends on: a heat level, a dose) or when the
// player's area or the movie's scale does, and only then; meanwhile the
// children are drawn directly, as they would be without it.
//
// Its children are drawn in the movie's coordinates, as if they were the
// movie's own. The picture is painted at the player's pixels, with the very
// transform the screen uses (at the screen's pixel density), so that it
// shows exactly what the children would: the item it is painted from is the
// player's area, one unit a pixel, and its children are put back at the
// movie's place and scale in it.
// Fills the movie; must be a child of the movie's root.
//
// (A ShaderEffectSource or a layer would keep such a picture too, but the
// software scene graph repaints their whole area at every frame.)
import QtQuick
import QtQuick.Window

Item {
    id: cliche

    default property alias contenu: dessin.data
    // What the children's drawing depends on; any change paints them again.
    property var etat
    // Off, the children are drawn directly, in the movie's own coordinates
    // (to compare the two).
    property bool actif: true

    readonly property Item racine: parent
    readonly property real echelle: racine && racine.scale > 0 ? racine.scale : 1
    // The picture is painted and shows the children as they are now.
    property bool pret: false
    // Counts the changes: a picture painted before the last one comes too
    // late and is dropped.
    property int demande: 0
    // While a screen covers the bench, it keeps no picture: a new one is
    // painted when the bench shows again.
    readonly property bool montre: typeof banc === "undefined" || !banc.couvert
    // Device pixels a unit of the screen: the picture has as many as the
    // screen shows over its area, so that it is as sharp as the children.
    readonly property real densite: Screen.devicePixelRatio > 0 ? Screen.devicePixelRatio : 1
    // The program's language: its texts, translated again, are drawn anew.
    readonly property string langue: Qt.uiLanguage
    onLangueChanged: repeindre()

    // The player's area, in pixels, with the movie's root at its place; off,
    // the movie's own coordinates. While the picture shows, the area is
    // hidden, not taken out of the scene: Qt 6.4's software renderer of
    // shapes may crash on a shape put back into a scene, when its new node
    // happens to take the place in memory of the one it had.
    Item {
        id: ecran
        visible: !(cliche.actif && cliche.pret)
        x: cliche.actif ? -cliche.racine.x / cliche.echelle : 0
        y: cliche.actif ? -cliche.racine.y / cliche.echelle : 0
        scale: cliche.actif ? 1 / cliche.echelle : 1
        transformOrigin: Item.TopLeft
        width: cliche.actif ? cliche.Window.width : cliche.width
        height: cliche.actif ? cliche.Window.height : cliche.height
        Item {
            id: dessin
            x: cliche.actif ? cliche.racine.x : 0
            y: cliche.actif ? cliche.racine.y : 0
            scale: cliche.actif ? cliche.echelle : 1
            transformOrigin: Item.TopLeft
            width: cliche.width
            height: cliche.height
        }
        onWidthChanged: cliche.repeindre()
        onHeightChanged: cliche.repeindre()
        onXChanged: cliche.repeindre()
        onYChanged: cliche.repeindre()
        onScaleChanged: cliche.repeindre()
    }

    // The picture, shown pixel for pixel over the area it was painted from.
    Image {
        id: image
        visible: cliche.actif && cliche.pret
        cache: false
        smooth: false
        x: ecran.x
        y: ecran.y
        scale: ecran.scale
        transformOrigin: Item.TopLeft
        width: ecran.width
        height: ecran.height
    }

    // Once the current changes are all made (several may come together).
    function repeindre() {
        pret = false
        // The children are drawn directly until the new picture is ready:
        // the old one goes now, so that two are never held at once.
        image.source = ""
        ++demande
        Qt.callLater(cliche.peindre)
    }
    function peindre() {
        if (!actif || !montre || pret || ecran.width <= 0 || ecran.height <= 0)
            return
        const numero = demande
        ecran.grabToImage(function (peint) {
            if (numero !== cliche.demande)
                return
            image.source = peint.url
            cliche.pret = true
            // The pictures painted before this one are no longer shown: the
            // memory they hold goes now, not at the engine's next collection.
            gc()
        }, Qt.size(Math.round(ecran.width * densite), Math.round(ecran.height * densite)))
    }
    onEtatChanged: repeindre()
    onDensiteChanged: repeindre()
    onActifChanged: repeindre()
    onMontreChanged: {
        repeindre()
        if (!montre)
            gc()
    }
    Component.onCompleted: repeindre()
}
