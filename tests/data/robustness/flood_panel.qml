// Command panel gone mad: while playing, raises a hundred commands at each
// turn of its millisecond timer, known and unknown ones in turn, until it has
// raised `limit` of them.
import QtQuick

Rectangle {
    id: movie

    signal fsCommand(string command, string args)

    property bool playing: false
    property int raised: 0
    property int limit: 5000
    readonly property var names: ["echelle1", "startrecord", "echelle3", "pauserecord",
        "echelle2", "stoprecord", "echelle4", "inconnue"]

    width: 200
    height: 400
    color: "#333366"

    function send(command, args) {
        movie.fsCommand(command, args);
    }

    Timer {
        interval: 1
        repeat: true
        running: movie.playing && movie.raised < movie.limit
        onTriggered: {
            for (var i = 0; i < 100; ++i) {
                movie.fsCommand(movie.names[movie.raised % movie.names.length], String(movie.raised));
                movie.raised += 1;
            }
        }
    }
}
