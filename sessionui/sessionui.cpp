// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sessionui.h"

#include "chosenfile.h"
#include "panelparts.h"
#include "report.h"
#include "sandbox.h"
#include "savedialog.h"
#include "savefiles.h"
#include "sessionpanel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>

namespace noci {

namespace {

// Ties the guided session to the rest of the program: it feeds the bench's ticks to the session,
// shows the panel in place of the command panel, disguises the traces during the challenge, and
// saves or prints the report. Each tick enters through follow(), which passes it on only while the
// panel is open; each change of the session comes back through its changed signal, which renews
// the disguise and marks the report as not kept. open() must come first, since it makes the panel
// that start() uses untested. m_reportKept links saving and printing to startAgain(), which asks
// before it drops a session whose report was not kept.
SessionTick sessionTick(const TickResult& t) {
    SessionTick s;
    s.sample = t.sample;
    s.level = t.level;
    s.rates = t.rates;
    s.recorded = t.recorded;
    s.sweepStep = t.sweepStep;
    return s;
}

QString reportFileName(const GuidedSession& s) {
    QString name =
        s.name().isEmpty()
            ? QCoreApplication::translate("noci::SessionUi", "compte rendu",
                                          "the name a save proposes")
            : QCoreApplication::translate("noci::SessionUi", "compte rendu %1",
                                          "the name a save proposes, then the learner name")
                  .arg(s.name());
    // Characters that a path or some file systems reserve become hyphens, so a learner entered as
    // "A/B" gives "compte rendu A-B.pdf" and not a file B in another folder. The extension is
    // added last; printReport() counts on its four characters.
    name.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")), QStringLiteral("-"));
    return name + QStringLiteral(".pdf");
}

} // namespace

// During the challenge a trace drawn again in grey over another's place,
// so that neither its colour nor where it stands names it: everything but
// the background is one grey.
class GreyTrace : public QWidget {
public:
    GreyTrace(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Qt then does not clear the widget before painting, which avoids flicker but obliges
        // paintEvent() to cover the whole rectangle. updateMask() calls follow() before the first
        // show(), so a source is set by then.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    // Only the source's address is kept: the canvas belongs to the bench and must outlive this
    // widget or be replaced by another call. Its image is read when painting, so the grey copy
    // shows what the trace holds at that moment.
    void follow(const TraceCanvas* source, const TraceCanvas& place, bool blackBackground) {
        m_source = source;
        m_black = blackBackground;
        const QRect where(place.topLeft, place.image.size());
        if (geometry() != where)
            setGeometry(where);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!m_source)
            return;
        // Works on a copy with 32 bits a pixel, so a line can be walked as QRgb values and the
        // bench's own image keeps its colours.
        QImage grey = m_source->image.convertToFormat(QImage::Format_RGB32);
        // The top byte is dropped on both sides, so that only red, green and blue are compared:
        // 0xff000000 and 0x00000000 are the same black.
        const QRgb background = backgroundColour(m_black) & 0xffffff;
        const QRgb ink = m_black ? qRgb(175, 175, 175) : qRgb(80, 80, 80);
        for (int y = 0; y < grey.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
            for (int x = 0; x < grey.width(); ++x)
                if ((line[x] & 0xffffff) != background)
                    line[x] = ink;
        }
        QPainter p(this);
        p.fillRect(rect(), QColor::fromRgb(backgroundColour(m_black)));
        p.drawImage(rect(), grey);
    }

private:
    const TraceCanvas* m_source = nullptr;
    bool m_black = true;
};

SessionUi::SessionUi(Host host, QObject* parent) : QObject(parent), m_host(std::move(host)) {
    // Uses m_host because host has been moved from. The connection lasts as long as this object,
    // even with no session or panel, and follow() tests for both.
    connect(m_host.bench, &Bench::ticked, this, &SessionUi::follow);
}

SessionUi::~SessionUi() = default;

SessionPanel* SessionUi::panel() const {
    return m_panel;
}

bool SessionUi::isOpen() const {
    // isVisible() also needs every parent to be shown, so the session does not advance while the
    // window holding the panel is hidden.
    return m_panel && m_panel->isVisible();
}

void SessionUi::start() {
    const LoadedSession loaded = loadSession(m_host.workingFolder());
    // The assignment destroys the previous session while the panel still points to it. The panel
    // holds it in a QPointer, which becomes null by itself, until setSession() gives it the new
    // one. The old session's connections go with it, so they are made again below.
    m_session = std::make_unique<GuidedSession>(loaded.script);
    m_reportKept = false;
    connect(m_session.get(), &GuidedSession::changed, this, &SessionUi::updateMask);
    // A saved or printed report stands for the session only until its next change; one more word
    // in the conclusion and startAgain() asks again.
    connect(m_session.get(), &GuidedSession::changed, this, [this] { m_reportKept = false; });
    m_panel->setNotice(loaded.problem);
    m_panel->setSession(m_session.get());
}

void SessionUi::open() {
    if (!m_panel) {
        m_panel = new SessionPanel(m_host.panelArea);
        m_panel->hide();
        if (QLayout* l = m_host.panelArea->layout())
            l->addWidget(m_panel);
        connect(m_panel, &SessionPanel::benchCommand, this,
                [this](const QString& c) { m_host.command(c); });
        connect(m_panel, &SessionPanel::closeRequested, this, &SessionUi::close);
        connect(m_panel, &SessionPanel::saveRequested, this, &SessionUi::chooseAndSaveReport);
        connect(m_panel, &SessionPanel::printRequested, this, &SessionUi::printReport);
        connect(m_panel, &SessionPanel::restartRequested, this, &SessionUi::startAgain);
        connect(m_panel, &SessionPanel::experimentFocusWanted, this, [this] {
            if (m_host.focusExperiment)
                m_host.focusExperiment();
        });
    }
    // A session left by close() is still there and goes on from the same step; only the first
    // opening starts one.
    if (!m_session)
        start();
    m_host.commandPanel->hide();
    m_panel->show();
    // The page's first field takes the keyboard now that it shows.
    m_panel->setSession(m_session.get());
    updateMask();
    emit openChanged(true);
}

void SessionUi::close() {
    if (!m_panel)
        return;
    // The panel is hidden before updateMask(), which looks at isOpen(): the other way round, the
    // traces would stay disguised after leaving during the challenge.
    m_panel->hide();
    m_host.commandPanel->show();
    updateMask();
    if (m_host.focusExperiment)
        m_host.focusExperiment();
    emit openChanged(false);
}

bool SessionUi::startAgain() {
    // On the identity step nothing is worth keeping yet, so no question is asked.
    if (m_session && !m_reportKept && m_session->step() != SessionStep::Identity) {
        QMessageBox box(QMessageBox::Question, tr("Nouvelle séance"),
                        tr("Le compte rendu de cette séance n’a été ni enregistré ni "
                           "imprimé. Commencer une nouvelle séance efface celle-ci."),
                        QMessageBox::NoButton, m_panel);
        QPushButton* drop =
            box.addButton(tr("&Effacer et recommencer"), QMessageBox::DestructiveRole);
        box.addButton(tr("&Garder cette séance"), QMessageBox::RejectRole);
        box.exec();
        giveKeyboardBack();
        // Compared with the erasing button, so that closing the box by Escape or in any other way
        // keeps the session.
        if (box.clickedButton() != drop)
            return false;
    }
    // The next learner starts from rest, not from what the last one gave.
    if (m_host.restExperiment)
        m_host.restExperiment();
    start();
    return true;
}

void SessionUi::follow(const TickResult& tick) {
    if (m_session && isOpen()) {
        m_session->observe(sessionTick(tick));
    }
    // The disguises are made on first need, all three together, and then only hidden, so one test
    // tells whether there are any. Renewing them at each tick keeps the grey traces moving with
    // the bench.
    if (m_mask[0])
        updateMask();
}

// During the challenge each place shows another trace in grey, its title
// covered by a plain band that names the place only.
void SessionUi::updateMask() {
    const bool hiding = m_session && isOpen() && m_session->script().challenge &&
                        (m_session->step() == SessionStep::ChallengeDo ||
                         m_session->step() == SessionStep::ChallengeAnswer);
    if (!hiding) {
        for (size_t p = 0; p < 3; ++p) {
            if (m_mask[p])
                m_mask[p]->hide();
            if (m_grey[p])
                m_grey[p]->hide();
        }
        return;
    }
    const bool black = m_host.bench->blackBackground();
    const auto& canvases = m_host.bench->traces().canvas;
    for (size_t p = 0; p < 3; ++p) {
        const TraceCanvas& place = canvases[p];
        // shown[p] is the channel drawn at place p. With 2, 0, 1, the first place shows the third
        // canvas, the second the first and the third the second, each at the place's own position
        // and size.
        const TraceCanvas& source = canvases[size_t(m_session->challengeRecord().shown[p])];
        if (!m_grey[p])
            m_grey[p] = new GreyTrace(m_host.traceArea);
        m_grey[p]->follow(&source, place, black);
        m_grey[p]->show();
        // Raised before the title band, which is raised last: the grey trace covers the real one,
        // and the band then covers the title copied within it.
        m_grey[p]->raise();
        if (!m_mask[p]) {
            auto* mask = new QLabel(m_host.traceArea);
            mask->setAutoFillBackground(true);
            mask->setBackgroundRole(QPalette::Window);
            mask->setContentsMargins(2, 0, 0, 0);
            mask->setAttribute(Qt::WA_TransparentForMouseEvents);
            m_mask[p] = mask;
        }
        QLabel* mask = m_mask[p];
        // Named at each change: the language may have changed meanwhile.
        mask->setText(panel::capitalised(challengePlace(int(p))));
        QPalette palette = mask->palette();
        palette.setColor(QPalette::Window, black ? Qt::black : Qt::white);
        palette.setColor(QPalette::WindowText, black ? QColor(220, 220, 220) : Qt::black);
        mask->setPalette(palette);
        QFont f = traceFont();
        f.setStyleStrategy(QFont::PreferDefault);
        mask->setFont(f);
        // The title stands 8 pixels from the top of its trace, one line high.
        const QRect band(place.topLeft + QPoint(0, 4),
                         QSize(std::min(place.image.width(), 520), 20));
        if (mask->geometry() != band)
            mask->setGeometry(band);
        mask->show();
        mask->raise();
    }
}

SessionReport SessionUi::report() const {
    // Needs a session; the callers return early when there is none.
    return SessionReport(*m_session);
}

// Without a window manager nothing hands the keyboard back to the main
// window when a dialog closes; Ctrl+P and the session's keys need it.
void SessionUi::giveKeyboardBack() {
    if (m_panel)
        m_panel->window()->activateWindow();
}

bool SessionUi::saveReport(const QString& path, QString* frenchError) {
    if (!m_session)
        return false;
    const bool saved = saveChosenFile(path, report().pdf(), frenchError);
    // A save that fails does not undo an earlier one that succeeded, as the session has not
    // changed since.
    m_reportKept = m_reportKept || saved;
    return saved;
}

void SessionUi::chooseAndSaveReport() {
    if (!m_session)
        return;
    const SaveAnswer answer = saveLearnerFiles(
        {SavedKind::Report, learnerFolder(), reportFileName(*m_session), {report().pdf()}},
        m_panel);
    giveKeyboardBack();
    // A dialog given up leaves the flag as it was and says nothing; only a failure shows a
    // message.
    m_reportKept = m_reportKept || answer.outcome == SaveAnswer::Outcome::Saved;
    if (answer.outcome == SaveAnswer::Outcome::Failed)
        QMessageBox::warning(m_panel, tr("Compte rendu"), answer.problem);
}

void SessionUi::printReport() {
    if (!m_session)
        return;
    // The PDF goes through the file dialog and the writing helper: the print
    // dialog's own "print to file" writes in the program, which its
    // confinement keeps from the learner's folders. With no printer at all,
    // the PDF is what there is.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        chooseAndSaveReport();
        return;
    }
    // The printing system spools through a temporary file, and the confined
    // program writes in its print folder only.
    const QString spool = printSpoolFolder();
    // Set before the printer and its dialog are made, so that they find it. It applies to the
    // whole process and stays set afterwards.
    if (!spool.isEmpty())
        qputenv("TMPDIR", QFile::encodeName(spool));
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    // Takes off ".pdf", so the print queue shows "compte rendu" and not a file name.
    printer.setDocName(reportFileName(*m_session).chopped(4));
    QPrintDialog dialog(&printer, m_panel ? m_panel->window() : nullptr);
    dialog.setWindowTitle(tr("Imprimer le compte rendu"));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    giveKeyboardBack();
    if (!accepted)
        return;
    const SessionReport report = this->report();
    // The painter starts the print job, so it is made only once the dialog is accepted and the
    // printer has its settings. Declared after the printer, it is destroyed first, which ends the
    // job while the printer still exists.
    QPainter painter(&printer);
    // Only the size of the printable area is taken: without full-page mode the painter's origin
    // already lies at its corner, and keeping the offset would count the margins twice.
    const QRectF area(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size());
    report.paint(painter, area, [&printer] { return printer.newPage(); });
    m_reportKept = true;
}

} // namespace noci
