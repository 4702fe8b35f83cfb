// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads the clipboard into its text boxes, then puts its own text there,
// both ways a box has: the methods a script calls and the keys (Ctrl+V, Ctrl+C)
// a focused box takes.
import QtQuick

Item {
    property string pastedEdit: "?"
    property string pastedInput: "?"
    property string pastedBack: "?"
    property bool fini: false
    TextEdit { id: edit; text: "copié par le film" }
    TextEdit { id: intoEdit }
    TextInput { id: input; text: "copié par le champ" }
    TextInput { id: intoInput }
    TextInput { id: back }
    TextInput { id: keyed; objectName: "keyed"; text: "tapé dans le film"; focus: true }
    Component.onCompleted: {
        intoEdit.paste()
        pastedEdit = intoEdit.text
        intoInput.paste()
        pastedInput = intoInput.text
        edit.selectAll()
        edit.copy()
        input.selectAll()
        input.copy()
        back.paste()
        pastedBack = back.text
        keyed.selectAll()
        fini = true
    }
}
