import QtQuick

Item {
    width: 100
    height: 100
    property int feu: 1
    Component.onCompleted: fonctionInconnue()
}
