#include "movieworker.h"

#include <QFile>
#include <QJSEngine>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlFile>
#include <QQmlInfo>
#include <QThread>
#include <mutex>
#include <utility>

static void initPlayerResources() {
    Q_INIT_RESOURCE(player);
}

namespace noci {

namespace {

// How long the GUI thread waits for an interrupted worker's thread to end.
// An interrupted script stops at once; a thread still inside a long native
// call (a huge regular expression) is left to end on its own.
constexpr unsigned long EndWaitMs = 200;

QList<MovieWorker*>& liveWorkers() {
    static QList<MovieWorker*> workers;
    return workers;
}

} // namespace

// Lives on the worker's thread: its script engine and what the script sees.
class WorkerHost : public QObject {
    Q_OBJECT
public:
    // From any thread: the running script stops, and any later one at once.
    void interrupt() {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped = true;
        if (m_engine)
            m_engine->setInterrupted(true);
    }

    void load(const QString& file) {
        QJSEngine* e = engine();
        if (file.endsWith(QLatin1String(".mjs"))) {
            check(e->importModule(file));
            return;
        }
        QFile source(file);
        if (!source.open(QIODevice::ReadOnly)) {
            emit failed(QStringLiteral("%1: %2").arg(file, source.errorString()));
            return;
        }
        check(e->evaluate(QString::fromUtf8(source.readAll()), file));
    }

    void deliver(const QVariant& message) {
        QJSEngine* e = engine();
        const QJSValue handler = m_api.property(QStringLiteral("onMessage"));
        if (handler.isCallable())
            check(handler.callWithInstance(e->globalObject(), {e->toScriptValue(message)}));
    }

    // What the script's WorkerScript.sendMessage calls.
    Q_INVOKABLE void post(const QJSValue& message) { emit posted(message.toVariant()); }

signals:
    void posted(const QVariant& message);
    void failed(const QString& error);

private:
    QJSEngine* engine() {
        if (m_engine)
            return m_engine;
        auto* e = new QJSEngine(this);
        e->installExtensions(QJSEngine::ConsoleExtension);
        QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
        // The script sees only the two entries; the host stays out of its reach.
        const QJSValue make = e->evaluate(
            QStringLiteral("(function (host) { return { onMessage: null, "
                           "sendMessage: function (message) { host.post(message); } }; })"));
        m_api = make.call({e->newQObject(this)});
        e->globalObject().setProperty(QStringLiteral("WorkerScript"), m_api);
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_engine = e;
        if (m_stopped)
            e->setInterrupted(true);
        return e;
    }

    void check(const QJSValue& result) {
        if (!result.isError())
            return;
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stopped)
                return;
        }
        const int line = result.property(QStringLiteral("lineNumber")).toInt();
        emit failed(QStringLiteral("%1:%2: %3")
                        .arg(result.property(QStringLiteral("fileName")).toString())
                        .arg(line)
                        .arg(result.toString()));
    }

    std::mutex m_mutex;
    QJSEngine* m_engine = nullptr;
    bool m_stopped = false;
    QJSValue m_api;
};

class WorkerThread : public QThread {
public:
    WorkerThread() : m_host(new WorkerHost) {
        setObjectName(QStringLiteral("noci-ouvrier"));
        m_host->moveToThread(this);
    }
    // Valid until the thread ends.
    WorkerHost* host() const { return m_host; }

protected:
    void run() override {
        exec();
        delete m_host;
    }

private:
    WorkerHost* m_host;
};

MovieWorker::MovieWorker(QObject* parent) : QObject(parent) {
    liveWorkers().append(this);
}

MovieWorker::~MovieWorker() {
    liveWorkers().removeOne(this);
    stop();
}

void MovieWorker::setSource(const QUrl& source) {
    if (source == m_source)
        return;
    m_source = source;
    emit sourceChanged();
    load();
}

void MovieWorker::componentComplete() {
    m_complete = true;
    load();
}

void MovieWorker::load() {
    if (!m_complete || m_stopped || m_source.isEmpty())
        return;
    QUrl url = m_source;
    if (QQmlContext* context = qmlContext(this))
        url = context->resolvedUrl(url);
    // Through the movie's URL guard, as everything else the movie opens.
    if (QQmlEngine* engine = qmlEngine(this))
        url = engine->interceptUrl(url, QQmlAbstractUrlInterceptor::JavaScriptFile);
    const QString file = QQmlFile::urlToLocalFileOrQrc(url);
    if (file.isEmpty()) {
        fail(QStringLiteral("%1: un script de WorkerScript doit être un fichier local")
                 .arg(url.toDisplayString()));
        return;
    }
    if (!m_thread) {
        m_thread = new WorkerThread;
        connect(m_thread->host(), &WorkerHost::posted, this, &MovieWorker::receive);
        connect(m_thread->host(), &WorkerHost::failed, this, &MovieWorker::fail);
        m_thread->start(QThread::LowPriority);
        emit readyChanged();
    }
    WorkerHost* host = m_thread->host();
    QMetaObject::invokeMethod(
        host, [host, file] { host->load(file); }, Qt::QueuedConnection);
}

void MovieWorker::sendMessage(const QJSValue& message) {
    if (!m_thread)
        return;
    WorkerHost* host = m_thread->host();
    const QVariant copy = message.toVariant();
    QMetaObject::invokeMethod(
        host, [host, copy] { host->deliver(copy); }, Qt::QueuedConnection);
}

void MovieWorker::receive(const QVariant& data) {
    if (QQmlEngine* engine = qmlEngine(this))
        emit message(engine->toScriptValue(data));
}

void MovieWorker::fail(const QString& error) {
    qmlWarning(this) << error;
}

void MovieWorker::stop() {
    m_stopped = true;
    WorkerThread* thread = std::exchange(m_thread, nullptr);
    if (!thread)
        return;
    disconnect(thread->host(), nullptr, this, nullptr);
    thread->host()->interrupt();
    thread->quit();
    if (thread->wait(QDeadlineTimer(EndWaitMs))) {
        delete thread;
        return;
    }
    // Not back yet: it goes once it ends, without holding the program.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    if (thread->isFinished())
        delete thread;
}

void MovieWorker::stopAll(const QQmlEngine* engine) {
    const QList<MovieWorker*> workers = liveWorkers();
    for (MovieWorker* worker : workers)
        if (qmlEngine(worker) == engine)
            worker->stop();
}

void useMovieWorkers() {
    static bool registered = false;
    if (std::exchange(registered, true))
        return;
    initPlayerResources();
    // Registered before Qt's module is ever imported: its plugin is then never
    // loaded, and the movies' `import QtQuick` finds this type under its name.
    for (int major : {2, 6})
        qmlRegisterType<MovieWorker>("QtQml.WorkerScript", major, 0, "WorkerScript");
    qmlRegisterModule("QtQml.WorkerScript", 2, 15);
    qmlRegisterModule("QtQml.WorkerScript", 6, QT_VERSION_MINOR);
}

QString movieWorkerImportPath() {
    return QStringLiteral("qrc:/noci/imports");
}

} // namespace noci

#include "movieworker.moc"
