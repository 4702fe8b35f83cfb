// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The movie player: hosts a movie, a QML document, in a widget.
//
// Contract with a movie (see movies/CONTRAT.md):
// - its variables are its root object's properties, read as text;
// - it raises a command with `signal fsCommand(string command, string args)`
//   on its root object; the player hands it on as FSCommand, queued, in order;
// - where its root declares `property bool playing`, Play sets it true and
//   Stop false; a stopped movie stays shown and can still raise commands.
// A movie that cannot be loaded shows a French message in the player's area.

#include <QHash>
#include <QQmlProperty>
#include <QSet>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>

class QKeyEvent;
class QQuickItem;
class QLabel;
class QQmlComponent;
class QQmlError;
class QQmlNetworkAccessManagerFactory;
class QStackedLayout;

namespace noci {

class MovieUrlGuard;
class MovieView;

class MoviePlayer : public QWidget {
    Q_OBJECT
public:
    explicit MoviePlayer(QWidget* parent = nullptr);
    ~MoviePlayer() override;

    // Loads the document at `path` (any file name ending) in place of the
    // current movie, stopped. Never throws: a failure shows its message.
    void setMovie(const QString& path);
    // Starts compiling the document at `path` on its engine's loading thread
    // and returns at once; the next setMovie of the same document waits for
    // that compile instead of starting its own, and ends as it would have.
    // Only a player whose view has held no movie yet starts one (the screens'
    // first movies, while the window is still being shown and laid out).
    void prepareMovie(const QString& path);
    QString movie() const { return m_path; }
    void Play();
    void Stop();
    // The root property `name` as text; empty text when there is no such
    // property or no movie. A variable whose reading the watchdog had to
    // interrupt reads as empty text from then on, until the next movie.
    QString GetVariable(const QString& name) const;
    // Sets a root property from text, as a movie control would.
    bool SetVariable(const QString& name, const QString& value);
    // Gives the keyboard to the movie.
    void focusMovie();
    // The screens' usual order: loads the movie at `path`, plays it and gives
    // it the keyboard.
    void showMovie(const QString& path);
    // Whether passKey gives the movie the keyboard or leaves it where it is.
    enum class Keyboard { Take, Leave };
    // A key pressed while the movie did not have the keyboard: delivers the
    // key to the movie's root item and, with Keyboard::Take, gives the movie
    // the keyboard. False when the movie already had the keyboard (it has
    // seen the key) or there is no movie; otherwise the event is accepted as
    // the movie left it.
    bool passKey(QKeyEvent* event, Keyboard keyboard = Keyboard::Take);

    bool isLoaded() const { return m_root != nullptr; }
    bool isPlaying() const { return m_playing; }
    // The message shown in place of a movie that failed to load, else empty.
    QString failure() const { return m_failure; }
    // Errors and warnings the QML engine reported for the current movie (the first hundred).
    QStringList warnings() const { return m_warnings; }
    // What the movie tried to open and was refused, shown over it.
    QStringList notices() const { return m_notices; }
    QQuickItem* rootItem() const { return m_root; }
    // The view of the current movie: each movie has a fresh one, and its own
    // engine, made when the movie loads.
    MovieView* view() const { return m_view; }
    // Whether the engines' warnings also go to the standard error (they do by default).
    void setWarningsToStandardError(bool shown);

    // Draws now the frame the movie's scene has asked for since its last one,
    // if any, instead of a few milliseconds later: it is then painted with
    // whatever else the window paints next, in the same paint (the bench's
    // tick, whose movie has just stepped). Nothing to draw, nothing is done.
    void drawPendingFrame();

signals:
    void FSCommand(const QString& command, const QString& args);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void deliverCommand(const QString& command, const QString& args);
    void followPlaying();
    void followBackground();
    void showRefusals();
    void forgetVariableTexts();

private:
    void makeView();
    void readyEngine();
    void dropView();
    void renewView();
    void unload();
    void showFailure(const QString& message);
    void fitMovie();
    void finishLoading();
    void failWith(const QString& reason);
    void failWith(const QList<QQmlError>& errors);
    void writePlaying(bool playing);
    // The property's value as text; none when the watchdog's interruption kept it from being read.
    std::optional<QString> readVariable(const QString& name, const QQmlProperty& property) const;
    void placeNotice();
    // Reports a mistake of the current movie, naming it.
    void reportMistake(const QString& what);

    MovieView* m_view = nullptr;
    QLabel* m_message = nullptr;
    QLabel* m_notice = nullptr;
    QStackedLayout* m_stack = nullptr;
    QQmlComponent* m_component = nullptr;
    // The compile prepareMovie started, and the document's absolute path.
    QQmlComponent* m_prepared = nullptr;
    QString m_preparedPath;
    QQuickItem* m_root = nullptr;
    QQuickItem* m_stage = nullptr; // what the movie stands on, for screen readers
    // Outlives the engine, which only borrows it.
    std::unique_ptr<QQmlNetworkAccessManagerFactory> m_network;
    std::unique_ptr<MovieUrlGuard> m_guard;
    QString m_path;
    QString m_failure;
    QStringList m_warnings;
    QStringList m_notices;
    mutable QSet<QString> m_unreadable;
    // The root's properties already read by name, for the loaded movie only,
    // with their last text where it can only change with a change signal.
    struct Variable {
        QQmlProperty property;
        QString text;
        bool textKept = false;  // the text is kept between readings
        bool textKnown = false; // and is that of the property's current value
    };
    mutable QHash<QString, Variable> m_variables;
    bool m_reportedRecursion = false;
    bool m_reportedWindow = false;
    // The failure shown is the document's, which loading it again says anew.
    bool m_loadFailed = false;
    QSet<int> m_reportedWorker; // kinds of worker mistakes told
    bool m_playing = false;
    // A movie was loaded in the current view, and its engine set up (readyEngine).
    bool m_viewUsed = false;
    bool m_closing = false;
    bool m_warningsToStandardError = true;
};

// Uses the software scene graph for every player; call before the first one
// (each view calls it too; once a scene exists it does nothing).
void useSoftwareSceneGraph();

// "ShowAll": the scale and offset that fit a movie of size `movie` whole into
// `area`, keeping its proportions, centred.
struct MovieFit {
    qreal scale = 1.0;
    qreal x = 0.0;
    qreal y = 0.0;
};
MovieFit showAllFit(qreal movieWidth, qreal movieHeight, qreal areaWidth, qreal areaHeight);

} // namespace noci
