import QtQuick
import "file://@OUTSIDE@"

// A folder of components outside the movie's folder.
Elsewhere {
    width: 100
    height: 100
}
