import QtQuick

Item {
    width: 100
    height: 100
    property bool done: image.status === Image.Error || image.status === Image.Ready
    Image {
        id: image
        source: "@BASE@image.png"
    }
}
