import QtQuick

// The same names as variables.qml with other types and values, one name
// that one lacks, and variables that its script changes: directly, through a
// binding, in place, and through an object it replaces.
Item {
    width: 320
    height: 240
    property string feu: "fort"
    property int gratte: 1
    property int deuxFois: gratte * 2
    property var liste: [1, 2]
    property QtObject porteur: premier
    property QtObject premier: QtObject {
        property int valeur: 1
    }
    property QtObject second: QtObject {
        property int valeur: 2
    }
    function changer() {
        porteur = second;
        gratte = 3;
    }
    function allonger() {
        liste.push(3);
    }
}
