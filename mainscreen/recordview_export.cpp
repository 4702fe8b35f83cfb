// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The export of the shown sweep: a picture and the record's table, side by side.
#include "recordview.h"

#include "errorreport.h"
#include "export.h"
#include "savefiles.h"

#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>
#include <algorithm>

namespace noci {

void RecordView::saveTraces() {
    exportShown();
}

bool RecordView::hasUnsavedRecording() const {
    const SessionRecord& r = m_recorder.record();
    for (qint64 i = std::max(m_savedEnd, r.firstIndex()); i < r.endIndex(); ++i)
        if (r.at(i).has(TickRecorded))
            return true;
    return false;
}

bool RecordView::mayQuit() {
    if (!hasUnsavedRecording())
        return true;
    const QString question =
        tr("Enregistrer les tracés avant de quitter\u00a0?\n\nUne partie de "
           "l’enregistrement n’est dans aucun fichier\u00a0: si vous quittez sans "
           "enregistrer, elle sera perdue.");
    QuitChoice choice = QuitChoice::Stay;
    if (askOnQuit) {
        choice = askOnQuit(question);
    } else {
        QMessageBox box(QMessageBox::Question, tr("Modèle pour la nociception"), question,
                        QMessageBox::NoButton, m_client->window());
        QPushButton* save = box.addButton(tr("Enregistrer"), QMessageBox::AcceptRole);
        QPushButton* quit =
            box.addButton(tr("Quitter sans enregistrer"), QMessageBox::DestructiveRole);
        QPushButton* stay = box.addButton(tr("Annuler"), QMessageBox::RejectRole);
        box.setDefaultButton(save);
        box.setEscapeButton(stay);
        box.exec();
        choice = box.clickedButton() == save   ? QuitChoice::Save
                 : box.clickedButton() == quit ? QuitChoice::Quit
                                               : QuitChoice::Stay;
    }
    switch (choice) {
    case QuitChoice::Save:
        return exportShown();
    case QuitChoice::Quit:
        return true;
    case QuitChoice::Stay:
        break;
    }
    return false;
}

// True once both files are written.
bool RecordView::exportShown() {
    // What the learner saw at Ctrl+S: the sweep goes on while the dialogs
    // are open, and would have drawn over it by the time a name is chosen.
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
    const QByteArray table = recordCsv(r);
    const qint64 end = r.endIndex();
    const QString stamp = QDateTime::currentDateTime().toString(
        tr("yyyy-MM-dd HH'h'mm", "the date and time in the name a save proposes"));
    const QString name = tr("tracés %1.png", "the name a save proposes").arg(stamp);
    const QString folder = exportFolder.isEmpty() ? QDir::homePath() : exportFolder;
    // The dialog, the question before replacing and the writing are the save
    // dialog's process's: the program names no file.
    const SaveAnswer answer =
        saveLearnerFiles({SavedKind::Traces, folder, name, {pngBytes(picture), table}},
                         m_client->window(), {chooseFile, ask});
    if (answer.outcome == SaveAnswer::Outcome::Failed)
        throw Error(answer.problem + QLatin1Char('\n') +
                    tr("L’enregistrement de la séance est intact\u00a0: vous pouvez réessayer "
                       "ailleurs."));
    if (answer.outcome != SaveAnswer::Outcome::Saved)
        return false;
    m_savedEnd = end;
    return true;
}

} // namespace noci
