import QtQuick

Rectangle {
    id: movie
    signal fsCommand(string command, string args)
    property bool playing: false
    width: 640
    height: 360
    color: "#1b2330"
}
