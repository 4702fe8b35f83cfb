// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The record's view: its menu entries and keys, and the order of what it
// paints over the traces.
#include "recordview.h"

#include "errorreport.h"
#include "recordview_overlay.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QWidget>
#include <algorithm>

namespace noci {

RecordView::RecordView(Bench& bench, QWidget* client, QObject* parent)
    : QObject(parent), m_bench(bench), m_client(client), m_recorder(bench) {
    client->setMouseTracking(true);
    connect(&bench, &Bench::ticked, this, &RecordView::afterTick);
    connect(&bench, &Bench::cleared, this, [this] {
        leaveReview();
        m_readouts = {}; // drawn anew on the background this Clear brought
        updateReadouts();
    });
    // Resuming returns to the live sweep and takes the cursor away.
    connect(&bench, &Bench::recordingSet, this, [this](bool recording) {
        enableReading();
        if (!recording)
            return;
        leaveReview();
        setCursor(-1);
    });
    connect(&m_recorder, &SessionRecorder::journalBroke, this,
            [](const QString& message) { reportError(message); });
}

RecordView::~RecordView() = default;

void RecordView::addEntries(QMenu* fileMenu, QMenu* screenMenu, QWidget* window) {
    auto entry = [this](QMenu* menu, void (RecordView::*slot)()) {
        QAction* a = menu->addAction(QString());
        connectGuarded(a, &QAction::triggered, this, slot);
        a->setShortcutContext(Qt::WindowShortcut);
        return a;
    };
    // In the group after Quitter, which the guided session's entries may have opened.
    const QList<QAction*> existing = fileMenu->actions();
    if (std::none_of(existing.begin(), existing.end(), [](QAction* a) { return a->isSeparator(); }))
        fileMenu->addSeparator();
    saveEntry = entry(fileMenu, &RecordView::saveTraces);
    saveEntry->setShortcut(QKeySequence::Save);

    screenMenu->addSeparator();
    // Checked by the menu itself; the panel's command toggles it (toggleRates).
    ratesEntry = screenMenu->addAction(QString());
    ratesEntry->setCheckable(true);
    ratesEntry->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    ratesEntry->setShortcutContext(Qt::WindowShortcut);
    connect(ratesEntry, &QAction::toggled, this, [this] { updateReadouts(); });
    previousEntry = entry(screenMenu, &RecordView::previousSweep);
    previousEntry->setShortcut(Qt::Key_PageUp);
    nextEntry = entry(screenMenu, &RecordView::nextSweep);
    nextEntry->setShortcut(Qt::Key_PageDown);

    // The cursor's keys, in no menu; they act only while the sweep stands
    // still. The cursor moves by one tick of sweep (the readout's tenth of a
    // second), with Shift by one second.
    const std::pair<QKeySequence, int> keys[] = {{Qt::Key_Left, -1},
                                                 {Qt::Key_Right, 1},
                                                 {Qt::SHIFT | Qt::Key_Left, -2},
                                                 {Qt::SHIFT | Qt::Key_Right, 2}};
    for (const auto& [key, code] : keys) {
        auto* a = new QAction(window);
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        const int by = code;
        connect(a, &QAction::triggered, this, [this, by] {
            guarded([&] {
                moveCursor(qAbs(by) == 2 ? by / 2 * TicksPerSecond * shownSweepStep()
                                         : by * shownSweepStep());
            });
        });
        window->addAction(a);
        m_cursorKeys << a;
    }
    enableReading();
    nameEntries();
}

void RecordView::nameEntries() {
    saveEntry->setText(tr("Enregistrer les tracés…"));
    ratesEntry->setText(tr("Afficher les fréquences"));
    previousEntry->setText(tr("Balayage précédent"));
    nextEntry->setText(tr("Balayage suivant"));
    // The readouts' boxes are measured for their texts, and drawn anew.
    m_readoutPlaces = {};
    m_readouts = {};
    updateReadouts();
}

// The past sweeps and the cursor work while the sweep stands still, once
// something was recorded; otherwise their keys are left to the movies.
void RecordView::enableReading() {
    const bool still = !m_bench.recording();
    if (previousEntry)
        previousEntry->setEnabled(still);
    if (nextEntry)
        nextEntry->setEnabled(still);
    const bool something = still && m_recorder.record().hasRecordedTick();
    for (QAction* a : m_cursorKeys)
        a->setEnabled(something);
}

QRect RecordView::tracesArea() const {
    QRect area;
    for (const TraceCanvas& c : m_bench.traces().canvas)
        area |= QRect(c.topLeft, c.image.size());
    return area;
}

void RecordView::paintOver(QPainter& p, const QRect& exposed) const {
    paintReadouts(p, exposed);
    // The readouts are pictures; only the review's tag and the cursor write
    // text here, and only while the sweep stands still.
    if (!reviewing() && !cursorShown())
        return;
    const TraceSet& t = shownTraces();
    p.save();
    p.setFont(overlay::font());
    if (reviewing())
        paintReviewTag(p, t);
    if (cursorShown())
        paintCursor(p, t);
    p.restore();
}

} // namespace noci
