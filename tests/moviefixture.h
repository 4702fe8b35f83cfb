#pragma once
// Helpers for the tests of the shipped movies: where they are, the window a
// player sits in, and how to find and watch what is inside a movie.

#include <QKeyEvent>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QWidget>

// A shipped file in the build's data folder.
inline QString dataFile(const QString& name) {
    return QStringLiteral(NOCI_DATA_DIR "/") + name;
}

// The window the player sits in: it records the keys the movie leaves alone,
// which go on to it as they would go on to the program's screen.
class Host : public QWidget {
public:
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        keys << event->key();
        event->accept();
    }
};

inline QQuickItem* findItem(QQuickItem* item, const QString& name) {
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findItem(child, name))
            return found;
    return nullptr;
}

// The centre of `item` in the player's view, where a click lands on it.
inline QPoint centreInView(QQuickItem* item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// Animations and timers of the movie that are running now.
inline QStringList running(QObject* root) {
    QStringList out;
    for (QObject* object : root->findChildren<QObject*>())
        if ((object->inherits("QQuickAbstractAnimation") || object->inherits("QQmlTimer")) &&
            object->property("running").toBool())
            out << QString::fromLatin1(object->metaObject()->className());
    return out;
}
