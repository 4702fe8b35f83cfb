import QtQuick

// The same names as variables.qml with other types and values, one name
// that one lacks, and a variable reached through an object that changes.
Item {
    width: 320
    height: 240
    property string feu: "fort"
    property int gratte: 1
    property QtObject porteur: premier
    property QtObject premier: QtObject {
        property int valeur: 1
    }
    property QtObject second: QtObject {
        property int valeur: 2
    }
    function changer() {
        porteur = second;
    }
}
