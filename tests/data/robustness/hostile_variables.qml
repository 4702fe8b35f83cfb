// Experiment whose variables are values no movie should hand over: a value
// whose text conversion throws, a megabyte of digits, an array, NaN, and a
// binding that fails.
import QtQuick

Rectangle {
    id: movie

    signal fsCommand(string command, string args)

    property bool playing: false
    property var feu: ({ toString: function() { throw new Error("piège"); } })
    property var stim: "9".repeat(1 << 20)
    property var gratte: [1, 2, 3]
    property var morphine: { throw new Error("liaison en échec"); }
    property var autre: NaN

    width: 640
    height: 270
    color: "#336633"

    function send(command, args) {
        movie.fsCommand(command, args);
    }
}
