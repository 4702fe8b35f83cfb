import QtQuick
import "."

// What a movie may leave in its engine beyond its items: a singleton, and an
// object made without a parent.
Item {
    width: 100
    height: 100
    property QtObject horloge: Horloge
    property int vu: Horloge.ticks
    property QtObject orphelin: null
    Component.onCompleted: orphelin = Qt.createComponent("Orphelin.qml").createObject(null)
}
