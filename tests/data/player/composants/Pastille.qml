import QtQuick

Rectangle {
    property string forme: "ronde"
    width: 20
    height: 20
    radius: 10
    color: "tomato"
}
