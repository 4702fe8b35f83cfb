// Experiment that tries to destroy itself once it has started.
import QtQuick

Rectangle {
    id: movie

    signal fsCommand(string command, string args)

    property bool playing: false
    property var feu: 2
    property var stim: 0
    property var gratte: 0
    property var morphine: 0

    width: 640
    height: 270
    color: "#336633"

    function send(command, args) {
        movie.fsCommand(command, args);
    }

    Timer {
        interval: 10
        running: movie.playing
        onTriggered: movie.destroy()
    }
}
