import QtQuick

Timer {
    interval: 5
    repeat: true
    running: true
}
