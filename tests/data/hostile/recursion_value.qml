import QtQuick

// A handler that sets its own property: each change calls it again.
Item {
    width: 100
    height: 100
    property int v: 0
    property int alive: 1
    onVChanged: v = v + 1
    Component.onCompleted: v = 1
}
