// Accessibility fixture: texts made after the movie loaded, by a Loader that
// turns its page, a Repeater whose model grows and a script.
import QtQuick

Rectangle {
    id: movie
    width: 300
    height: 200
    property int page: 0
    property int lignes: 0
    property string ajout
    onAjoutChanged: made.createObject(movie, { y: 180, text: ajout })

    Component { id: made; Text {} }
    Loader { sourceComponent: movie.page === 0 ? first : second }
    Component { id: first; Text { text: "Page un" } }
    Component { id: second; Item { Text { text: "Page <b>deux</b>" } } }
    Column {
        y: 60
        Repeater {
            model: movie.lignes
            Text { required property int index; text: "Ligne " + (index + 1) }
        }
    }
}
