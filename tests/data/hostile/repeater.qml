import QtQuick

// Ten million items made in one go: the creation itself never returns to
// the event loop until they all exist.
Item {
    width: 100
    height: 100
    Repeater {
        model: 10000000
        Item { width: index % 7 }
    }
}
