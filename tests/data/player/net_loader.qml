import QtQuick

Item {
    width: 100
    height: 100
    property bool done: loader.status === Loader.Error || loader.status === Loader.Ready
    Loader {
        id: loader
        source: "@BASE@Composant.qml"
    }
}
