import QtQuick
import Nociception.Inexistant 1.0

Item {
    property int feu: 1
}
