import QtQml

QtObject {
    property int feu: 1
}
