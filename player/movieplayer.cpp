// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "movieplayer.h"
#include "accessiblescene.h"
#include "boundedfile.h"
#include "errorreport.h"
#include "movieengine.h"
#include "moviekeeper.h"
#include "movieview.h"
#include "movieworker.h"
#include "urlguard.h"
#include "watchdog.h"

#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlError>
#include <QQmlNetworkAccessManagerFactory>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStackedLayout>
#include <utility>

namespace noci {

namespace {

const char* const CommandSignal = "fsCommand(QString,QString)";
// The first warnings of a movie tell what is wrong with it; one that fails in a
// handler at every frame would otherwise grow the list for the whole session.
constexpr qsizetype MaxWarnings = 100;
// The event Qt posts to a grab result when its picture is ready.
constexpr auto GrabCompleted = QEvent::Type(QEvent::User + 1);

QString errorText(const QQmlError& error) {
    if (error.line() > 0)
        return MoviePlayer::tr("ligne %1\u00A0: %2").arg(error.line()).arg(error.description());
    return error.description();
}

} // namespace

MoviePlayer::MoviePlayer(QWidget* parent) : QWidget(parent), m_network(makeLocalOnlyNetwork()) {
    prepareMovieEngines();
    m_guard = std::make_unique<MovieUrlGuard>([this] {
        QMetaObject::invokeMethod(this, &MoviePlayer::showRefusals, Qt::QueuedConnection);
    });
    // Windows a movie opens and keys it would take are seen program-wide.
    QCoreApplication::instance()->installEventFilter(this);

    m_message = new QLabel(this);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_message->setMargin(12);
    m_message->setTextFormat(Qt::PlainText);

    // Told over the movie: what it tried to reach and was refused.
    m_notice = new QLabel(this);
    m_notice->setWordWrap(true);
    m_notice->setMargin(6);
    m_notice->setTextFormat(Qt::PlainText);
    m_notice->setAutoFillBackground(true);
    m_notice->hide();

    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_stack->addWidget(m_message);
    makeView();
}

MoviePlayer::~MoviePlayer() {
    // The movie and its component go before their engine, still watched (its
    // destruction handlers are scripts too); the watchdog lets go of the
    // engine before it goes, the engine before the factory and guard it borrows.
    QCoreApplication::instance()->removeEventFilter(this);
    m_closing = true;
    unload();
    dropView();
}

void MoviePlayer::setWarningsToStandardError(bool shown) {
    m_warningsToStandardError = shown;
    if (m_viewUsed)
        m_view->engine()->setOutputWarningsToStandardError(shown);
}

// A fresh view for the next movie. Its engine is made with the movie
// (readyEngine): a player that shows no movie, or none any more, keeps none.
void MoviePlayer::makeView() {
    m_view = new MovieView(this);
    m_viewUsed = false;
    m_stage = nullptr;
    // After Qt Quick has installed its own, so that this one is asked first.
    installMovieAccessibility();
    m_view->installEventFilter(this);
    // Its clear colour is always opaque (followBackground): every pixel of the
    // view is the movie's.
    followBackground();
    m_stack->addWidget(m_view);
    m_view->setGeometry(rect());
    m_stack->setCurrentWidget(m_view);
    setFocusProxy(m_view);
}

// The view's engine, set up for movies and watched, before its first movie.
void MoviePlayer::readyEngine() {
    if (m_viewUsed)
        return;
    m_viewUsed = true;
    QQmlEngine* engine = m_view->engine();
    setUpMovieEngine(engine, m_guard.get(), m_network.get());
    engine->setOutputWarningsToStandardError(m_warningsToStandardError);
    m_stage = makeMovieStage(m_view);
    // What the stage's own document looked for is no movie's doing.
    m_guard->takeRefusals();
    ScriptWatchdog::watch(
        engine, [this] { return QFileInfo(m_path).fileName(); },
        [this](const QString& message) {
            unload();
            showFailure(message);
            reportError(message);
        });
    connect(engine, &QQmlEngine::warnings, this, [this](const QList<QQmlError>& list) {
        for (const QQmlError& error : list) {
            if (m_warnings.size() < MaxWarnings)
                m_warnings << error.toString();
            // Qt's English about a file the system kept from it: said in
            // French over the movie, with the guard's refusals.
            m_guard->noteUnopened(error.description());
            if (!m_reportedRecursion && error.description().contains(QLatin1String("RangeError"))) {
                m_reportedRecursion = true;
                reportMistake(tr("ses scripts s’appellent sans fin (%1)\u00A0: l’appel "
                                 "a été arrêté")
                                  .arg(errorText(error)));
            }
            int kind = 0;
            const QString worker = workerMistake(error.description(), &kind);
            if (!worker.isEmpty() && !m_reportedWorker.contains(kind)) {
                m_reportedWorker.insert(kind);
                reportMistake(worker);
            }
        }
    });
}

// The view of a movie that is gone, with its engine and all the movie made in it.
void MoviePlayer::dropView() {
    MovieView* view = std::exchange(m_view, nullptr);
    if (!view)
        return;
    if (!m_viewUsed) {
        m_stack->removeWidget(view);
        delete view;
        return;
    }
    // A picture the movie asked of its items (grabToImage) is handed over,
    // and its holder freed, by an event Qt posts once the scene has rendered:
    // it is delivered now, while the engine is whole, or the holder and its
    // picture would stay behind once the view is gone.
    QCoreApplication::sendPostedEvents(nullptr, GrabCompleted);
    QQmlEngine* engine = view->engine();
    MovieWorker::stopAll(engine);
    // The movie's singletons go while the engine is whole and watched: their
    // destruction handlers are scripts. The watchdog must let go of the
    // engine before it is destroyed.
    engine->clearSingletons();
    ScriptWatchdog::unwatch(engine);
    m_stack->removeWidget(view);
    delete view;
}

// A view that has held a movie gives way to a fresh one, the keyboard with
// it. The old one goes first, so that the two are never held at once.
void MoviePlayer::renewView() {
    if (!m_viewUsed)
        return;
    const bool hadFocus = m_view->hasFocus();
    dropView();
    makeView();
    if (hadFocus)
        m_view->setFocus(Qt::OtherFocusReason);
}

void MoviePlayer::prepareMovie(const QString& path) {
    const QFileInfo info(path);
    // A document that is a link is read as its own name says (setMovie reads
    // it itself); the loader would open it where it leads.
    if (m_viewUsed || !m_path.isEmpty() || !info.isFile() || info.isSymLink() ||
        info.size() > MaxMovieBytes)
        return;
    m_guard->setMovieFolder(info.absolutePath());
    readyEngine();
    // An engine's first import of a module with a plugin sets the plugin up
    // on the GUI thread: the loading thread would wait there until the GUI
    // thread, busy laying out the window, comes to setMovie. The modules the
    // program's movies import besides QtQuick (the stage's) are set up now.
    QQmlComponent modules(m_view->engine());
    modules.setData("import QtQml\nimport QtQuick.Shapes\nimport QtQuick.Window\nQtObject {}",
                    QUrl());
    // What it looked for is no movie's doing.
    m_guard->takeRefusals();
    m_preparedPath = info.absoluteFilePath();
    m_prepared = new QQmlComponent(m_view->engine(), this);
    m_prepared->loadUrl(QUrl::fromLocalFile(m_preparedPath), QQmlComponent::Asynchronous);
}

void MoviePlayer::setMovie(const QString& path) {
    // The compile started for this document goes on in its view; one for
    // another document goes, and its view with it.
    std::unique_ptr<QQmlComponent> prepared(std::exchange(m_prepared, nullptr));
    if (prepared && m_preparedPath != QFileInfo(path).absoluteFilePath())
        prepared.reset();
    if (!prepared)
        unload();
    m_path = path;
    m_playing = false;
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    if (!info.isFile()) {
        failWith(tr("fichier introuvable"));
        return;
    }
    // Plain, and of a movie's size: a named pipe would hold the program, a
    // sparse file of gigabytes take its memory.
    const BoundedRead read = readBoundedFile(info.absoluteFilePath(), MaxMovieBytes);
    if (!read.ok) {
        failWith(read.problem);
        return;
    }
    m_guard->setMovieFolder(info.absolutePath());
    // Read as QML whatever the file name ends with; the file's own address is the
    // base for the relative imports, components and images of the movie.
    readyEngine();
    m_component = new QQmlComponent(m_view->engine(), this);
    const QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
    if (prepared)
        // The engine's loader has read it: this waits for its compile to end.
        m_component->loadUrl(url);
    else
        m_component->setData(read.bytes, url);
    prepared.reset();
    if (!m_component->isLoading()) {
        finishLoading();
        return;
    }
    // Remote imports make it wait; they are refused, so it ends in an error.
    connect(m_component, &QQmlComponent::statusChanged, this, [this](QQmlComponent::Status status) {
        if (status != QQmlComponent::Loading)
            finishLoading();
    });
}

void MoviePlayer::finishLoading() {
    QQmlComponent* component = m_component;
    if (!component || m_root)
        return;
    disconnect(component, &QQmlComponent::statusChanged, this, nullptr);
    if (component->isError()) {
        failWith(component->errors());
        return;
    }
    QObject* object = component->beginCreate(m_view->engine()->rootContext());
    if (!object) {
        failWith(component->errors());
        return;
    }
    auto* item = qobject_cast<QQuickItem*>(object);
    // A new movie starts stopped, before its bindings first run.
    if (item && item->metaObject()->indexOfProperty(PlayingProperty) >= 0)
        QQmlProperty::write(item, QString::fromLatin1(PlayingProperty), false);
    component->completeCreate();
    if (!item) {
        delete object;
        failWith(tr("la racine du document n’est pas un élément graphique (Item)"));
        return;
    }

    m_root = item;
    m_variables.clear();
    m_root->setParentItem(m_stage ? m_stage : m_view->quickWindow()->contentItem());
    m_root->setTransformOrigin(QQuickItem::TopLeft);
    m_root->setSmooth(true);
    m_root->setAntialiasing(true);
    connect(m_root, &QQuickItem::widthChanged, this, [this] { fitMovie(); });
    connect(m_root, &QQuickItem::heightChanged, this, [this] { fitMovie(); });

    const QMetaObject* meta = m_root->metaObject();
    const int command = meta->indexOfSignal(CommandSignal);
    if (command >= 0) {
        const int slot = metaObject()->indexOfSlot("deliverCommand(QString,QString)");
        connect(m_root, meta->method(command), this, metaObject()->method(slot),
                Qt::QueuedConnection);
    }
    const int playing = meta->indexOfProperty(PlayingProperty);
    if (playing >= 0 && meta->property(playing).hasNotifySignal()) {
        const int slot = metaObject()->indexOfSlot("followPlaying()");
        connect(m_root, meta->property(playing).notifySignal(), this, metaObject()->method(slot));
    }
    const int colour = meta->indexOfProperty("color");
    if (colour >= 0 && meta->property(colour).metaType() == QMetaType::fromType<QColor>()) {
        const int slot = metaObject()->indexOfSlot("followBackground()");
        if (meta->property(colour).hasNotifySignal())
            connect(m_root, meta->property(colour).notifySignal(), this,
                    metaObject()->method(slot));
    }
    followBackground();
    followPlaying();
    fitMovie();
    ScriptWatchdog::movieLoaded(m_view->engine());
    exposeTexts(m_root);
    QMetaObject::invokeMethod(this, &MoviePlayer::showRefusals, Qt::QueuedConnection);
}

// The margins left by the fit take the movie's own background, as if the stage
// reached the edges; a movie without one shows the window's colour there.
void MoviePlayer::followBackground() {
    QColor background = palette().color(QPalette::Window);
    if (m_root) {
        const QVariant colour = m_root->property("color");
        if (colour.metaType() == QMetaType::fromType<QColor>() &&
            colour.value<QColor>().alpha() == 255)
            background = colour.value<QColor>();
    }
    m_view->setClearColor(background);
}

void MoviePlayer::drawPendingFrame() {
    if (m_root && m_view->isVisible())
        m_view->drawPendingFrame();
}

void MoviePlayer::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitMovie();
    if (m_notice->isVisible())
        placeNotice();
}

// A document that failed to load is read again in the new language: its
// failure is said in it, and there was no movie to lose. A movie the watchdog
// closed is not loaded again.
void MoviePlayer::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && m_loadFailed)
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_loadFailed)
                    setMovie(m_path);
            },
            Qt::QueuedConnection);
}

bool MoviePlayer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && m_root &&
        isReservedKey(static_cast<QKeyEvent*>(event)->key())) {
        // Before the program's shortcut is looked up, wherever the keyboard is:
        // a movie's Shortcut on the same key would make both fall silent.
        const QStringList keys = releaseReservedKeys(m_root);
        if (!keys.isEmpty())
            reportMistake(tr("son raccourci voulait %1, réservé au programme\u00A0: "
                             "il a été désactivé")
                              .arg(keys.join(QStringLiteral(", "))));
    }
    if (event->type() == QEvent::Show && m_view && m_viewUsed &&
        isMovieWindow(watched, m_view->engine(), m_view->quickWindow())) {
        auto* window = static_cast<QWindow*>(watched);
        // A movie lives in its area: a window of its own could cover the
        // screen and take the keyboard.
        QMetaObject::invokeMethod(
            window,
            [window] {
                window->close();
                window->deleteLater();
            },
            Qt::QueuedConnection);
        if (!m_reportedWindow) {
            m_reportedWindow = true;
            reportMistake(tr("il a ouvert une fenêtre, qui a été fermée\u00A0: un film "
                             "reste dans sa zone"));
        }
    }
    if (watched == m_view) {
        if (event->type() == QEvent::ShortcutOverride &&
            isReservedKey(static_cast<QKeyEvent*>(event)->key())) {
            // Left unaccepted and kept from the movie: the window's shortcut fires.
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::Resize)
            fitMovie();
    }
    return QWidget::eventFilter(watched, event);
}

void MoviePlayer::unload() {
    // Workers first: one the movie no longer holds would otherwise run on.
    if (m_viewUsed)
        MovieWorker::stopAll(m_view->engine());
    if (m_root) {
        disconnect(m_root, nullptr, this, nullptr);
        m_root->setParentItem(nullptr);
        delete m_root;
        m_root = nullptr;
    }
    delete m_component;
    m_component = nullptr;
    delete std::exchange(m_prepared, nullptr);
    // What else the movie made in its engine (a singleton's timer, an object
    // it made without a parent) goes with the engine.
    if (!m_closing)
        renewView();
    followBackground();
    m_failure.clear();
    m_warnings.clear();
    m_notices.clear();
    m_unreadable.clear();
    m_variables.clear();
    m_reportedRecursion = false;
    m_reportedWindow = false;
    m_loadFailed = false;
    m_reportedWorker.clear();
    m_guard->takeRefusals();
    m_notice->hide();
    m_message->clear();
    m_stack->setCurrentWidget(m_view);
}

void MoviePlayer::failWith(const QString& reason) {
    const QString name = QFileInfo(m_path).fileName();
    showFailure(tr("Le film «\u00A0%1\u00A0» n’a pas pu être chargé\u00A0: %2").arg(name, reason));
    m_loadFailed = true;
}

void MoviePlayer::failWith(const QList<QQmlError>& errors) {
    for (const QQmlError& error : errors)
        m_warnings << error.toString();
    // A refused address fails with Qt's own words; the refusal tells why.
    const QStringList refusals = m_guard->takeRefusals();
    if (!refusals.isEmpty()) {
        failWith(refusals.first());
        return;
    }
    failWith(errors.isEmpty() ? tr("erreur inconnue") : errorText(errors.first()));
}

void MoviePlayer::showRefusals() {
    // Until the movie is made, a refusal is its failure's reason, or shown
    // once it is loaded.
    if (!m_root)
        return;
    const QStringList refusals = m_guard->takeRefusals();
    if (refusals.isEmpty())
        return;
    for (const QString& reason : refusals)
        if (!m_notices.contains(reason))
            m_notices << reason;
    // The first refusal in full; the others are only counted, to leave the
    // movie in view.
    const QString name = QFileInfo(m_path).fileName();
    const int others = int(m_notices.size()) - 1;
    const QString text =
        others > 1
            ? tr("Le film «\u00A0%1\u00A0» n’a pas pu ouvrir une adresse\u00A0: %2 (et %n\u00A0"
                 "autres)",
                 nullptr, others)
                  .arg(name, m_notices.first())
        : others == 1
            ? tr("Le film «\u00A0%1\u00A0» n’a pas pu ouvrir une adresse\u00A0: %2 (et une autre)")
                  .arg(name, m_notices.first())
            : tr("Le film «\u00A0%1\u00A0» n’a pas pu ouvrir une adresse\u00A0: %2")
                  .arg(name, m_notices.first());
    m_notice->setText(text + u'.');
    placeNotice();
    m_notice->show();
    m_notice->raise();
}

void MoviePlayer::placeNotice() {
    const int height = m_notice->heightForWidth(width());
    m_notice->setGeometry(0, this->height() - height, width(), height);
}

// Told from the event loop: the error box waits in a loop of its own, and a
// movie's script may still be running under the mistake.
void MoviePlayer::reportMistake(const QString& what) {
    const QString name = QFileInfo(m_path).fileName();
    const QString message = tr("Le film «\u00A0%1\u00A0»\u00A0: %2").arg(name, what);
    QMetaObject::invokeMethod(
        this, [message] { reportError(message); }, Qt::QueuedConnection);
}

void MoviePlayer::showFailure(const QString& message) {
    m_failure = message;
    m_message->setText(message);
    m_stack->setCurrentWidget(m_message);
}

void MoviePlayer::fitMovie() {
    if (!m_root || !m_view)
        return;
    const MovieFit fit =
        showAllFit(m_root->width(), m_root->height(), m_view->width(), m_view->height());
    m_root->setScale(fit.scale);
    m_root->setPosition(QPointF(fit.x, fit.y));
}

} // namespace noci
