import QtQuick

Item {
    width: 100
    height: 100
    property bool done: false
    Component.onCompleted: {
        var request = new XMLHttpRequest()
        request.onreadystatechange = function() {
            if (request.readyState === XMLHttpRequest.DONE)
                done = true
        }
        request.open("GET", "@BASE@donnees.txt")
        request.send()
    }
}
