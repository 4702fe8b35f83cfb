// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main menu, its shortcuts and the command panel's table of commands.
#include "unoci.h"

#include "coveredwindow.h"
#include "errorreport.h"
#include "movieplayer.h"
#include "recordview.h"
#include "sandbox.h"
#include "sessionui.h"
#include "uschema.h"

#include <QActionGroup>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace noci {

// The entries are named apart (nameMenu), once built and again whenever the
// language changes.
void TFormNoci::buildMenu() {
    QMenuBar* bar = menuBar();
    // Builds an entry without text and connects it through connectGuarded, because the handlers
    // may raise noci::Error and must not let it escape into Qt's event loop.
    auto entry = [this](QMenu* menu, void (TFormNoci::*handler)()) {
        QAction* a = menu->addAction(QString());
        connectGuarded(a, &QAction::triggered, this, handler);
        return a;
    };

    Fichier1 = bar->addMenu(QString());
    Charger1 = entry(Fichier1, &TFormNoci::Charger1Click);
    // The entry is hidden, but its handler still runs: FormActivate calls it directly to load the
    // curve.
    Charger1->setVisible(false);
    Quitter1 = entry(Fichier1, &TFormNoci::Quitter1Click);
    // The guided session's entries come after the bench's own.
    Fichier1->addSeparator();
    Seance1 = entry(Fichier1, &TFormNoci::Seance1Click);
    Imprimer1 = entry(Fichier1, &TFormNoci::Imprimer1Click);
    Imprimer1->setShortcut(QKeySequence::Print);
    // Disabled, its Print shortcut does nothing either. Seance1Click enables it.
    Imprimer1->setEnabled(false);

    Ecran1 = bar->addMenu(QString());
    Reset1 = entry(Ecran1, &TFormNoci::Reset1Click);
    Reset1->setVisible(false);
    EffacerEcran1 = entry(Ecran1, &TFormNoci::EffacerEcran1Click);
    EffacerEcran1->setVisible(false);

    Fonddelcran1 = Ecran1->addMenu(QString());
    blanc1 = entry(Fonddelcran1, &TFormNoci::blanc1Click);
    noir1 = entry(Fonddelcran1, &TFormNoci::noir1Click);
    // These two are in no QActionGroup, so nothing makes them exclusive by itself: blanc1Click and
    // noir1Click each set both marks.
    for (QAction* colour : {blanc1, noir1})
        colour->setCheckable(true);
    noir1->setChecked(true);

    Echelletemporelle1 = Ecran1->addMenu(QString());
    timeScales = new QActionGroup(this);
    // Counts down so that the menu lists the last scale first, while each action is stored under
    // its own TimeScales index. The counter is signed because the loop ends when it drops below 0.
    for (int i = int(TimeScales.size()) - 1; i >= 0; --i) {
        QAction* a = Echelletemporelle1->addAction(QString());
        // The handler takes an index, which the entry helper cannot pass, so a lambda carries it
        // and calls guarded itself. It captures i by value, as the loop variable is gone when the
        // entry is clicked.
        connect(a, &QAction::triggered, this, [this, i] { guarded([&] { timeScaleClick(i); }); });
        a->setCheckable(true);
        // A QActionGroup is exclusive by default: checking one scale unchecks the previous one.
        timeScales->addAction(a);
        timeScaleEntries[size_t(i)] = a;
    }
    timeScaleEntries[NormalTimeScale]->setChecked(true);

    Tampon1 = entry(Ecran1, &TFormNoci::Tampon1Click);
    Tampon1->setShortcut(Qt::Key_F5);
    // This entry has to stay hidden while tamponKey holds F5 too: with two active actions on one
    // key in the same window, Qt reports the shortcut as ambiguous and triggers neither.
    Tampon1->setVisible(false);
    // A hidden action's shortcut never fires in Qt, so the hidden entry's F5
    // lives on an action of the window itself, in no menu.
    auto* tamponKey = new QAction(this);
    tamponKey->setShortcut(Qt::Key_F5);
    connectGuarded(tamponKey, &QAction::triggered, this, &TFormNoci::Tampon1Click);
    addAction(tamponKey);

    Demarrer1 = entry(Ecran1, &TFormNoci::Demarrer1Click);
    // Qt tells the main Return key from the keypad's Enter, so both are listed.
    Demarrer1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    stop1 = entry(Ecran1, &TFormNoci::stop1Click);
    stop1->setShortcut(Qt::Key_Escape);
    Reprendrelenregistrement1 = entry(Ecran1, &TFormNoci::Reprendrelenregistrement1Click);
    Reprendrelenregistrement1->setShortcut(Qt::Key_Space);

    Aide1 = bar->addMenu(QString());
    Obtenirdelaide1 = entry(Aide1, &TFormNoci::Obtenirdelaide1Click);
    Obtenirdelaide1->setShortcut(Qt::Key_F1);
    Ensavoirplus1 = Aide1->addMenu(QString());
    limites1 = entry(Ensavoirplus1, &TFormNoci::limites1Click);

    Apropos1 = entry(Aide1, &TFormNoci::Apropos1Click);

    // An action placed directly on the bar, with no handler: it serves as a readout, and showTick
    // writes the sweep position into it.
    temps1 = bar->addAction(QString());

    // The shortcuts work from anywhere in the window, movies included.
    for (QAction* a : {Demarrer1, stop1, Reprendrelenregistrement1, Obtenirdelaide1, Imprimer1})
        a->setShortcutContext(Qt::WindowShortcut);
}

void TFormNoci::nameMenu() {
    // A submenu's title is the text of its menuAction, so menus and plain entries go through the
    // same loop. Every pointer here must already be set, hence buildMenu runs first.
    const std::pair<QAction*, QString> names[] = {
        {Fichier1->menuAction(), tr("&Fichier")},
        {Charger1, tr("Charger")},
        {Quitter1, tr("&Quitter")},
        {Seance1, tr("Séance &guidée…")},
        {Imprimer1, tr("&Imprimer le compte rendu…")},
        {Ecran1->menuAction(), tr("Ecran")},
        {Reset1, tr("Reset")},
        {EffacerEcran1, tr("EffacerEcran")},
        {Fonddelcran1->menuAction(), tr("Couleur de l'écran")},
        {blanc1, tr("blanc")},
        {noir1, tr("noir")},
        {Echelletemporelle1->menuAction(), tr("Echelle temporelle")},
        {Tampon1, tr("Tampon")},
        {Demarrer1, tr("Demarrer l'enregistrement")},
        {stop1, tr("Arrêter l'enregistrement")},
        {Reprendrelenregistrement1, tr("Pause / Reprendre")},
        {Aide1->menuAction(), tr("&Aide")},
        {Obtenirdelaide1, tr("Obtenir de l'aide")},
        {Ensavoirplus1->menuAction(), tr("En savoir plus")},
        {limites1, tr("limites de ce modèle")},
        {Apropos1, tr("À propos")},
    };
    for (const auto& [entry, name] : names)
        entry->setText(name);
    for (size_t i = 0; i < TimeScales.size(); ++i)
        timeScaleEntries[i]->setText(TimeScales[i].captionText());
    // Once a sweep has begun, the caption is its position.
    bool position = false;
    // toInt fails on an empty text and on a word, so the first call and a later language change
    // both write the caption. A text such as "125" converts, and the position stays.
    temps1->text().toInt(&position);
    if (!position)
        temps1->setText(tr("temps"));
}

// A table entry takes a handler without parameters, so the scale's index travels as a template
// argument. For the indices 0, 1, 2 the expansion gives three pairs: the command of TimeScales[0]
// with timeScaleCommand<0>, and so on up to 2.
template <std::size_t... Scales>
MovieCommandTable<TFormNoci> TFormNoci::timeScaleCommands(std::index_sequence<Scales...>) {
    return {{TimeScales[Scales].command, &TFormNoci::timeScaleCommand<int(Scales)>}...};
}

// The command panel's commands, each with the menu entry's handler it runs:
// one for each time scale, then the others.
const MovieCommandTable<TFormNoci>& TFormNoci::panelCommands() {
    // Built once, at the first call, then shared by reference; it holds member function pointers,
    // not a particular window.
    static const MovieCommandTable<TFormNoci> table =
        timeScaleCommands(std::make_index_sequence<TimeScales.size()>()) +
        MovieCommandTable<TFormNoci>{
            {"stoprecord", &TFormNoci::stop1Click},
            {"startrecord", &TFormNoci::Demarrer1Click},
            {"pauserecord", &TFormNoci::Reprendrelenregistrement1Click},
            {"quitter", &TFormNoci::Quitter1Click},
            {"limites", &TFormNoci::limites1Click},
            {"aide", &TFormNoci::Obtenirdelaide1Click},
            {"seance", &TFormNoci::Seance1Click},
            {"frequences", &TFormNoci::Frequences1Click},
            {"balayageprecedent", &TFormNoci::Balayageprecedent1Click},
            {"balayagesuivant", &TFormNoci::Balayagesuivant1Click},
            {"enregistrertraces", &TFormNoci::Enregistrertraces1Click},
            {"son", &TFormNoci::Ecouter1Click},
            {"son1", &TFormNoci::SonNoci1Click},
            {"son2", &TFormNoci::SonSomesth1Click},
            {"son3", &TFormNoci::SonMedul1Click},
            {"son4", &TFormNoci::SonTous1Click},
        };
    return table;
}

void TFormNoci::Seance1Click() {
    // Opened first: if this raises an error, the print entry keeps its state.
    Session->open();
    Imprimer1->setEnabled(true);
}

void TFormNoci::Imprimer1Click() {
    Session->printReport();
}

void TFormNoci::Apropos1Click() {
    QMessageBox::about(this, tr("À propos de Nociception"), aboutText());
}

QString TFormNoci::aboutText() const {
    return tr("Nociception\n\nSimulation d’une expérience d’électrophysiologie "
              "sur la nociception.\n\n%1")
        .arg(sandboxSummary(sandboxStatus()));
}

// The check marks show the bench's colour; "noir" waits for the next Clear.
void TFormNoci::blanc1Click() {
    // A click has already toggled the entry's own mark, so a second click on the checked colour
    // would leave it unchecked. Setting both marks again keeps exactly one of them on.
    blanc1->setChecked(true);
    noir1->setChecked(false);
    // Before the clear, which is what brings the new background to the screen.
    m_bench.setBackground(Background::White);
    EffacerEcran1Click();
}

void TFormNoci::noir1Click() {
    blanc1->setChecked(false);
    noir1->setChecked(true);
    m_bench.setBackground(Background::Black);
}

void TFormNoci::timeScaleClick(int scale) {
    // The panel's commands arrive here without a click on the menu, so the mark is set by hand.
    // setChecked does not emit triggered, so the handler is not called again. The index must be
    // within TimeScales.
    timeScaleEntries[size_t(scale)]->setChecked(true);
    m_bench.setScale(TimeScales[size_t(scale)].sweepStep);
    repaintTraces();
}

void TFormNoci::Demarrer1Click() {
    // Like stop and pause, this changes the bench first and repaints second: repaintTraces takes
    // the rectangle the bench reports as changed, and an empty one repaints nothing.
    m_bench.start();
    repaintTraces();
}

void TFormNoci::stop1Click() {
    m_bench.stop();
    repaintTraces();
}

void TFormNoci::Reprendrelenregistrement1Click() {
    m_bench.pauseResume();
    repaintTraces();
}

void TFormNoci::showExplanation(const QString& movieName) {
    // The screen comes from setSchemaScreen. Until one is set, only the trace copy at the end
    // takes place.
    if (FormSchema) {
        FormSchema->MovieName = movieName;
        {
            // The inner block ends this object's life as soon as exec() returns, before the window
            // is activated and the movie takes the focus.
            CoveredWindow covered(this, FormSchema);
            FormSchema->exec();
        }
        // Without a window manager nothing would give the keyboard back.
        activateWindow();
        FlashXP->focusMovie();
#ifdef __GLIBC__
        // What the screen's movie left free in the heap goes back to the
        // system, once its last objects are gone.
        QTimer::singleShot(0, this, [] { malloc_trim(0); });
#endif
    }
    // Runs with or without the explanation screen: it copies the traces to the window again and
    // repaints what that changed.
    Tampon1Click();
}

void TFormNoci::Obtenirdelaide1Click() {
    showExplanation(QStringLiteral("aide.swf"));
}
void TFormNoci::limites1Click() {
    showExplanation(QStringLiteral("limites.swf"));
}

void TFormNoci::FlashMenuFSCommand(const QString& command, const QString&) {
    // The command's name alone selects the handler; the movie's arguments are ignored. The guided
    // session's host sends its commands through here as well, so both use the same table.
    runMovieCommand(this, panelCommands(), command);
}

// The record's entries, from the command panel.
void TFormNoci::Frequences1Click() {
    m_recordView->toggleRates();
}
void TFormNoci::Balayageprecedent1Click() {
    m_recordView->previousSweep();
}
void TFormNoci::Balayagesuivant1Click() {
    m_recordView->nextSweep();
}
void TFormNoci::Enregistrertraces1Click() {
    m_recordView->saveTraces();
}

} // namespace noci
