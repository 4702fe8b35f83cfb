#include "uschema.h"

#include "errorreport.h"
#include "fullscreen.h"
#include "movieplayer.h"

#include <QDir>
#include <QEvent>
#include <QMenuBar>
#include <QTimer>

namespace noci {

QString SchemaFolder;

TFormSchema::TFormSchema(QWidget* parent) : QDialog(parent) {
    MainMenu1 = new QMenuBar(this);
    Quitter1 = MainMenu1->addAction(QStringLiteral("&Quitter"));
    Quitter1->setShortcut(Qt::Key_Escape);
    connect(Quitter1, &QAction::triggered, this, [this] { guarded([this] { Quitter1Click(); }); });
    Panel1 = new QWidget(this);
    Flash = buildMovieViewer(this, MainMenu1, Panel1);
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
    // Each showing activates the screen once, when it becomes the focused
    // screen or, where no window manager hands it the focus, once it is up.
    if (e->type() == QEvent::Show) {
        m_activeThisShowing = false;
        QTimer::singleShot(0, this, [this] { activateThisShowing(); });
    }
    if (e->type() == QEvent::WindowActivate)
        activateThisShowing();
    return QDialog::event(e);
}

void TFormSchema::activateThisShowing() {
    if (m_activeThisShowing || !isVisible())
        return;
    m_activeThisShowing = true;
    guarded([this] { FormActivate(); });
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
