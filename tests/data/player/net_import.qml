import QtQuick
import "@BASE@lib"

Item {
    width: 100
    height: 100
    property bool done: true
    Bidule {}
}
