// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "movieengine.h"

#include "benchview.h"
#include "movieclipboard.h"
#include "movieplayer.h"
#include "movieworker.h"
#include "urlguard.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlNetworkAccessManagerFactory>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>

namespace noci {

namespace {

// How deep a movie's scripts may call one another. A handler that sets its own
// property (onVChanged: v = v + 1) recurses through Qt's notification code,
// whose frames are far larger than a script's: the engine's own limit would
// overflow the GUI thread's 8 MiB stack first and end the program. At this
// depth the recursion ends in a RangeError with room to spare.
const char* const MaxCallDepth = "200";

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
        setError(ContentAccessDenied,
                 QCoreApplication::translate("MovieEngine", "Accès au réseau refusé\u00A0: %1")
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

} // namespace

void prepareMovieEngines() {
    // These would let a movie's XMLHttpRequest read or write any local file; the
    // engine reads them as it is made, so they go before the first one.
    qunsetenv("QML_XHR_ALLOW_FILE_READ");
    qunsetenv("QML_XHR_ALLOW_FILE_WRITE");
    qputenv("QV4_MAX_CALL_DEPTH", MaxCallDepth);
    // The compiled-component cache trusts a file's modification time: a movie
    // edited within the same second, or copied with its old time, would show
    // its old look. Movies are small and compile in a few milliseconds.
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    refuseExternalUrls();
    useMovieWorkers();
    movieClipboardApart();
}

void loadMovieModules() {
    prepareMovieEngines();
    QQmlEngine engine;
    engine.addImportPath(movieWorkerImportPath());
    QByteArray document;
    for (const QString& module : movieModules())
        document += "import " + module.toLatin1() + '\n';
    QQmlComponent modules(&engine);
    modules.setData(document + "QtObject {}\n", QUrl());
}

std::unique_ptr<QQmlNetworkAccessManagerFactory> makeLocalOnlyNetwork() {
    return std::make_unique<LocalOnlyAccessFactory>();
}

void setUpMovieEngine(QQmlEngine* engine, QQmlAbstractUrlInterceptor* guard,
                      QQmlNetworkAccessManagerFactory* network) {
    engine->addImportPath(movieWorkerImportPath());
    engine->addUrlInterceptor(guard);
    engine->setNetworkAccessManagerFactory(network);
    // Every movie sees the bench, read-only, as `banc`.
    engine->rootContext()->setContextProperty(QStringLiteral("banc"), BenchView::shared());
}

void useSoftwareSceneGraph() {
    // Asked for again once a scene exists, Qt warns; graphicsApi() does not
    // say it was chosen, the backend's name does.
    if (QQuickWindow::sceneGraphBackend() != QLatin1String("software"))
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

#include "movieengine.moc"
