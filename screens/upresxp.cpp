// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "upresxp.h"

#include "activation.h"
#include "datafolder.h"
#include "errorreport.h"
#include "fullscreen.h"
#include "movieplayer.h"

#include <QDir>
#include <QEvent>
#include <QMenuBar>

namespace noci {

// Qt::Window keeps this a window of its own even when a parent is given.
TFormPresentationXP::TFormPresentationXP(QWidget* parent) : QWidget(parent, Qt::Window) {
    const MovieViewer viewer = buildMovieViewer(this);
    MainMenu1 = viewer.menu;
    Quitter1 = viewer.quit;
    Panel1 = viewer.panel;
    Flash1 = viewer.player;
    connectGuarded(Quitter1, &QAction::triggered, this, &TFormPresentationXP::Quitter1Click);
    Redim1 = MainMenu1->addAction(QStringLiteral("Redim"));
    // Hidden, the entry never shows in the menu bar; FormActivate calls its slot directly.
    Redim1->setVisible(false);
    connectGuarded(Redim1, &QAction::triggered, this, &TFormPresentationXP::Redim1Click);
    connectGuarded(Flash1, &MoviePlayer::FSCommand, this, &TFormPresentationXP::Flash1FSCommand);
    // Comes last because the sizing activates the layout that buildMovieViewer installed.
    FormCreate();
}

void TFormPresentationXP::FormCreate() {
    sizeToScreen(this);
}

bool TFormPresentationXP::event(QEvent* e) {
    // The activation check sees the event first, and QWidget still handles it afterwards.
    followActivation(this, e, Activation::EachShowing, m_activeThisShowing,
                     [this] { FormActivate(); });
    return QWidget::event(e);
}

// The movie is loaded here rather than in the constructor, so building the screen at start-up
// loads none.
void TFormPresentationXP::FormActivate() {
    Redim1Click();
}

// Reached from the menu, from Esc and from the movie's "fermer_xp".
void TFormPresentationXP::Quitter1Click() {
    close();
}

void TFormPresentationXP::Redim1Click() {
    // The slash is added here: a data folder of "/data" gives "/data/velmor_xp.swf".
    Flash1->showMovie(dataFolder() + QStringLiteral("/velmor_xp.swf"));
}

// The presentation movie's one command, beside the menu.
const MovieCommandTable<TFormPresentationXP>& TFormPresentationXP::movieCommands() {
    // Built on the first call and shared by every instance: the entries are member pointers, and
    // Flash1FSCommand supplies the object.
    static const MovieCommandTable<TFormPresentationXP> table{
        {"fermer_xp", &TFormPresentationXP::Quitter1Click},
    };
    return table;
}

void TFormPresentationXP::Flash1FSCommand(const QString& command, const QString&) {
    runMovieCommand(this, movieCommands(), command);
}

} // namespace noci
