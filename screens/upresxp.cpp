#include "upresxp.h"

#include "activation.h"
#include "errorreport.h"
#include "fullscreen.h"
#include "movieplayer.h"

#include <QDir>
#include <QEvent>
#include <QMenuBar>

namespace noci {

TFormPresentationXP::TFormPresentationXP(QWidget* parent) : QWidget(parent, Qt::Window) {
    const MovieViewer viewer = buildMovieViewer(this);
    MainMenu1 = viewer.menu;
    Quitter1 = viewer.quit;
    Panel1 = viewer.panel;
    Flash1 = viewer.player;
    connect(Quitter1, &QAction::triggered, this, [this] { guarded([this] { Quitter1Click(); }); });
    Redim1 = MainMenu1->addAction(QStringLiteral("Redim"));
    Redim1->setVisible(false);
    connect(Redim1, &QAction::triggered, this, [this] { guarded([this] { Redim1Click(); }); });
    connect(Flash1, &MoviePlayer::FSCommand, this,
            [this](const QString& command, const QString& args) {
                guarded([&] { Flash1FSCommand(command, args); });
            });
    FormCreate();
}

void TFormPresentationXP::FormCreate() {
    sizeToScreen(this);
}

bool TFormPresentationXP::event(QEvent* e) {
    followActivation(this, e, Activation::EachShowing, m_activeThisShowing,
                     [this] { FormActivate(); });
    return QWidget::event(e);
}

void TFormPresentationXP::FormActivate() {
    Redim1Click();
}

void TFormPresentationXP::Quitter1Click() {
    close();
}

void TFormPresentationXP::Redim1Click() {
    Flash1->setMovie(QDir::currentPath() + QStringLiteral("/velmor_xp.swf"));
    Flash1->Play();
    Flash1->focusMovie();
}

void TFormPresentationXP::Flash1FSCommand(const QString& command, const QString&) {
    if (command == QLatin1String("fermer_xp"))
        close();
}

} // namespace noci
