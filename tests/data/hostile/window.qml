import QtQuick
import QtQuick.Window

// A window of its own, over everything, that ignores Escape.
Item {
    width: 100
    height: 100
    Window {
        objectName: "cover"
        visible: true
        flags: Qt.Window | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.X11BypassWindowManagerHint
        visibility: Window.FullScreen
        color: "black"
        Item { focus: true; Keys.onPressed: (event) => event.accepted = true }
    }
}
