// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Helpers for the tests of the shipped movies: where they are, the window a
// player sits in, and how to find and watch what is inside a movie.

#include "errorreport.h"
#include "movieplayer.h"
#include "patience.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <memory>

// A report (a movie's mistake, a script the watchdog stopped) would otherwise
// open a modal box that nobody closes, and the test would hang: it fails the
// running test function instead, saying what was reported.
inline const bool reportsFailTheTest = [] {
    noci::setErrorSink([](const QString& text) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected error report: ") + text), __FILE__,
                     __LINE__);
    });
    return true;
}();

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

// A shipped movie in a player filling a shown, active host window.
struct Stage {
    Host host;
    noci::MoviePlayer* player = nullptr;
    std::unique_ptr<QSignalSpy> commands; // the movie's commands, from its loading on
};

// Opens the shipped movie `name` in an area of `area`: loaded, played (and
// stopped again when `stopAfterPlay`, as the explanation screen does), focused.
inline std::unique_ptr<Stage> openStage(const QString& name, QSize area, bool stopAfterPlay) {
    auto stage = std::make_unique<Stage>();
    stage->player = new noci::MoviePlayer(&stage->host);
    stage->player->setGeometry(QRect(QPoint(0, 0), area));
    stage->host.resize(area);
    stage->commands = std::make_unique<QSignalSpy>(stage->player, &noci::MoviePlayer::FSCommand);
    stage->player->setMovie(dataFile(name));
    stage->player->Play();
    if (stopAfterPlay)
        stage->player->Stop();
    stage->host.show();
    stage->host.activateWindow();
    if (!QTest::qWaitForWindowActive(&stage->host, Patience))
        qWarning("the test window did not become active");
    stage->player->focusMovie();
    return stage;
}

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

// `text` without its accents: the movies accent the capitals of the names the
// program's tables write without ("Étroite" for "Etroite").
inline QString unaccented(const QString& text) {
    QString out;
    for (const QChar c : text.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            out += c;
    return out;
}
