// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "uschema.h"

#include "activation.h"
#include "datafolder.h"
#include "errorreport.h"
#include "fullscreen.h"
#include "movieplayer.h"

#include <QDir>
#include <QEvent>
#include <QMenuBar>

namespace noci {

TFormSchema::TFormSchema(QWidget* parent) : QDialog(parent) {
    const MovieViewer viewer = buildMovieViewer(this);
    MainMenu1 = viewer.menu;
    Quitter1 = viewer.quit;
    Panel1 = viewer.panel;
    Flash = viewer.player;
    connectGuarded(Quitter1, &QAction::triggered, this, &TFormSchema::Quitter1Click);
    connectGuarded(Flash, &MoviePlayer::FSCommand, this, &TFormSchema::FlashFSCommand);
    // A closed screen runs nothing: its movie's timers and scripts go with it.
    connect(this, &QDialog::finished, Flash, [this] { Flash->setMovie(QString()); });
    // Nor does it keep its window's buffer, four bytes a pixel of the screen,
    // between two showings: the next one makes a new window.
    connect(this, &QDialog::finished, this, [this] { destroy(); });
    FormCreate();
}

void TFormSchema::FormCreate() {
    sizeToScreen(this);
}

bool TFormSchema::event(QEvent* e) {
    followActivation(this, e, Activation::EachShowing, m_activeThisShowing,
                     [this] { FormActivate(); });
    return QDialog::event(e);
}

void TFormSchema::FormActivate() {
    SchemaFolder = dataFolder();
    m_standingIn = false;
    Flash->setMovie(SchemaFolder + u'/' + MovieName);
    Flash->Play();
    Flash->Stop();
    Flash->focusMovie();
}

// Échap or the movie's own close: the diagram or the photo opened from the
// help (or the limits) goes back to it; the help closes the screen.
void TFormSchema::Quitter1Click() {
    if (m_standingIn) {
        m_standingIn = false;
        Flash->setMovie(SchemaFolder + u'/' + MovieName);
        Flash->Play();
        Flash->Stop();
        if (!m_returnPage.isEmpty())
            Flash->SetVariable(QStringLiteral("page"), m_returnPage);
        Flash->focusMovie();
        return;
    }
    close();
}

void TFormSchema::showInstead(const QString& movie) {
    if (!m_standingIn)
        m_returnPage = Flash->GetVariable(QStringLiteral("page"));
    m_standingIn = true;
    Flash->showMovie(SchemaFolder + u'/' + movie);
}

// The explanation movies' commands, beside the menu's one entry.
const MovieCommandTable<TFormSchema>& TFormSchema::movieCommands() {
    static const MovieCommandTable<TFormSchema> table{
        {"quitter", &TFormSchema::Quitter1Click},
        {"showschema", &TFormSchema::showSchema},
        {"showphoto", &TFormSchema::showPhoto},
    };
    return table;
}

void TFormSchema::FlashFSCommand(const QString& command, const QString&) {
    runMovieCommand(this, movieCommands(), command);
}

void TFormSchema::showSchema() {
    showInstead(QStringLiteral("velmor_schema.swf"));
}

void TFormSchema::showPhoto() {
    showInstead(QStringLiteral("velmor_photo.swf"));
}

} // namespace noci
