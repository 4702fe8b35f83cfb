// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A movie's WorkerScript, the player's own. Qt's runs every worker of an
// engine on one thread that nothing can interrupt, and its engine, when it
// goes, waits for that thread to end while it turns the event loop: a worker
// looping for ever kept a core busy for the rest of the session, and would
// have held the program inside the unloading of its movie.
//
// This one keeps the QML interface (`source`, `ready`, `sendMessage()`,
// `onMessage`; in the script, `WorkerScript.onMessage` and
// `WorkerScript.sendMessage()`, a `.mjs` file read as a module), but runs each
// worker on a thread of its own, in a script engine the player can interrupt,
// which may read nothing outside its movie's folder.
// A worker ends with the object that made it or when its movie is unloaded:
// its script is interrupted wherever it is and its thread ends.
// Messages are copied as plain data (numbers, texts, lists, objects).

#include <QJSValue>
#include <QObject>
#include <QQmlParserStatus>
#include <QUrl>
#include <QVariant>

class QQmlEngine;

namespace noci {

class WorkerThread;

class MovieWorker : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
public:
    explicit MovieWorker(QObject* parent = nullptr);
    ~MovieWorker() override;

    QUrl source() const { return m_source; }
    void setSource(const QUrl& source);
    bool ready() const { return m_thread != nullptr; }
    Q_INVOKABLE void sendMessage(const QJSValue& message);

    void classBegin() override {}
    void componentComplete() override;

    // Stops every worker the movies of `engine` made (the movie is being unloaded).
    static void stopAll(const QQmlEngine* engine);

signals:
    void sourceChanged();
    void readyChanged();
    void message(const QJSValue& messageObject);

private slots:
    void receive(const QVariant& data, qint64 bytes);
    void fail(const QString& error);
    void tell(int kind, const QString& what);

private:
    void load();
    void stop();

    QUrl m_source;
    bool m_complete = false;
    bool m_stopped = false;
    WorkerThread* m_thread = nullptr;
};

// A worker's mistake the learner is told about, once per movie and kind: it
// is among the movie's warnings, after a mark that tells its kind;
// `workerMistake` gives its French words (and kind), or nothing.
enum class WorkerMistake { Message, TooMany, TooBig };
QString workerMistake(const QString& description, int* kind);

// Makes the movies' WorkerScript this one; call before the first engine.
void useMovieWorkers();
// The import folder every movie engine looks in first.
QString movieWorkerImportPath();

} // namespace noci
