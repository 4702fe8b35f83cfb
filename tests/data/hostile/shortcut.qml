import QtQuick

// Shortcuts on the program's own keys, and one of its own.
Item {
    width: 100
    height: 100
    property int taken: 0
    property int own: 0
    Shortcut { sequences: ["F1", "Return"]; onActivated: taken += 1 }
    Shortcut { sequence: StandardKey.Cancel; onActivated: taken += 1 }
    Shortcut { sequence: "Space, A"; onActivated: taken += 1 }
    Shortcut { sequence: "Ctrl+K"; onActivated: own += 1 }
}
