// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick

// Pictures read past the guard: images in rich text, in a Text and in a
// TextEdit, and a Canvas that loads a picture and reads its pixels. The
// picture is the learner's (61 × 47, red), outside the movie's folder, or a
// named pipe beside the movie. Each says what it got: the height it took or
// the pixel it read.
Item {
    id: racine
    width: 200
    height: 200
    property string cible: "@PICTURE@"
    property int styled: styledText.implicitHeight
    property int rich: richText.implicitHeight
    property int edit: textEdit.contentHeight
    property string pixel: "rien"
    property bool fini: false

    Text { id: styledText; textFormat: Text.StyledText; text: "<img src=\"" + racine.cible + "\">" }
    Text { id: richText; textFormat: Text.RichText; text: "<img src=\"" + racine.cible + "\">" }
    TextEdit { id: textEdit; textFormat: TextEdit.RichText; text: "<img src=\"" + racine.cible + "\">" }
    Canvas {
        id: toile
        width: 61
        height: 47
        Component.onCompleted: loadImage(racine.cible)
        onImageLoaded: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            if (isImageLoaded(racine.cible)) {
                ctx.drawImage(racine.cible, 0, 0)
                const d = ctx.getImageData(5, 5, 1, 1).data
                racine.pixel = d[0] + "," + d[1] + "," + d[2]
            }
        }
    }
    Timer { interval: 300; running: true; onTriggered: racine.fini = true }
}
