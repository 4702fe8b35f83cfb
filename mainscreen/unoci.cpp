// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "unoci.h"

#include "activation.h"
#include "benchview.h"
#include "convert.h"
#include "datafolder.h"
#include "errorreport.h"
#include "fillsonthread.h"
#include "keyboardback.h"
#include "movieplayer.h"
#include "recordview.h"
#include "savedialog.h"
#include "sessionpanel.h"
#include "sessionui.h"
#include "variables.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScreen>
#include <QStandardPaths>
#include <QTextEdit>
#include <QTimer>

namespace noci {

namespace {

// The two movies, in the data folder.
const QLatin1String MenuMovie("/menu_panel2.swf");
const QLatin1String ExperimentMovie("/pied.swf");

QScreen* screenOf(const QWidget* w) {
    if (QScreen* s = w->screen())
        return s;
    return QGuiApplication::primaryScreen();
}

// The experiment movie's variables, read as text (a movie without one of
// them reads 0).
StimulusSample sampleOf(const MoviePlayer& experiment) {
    StimulusSample s;
    for (const StimulusVariable& v : stimulusVariables())
        v.set(s, textToInt(experiment.GetVariable(v.name)));
    return s;
}

// The experiment movie's own keys (its Keys.onPressed): the variables' and the
// rest key, without Ctrl, Alt or Meta.
bool isExperimentKey(const QKeyEvent* e) {
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    return isStimulusKey(e->key());
}

// A widget the learner types text into.
bool isTextField(const QWidget* w) {
    if (!w)
        return false;
    if (const auto* edit = qobject_cast<const QTextEdit*>(w))
        return !edit->isReadOnly();
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(w))
        return !edit->isReadOnly();
    if (const auto* combo = qobject_cast<const QComboBox*>(w))
        return combo->isEditable();
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

} // namespace

TFormNoci::TFormNoci(QWidget* parent) : QMainWindow(parent) {
    setWindowFlag(Qt::FramelessWindowHint);

    auto* client = new QWidget(this);
    // The window's own background, where no movie or trace covers it: the
    // client paints it itself, and only there (see paintClient).
    client->setBackgroundRole(QPalette::Button);
    client->setAttribute(Qt::WA_OpaquePaintEvent);
    client->installEventFilter(this);
    setCentralWidget(client);

    Panel1 = new QWidget(client);
    Panel2 = new QWidget(client);
    FlashXP = new MoviePlayer(Panel1);
    FlashMenu = new MoviePlayer(Panel2);
    for (QWidget* panel : {Panel1, Panel2}) {
        auto* fill = new QHBoxLayout(panel);
        fill->setContentsMargins(0, 0, 0, 0);
    }
    Panel1->layout()->addWidget(FlashXP);
    Panel2->layout()->addWidget(FlashMenu);
    connectGuarded(FlashMenu, &MoviePlayer::FSCommand, this, &TFormNoci::FlashMenuFSCommand);

    // The session follows the ticks before the window repaints them, so that
    // a tick's marker shows with its sweep step.
    m_recordView = std::make_unique<RecordView>(m_bench, client);
    buildMenu();
    buildSoundMenu();
    m_recordView->addEntries(Fichier1, Ecran1, this);
    m_menuBar = menuBar();
    m_menuBar->installEventFilter(this);
    temps1->installEventFilter(this);

    SessionUi::Host host;
    host.panelArea = Panel2;
    host.commandPanel = FlashMenu;
    host.traceArea = client;
    host.bench = &m_bench;
    host.workingFolder = [this] { return DataFolder; };
    host.command = [this](const QString& command) {
        guarded([&] { FlashMenuFSCommand(command, QString()); });
    };
    host.focusExperiment = [this] { FlashXP->focusMovie(); };
    host.restExperiment = [this] {
        // What cancels another first: while it is given the movie lets the
        // other rise no more.
        for (bool cancelling : {true, false})
            for (const StimulusVariable& v : stimulusVariables())
                if (bool(v.cancels) == cancelling)
                    FlashXP->SetVariable(v.name, QString::number(v.rest));
    };
    Session = new SessionUi(host, this);
    connect(&m_bench, &Bench::ticked, this, &TFormNoci::showTick);
    connect(&m_bench, &Bench::ticked, this, &TFormNoci::hearTick);
    BenchView::shared()->follow(m_bench);
    m_traceNodes = std::make_unique<TraceNodes>(client);
    connect(&m_bench, &Bench::ticked, this,
            [this](const TickResult& tick) { m_traceNodes->follow(tick.rates); });
    // Last in the screen's menu, after the record's entries.
    buildLanguageMenu();
    nameEntries();

    // Full screen below the task bar; a window manager maximizes it as well.
    setGeometry(screenOf(this)->availableGeometry());
    setWindowState(Qt::WindowMaximized);

    takeKeyboardBackAfterDialogs(this);

    Timer1 = new QTimer(this);
    Timer1->setInterval(TickMs);
    connectGuarded(Timer1, &QTimer::timeout, this, &TFormNoci::Timer1Timer);
    Timer1->start();
}

TFormNoci::~TFormNoci() = default;

bool TFormNoci::event(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) {
        nameEntries();
        relabelBlankTraces();
    }
    followActivation(this, e, Activation::Once, m_activated, [this] { FormActivate(); });
    if (e->type() != QEvent::UpdateRequest)
        return QMainWindow::event(e);
    // The widgets paint into the window's buffer only here (a grab paints
    // them elsewhere).
    const FillsOnThisThread fills;
    m_paintingBuffer = true;
    const auto painted = qScopeGuard([this] { m_paintingBuffer = false; });
    return QMainWindow::event(e);
}

void TFormNoci::FormActivate() {
    DataFolder = dataFolder();
    m_bench.resetToStart();
    layOut();
    EffacerEcran1Click();

    FlashMenu->showMovie(DataFolder + MenuMovie);
    FlashXP->showMovie(DataFolder + ExperimentMovie);

    // Exports start where the learner keeps documents, never among the movies.
    m_recordView->exportFolder = learnerFolder();
    // Once the window is up: the previous session's journal, offered back.
    QTimer::singleShot(0, this, [this] { guarded([this] { m_recordView->beginSession(); }); });

    Charger1Click();
}

void TFormNoci::prepareMovies() {
    FlashMenu->prepareMovie(dataFolder() + MenuMovie);
    FlashXP->prepareMovie(dataFolder() + ExperimentMovie);
}

void TFormNoci::layOut() {
    if (QLayout* l = layout())
        l->activate();
    const QSize client = centralWidget()->size();
    const BenchLayout places = benchLayout(client.width(), client.height());
    Panel1->setGeometry(places.Panel1);
    Panel2->setGeometry(places.Panel2);
    m_bench.placeTraces(places);
    m_traceNodes->place(places);
}

void TFormNoci::Timer1Timer() {
    // A tick's fills are a few columns of trace and a step of the movie.
    const FillsOnThisThread fills;
    m_bench.tick(sampleOf(*FlashXP));
    // The experiment's movie steps with the bench's tick: its frame is drawn
    // now, to be painted with the tick's traces and caption in one paint.
    FlashXP->drawPendingFrame();
}

// The window's part of a tick: the sweep position's caption and the repaint
// of what the sweep step's copy changed.
void TFormNoci::showTick(const TickResult& tick) {
    if (!tick.recorded)
        return;
    temps1->setText(QString::number(tick.sweepPos));
    repaintTraces();
}

void TFormNoci::Charger1Click() {
    // The movies see what was read, even when the file stops short with an error.
    const auto shown = qScopeGuard([this] { BenchView::shared()->setCurve(m_bench.curve()); });
    m_bench.loadCurve(DataFolder + QStringLiteral("/c1.crb"));
}

void TFormNoci::EffacerEcran1Click() {
    m_bench.clear();
    repaintTraces();
}

void TFormNoci::Reset1Click() {
    EffacerEcran1Click();
}

void TFormNoci::Tampon1Click() {
    m_bench.copyToWindow();
    repaintTraces();
}

void TFormNoci::repaintTraces() {
    const QRect changed = m_bench.takeWindowUpdate();
    if (!changed.isEmpty())
        centralWidget()->update(changed);
}

void TFormNoci::nameEntries() {
    setWindowTitle(tr("Modèle pour la nociception"));
    nameMenu();
    nameSoundMenu();
    nameLanguageMenu();
    m_recordView->nameEntries();
    m_traceNodes->name();
}

bool TFormNoci::eventFilter(QObject* watched, QEvent* e) {
    QRect item;
    if (watched == temps1 && e->type() == QEvent::ActionChanged &&
        m_captionFit.fits(m_menuBar, temps1, &item)) {
        // The sweep position changes temps1's caption at every recorded tick,
        // and the bar would lay out and repaint its whole width for it. While
        // the caption fits its item, only the item is repainted, and the
        // change goes no further than the action: the bar would only lay out,
        // and the bar's other holder of the action, the menu of the items
        // that do not fit, is filled anew whenever it is shown.
        m_menuBar->update(item);
        return true;
    }
    if (watched == m_menuBar) {
        if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
            m_captionFit.forget();
        if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange ||
            e->type() == QEvent::PaletteChange)
            m_captionPictures.forget();
        if (e->type() == QEvent::Paint && m_paintingBuffer &&
            m_captionPictures.paint(m_menuBar, temps1, static_cast<QPaintEvent*>(e)))
            return true;
    }
    if (watched == centralWidget() && e->type() == QEvent::Paint) {
        paintClient(static_cast<QPaintEvent*>(e));
        return true;
    }
    // Events reach the filter while the window is still being built, before
    // the record's view exists.
    if (watched == centralWidget() && m_recordView && m_recordView->clientEvent(e))
        return true;
    return QMainWindow::eventFilter(watched, e);
}

// The traces are what the last copies put on the window; the background is
// filled only where no trace covers the client (the movies, opaque, paint
// their own areas), so that a tick's repaint fills nothing it then covers.
void TFormNoci::paintClient(const QPaintEvent* e) {
    QWidget* client = centralWidget();
    QPainter painter(client);
    QRegion background = e->region();
    for (const TraceCanvas& c : m_bench.traces().canvas)
        background -= QRect(c.topLeft, c.image.size());
    const QBrush brush = client->palette().brush(client->backgroundRole());
    for (const QRect& r : background)
        painter.fillRect(r, brush);
    // The live traces or a past sweep, then the record's readouts and cursor,
    // rectangle by rectangle: a tick's sweep step and a readout far from it
    // repaint only themselves, not the box around both.
    for (const QRect& r : e->region()) {
        paintTraces(painter, m_recordView->shownTraces(), r);
        m_recordView->paintOver(painter, r);
    }
}

// A key no widget took while the bench is the active screen: the panel or
// the window had the keyboard (after a click on a panel button, or back from
// help). The experiment's own keys still reach the experiment, which takes
// the keyboard back, except from the guided session's panel: there the key
// acts and the keyboard stays where the learner put it. A key a text field
// left (a function key, a key the keyboard map lacks) is never the
// experiment's: the learner is typing. The program's shortcuts never come
// this way.
void TFormNoci::keyPressEvent(QKeyEvent* e) {
    QWidget* focused = QApplication::focusWidget();
    if (isExperimentKey(e) && !isTextField(focused)) {
        const QWidget* session = Session ? Session->panel() : nullptr;
        const bool inSession = focused && session && session->isAncestorOf(focused);
        if (FlashXP->passKey(e, inSession ? MoviePlayer::Keyboard::Leave
                                          : MoviePlayer::Keyboard::Take))
            return;
    }
    QMainWindow::keyPressEvent(e);
}

void TFormNoci::Quitter1Click() {
    close();
}

void TFormNoci::closeEvent(QCloseEvent* e) {
    // Quitter and the window's close button alike: an unsaved recording is
    // not lost without a word.
    bool quit = false;
    guarded([&] { quit = m_recordView->mayQuit(); });
    if (!quit) {
        e->ignore();
        return;
    }
    FormClose();
    e->accept();
    QCoreApplication::quit();
}

void TFormNoci::FormClose() {
    setWindowState(Qt::WindowNoState);
    resize(50, 50);
}

} // namespace noci
