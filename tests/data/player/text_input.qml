import QtQuick

// A focused text field: it claims printable keys and Enter for itself.
Item {
    width: 200
    height: 50
    property alias text: field.text
    TextInput {
        id: field
        anchors.fill: parent
        focus: true
        onAccepted: text = "accepted"
    }
}
