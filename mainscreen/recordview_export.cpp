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
#include <QWidget>

namespace noci {

void RecordView::saveTraces() {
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

    QStringList problems;
    QString problem;
    if (!saveChosenFile(base + QStringLiteral(".png"), pngBytes(picture), &problem))
        problems << problem;
    if (!saveChosenFile(base + QStringLiteral(".csv"), table, &problem))
        problems << problem;
    if (!problems.isEmpty())
        throw Error(problems.join(QLatin1Char('\n')) +
                    QStringLiteral("\nL’enregistrement de la séance est intact\u00a0: vous "
                                   "pouvez réessayer ailleurs."));
}

} // namespace noci
