// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The export of the shown sweep: a picture and the record's table, side by side.
#include "recordview.h"

#include "chosenfile.h"
#include "errorreport.h"
#include "export.h"
#include "savedialog.h"

#include <QDir>
#include <QFileInfo>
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
    const QString chosen =
        chooseFile
            ? chooseFile(folder, name)
            : askSaveFileName(m_client->window(), tr("Enregistrer les tracés"),
                              QDir(folder).filePath(name),
                              tr("Image PNG et tableau CSV (*.png *.csv)"),
                              QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    if (chosen.isEmpty())
        return false;
    QString base = chosen;
    for (const QString& suffix : {QStringLiteral(".png"), QStringLiteral(".csv")})
        if (base.endsWith(suffix, Qt::CaseInsensitive))
            base.chop(suffix.size());
    // A link would have the question name it and the save replace what it
    // leads to: nothing is saved through one.
    for (const QString& suffix : {QStringLiteral(".png"), QStringLiteral(".csv")})
        if (QFileInfo(base + suffix).isSymLink())
            throw Error(tr("«\u00a0%1\u00a0» est un lien symbolique\u00a0: les tracés "
                           "n’ont pas été enregistrés, choisissez un autre nom.")
                            .arg(QDir::toNativeSeparators(base + suffix)));
    // The dialog knows of one file; both are written, so the question names
    // every one that would be replaced.
    QStringList existing;
    for (const QString& suffix : {QStringLiteral(".png"), QStringLiteral(".csv")})
        if (QFileInfo::exists(base + suffix))
            existing << tr("«\u00a0%1\u00a0»", "a quoted file name")
                            .arg(QFileInfo(base + suffix).fileName());
    if (!existing.isEmpty()) {
        const QString question =
            existing.size() == 1
                ? tr("%1 existe déjà. Le remplacer\u00a0?").arg(existing[0])
                : tr("%1 et %2 existent déjà. Les remplacer\u00a0?").arg(existing[0], existing[1]);
        const bool replace =
            ask ? ask(question)
                : QMessageBox::question(m_client->window(), tr("Enregistrer les tracés"),
                                        question) == QMessageBox::Yes;
        if (!replace)
            return false;
    }

    QStringList problems;
    QString problem;
    if (!saveChosenFile(base + QStringLiteral(".png"), pngBytes(picture), &problem))
        problems << problem;
    if (!saveChosenFile(base + QStringLiteral(".csv"), table, &problem))
        problems << problem;
    if (!problems.isEmpty())
        throw Error(problems.join(QLatin1Char('\n')) + QLatin1Char('\n') +
                    tr("L’enregistrement de la séance est intact\u00a0: vous pouvez réessayer "
                       "ailleurs."));
    m_savedEnd = end;
    return true;
}

} // namespace noci
