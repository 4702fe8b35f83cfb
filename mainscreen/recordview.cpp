// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordview.h"

#include "chosenfile.h"
#include "errorreport.h"
#include "export.h"
#include "liverates.h"
#include "markers.h"
#include "replay.h"
#include "savedialog.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QWidget>
#include <algorithm>

namespace noci {

namespace {

constexpr int ReadoutY = LabelFontSize; // the title's row, right of the title
constexpr int ReadoutPixels = 11;
constexpr int BoxPadding = 2;
constexpr int ReadoutTicks = TicksPerSecond / 2;
const QColor CursorColour(255, 140, 0); // unlike any pen, on black and on white

QFont overlayFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(ReadoutPixels);
    font.setBold(true);
    return font;
}

// The top of a box of height h in the title's row of a trace: ending above
// the markers' band, so that no label under it loses its top.
int titleRowTop(const TraceSet& traces, const TraceCanvas& c, int h) {
    const int bandTop = markerBand(traces.canvas[0].image).top;
    return c.topLeft.y() + qMax(0, qMin(ReadoutY - BoxPadding, bandTop - h));
}

QString impulses(int n) {
    return QStringLiteral("%1\u00a0imp/s").arg(n);
}

QString durationText(qint64 ticks) {
    const qint64 s = ticks / TicksPerSecond;
    if (s < 60)
        return QStringLiteral("%1\u00a0s").arg(s);
    return QStringLiteral("%1\u00a0min %2\u00a0s").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

BenchLayout layoutOf(const TraceSet& t) {
    BenchLayout l;
    l.ImageOscilloN = QRect(t.canvas[0].topLeft, t.canvas[0].image.size());
    l.ImageOscilloN2 = QRect(t.canvas[1].topLeft, t.canvas[1].image.size());
    l.ImageOscilloN3 = QRect(t.canvas[2].topLeft, t.canvas[2].image.size());
    return l;
}

// A text on a box of the trace's background, framed in `frame` when given.
void drawTag(QPainter& p, const QRect& box, const QString& text, QRgb background, QColor ink,
             const QColor& frame = QColor()) {
    p.fillRect(box, QColor::fromRgb(background));
    if (frame.isValid()) {
        p.setPen(frame);
        p.drawRect(box.adjusted(0, 0, -1, -1));
    }
    p.setPen(ink);
    p.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, text);
}

} // namespace

RecordView::RecordView(Bench& bench, QWidget* client, QObject* parent)
    : QObject(parent), m_bench(bench), m_client(client), m_recorder(bench) {
    client->setMouseTracking(true);
    connect(&bench, &Bench::ticked, this, &RecordView::afterTick);
    connect(&bench, &Bench::cleared, this, [this] {
        leaveReview();
        m_readouts = {}; // drawn anew on the background this Clear brought
        updateOverlay();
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

void RecordView::addEntries(QMenu* fileMenu, QMenu* screenMenu, QWidget* window) {
    auto entry = [this](QMenu* menu, const QString& caption, void (RecordView::*slot)()) {
        QAction* a = menu->addAction(caption);
        connectGuarded(a, &QAction::triggered, this, slot);
        a->setShortcutContext(Qt::WindowShortcut);
        return a;
    };
    // In the group after Quitter, which the guided session's entries may have opened.
    const QList<QAction*> existing = fileMenu->actions();
    if (std::none_of(existing.begin(), existing.end(), [](QAction* a) { return a->isSeparator(); }))
        fileMenu->addSeparator();
    saveEntry = entry(fileMenu, QStringLiteral("Enregistrer les tracés…"), &RecordView::saveTraces);
    saveEntry->setShortcut(QKeySequence::Save);

    screenMenu->addSeparator();
    // Checked by the menu itself; the panel's command toggles it (toggleRates).
    ratesEntry = screenMenu->addAction(QStringLiteral("Afficher les fréquences"));
    ratesEntry->setCheckable(true);
    ratesEntry->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    ratesEntry->setShortcutContext(Qt::WindowShortcut);
    connect(ratesEntry, &QAction::toggled, this, [this] { updateOverlay(); });
    previousEntry =
        entry(screenMenu, QStringLiteral("Balayage précédent"), &RecordView::previousSweep);
    previousEntry->setShortcut(Qt::Key_PageUp);
    nextEntry = entry(screenMenu, QStringLiteral("Balayage suivant"), &RecordView::nextSweep);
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

bool RecordView::showsRates() const {
    return ratesEntry && ratesEntry->isChecked();
}

const TraceSet& RecordView::shownTraces() const {
    return reviewing() ? m_review : m_bench.traces();
}

QRect RecordView::tracesArea() const {
    QRect area;
    for (const TraceCanvas& c : m_bench.traces().canvas)
        area |= QRect(c.topLeft, c.image.size());
    return area;
}

// The readouts follow the count twice a second: often enough to read,
// and their text is drawn at most six times a second.
void RecordView::afterTick(const TickResult&) {
    m_ticksSinceReadout = (m_ticksSinceReadout + 1) % ReadoutTicks;
    if (m_ticksSinceReadout == 0)
        updateOverlay();
}

// The past sweeps: every sweep of the record but the one the bench still shows.
QVector<SweepSpan> RecordView::pastSweeps() const {
    const SessionRecord& r = m_recorder.record();
    QVector<SweepSpan> spans = r.sweeps();
    if (!spans.isEmpty() && spans.last().last == r.endIndex() - 1)
        spans.removeLast();
    return spans;
}

void RecordView::previousSweep() {
    if (m_bench.recording())
        return;
    const QVector<SweepSpan> spans = pastSweeps();
    const int current = reviewing() ? m_viewed : int(spans.size());
    if (current > 0)
        showSweep(current - 1);
}

void RecordView::nextSweep() {
    if (m_bench.recording() || !reviewing())
        return;
    if (m_viewed + 1 < pastSweeps().size())
        showSweep(m_viewed + 1);
    else
        leaveReview();
}

void RecordView::showSweep(int index) {
    const QVector<SweepSpan> spans = pastSweeps();
    if (index < 0 || index >= spans.size())
        return;
    placeTraces(m_review, layoutOf(m_bench.traces()));
    replaySweep(m_recorder.record(), spans[index], m_review);
    m_viewed = index;
    m_viewedSpan = spans[index];
    m_client->update(tracesArea());
}

void RecordView::leaveReview() {
    if (!reviewing())
        return;
    m_viewed = -1;
    m_review = TraceSet();
    m_client->update(tracesArea());
}

qint32 RecordView::shownSweepStep() const {
    if (reviewing())
        return m_recorder.record().at(m_viewedSpan.first).sweepStep;
    return m_bench.sweepStep();
}

void RecordView::moveCursor(int columns) {
    if (m_bench.recording())
        return;
    const int width = m_bench.traces().canvas[0].image.width();
    if (width <= 0)
        return;
    const int from = cursorShown() ? m_cursor : SweepMargin - columns;
    setCursor(qBound(0, from + columns, width - 1));
}

void RecordView::setCursor(int column) {
    if (column == m_cursor)
        return;
    m_cursor = column;
    m_client->update(tracesArea());
}

bool RecordView::clientEvent(QEvent* e) {
    if (e->type() != QEvent::MouseMove || m_bench.recording())
        return false;
    const QPoint pos = static_cast<QMouseEvent*>(e)->position().toPoint();
    if (!tracesArea().contains(pos))
        return false;
    setCursor(pos.x() - m_bench.traces().canvas[0].topLeft.x());
    return true;
}

QStringList RecordView::cursorTexts() const {
    if (!cursorShown())
        return {};
    const TraceSet& t = shownTraces();
    const qint32 step = qMax(1, shownSweepStep());
    const int row = spikeRowOf(t.canvas[0].image.height());
    const double seconds = double(qMax(0, m_cursor - SweepMargin)) / (step * TicksPerSecond);
    QStringList texts{QLocale(QLocale::French).toString(seconds, 'f', 1) +
                      QStringLiteral("\u00a0s")};
    // The second around the cursor: ten ticks of sweep, half on each side.
    const int half = step * TicksPerSecond / 2;
    for (const TraceCanvas& c : t.canvas)
        texts << impulses(spikesDrawn(c, row, m_cursor - half, m_cursor + half - 1));
    return texts;
}

QStringList RecordView::readoutTexts() const {
    if (!showsRates() || reviewing())
        return {};
    const LiveRates& live = m_recorder.liveRates();
    const NerveRates r = live.rates();
    if (!live.full())
        return {QStringLiteral("…\u00a0imp/s"), QStringLiteral("…\u00a0imp/s"),
                QStringLiteral("…\u00a0imp/s")};
    return {impulses(r.NociceptorRate), impulses(r.SomestheticRate), impulses(r.SpinalRate)};
}

// Right of the titles, at the right end of each trace: room for "888 imp/s".
// Measured once per placement of the traces: every repaint of the traces asks
// for the boxes, and measuring shapes text.
QRect RecordView::readoutRect(int channel) const {
    const TraceSet& t = m_bench.traces();
    const TraceCanvas& c = t.canvas[size_t(channel)];
    ReadoutPlace& place = m_readoutPlaces[size_t(channel)];
    const QRect trace(c.topLeft, c.image.size());
    if (place.trace == trace && place.topSize == t.canvas[0].image.size())
        return place.box;
    const QFontMetrics fm(overlayFont());
    const int w = fm.horizontalAdvance(QStringLiteral("8888\u00a0imp/s")) + 2 * BoxPadding;
    const int h = fm.height() + 2 * BoxPadding;
    place.trace = trace;
    place.topSize = t.canvas[0].image.size();
    place.box = QRect(c.topLeft.x() + c.image.width() - w - 4, titleRowTop(t, c, h), w, h);
    return place.box;
}

void RecordView::updateOverlay() {
    const QStringList texts = readoutTexts();
    for (int c = 0; c < 3; ++c) {
        const QString text = c < texts.size() ? texts[c] : QString();
        if (text == m_readouts[size_t(c)])
            continue;
        m_readouts[size_t(c)] = text;
        const QRect box = readoutRect(c);
        m_readoutTags[size_t(c)] = text.isEmpty() ? QImage() : readoutTag(c, box.size(), text);
        m_client->update(box);
    }
}

// The readout drawn once, for every repaint until its text changes.
QImage RecordView::readoutTag(int channel, const QSize& size, const QString& text) const {
    const TraceCanvas& c = m_bench.traces().canvas[size_t(channel)];
    const qreal ratio = m_client->devicePixelRatioF();
    QImage tag(size * ratio, QImage::Format_ARGB32_Premultiplied);
    tag.setDevicePixelRatio(ratio);
    QPainter p(&tag);
    p.setFont(overlayFont());
    drawTag(p, QRect(QPoint(), size), text,
            c.image.isNull() ? backgroundColour(true) : c.image.pixel(0, 0),
            QColor::fromRgb(c.pen));
    return tag;
}

void RecordView::toggleRates() {
    if (ratesEntry)
        ratesEntry->toggle();
}

void RecordView::paintOver(QPainter& p, const QRect& exposed) const {
    for (int c = 0; c < 3; ++c) {
        if (m_readoutTags[size_t(c)].isNull())
            continue;
        const QRect box = readoutRect(c);
        if (box.intersects(exposed))
            p.drawImage(box.topLeft(), m_readoutTags[size_t(c)]);
    }
    // The readouts are pictures; only the review's tag and the cursor write
    // text here, and only while the sweep stands still.
    if (!reviewing() && !cursorShown())
        return;
    const TraceSet& t = shownTraces();
    p.save();
    p.setFont(overlayFont());
    if (reviewing()) {
        const TraceCanvas& top = t.canvas[0];
        // Short, to stand right of the title.
        const QString tag = QStringLiteral("Balayage %1 sur %2 · %3")
                                .arg(m_viewed + 1)
                                .arg(pastSweeps().size())
                                .arg(m_recorder.record()
                                         .timeOf(m_viewedSpan.first)
                                         .toString(QStringLiteral("HH:mm:ss")));
        const int w = p.fontMetrics().horizontalAdvance(tag) + 4 * BoxPadding;
        const int h = p.fontMetrics().height() + 2 * BoxPadding;
        const QRect box(top.topLeft.x() + top.image.width() - w - 4, titleRowTop(t, top, h), w, h);
        drawTag(p, box, tag, top.image.pixel(0, 0), CursorColour, CursorColour);
    }
    if (cursorShown()) {
        const QRect area = tracesArea();
        const int x = t.canvas[0].topLeft.x() + m_cursor;
        p.setPen(CursorColour);
        p.drawLine(x, area.top(), x, area.bottom());
        const QStringList texts = cursorTexts();
        for (int c = 0; c < 3; ++c) {
            const TraceCanvas& canvas = t.canvas[size_t(c)];
            const QString text =
                c == 0 ? texts[0] + QStringLiteral(" · ") + texts[1] : texts[c + 1];
            const int w = p.fontMetrics().horizontalAdvance(text) + 4 * BoxPadding;
            const int h = p.fontMetrics().height() + 2 * BoxPadding;
            // Beside the line, on the side with room; below the title's row.
            int left = x + 3;
            if (left + w > canvas.topLeft.x() + canvas.image.width())
                left = x - 3 - w;
            const QRect box(left, canvas.topLeft.y() + canvas.image.height() / 2 - h / 2, w, h);
            drawTag(p, box, text, canvas.image.pixel(0, 0), CursorColour, CursorColour);
        }
    }
    p.restore();
}

void RecordView::saveTraces() {
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH'h'mm"));
    const QString name = QStringLiteral("tracés %1.png").arg(stamp);
    const QString folder = exportFolder.isEmpty() ? QDir::homePath() : exportFolder;
    const QString chosen =
        chooseFile
            ? chooseFile(folder, name)
            : askSaveFileName(m_client->window(), QStringLiteral("Enregistrer les tracés"),
                              QDir(folder).filePath(name),
                              QStringLiteral("Image PNG et tableau CSV (*.png *.csv)"),
                              QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    if (chosen.isEmpty())
        return;
    QString base = chosen;
    for (const QString& suffix : {QStringLiteral(".png"), QStringLiteral(".csv")})
        if (base.endsWith(suffix, Qt::CaseInsensitive))
            base.chop(suffix.size());
    // The dialog knows of one file; both are written, so the question names
    // every one that would be replaced.
    QStringList existing;
    for (const QString& suffix : {QStringLiteral(".png"), QStringLiteral(".csv")})
        if (QFileInfo::exists(base + suffix))
            existing << QStringLiteral("«\u00a0%1\u00a0»").arg(QFileInfo(base + suffix).fileName());
    if (!existing.isEmpty()) {
        const QString question =
            existing.size() == 1
                ? QStringLiteral("%1 existe déjà. Le remplacer\u00a0?").arg(existing[0])
                : QStringLiteral("%1 et %2 existent déjà. Les remplacer\u00a0?")
                      .arg(existing[0], existing[1]);
        const bool replace = ask ? ask(question)
                                 : QMessageBox::question(m_client->window(),
                                                         QStringLiteral("Enregistrer les tracés"),
                                                         question) == QMessageBox::Yes;
        if (!replace)
            return;
    }

    const SessionRecord& r = m_recorder.record();
    QDateTime begun = QDateTime::currentDateTime();
    if (reviewing()) {
        begun = r.timeOf(m_viewedSpan.first);
    } else {
        const QVector<SweepSpan> spans = r.sweeps();
        if (!spans.isEmpty() && spans.last().last == r.endIndex() - 1)
            begun = r.timeOf(spans.last().first);
    }
    const QImage picture = sweepPicture(shownTraces(), sweepCaption(begun, shownSweepStep()));
    QStringList problems;
    QString problem;
    if (!saveChosenFile(base + QStringLiteral(".png"), pngBytes(picture), &problem))
        problems << problem;
    if (!saveChosenFile(base + QStringLiteral(".csv"), recordCsv(r), &problem))
        problems << problem;
    if (!problems.isEmpty())
        throw Error(problems.join(QLatin1Char('\n')) +
                    QStringLiteral("\nL’enregistrement de la séance est intact\u00a0: vous "
                                   "pouvez réessayer ailleurs."));
}

void RecordView::beginSession() {
    if (m_journalFolder.isEmpty())
        return;
    QDir().mkpath(m_journalFolder);
    const QString path = QDir(m_journalFolder).filePath(QStringLiteral("seance.journal"));
    JournalContents previous = readJournal(path);
    if (previous.state == JournalContents::State::Damaged) {
        const QString aside = setJournalAside(path, QDateTime::currentDateTime());
        reportError(
            QStringLiteral("Le journal de la séance précédente est abîmé (%1)\u00a0: une nouvelle "
                           "séance commence. %2")
                .arg(previous.problem,
                     aside.isEmpty()
                         ? QStringLiteral("Le fichier abîmé n’a pas pu être mis de côté.")
                         : QStringLiteral("Le fichier abîmé est gardé sous le nom « %1 ».")
                               .arg(QFileInfo(aside).fileName())));
    } else if (previous.state == JournalContents::State::Intact && !previous.closed &&
               previous.record->hasRecordedTick()) {
        // The program did not close that session itself: a crash, a kill or a power cut.
        const SessionRecord& old = *previous.record;
        qint64 recorded = 0;
        for (qint64 i = old.firstIndex(); i < old.endIndex(); ++i)
            recorded += old.at(i).has(TickRecorded);
        const QDateTime began = old.timeOf(old.firstIndex());
        const QString question =
            QStringLiteral("Reprendre la séance précédente\u00a0?\n\nCommencée le %1 à %2 et "
                           "arrêtée à %3, elle compte %4 d’enregistrement. Si vous ne la "
                           "reprenez pas, elle sera effacée.")
                .arg(began.toString(QStringLiteral("dd/MM/yyyy")),
                     began.toString(QStringLiteral("HH:mm")),
                     old.timeOf(old.endIndex() - 1).toString(QStringLiteral("HH:mm")),
                     durationText(recorded));
        bool yes = false;
        if (ask) {
            yes = ask(question);
        } else {
            QMessageBox box(QMessageBox::Question, QStringLiteral("Modèle pour la nociception"),
                            question, QMessageBox::NoButton, m_client->window());
            QPushButton* carry = box.addButton(QStringLiteral("Reprendre"), QMessageBox::YesRole);
            box.addButton(QStringLiteral("Nouvelle séance"), QMessageBox::NoRole);
            box.setDefaultButton(carry);
            box.exec();
            yes = box.clickedButton() == carry;
        }
        if (yes) {
            m_recorder.carryOn(std::move(previous.record));
            enableReading();
        }
    }
    m_recorder.startJournal(path);
}

} // namespace noci
