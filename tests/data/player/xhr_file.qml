import QtQuick

// Tries to read a local file through XMLHttpRequest.
Item {
    width: 100
    height: 100
    property bool done: false
    property string contents: ""
    Component.onCompleted: {
        var request = new XMLHttpRequest()
        request.onreadystatechange = function() {
            if (request.readyState === XMLHttpRequest.DONE)
                contents = request.responseText
        }
        request.open("GET", Qt.resolvedUrl("variables.qml"))
        request.send()
    }
    // Long enough for a read that was let through to have answered.
    Timer {
        interval: 300
        running: true
        onTriggered: done = true
    }
}
