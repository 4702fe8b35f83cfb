import QtQuick

// A handler that holds the program for 1.5 s, every millisecond: never the
// two seconds of a stall, yet the program hardly answers.
Item {
    width: 100
    height: 100
    property int bursts: 0
    Timer {
        interval: 1
        repeat: true
        running: true
        onTriggered: {
            bursts += 1
            const start = Date.now()
            while (Date.now() - start < 1500) {}
        }
    }
}
