// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "moviekeeper.h"

#include <QKeySequence>
#include <QQmlEngine>
#include <QVariant>
#include <QWindow>

namespace noci {

namespace {

// A Shortcut's `sequence` or one entry of its `sequences`: text, a standard
// key number or a key sequence.
QList<QKeySequence> sequencesOf(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<QKeySequence>())
        return {value.value<QKeySequence>()};
    // Text is tested before the number, since a QVariant holding "1" also converts to an int and
    // would be taken for a standard key instead of the key 1.
    if (value.metaType() == QMetaType::fromType<QString>())
        return {QKeySequence::fromString(value.toString(), QKeySequence::PortableText)};
    bool isNumber = false;
    const int standard = value.toInt(&isNumber);
    // One standard key may have several bindings, or none, on a platform.
    if (isNumber)
        return QKeySequence::keyBindings(QKeySequence::StandardKey(standard));
    return {};
}

} // namespace

bool isReservedKey(int key) {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Space:
    case Qt::Key_F1:
    case Qt::Key_F5:
        return true;
    default:
        return false;
    }
}

// Shortcuts already disabled are skipped, so a second call reports nothing new unless the movie
// has enabled one again.
QStringList releaseReservedKeys(QObject* root) {
    QStringList taken;
    if (!root)
        return taken;
    QList<QObject*> objects = root->findChildren<QObject*>();
    // findChildren leaves out the object it starts from.
    objects.prepend(root);
    for (QObject* object : objects) {
        if (!object->inherits("QQuickShortcut") || !object->property("enabled").toBool())
            continue;
        QList<QKeySequence> sequences = sequencesOf(object->property("sequence"));
        for (const QVariant& entry : object->property("sequences").toList())
            sequences += sequencesOf(entry);
        bool reserved = false;
        // Only the first key counts: "F5, A" is caught, "Ctrl+K, F5" is not.
        for (const QKeySequence& sequence : sequences) {
            // Only the unmodified key is the program's; Shift+F1 stays the movie's.
            if (!sequence.isEmpty() && sequence[0].keyboardModifiers() == Qt::NoModifier &&
                isReservedKey(sequence[0].key())) {
                reserved = true;
                taken << QKeySequence(sequence[0]).toString(QKeySequence::NativeText);
            }
        }
        // The whole Shortcut goes: one on F5 and Ctrl+R loses Ctrl+R too.
        if (reserved)
            object->setProperty("enabled", false);
    }
    taken.removeDuplicates();
    return taken;
}

// qmlEngine gives null for a window not made in QML, so without the test on `engine` a null one
// would match the program's own windows.
bool isMovieWindow(QObject* window, QObject* engine, QWindow* ownScene) {
    auto* w = qobject_cast<QWindow*>(window);
    return w && w != ownScene && engine && qmlEngine(w) == engine;
}

} // namespace noci
