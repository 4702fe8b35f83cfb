import QtQuick

// A component taken from outside the movie's folder.
Item {
    width: 100
    height: 100
    Loader { source: "file://@OUTSIDE@/elsewhere.qml" }
}
