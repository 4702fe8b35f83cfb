// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Running text with a little markup (<b>, <br>, <font color>): styled text
// drops no-break spaces, so they are handed over as entities.
import QtQuick

Text {
    property string content
    text: content.replace(/\u00a0/g, "&nbsp;")
    color: "#e8edf3"
    font { family: "DejaVu Sans"; pixelSize: 23 }
    wrapMode: Text.WordWrap
    textFormat: Text.StyledText
    lineHeight: 1.15
}
