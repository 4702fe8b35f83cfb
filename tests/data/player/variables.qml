import QtQuick

Item {
    width: 320
    height: 240
    property int feu: 2
    property int stim: 0
    property string nom: "Pied gauche"
    property bool chaud: true
    property real ratio: 0.25
    property var compte: 7
    property var texte: "abc"
    property var rien
}
