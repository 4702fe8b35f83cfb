// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "movieworker.h"

#include "sandbox.h"
#include "urlguard.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJSEngine>
#include <QJSValueIterator>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlFile>
#include <QQmlInfo>
#include <QRegularExpression>
#include <QThread>
#include <condition_variable>
#include <functional>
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

// Workers running at once in one movie: an honest movie needs one or two,
// and each is a thread with its own script engine (thousands made by a Timer
// took a gigabyte and two thousand threads in two seconds).
constexpr int MaxWorkersPerMovie = 8;
// A worker's script is read whole: an honest one is a few kilobytes.
constexpr qint64 MaxScriptBytes = 16 << 20;
// What one message may hold, as plain data.
constexpr int MaxDepth = 64;
constexpr qint64 MaxValues = 1 << 20;
constexpr qint64 MaxMessageBytes = 256 << 20;
// Messages from a worker not yet handled by its movie: past these, the
// worker's sendMessage waits for the movie to catch up.
constexpr int MaxPending = 1000;
constexpr qint64 MaxPendingBytes = 256 << 20;

QList<MovieWorker*>& liveWorkers() {
    static QList<MovieWorker*> workers;
    return workers;
}

// A message copied as plain data, to cross from one script engine to the
// other. Functions and objects of the program (a movie's items) become
// `undefined`: the other engine runs on another thread. A message too deep
// (or circular) or too large is refused whole.
class PlainCopy {
public:
    explicit PlainCopy(const std::function<bool()>& stopped) : m_stopped(stopped) {}

    bool copy(const QJSValue& value, QVariant* out) {
        *out = visit(value);
        return !m_refused;
    }
    qint64 bytes() const { return m_bytes; }

private:
    QVariant visit(const QJSValue& value) {
        if (m_refused || ++m_values > MaxValues || m_bytes > MaxMessageBytes ||
            ((m_values & 0xfff) == 0 && m_stopped())) {
            m_refused = true;
            return {};
        }
        m_bytes += 16;
        if (value.isNull())
            return QVariant::fromValue(nullptr);
        if (value.isBool())
            return value.toBool();
        if (value.isNumber())
            return value.toNumber();
        if (value.isString()) {
            QString text = value.toString();
            m_bytes += text.size() * qint64(sizeof(QChar));
            return text;
        }
        if (value.isDate())
            return value.toDateTime();
        if (value.isCallable() || value.isQObject() || value.isQMetaObject() || value.isVariant() ||
            !value.isObject())
            return {};
        // A circular message goes deeper without end: the depth limit
        // refuses it as soon as it would a merely too deep one, without
        // comparing each value with all those above it.
        if (m_depth >= MaxDepth) {
            m_refused = true;
            return {};
        }
        ++m_depth;
        QVariant result;
        if (value.isArray()) {
            QVariantList list;
            const qint64 length = value.property(QStringLiteral("length")).toNumber();
            for (qint64 i = 0; i < length && !m_refused; ++i)
                list.append(visit(value.property(quint32(i))));
            result = list;
        } else {
            QVariantMap map;
            QJSValueIterator it(value);
            while (!m_refused && it.hasNext()) {
                it.next();
                map.insert(it.name(), visit(it.value()));
            }
            result = map;
        }
        --m_depth;
        return result;
    }

    std::function<bool()> m_stopped;
    int m_depth = 0;
    qint64 m_values = 0;
    qint64 m_bytes = 0;
    bool m_refused = false;
};

QString tooLarge() {
    return MovieWorker::tr("un message de son WorkerScript était trop grand, trop profond ou "
                           "circulaire\u00A0: il n’a pas été transmis");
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
        m_caughtUp.notify_all();
    }

    // From the GUI thread: the movie has handled a message of `bytes`.
    void handled(qint64 bytes) {
        const std::lock_guard<std::mutex> lock(m_mutex);
        --m_pending;
        m_pendingBytes -= bytes;
        m_caughtUp.notify_all();
    }

    void load(const QString& file) {
        QJSEngine* e = engine();
        const QFileInfo info(file);
        if (info.isFile() && info.size() > MaxScriptBytes) {
            tooBig(info);
            return;
        }
        if (file.endsWith(QLatin1String(".mjs"))) {
            check(e->importModule(file));
            return;
        }
        QFile source(file);
        if (!source.open(QIODevice::ReadOnly)) {
            emit failed(QStringLiteral("%1: %2").arg(file, source.errorString()));
            return;
        }
        // Read up to the limit only: the file may have grown since.
        const QByteArray text = source.read(MaxScriptBytes + 1);
        if (text.size() > MaxScriptBytes) {
            tooBig(info);
            return;
        }
        check(e->evaluate(QString::fromUtf8(text), file));
    }

    void deliver(const QVariant& message) {
        QJSEngine* e = engine();
        const QJSValue handler = m_api.property(QStringLiteral("onMessage"));
        if (handler.isCallable())
            check(handler.callWithInstance(e->globalObject(), {e->toScriptValue(message)}));
    }

    // What the script's WorkerScript.sendMessage calls.
    Q_INVOKABLE void post(const QJSValue& message) {
        PlainCopy copy([this] { return stopped(); });
        QVariant data;
        if (!copy.copy(message, &data)) {
            if (!stopped())
                emit mistake(int(WorkerMistake::Message), tooLarge());
            return;
        }
        std::unique_lock<std::mutex> lock(m_mutex);
        // A worker sending faster than its movie handles waits for it,
        // instead of piling its messages up in the program's memory.
        m_caughtUp.wait(lock, [this] {
            return m_stopped || m_pending == 0 ||
                   (m_pending < MaxPending && m_pendingBytes < MaxPendingBytes);
        });
        if (m_stopped)
            return;
        ++m_pending;
        m_pendingBytes += copy.bytes();
        lock.unlock();
        emit posted(data, copy.bytes());
    }

signals:
    void posted(const QVariant& message, qint64 bytes);
    void failed(const QString& error);
    // A mistake the learner is told about, in French.
    void mistake(int kind, const QString& what);

private:
    bool stopped() {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_stopped;
    }

    void tooBig(const QFileInfo& info) {
        emit mistake(int(WorkerMistake::TooBig),
                     MovieWorker::tr("le script «\u00A0%1\u00A0» de son WorkerScript est bien trop "
                                     "grand (%2\u00A0Mo)\u00A0: il n’a pas été lu")
                         .arg(info.fileName())
                         .arg(info.size() >> 20));
    }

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
        if (!result.isError() || stopped())
            return;
        const int line = result.property(QStringLiteral("lineNumber")).toInt();
        emit failed(QStringLiteral("%1:%2: %3")
                        .arg(result.property(QStringLiteral("fileName")).toString())
                        .arg(line)
                        .arg(result.toString()));
    }

    std::mutex m_mutex;
    std::condition_variable m_caughtUp;
    QJSEngine* m_engine = nullptr;
    bool m_stopped = false;
    int m_pending = 0;
    qint64 m_pendingBytes = 0;
    QJSValue m_api;
};

// A worker's thread may read only its movie's folder: the module loader of
// its engine reads a `.mjs` file's imports itself, without the player's guard
// (an import could name a file outside, a device or a named pipe).
class WorkerThread : public QThread {
public:
    explicit WorkerThread(const QString& movieFolder)
        : m_host(new WorkerHost), m_movieFolder(movieFolder) {
        setObjectName(QStringLiteral("noci-ouvrier"));
        m_host->moveToThread(this);
    }
    // Valid until the thread ends.
    WorkerHost* host() const { return m_host; }

protected:
    void run() override {
        if (!m_movieFolder.isEmpty())
            confineThreadReads(m_movieFolder);
        exec();
        delete m_host;
    }

private:
    WorkerHost* m_host;
    const QString m_movieFolder;
};

namespace {

QString movieFolderOf(QQmlEngine* engine, const QString& script) {
    if (engine)
        for (QQmlAbstractUrlInterceptor* interceptor : engine->urlInterceptors())
            if (auto* guard = dynamic_cast<MovieUrlGuard*>(interceptor))
                return guard->movieFolder();
    return QFileInfo(script).absolutePath();
}

} // namespace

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
        fail(tr("%1: un script de WorkerScript doit être un fichier local")
                 .arg(url.toDisplayString()));
        return;
    }
    if (!m_thread) {
        QQmlEngine* movie = qmlEngine(this);
        const auto running = std::count_if(
            liveWorkers().cbegin(), liveWorkers().cend(), [movie](const MovieWorker* worker) {
                return worker->m_thread && qmlEngine(worker) == movie;
            });
        if (running >= MaxWorkersPerMovie) {
            // Said once per movie: a Timer asking for more would fill the log.
            if (movie && movie->property("noci-workers-refused").toBool())
                return;
            if (movie)
                movie->setProperty("noci-workers-refused", true);
            tell(int(WorkerMistake::TooMany),
                 tr("il a lancé plus de %1\u00A0WorkerScript à la fois\u00A0: les "
                    "suivants n’ont pas démarré")
                     .arg(MaxWorkersPerMovie));
            return;
        }
        m_thread = new WorkerThread(movieFolderOf(movie, file));
        connect(m_thread->host(), &WorkerHost::posted, this, &MovieWorker::receive);
        connect(m_thread->host(), &WorkerHost::failed, this, &MovieWorker::fail);
        connect(m_thread->host(), &WorkerHost::mistake, this, &MovieWorker::tell);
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
    PlainCopy plain([] { return false; });
    QVariant copy;
    if (!plain.copy(message, &copy)) {
        tell(int(WorkerMistake::Message), tooLarge());
        return;
    }
    QMetaObject::invokeMethod(
        host, [host, copy] { host->deliver(copy); }, Qt::QueuedConnection);
}

void MovieWorker::receive(const QVariant& data, qint64 bytes) {
    if (!m_thread)
        return;
    m_thread->host()->handled(bytes);
    if (QQmlEngine* engine = qmlEngine(this))
        emit message(engine->toScriptValue(data));
}

void MovieWorker::fail(const QString& error) {
    qmlWarning(this) << error;
}

void MovieWorker::tell(int kind, const QString& what) {
    qmlWarning(this) << QStringLiteral("[ouvrier %1] ").arg(kind) << what;
}

QString workerMistake(const QString& description, int* kind) {
    static const QRegularExpression mark(QStringLiteral("\\[ouvrier (\\d)\\] "));
    const QRegularExpressionMatch found = mark.match(description);
    if (!found.hasMatch())
        return {};
    *kind = found.captured(1).toInt();
    return description.mid(found.capturedEnd());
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
