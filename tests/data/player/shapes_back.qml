import QtQuick
import QtQuick.Shapes

// Squares drawn as shapes that leave the scene and come back at each `pas`:
// the even ones are in it at even steps, the odd ones at odd steps.
Rectangle {
    id: root
    width: 40
    height: 30
    color: "#203040"
    property int pas: 0
    Repeater {
        model: 24
        Shape {
            id: square
            required property int index
            x: 1 + (index % 6) * 6
            y: 1 + Math.floor(index / 6) * 6
            width: 5
            height: 5
            ShapePath {
                strokeColor: "transparent"
                fillColor: "#e0e0e0"
                startX: 0; startY: 0
                PathLine { x: 5; y: 0 }
                PathLine { x: 5; y: 5 }
                PathLine { x: 0; y: 5 }
                PathLine { x: 0; y: 0 }
            }
            Connections {
                target: root
                function onPasChanged() {
                    square.parent = (root.pas + square.index) % 2 ? null : root
                }
            }
        }
    }
}
