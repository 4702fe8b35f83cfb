import QtQuick

// An array that grows from a timer, without end.
Item {
    width: 100
    height: 100
    property var heap: []
    Timer {
        interval: 10
        repeat: true
        running: true
        onTriggered: {
            for (let i = 0; i < 20000; ++i)
                heap.push("fuite " + i + " " + Math.random())
        }
    }
}
