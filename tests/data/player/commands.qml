import QtQuick

// Raises commands from a function, a click and a timer that runs while playing;
// a second timer, started on demand, says when three of the first one's
// intervals have gone by.
Rectangle {
    id: root
    width: 200
    height: 100
    color: "steelblue"
    signal fsCommand(string command, string args)
    property bool playing: true
    property bool inHandler: false
    property int ticks: 0

    function raise() {
        inHandler = true
        fsCommand("premier", "1")
        fsCommand("deuxieme", "2")
        fsCommand("troisieme", "3")
        inHandler = false
    }

    Rectangle {
        width: 10
        height: 10
        color: "orange"
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.fsCommand("clic", "")
    }

    function witness() {
        witnessTimer.restart()
    }

    Timer {
        id: witnessTimer
        interval: 60
        onTriggered: root.fsCommand("temoin", "")
    }

    Timer {
        interval: 20
        repeat: true
        running: root.playing
        onTriggered: {
            root.ticks += 1
            root.fsCommand("tic", String(root.ticks))
        }
    }
}
