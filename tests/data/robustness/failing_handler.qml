// Experiment whose handlers fail at every turn: while playing, a timer bumps a
// counter twenty times (each bump re-runs a binding that calls a function that
// does not exist) and then calls that function itself. The variables stay
// readable all along.
import QtQuick

Rectangle {
    id: movie

    signal fsCommand(string command, string args)

    property bool playing: false
    property var feu: 2
    property var stim: 0
    property var gratte: 0
    property var morphine: 0
    property int failures: 0
    property var broken: fonctionInconnue(failures)

    width: 640
    height: 270
    color: "#336633"

    function send(command, args) {
        movie.fsCommand(command, args);
    }

    Timer {
        interval: 1
        repeat: true
        running: movie.playing
        onTriggered: {
            for (var i = 0; i < 20; ++i)
                movie.failures += 1;
            fonctionInconnue(movie.failures);
        }
    }
}
