import QtQuick

// A dot that moves one step to the right for each `pas`.
Rectangle {
    width: 40
    height: 30
    color: "#203040"
    property int pas: 0
    Rectangle {
        x: 4 + parent.pas * 8
        y: 10
        width: 6
        height: 6
        color: "#e0e0e0"
    }
}
