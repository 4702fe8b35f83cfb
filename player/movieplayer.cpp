#include "movieplayer.h"
#include "accessiblescene.h"
#include "benchview.h"
#include "errorreport.h"
#include "moviekeeper.h"
#include "movieworker.h"
#include "urlguard.h"
#include "watchdog.h"

#include <QColor>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QJSValue>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaMethod>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlError>
#include <QQmlNetworkAccessManagerFactory>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QStackedLayout>
#include <QTimer>
#include <algorithm>

namespace noci {

namespace {

const char* const PlayingProperty = "playing";
const char* const CommandSignal = "fsCommand(QString,QString)";
// The first warnings of a movie tell what is wrong with it; one that fails in a
// handler at every frame would otherwise grow the list for the whole session.
constexpr qsizetype MaxWarnings = 100;
// How deep a movie's scripts may call one another. A handler that sets its own
// property (onVChanged: v = v + 1) recurses through Qt's notification code,
// whose frames are far larger than a script's: the engine's own limit would
// overflow the GUI thread's 8 MiB stack first and end the program. At this
// depth the recursion ends in a RangeError with room to spare.
const char* const MaxCallDepth = "200";
// The event Qt posts to a grab result when its picture is ready.
constexpr auto GrabCompleted = QEvent::Type(QEvent::User + 1);

// A movie may only read what lies on this machine.
bool isLocalScheme(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("file") || scheme == QLatin1String("qrc") ||
           scheme == QLatin1String("data");
}

// The answer to a request for anything else: fails at once, sends nothing.
class RefusedReply : public QNetworkReply {
public:
    RefusedReply(QNetworkAccessManager::Operation operation, const QNetworkRequest& request,
                 QObject* parent)
        : QNetworkReply(parent) {
        setRequest(request);
        setUrl(request.url());
        setOperation(operation);
        setError(ContentAccessDenied, QStringLiteral("Accès au réseau refusé\u00A0: %1")
                                          .arg(request.url().toDisplayString()));
        setFinished(true);
        open(ReadOnly | Unbuffered);
        // Listeners connect after the reply is returned: tell them from the event loop.
        QTimer::singleShot(0, this, [this] {
            emit errorOccurred(error());
            emit finished();
        });
    }
    void abort() override {}

protected:
    qint64 readData(char*, qint64) override { return -1; }
};

class LocalOnlyAccessManager : public QNetworkAccessManager {
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request,
                                 QIODevice* outgoingData) override {
        if (isLocalScheme(request.url()))
            return QNetworkAccessManager::createRequest(operation, request, outgoingData);
        return new RefusedReply(operation, request, this);
    }
};

// The engine asks it for a manager on each of its threads (loader, images).
class LocalOnlyAccessFactory : public QQmlNetworkAccessManagerFactory {
public:
    QNetworkAccessManager* create(QObject* parent) override {
        return new LocalOnlyAccessManager(parent);
    }
};

// Qt.openUrlExternally resolves its address through the URL guard first,
// which swaps anything but these schemes for a refused "qrc:" address: with a
// handler for each of them, no address of any scheme reaches the desktop.
const char* const ExternalSchemes[] = {"file", "qrc", "data"};

// Receives the addresses movies hand to Qt.openUrlExternally, and drops them.
// One per application: the handlers are program-wide and must outlive any player.
class ExternalUrlSink : public QObject {
    Q_OBJECT
public:
    explicit ExternalUrlSink(QObject* parent) : QObject(parent) {
        for (const char* scheme : ExternalSchemes)
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "drop");
    }
    ~ExternalUrlSink() override {
        for (const char* scheme : ExternalSchemes)
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
public slots:
    void drop(const QUrl&) {}
};

void refuseExternalUrls() {
    QCoreApplication* app = QCoreApplication::instance();
    if (app && !app->findChild<ExternalUrlSink*>(QString(), Qt::FindDirectChildrenOnly))
        new ExternalUrlSink(app);
}

// A variable's value as the movie would write it in text.
QString variableText(const QVariant& value, QJSEngine* engine) {
    if (!value.isValid())
        return {};
    if (value.metaType() == QMetaType::fromType<QJSValue>()) {
        const QJSValue js = value.value<QJSValue>();
        return js.isUndefined() || js.isNull() ? QString() : js.toString();
    }
    if (value.canConvert<QString>())
        return value.toString();
    return engine->toScriptValue(value).toString();
}

QString errorText(const QQmlError& error) {
    if (error.line() > 0)
        return QStringLiteral("ligne %1\u00A0: %2").arg(error.line()).arg(error.description());
    return error.description();
}

} // namespace

MoviePlayer::MoviePlayer(QWidget* parent)
    : QWidget(parent), m_network(std::make_unique<LocalOnlyAccessFactory>()) {
    // These would let a movie's XMLHttpRequest read or write any local file; the
    // engine reads them once, so they go before it exists.
    qunsetenv("QML_XHR_ALLOW_FILE_READ");
    qunsetenv("QML_XHR_ALLOW_FILE_WRITE");
    qputenv("QV4_MAX_CALL_DEPTH", MaxCallDepth);
    // The compiled-component cache trusts a file's modification time: a movie
    // edited within the same second, or copied with its old time, would show
    // its old look. Movies are small and compile in a few milliseconds.
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    refuseExternalUrls();
    useMovieWorkers();

    m_view = new QQuickWidget(this);
    m_view->engine()->addImportPath(movieWorkerImportPath());
    m_stage = makeMovieStage(m_view);
    // After Qt Quick and its widget have installed theirs, so that this one is asked first.
    installMovieAccessibility();
    m_guard = std::make_unique<MovieUrlGuard>([this] {
        QMetaObject::invokeMethod(this, &MoviePlayer::showRefusals, Qt::QueuedConnection);
    });
    m_view->engine()->addUrlInterceptor(m_guard.get());
    m_view->engine()->setNetworkAccessManagerFactory(m_network.get());
    // Every movie sees the bench, read-only, as `banc`.
    m_view->engine()->rootContext()->setContextProperty(QStringLiteral("banc"),
                                                        BenchView::shared());
    m_view->installEventFilter(this);
    // Its clear colour is always opaque (followBackground), so every pixel of
    // the view comes from the movie's picture: nothing needs filling below it
    // when the movie repaints.
    m_view->setAttribute(Qt::WA_OpaquePaintEvent);
    followBackground();
    m_view->setFocusPolicy(Qt::StrongFocus);
    ScriptWatchdog::watch(
        m_view->engine(), [this] { return QFileInfo(m_path).fileName(); },
        [this](const QString& message) {
            unload();
            showFailure(message);
            reportError(message);
        });
    connect(m_view->engine(), &QQmlEngine::warnings, this, [this](const QList<QQmlError>& list) {
        for (const QQmlError& error : list) {
            if (m_warnings.size() < MaxWarnings)
                m_warnings << error.toString();
            if (!m_reportedRecursion && error.description().contains(QLatin1String("RangeError"))) {
                m_reportedRecursion = true;
                reportMistake(QStringLiteral("ses scripts s’appellent sans fin (%1)\u00A0: l’appel "
                                             "a été arrêté")
                                  .arg(errorText(error)));
            }
        }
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
    m_stack->addWidget(m_view);
    m_stack->addWidget(m_message);
    m_stack->setCurrentWidget(m_view);
    setFocusProxy(m_view);
}

MoviePlayer::~MoviePlayer() {
    // The movie and its component go before their engine, still watched (its
    // destruction handlers are scripts too); the watchdog lets go of the
    // engine before it goes, the engine before the factory and guard it borrows.
    QCoreApplication::instance()->removeEventFilter(this);
    // A picture the movie asked of its items (grabToImage) is handed over,
    // and its holder freed, by an event Qt posts once the scene has rendered:
    // it is delivered now, while the movie is whole, or the holder and its
    // picture would stay behind once the player is gone.
    QCoreApplication::sendPostedEvents(nullptr, GrabCompleted);
    unload();
    ScriptWatchdog::unwatch(m_view->engine());
    delete m_view;
    m_view = nullptr;
}

void MoviePlayer::setMovie(const QString& path) {
    unload();
    m_path = path;
    m_playing = false;
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    if (!info.isFile()) {
        failWith(QStringLiteral("fichier introuvable"));
        return;
    }
    QFile file(info.absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly)) {
        failWith(QStringLiteral("lecture impossible (%1)").arg(file.errorString()));
        return;
    }
    m_guard->setMovieFolder(info.absolutePath());
    // Read as QML whatever the file name ends with; the file's own address is the
    // base for the relative imports, components and images of the movie.
    m_component = new QQmlComponent(m_view->engine(), this);
    m_component->setData(file.readAll(), QUrl::fromLocalFile(info.absoluteFilePath()));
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
        failWith(QStringLiteral("la racine du document n’est pas un élément graphique (Item)"));
        return;
    }

    m_root = item;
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
}

void MoviePlayer::Play() {
    m_playing = true;
    writePlaying(true);
}

void MoviePlayer::Stop() {
    m_playing = false;
    writePlaying(false);
}

void MoviePlayer::writePlaying(bool playing) {
    if (m_root && m_root->metaObject()->indexOfProperty(PlayingProperty) >= 0)
        QQmlProperty::write(m_root, QString::fromLatin1(PlayingProperty), playing);
}

void MoviePlayer::followPlaying() {
    if (!m_root)
        return;
    const QVariant value = m_root->property(PlayingProperty);
    if (value.isValid())
        m_playing = value.toBool();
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

QString MoviePlayer::GetVariable(const QString& name) const {
    if (!m_root || name.isEmpty() || m_unreadable.contains(name))
        return {};
    const QQmlProperty property(m_root, name);
    if (!property.isProperty())
        return {};
    // Still interrupted from the script before: the watchdog clears it at the
    // next event, and this reading cannot run.
    if (m_view->engine()->isInterrupted())
        return {};
    const QString text = variableText(property.read(), m_view->engine());
    // A value whose conversion to text never ends was stopped by the watchdog:
    // reading it again would stall the program again, at every tick.
    if (m_view->engine()->isInterrupted()) {
        m_unreadable.insert(name);
        return {};
    }
    return text;
}

bool MoviePlayer::SetVariable(const QString& name, const QString& value) {
    if (!m_root || name.isEmpty())
        return false;
    QQmlProperty property(m_root, name);
    if (!property.isProperty() || !property.isWritable())
        return false;
    const QMetaType type = property.propertyMetaType();
    QVariant converted;
    if (type == QMetaType::fromType<QJSValue>() || type == QMetaType::fromType<QVariant>()) {
        converted = QVariant::fromValue(QJSValue(value));
    } else {
        converted = value;
        if (!converted.convert(type))
            return false;
    }
    return property.write(converted);
}

void MoviePlayer::focusMovie() {
    m_view->setFocus(Qt::OtherFocusReason);
    if (m_root)
        m_root->forceActiveFocus(Qt::OtherFocusReason);
}

void MoviePlayer::showMovie(const QString& path) {
    setMovie(path);
    Play();
    focusMovie();
}

bool MoviePlayer::passKey(QKeyEvent* event, Keyboard keyboard) {
    if (!m_root || (m_view->hasFocus() && m_root->hasActiveFocus()))
        return false;
    if (keyboard == Keyboard::Take)
        focusMovie();
    // Straight to the scene: a key the movie leaves must not go back up the
    // widgets to whoever passed it. Without the keyboard the scene has no
    // item to give it to, so it goes to the root item, whose key handler
    // answers whether or not it has the focus.
    QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                   event->nativeVirtualKey(), event->nativeModifiers(), event->text(),
                   event->isAutoRepeat(), event->count());
    if (keyboard == Keyboard::Take)
        QCoreApplication::sendEvent(m_view->quickWindow(), &copy);
    else
        QCoreApplication::sendEvent(m_root, &copy);
    event->setAccepted(copy.isAccepted());
    return true;
}

void MoviePlayer::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A window the desktop minimizes keeps its picture: it is shown again as it was.
    if (!event->spontaneous())
        releasePicture();
}

void MoviePlayer::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    redrawPicture();
}

void MoviePlayer::releasePicture() {
    if (m_pictureReleased)
        return;
    // The view's own slot, the one its scene graph calls when it goes.
    m_pictureReleased = QMetaObject::invokeMethod(m_view, "destroyFramebufferObject");
}

void MoviePlayer::redrawPicture() {
    if (!m_pictureReleased)
        return;
    m_pictureReleased = false;
    // The view makes its picture again, and draws it whole, when its size
    // differs from its picture's, as it now does.
    QResizeEvent resize(m_view->size(), m_view->size());
    QCoreApplication::sendEvent(m_view, &resize);
}

void MoviePlayer::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitMovie();
    if (m_notice->isVisible())
        placeNotice();
}

bool MoviePlayer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && m_root &&
        isReservedKey(static_cast<QKeyEvent*>(event)->key())) {
        // Before the program's shortcut is looked up, wherever the keyboard is:
        // a movie's Shortcut on the same key would make both fall silent.
        const QStringList keys = releaseReservedKeys(m_root);
        if (!keys.isEmpty())
            reportMistake(QStringLiteral("son raccourci voulait %1, réservé au programme\u00A0: "
                                         "il a été désactivé")
                              .arg(keys.join(QStringLiteral(", "))));
    }
    if (event->type() == QEvent::Show &&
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
            reportMistake(QStringLiteral("il a ouvert une fenêtre, qui a été fermée\u00A0: un film "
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

void MoviePlayer::deliverCommand(const QString& command, const QString& args) {
    emit FSCommand(command, args);
}

void MoviePlayer::unload() {
    // Workers first: one the movie no longer holds would otherwise run on.
    if (m_view)
        MovieWorker::stopAll(m_view->engine());
    if (m_root) {
        disconnect(m_root, nullptr, this, nullptr);
        m_root->setParentItem(nullptr);
        delete m_root;
        m_root = nullptr;
    }
    delete m_component;
    m_component = nullptr;
    if (m_view)
        m_view->engine()->trimComponentCache();
    if (m_view)
        followBackground();
    m_failure.clear();
    m_warnings.clear();
    m_notices.clear();
    m_unreadable.clear();
    m_reportedRecursion = false;
    m_reportedWindow = false;
    if (m_guard)
        m_guard->takeRefusals();
    m_notice->hide();
    m_message->clear();
    m_stack->setCurrentWidget(m_view);
}

void MoviePlayer::failWith(const QString& reason) {
    const QString name = QFileInfo(m_path).fileName();
    showFailure(QStringLiteral("Le film «\u00A0%1\u00A0» n’a pas pu être chargé\u00A0: %2")
                    .arg(name, reason));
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
    failWith(errors.isEmpty() ? QStringLiteral("erreur inconnue") : errorText(errors.first()));
}

void MoviePlayer::showRefusals() {
    const QStringList refusals = m_guard->takeRefusals();
    if (refusals.isEmpty() || !m_root)
        return;
    for (const QString& reason : refusals)
        if (!m_notices.contains(reason))
            m_notices << reason;
    // The first refusal in full; the others are only counted, to leave the
    // movie in view.
    const QString name = QFileInfo(m_path).fileName();
    QString text = QStringLiteral("Le film «\u00A0%1\u00A0» n’a pas pu ouvrir %2")
                       .arg(name, m_notices.first());
    if (m_notices.size() > 1)
        text += QStringLiteral(" (et %1\u00A0autres adresses)").arg(m_notices.size() - 1);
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
    const QString message = QStringLiteral("Le film «\u00A0%1\u00A0»\u00A0: %2").arg(name, what);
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

void useSoftwareSceneGraph() {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

MovieFit showAllFit(qreal movieWidth, qreal movieHeight, qreal areaWidth, qreal areaHeight) {
    MovieFit fit;
    // A movie with no design size is shown as it is.
    if (!(movieWidth > 0) || !(movieHeight > 0))
        return fit;
    const qreal width = std::max<qreal>(areaWidth, 0);
    const qreal height = std::max<qreal>(areaHeight, 0);
    // s = min(W/w, H/h); the margins left over are shared equally on both sides.
    fit.scale = std::min(width / movieWidth, height / movieHeight);
    fit.x = (width - movieWidth * fit.scale) / 2;
    fit.y = (height - movieHeight * fit.scale) / 2;
    return fit;
}

} // namespace noci

#include "movieplayer.moc"
