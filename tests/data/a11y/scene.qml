// Accessibility fixture: a named button whose own text is not read twice, a
// styled text, a text deep inside plain items, and one the movie named itself.
import QtQuick

Rectangle {
    id: movie
    width: 300
    height: 200
    property string legende: "Première ligne"
    Rectangle {
        objectName: "bouton"
        width: 100; height: 40
        Accessible.role: Accessible.Button
        Accessible.name: "Démarrer"
        Accessible.onPressAction: movie.legende = "appuyé"
        Text { text: "Démarrer (Entrée)" }
    }
    Text { y: 50; text: "a&nbsp;<b>gras</b><br>suite"; textFormat: Text.StyledText }
    Item {
        Item {
            Text { objectName: "profond"; y: 100; text: movie.legende }
        }
    }
    Text { y: 150; text: "ignoré"; Accessible.role: Accessible.StaticText; Accessible.name: "nommé" }
}
