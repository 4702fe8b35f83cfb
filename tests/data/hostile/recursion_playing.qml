import QtQuick

// A handler that undoes the player's Play, which calls it again.
Item {
    width: 100
    height: 100
    property bool playing: false
    property int alive: 1
    onPlayingChanged: playing = !playing
}
