// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main screen: the nociception bench. It wires the timer, the menu and the
// two movies to the core's Bench, which holds the bench's state.

#include "bench.h"
#include "captionfit.h"
#include "captionpictures.h"
#include "moviecommands.h"
#include "spikesound.h"
#include "traceaccess.h"

#include <QMainWindow>
#include <array>
#include <memory>
#include <utility>

class QAction;
class QActionGroup;
class QMenuBar;
class QMenu;
class QPaintEvent;
class QTimer;

namespace noci {

class MoviePlayer;
class SessionUi;
class RecordView;
class SoundMonitor;
class TFormSchema;

class TFormNoci : public QMainWindow {
    Q_OBJECT
public:
    explicit TFormNoci(QWidget* parent = nullptr);
    ~TFormNoci() override;

    // Places the movies and the traces in the client area as it is now (the
    // activation's layout).
    void layOut();
    // Starts compiling the two movies the activation shows, on their engines'
    // loading threads (MoviePlayer::prepareMovie). Once the program is confined.
    void prepareMovies();

    // The explanation screen that help and model limits show.
    void setSchemaScreen(TFormSchema* schema) { FormSchema = schema; }

    // Components, named as the bench calls them.
    QWidget* Panel1 = nullptr;
    QWidget* Panel2 = nullptr;
    MoviePlayer* FlashXP = nullptr;
    MoviePlayer* FlashMenu = nullptr;
    QTimer* Timer1 = nullptr;

    QMenu* Fichier1 = nullptr;
    QAction* Charger1 = nullptr;
    QAction* Quitter1 = nullptr;
    QAction* Seance1 = nullptr;
    QAction* Imprimer1 = nullptr;
    QMenu* Ecran1 = nullptr;
    QAction* Reset1 = nullptr;
    QAction* EffacerEcran1 = nullptr;
    QMenu* Fonddelcran1 = nullptr;
    QAction* blanc1 = nullptr;
    QAction* noir1 = nullptr;
    QMenu* Echelletemporelle1 = nullptr;
    QActionGroup* timeScales = nullptr;
    // The time scales' entries, indexed as TimeScales (the menu lists them widest first).
    std::array<QAction*, TimeScales.size()> timeScaleEntries{};
    QAction* Tampon1 = nullptr;
    QAction* Demarrer1 = nullptr;
    QAction* stop1 = nullptr;
    QAction* Reprendrelenregistrement1 = nullptr;
    QMenu* Aide1 = nullptr;
    QAction* Obtenirdelaide1 = nullptr;
    QMenu* Ensavoirplus1 = nullptr;
    QAction* limites1 = nullptr;
    QAction* Apropos1 = nullptr;
    QAction* temps1 = nullptr;
    SessionUi* Session = nullptr; // the guided session, in Panel2 while it is open
    // The sound monitor's menu, after the others: on/off and what it plays.
    QMenu* Son1 = nullptr;
    QAction* Ecouter1 = nullptr;
    QActionGroup* soundSources = nullptr;
    QAction* SonNoci1 = nullptr;
    QAction* SonSomesth1 = nullptr;
    QAction* SonMedul1 = nullptr;
    QAction* SonTous1 = nullptr;
    // The language's menu, in the screen's: French, English.
    QMenu* Langue1 = nullptr;
    std::array<QAction*, 2> languageEntries{};

    // State of the screen; the bench's own is in bench().
    QString DataFolder;
    Bench& bench() { return m_bench; }
    const Bench& bench() const { return m_bench; }
    // The session's record as the screen shows it: markers, rates, cursor,
    // past sweeps, export, journal.
    RecordView& recordView() { return *m_recordView; }
    bool activated() const { return m_activated; }
    // What the command panel's commands run (FlashMenuFSCommand).
    static const MovieCommandTable<TFormNoci>& panelCommands();
    // The "À propos" box's text: the program and how it is confined.
    QString aboutText() const;
    QWidget* clientArea() const { return centralWidget(); }
    SoundMonitor* soundMonitor() const { return m_sound; }
    SoundSource soundSource() const { return m_soundSource; }
    // The traces' accessible nodes.
    const TraceNodes& traceNodes() const { return *m_traceNodes; }
    // The sweep position's captions as the menu bar painted them.
    const CaptionPictures& keptCaptions() const { return m_captionPictures; }

public slots:
    // Handlers. They may raise noci::Error; the entry points report it.
    void Timer1Timer();
    void FormActivate();
    void Charger1Click();
    void Quitter1Click();
    void Reset1Click();
    void EffacerEcran1Click();
    void blanc1Click();
    void noir1Click();
    // Checks the entry of TimeScales[scale], sets its step and clears.
    void timeScaleClick(int scale);
    void Tampon1Click();
    void Demarrer1Click();
    void stop1Click();
    void Reprendrelenregistrement1Click();
    void Obtenirdelaide1Click();
    void limites1Click();
    void Apropos1Click();
    void Seance1Click();
    void Imprimer1Click();
    void Frequences1Click();
    void Balayageprecedent1Click();
    void Balayagesuivant1Click();
    void Enregistrertraces1Click();
    // Sound on or off (the menu entry's check, the panel's "son", the key S).
    void Ecouter1Click();
    void SonNoci1Click();
    void SonSomesth1Click();
    void SonMedul1Click();
    void SonTous1Click();
    void FlashMenuFSCommand(const QString& command, const QString& args);

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void buildMenu();
    void buildSoundMenu();
    void buildLanguageMenu();
    // The window's texts in the program's language: at the start, and again
    // whenever it changes.
    void nameEntries();
    void nameMenu();
    void nameSoundMenu();
    void nameLanguageMenu();
    void relabelBlankTraces();
    void setSoundSource(QAction* entry, SoundSource source);
    void hearTick(const TickResult& tick);
    void followSound(bool recording);
    void followSound() { followSound(m_bench.recording()); }
    void FormClose();
    template <int Scale> void timeScaleCommand() { timeScaleClick(Scale); }
    template <std::size_t... Scales>
    static MovieCommandTable<TFormNoci> timeScaleCommands(std::index_sequence<Scales...>);
    void showExplanation(const QString& movieName);
    void showTick(const TickResult& tick);
    void repaintTraces();
    void paintClient(const QPaintEvent* e);

    Bench m_bench;
    QMenuBar* m_menuBar = nullptr;     // the window's, watched for temps1's caption
    CaptionFit m_captionFit;           // whether temps1's caption fits its item
    CaptionPictures m_captionPictures; // temps1's captions as the bar painted them
    bool m_paintingBuffer = false;     // the widgets paint into the window's buffer
    std::unique_ptr<RecordView> m_recordView;
    TFormSchema* FormSchema = nullptr;
    bool m_activated = false;
    SoundMonitor* m_sound = nullptr;
    std::unique_ptr<TraceNodes> m_traceNodes;
    SoundSource m_soundSource = SoundSource::Mix;
};

} // namespace noci
