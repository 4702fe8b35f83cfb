import QtQuick

// An image outside the movie's folder: the learner's file, read as a picture.
Item {
    width: 100
    height: 100
    Image { objectName: "image"; source: "file://@BAIT@" }
}
