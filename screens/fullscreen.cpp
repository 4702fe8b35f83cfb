// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fullscreen.h"

#include "movieplayer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

namespace noci {

namespace {

// Names the viewer's entry in the program's language, again whenever it changes.
class QuitEntryName : public QObject {
public:
    // The screen is both parent and watched object, so this filter lives as long as the window it
    // listens to. The entry is named at once, since the action arrives with an empty text.
    QuitEntryName(QWidget* screen, QAction* quit) : QObject(screen), m_quit(quit) {
        screen->installEventFilter(this);
        name();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::LanguageChange)
            name();
        // The event is only observed: false lets the screen handle its own language change as
        // well.
        return false;
    }

private:
    void name() { m_quit->setText(QCoreApplication::translate("MovieViewer", "&Quitter")); }
    QAction* m_quit;
};

} // namespace

MovieViewer buildMovieViewer(QWidget* screen) {
    screen->setWindowFlag(Qt::FramelessWindowHint);
    MovieViewer v;
    v.menu = new QMenuBar(screen);
    v.quit = v.menu->addAction(QString());
    // No pointer is kept, because the screen, as parent, deletes this object.
    new QuitEntryName(screen, v.quit);
    v.quit->setShortcut(Qt::Key_Escape);
    v.panel = new QWidget(screen);
    auto* column = new QVBoxLayout(screen);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Set as the layout's menu bar, the menu takes its height off the top and the panel gets the
    // rest.
    column->setMenuBar(v.menu);
    column->addWidget(v.panel);
    auto* fill = new QVBoxLayout(v.panel);
    fill->setContentsMargins(0, 0, 0, 0);
    v.player = new MoviePlayer(v.panel);
    fill->addWidget(v.player);
    return v;
}

void sizeToScreen(QWidget* screen) {
    QScreen* s = screen->screen() ? screen->screen() : QGuiApplication::primaryScreen();
    screen->setGeometry(QRect(QPoint(0, 0), s->geometry().size()));
    // Qt would otherwise lay the children out later; activating the layout now gives the panel and
    // player their sizes before the caller goes on.
    if (QLayout* l = screen->layout())
        l->activate();
}

} // namespace noci
