#include "uschema.h"

#include "activation.h"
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
    connect(Quitter1, &QAction::triggered, this, [this] { guarded([this] { Quitter1Click(); }); });
    connect(Flash, &MoviePlayer::FSCommand, this,
            [this](const QString& command, const QString& args) {
                guarded([&] { FlashFSCommand(command, args); });
            });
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
    SchemaFolder = QDir::currentPath();
    Flash->setMovie(SchemaFolder + u'/' + MovieName);
    Flash->Play();
    Flash->Stop();
    Flash->focusMovie();
}

void TFormSchema::Quitter1Click() {
    close();
}

void TFormSchema::FlashFSCommand(const QString& command, const QString&) {
    if (command == QLatin1String("quitter")) {
        close();
    } else if (command == QLatin1String("showschema")) {
        Flash->setMovie(SchemaFolder + QStringLiteral("/velmor_schema.swf"));
        Flash->Play();
        Flash->focusMovie();
    } else if (command == QLatin1String("showphoto")) {
        Flash->setMovie(SchemaFolder + QStringLiteral("/velmor_photo.swf"));
        Flash->Play();
        Flash->focusMovie();
    }
}

} // namespace noci
