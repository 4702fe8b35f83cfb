import QtQuick

Item {
    property int feu: 1
    width: 100 +
}
