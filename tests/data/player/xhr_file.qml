import QtQuick

// Tries to read a local file through XMLHttpRequest, then asks for an address
// refused at once: its answer comes after the file's would have.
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
        var after = new XMLHttpRequest()
        after.onreadystatechange = function() {
            if (after.readyState === XMLHttpRequest.DONE)
                done = true
        }
        after.open("GET", "http://127.0.0.1:9/")
        after.send()
    }
}
