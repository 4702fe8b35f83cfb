// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main screen's part of the session: the record's menu entries, the
// live rates and the review tag painted over the traces, the cursor while
// paused, the past sweeps, the export and the restore of a previous session.
// The core's SessionRecorder keeps the record; this only shows and asks.
// Each feature has its own file: recordview.cpp (the menu entries and the
// painting's order), recordview_readouts.cpp, recordview_cursor.cpp,
// recordview_sweeps.cpp, recordview_export.cpp, recordview_restore.cpp.

#include "recorder.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QPainter;
class QWidget;

namespace noci {

class RecordView : public QObject {
    Q_OBJECT
public:
    // `client` is the window's client area, where the traces are painted.
    RecordView(Bench& bench, QWidget* client, QObject* parent = nullptr);
    ~RecordView() override;

    // Adds the entries after the existing ones of the two menus, and the
    // cursor's keys to `window`.
    void addEntries(QMenu* fileMenu, QMenu* screenMenu, QWidget* window);
    // Names the entries and redraws the readouts in the program's language.
    void nameEntries();

    // The traces the window shows: the live ones, or a past sweep.
    const TraceSet& shownTraces() const;
    // Readouts, the review tag and the cursor, within `exposed`.
    void paintOver(QPainter& painter, const QRect& exposed) const;
    // Mouse moves over the client area (the cursor while paused).
    bool clientEvent(QEvent* e);

    // Where the journal lives; without it the record stays in memory only.
    // Takes the folder's lock at once: while another copy of the program
    // holds it, that copy's journal is left alone and this one keeps its
    // record in memory only.
    void setJournalFolder(const QString& folder);
    bool journalHeldElsewhere() const { return m_journalHeldElsewhere; }
    // At the activation: reads the previous session's journal and, if the
    // program did not close it (a crash), offers it back, or says it was
    // damaged; then journals this session. When another copy holds the
    // journal, says so instead.
    void beginSession();
    // Asks the learner a yes/no question; tests answer without a box.
    std::function<bool(const QString& question)> ask;
    // The export's file dialog: the path chosen, or empty; tests choose without a dialog.
    std::function<QString(const QString& folder, const QString& name)> chooseFile;
    QString exportFolder; // where the dialog starts

    // Whether something was recorded since the last export (or ever).
    bool hasUnsavedRecording() const;
    // Before the program ends: with an unsaved recording, asks whether to
    // save it first (Enregistrer, Quitter sans enregistrer, Annuler). False
    // when the learner stays: Annuler, or a save not done.
    bool mayQuit();
    enum class QuitChoice { Save, Quit, Stay };
    // The question on quitting; tests answer without a box.
    std::function<QuitChoice(const QString& question)> askOnQuit;

    const SessionRecorder& recorder() const { return m_recorder; }
    bool showsRates() const;
    bool reviewing() const { return m_viewed >= 0; }
    int viewedSweep() const { return m_viewed; }
    bool cursorShown() const { return m_cursor >= 0; }
    int cursorColumn() const { return m_cursor; }
    // The cursor's texts: time since the sweep began, then the three counts.
    QStringList cursorTexts() const;

    QAction* saveEntry = nullptr;
    QAction* ratesEntry = nullptr;
    QAction* previousEntry = nullptr;
    QAction* nextEntry = nullptr;

public slots:
    void saveTraces();
    void toggleRates();
    void previousSweep();
    void nextSweep();
    void moveCursor(int columns);

private:
    QRect tracesArea() const;
    // The menu entries (recordview.cpp).
    void enableReading();
    // The readouts (recordview_readouts.cpp).
    void afterTick(const TickResult& tick);
    bool exportShown();
    void updateReadouts();
    QStringList readoutTexts() const;
    QRect readoutRect(int channel) const;
    QImage readoutTag(int channel, const QSize& size, const QString& text) const;
    void paintReadouts(QPainter& painter, const QRect& exposed) const;
    // The cursor (recordview_cursor.cpp).
    void setCursor(int column);
    void paintCursor(QPainter& painter, const TraceSet& shown) const;
    // The past sweeps (recordview_sweeps.cpp).
    void leaveReview();
    void showSweep(int index);
    QVector<SweepSpan> pastSweeps() const;
    qint32 shownSweepStep() const;
    void paintReviewTag(QPainter& painter, const TraceSet& shown) const;

    Bench& m_bench;
    QWidget* m_client;
    SessionRecorder m_recorder;
    QList<QAction*> m_cursorKeys;

    TraceSet m_review;
    int m_viewed = -1;      // index into pastSweeps(), -1 for the live sweep
    SweepSpan m_viewedSpan; // what m_review shows

    int m_cursor = -1; // image column, -1 for none

    std::array<QString, 3> m_readouts; // as shown, empty for none
    std::array<QImage, 3> m_readoutTags;
    // A readout's box and the placement of the traces it was measured for.
    struct ReadoutPlace {
        QRect trace;
        QSize topSize;
        QRect box;
    };
    mutable std::array<ReadoutPlace, 3> m_readoutPlaces;
    int m_ticksSinceReadout = 0;

    qint64 m_savedEnd = 0; // the record's end when it was last exported
    // The restore (recordview_restore.cpp).
    QString m_journalFolder;
    std::unique_ptr<JournalLock> m_journalLock;
    bool m_journalHeldElsewhere = false;
};

} // namespace noci
