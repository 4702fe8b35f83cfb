import QtQuick

// A named pipe beside the movie, given as an image: opening it would block.
Item {
    width: 100
    height: 100
    Image { objectName: "image"; source: "tube.png" }
}
