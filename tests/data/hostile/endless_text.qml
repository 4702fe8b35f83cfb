import QtQuick

// A variable whose conversion to text never ends.
Item {
    width: 100
    height: 100
    property var feu: ({ toString: function() { for (;;) {} } })
    property int stim: 1
}
