import QtQuick

Item {
    width: 100
    height: 100
    property bool done: false
    Component.onCompleted: {
        Qt.openUrlExternally("@BASE@page.html")
        done = true
    }
}
