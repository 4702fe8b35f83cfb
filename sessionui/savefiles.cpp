// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "savefiles.h"

#include "chosenfile.h"
#include "language.h"
#include "savedialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QScopeGuard>
#include <QWindow>

#include <memory>

namespace noci {

namespace {

// What each kind of save shows and writes. The program names the kind only:
// the dialog's texts and the files' suffixes are these.
struct KindOfSave {
    SavedKind kind;
    QString title;
    QString filter;
    // Order counts: files[i] of a request is written with suffixes[i], and suffixes[0] is the
    // ending plainNameOf() asks of an offered name.
    QStringList suffixes;
    QString name;        // offered when the program's name is not a plain one of the kind
    QString linkRefused; // %1: the link's path
};

// In the language installed now: the learner may have changed it since the
// last save.
KindOfSave kindOf(SavedKind kind) {
    if (kind == SavedKind::Report)
        return {SavedKind::Report,
                QCoreApplication::translate("noci::SaveFiles", "Enregistrer le compte rendu"),
                QCoreApplication::translate("noci::SaveFiles", "Document PDF (*.pdf)"),
                {QStringLiteral(".pdf")},
                QCoreApplication::translate("noci::SaveFiles", "compte rendu.pdf",
                                            "the name offered for a report"),
                QCoreApplication::translate(
                    "noci::SaveFiles",
                    "«\u00a0%1\u00a0» est un lien symbolique\u00a0: le compte rendu n’a pas été "
                    "enregistré, choisissez un autre nom.")};
    return {
        SavedKind::Traces,
        QCoreApplication::translate("noci::SaveFiles", "Enregistrer les tracés"),
        QCoreApplication::translate("noci::SaveFiles", "Image PNG et tableau CSV (*.png *.csv)"),
        {QStringLiteral(".png"), QStringLiteral(".csv")},
        QCoreApplication::translate("noci::SaveFiles", "tracés.png",
                                    "the name offered for the traces"),
        QCoreApplication::translate(
            "noci::SaveFiles",
            "«\u00a0%1\u00a0» est un lien symbolique\u00a0: les tracés n’ont pas été "
            "enregistrés, choisissez un autre nom.")};
}

// Whether the requested name can be offered as it is: 200 UTF-16 units at most, no leading dot, no
// slash that would lead filePath() into another folder, and the kind's first suffix in either
// case. For the traces, "essai.PNG" passes; "essai.csv" gives way to the kind's own name.
bool plainNameOf(const QString& name, const KindOfSave& kind) {
    return !name.isEmpty() && name.size() <= 200 && !name.startsWith(u'.') &&
           !name.contains(u'/') && name.endsWith(kind.suffixes[0], Qt::CaseInsensitive);
}

} // namespace

// Goes in stages: choose, derive the paths, refuse links, ask, and only then write. A cancelled
// dialog and a refused replacement both return a default SaveAnswer before any file is written.
SaveAnswer saveInThisProcess(const SaveRequest& request, QWidget* parent, QWindow* over,
                             const SaveChoices& choices) {
    const KindOfSave kind = kindOf(request.kind);
    // Files and suffixes are paired by index when writing: one file for the traces' two suffixes
    // would be read past the end of the list.
    if (request.files.size() != kind.suffixes.size())
        return {};
    const QFileInfo offered(request.folder);
    const QString folder =
        offered.isAbsolute() && offered.isDir() ? offered.absoluteFilePath() : learnerFolder();
    const QString name = plainNameOf(request.name, kind) ? request.name : kind.name;
    QString chosen;
    if (choices.chooseFile) {
        chosen = choices.chooseFile(folder, name);
    } else {
        // With the dialog's own confirmation off, the question further down is the only one asked.
        // fitColumns() finds its tree view only in Qt's own dialog.
        chosen = askSaveFileName(
            parent, kind.title, QDir(folder).filePath(name), kind.filter,
            QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite, over);
    }
    if (chosen.isEmpty())
        return {};
    QString base = QFileInfo(chosen).absoluteFilePath();
    // Each suffix is taken off at most once, in list order. For the traces, "a.csv" and
    // "a.csv.png" both give the base "a", but "a.png.csv" gives "a.png", and "a.txt" becomes
    // "a.txt.png" and "a.txt.csv".
    for (const QString& suffix : kind.suffixes)
        if (base.endsWith(suffix, Qt::CaseInsensitive))
            base.chop(suffix.size());
    QStringList paths;
    for (const QString& suffix : kind.suffixes)
        paths << base + suffix;
    // A link would have the question name it and the save replace what it
    // leads to: nothing is saved through one.
    for (const QString& path : paths)
        if (QFileInfo(path).isSymLink())
            return {SaveAnswer::Outcome::Failed,
                    kind.linkRefused.arg(QDir::toNativeSeparators(path))};
    // The dialog knows of one file; the question names every one that would
    // be replaced.
    QStringList existing;
    for (const QString& path : paths)
        if (QFileInfo::exists(path))
            existing << QCoreApplication::translate("noci::SaveFiles", "«\u00a0%1\u00a0»",
                                                    "a quoted file name")
                            .arg(QFileInfo(path).fileName());
    if (!existing.isEmpty()) {
        // The plural wording has room for two names, as many as a kind has suffixes at most. The
        // two-argument arg() fills both in one pass, so a file name containing %2 stays as it is.
        const QString question =
            existing.size() == 1
                ? QCoreApplication::translate("noci::SaveFiles",
                                              "%1 existe déjà. Le remplacer\u00a0?")
                      .arg(existing[0])
                : QCoreApplication::translate("noci::SaveFiles",
                                              "%1 et %2 existent déjà. Les remplacer\u00a0?")
                      .arg(existing[0], existing[1]);
        bool replace = false;
        if (choices.ask) {
            replace = choices.ask(question);
        } else {
            QMessageBox box(QMessageBox::Question, kind.title, question,
                            QMessageBox::Yes | QMessageBox::No, parent);
            // A file name may look like markup; as plain text it is shown literally.
            box.setTextFormat(Qt::PlainText);
            standOver(box, over);
            replace = box.exec() == QMessageBox::Yes;
        }
        if (!replace)
            return {};
    }
    QStringList problems;
    // One failure does not stop the rest: if the CSV fails after the PNG was written, the PNG
    // stays and the answer is Failed, with one problem a line.
    for (qsizetype i = 0; i < paths.size(); ++i) {
        QString problem;
        if (!saveChosenFile(paths[i], request.files[i], &problem))
            problems << problem;
    }
    if (!problems.isEmpty())
        return {SaveAnswer::Outcome::Failed, problems.join(u'\n')};
    return {SaveAnswer::Outcome::Saved, QString()};
}

SaveAnswer saveLearnerFiles(SaveRequest request, QWidget* parent, const SaveChoices& choices) {
    // Raised for the whole save, question and writing included, whereas the flag in
    // askSaveFileName() covers its dialog only. The event loops run by exec() can call back in
    // here meanwhile.
    static bool asking = false;
    if (asking)
        return {};
    asking = true;
    const auto done = qScopeGuard([] { asking = false; });
    if (!saveHelperRunning())
        return saveInThisProcess(request, parent, nullptr, choices);
    // The native identifier means something in another process, where a widget pointer would not;
    // 0 stands for no window. The choices serve the branch above only and are not sent.
    request.window = parent ? std::uint64_t(parent->window()->winId()) : 0;
    request.language = currentLanguage();
    return askSaveHelper(request);
}

int serveSaveRequests(int channel, const std::function<void(std::uint64_t window)>& giveBack) {
    for (;;) {
        SaveRequest request;
        if (!readSaveRequest(channel, &request))
            return 0;
        if (request.language != currentLanguage())
            setLanguage(request.language);
        // The program's window, as this process knows it: the dialog stays
        // over it and keeps the learner to it until it is answered.
        const std::unique_ptr<QWindow> over(request.window ? QWindow::fromWinId(WId(request.window))
                                                           : nullptr);
        const SaveAnswer answer = saveInThisProcess(request, nullptr, over.get());
        // Done whatever the answer, a cancel included, and before it is sent, so that the keyboard
        // is handed back before the program hears the outcome.
        if (giveBack && request.window)
            giveBack(request.window);
        if (!sendSaveAnswer(channel, answer))
            return 0;
    }
}

} // namespace noci
