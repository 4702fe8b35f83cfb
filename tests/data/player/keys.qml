import QtQuick

// Takes every key it is offered.
Item {
    width: 200
    height: 200
    focus: true
    property int lastKey: 0
    Keys.onShortcutOverride: (event) => { event.accepted = true }
    Keys.onPressed: (event) => {
        lastKey = event.key
        event.accepted = true
    }
}
