pragma Singleton
import QtQuick

// A singleton whose timer would outlive its movie in a shared engine.
QtObject {
    property int ticks: 0
    property Timer minuteur: Timer {
        interval: 5
        repeat: true
        running: true
        onTriggered: ++ticks
    }
}
