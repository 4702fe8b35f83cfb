#include "fullscreen.h"

#include "movieplayer.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

namespace noci {

MoviePlayer* buildMovieViewer(QWidget* screen, QMenuBar* menu, QWidget* panel) {
    screen->setWindowFlag(Qt::FramelessWindowHint);
    auto* column = new QVBoxLayout(screen);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->setMenuBar(menu);
    column->addWidget(panel);
    auto* fill = new QVBoxLayout(panel);
    fill->setContentsMargins(0, 0, 0, 0);
    auto* player = new MoviePlayer(panel);
    fill->addWidget(player);
    return player;
}

void sizeToScreen(QWidget* screen) {
    QScreen* s = screen->screen() ? screen->screen() : QGuiApplication::primaryScreen();
    screen->setGeometry(QRect(QPoint(0, 0), s->geometry().size()));
    if (QLayout* l = screen->layout())
        l->activate();
}

} // namespace noci
