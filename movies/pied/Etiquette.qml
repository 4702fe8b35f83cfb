// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A label of the scene: bold, outlined in the background colour so that it
// stays readable over the fibres and the shapes.
import QtQuick

Text {
    font { family: "DejaVu Sans"; pixelSize: 20; bold: true }
    style: Text.Outline
    styleColor: "#1b2330"
}
