// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Every screen of the program brought up in turn on the real movies, for the
// checks run under a pseudo-language: the bench, the help's and the model
// limits' pages, the diagram, the set-up view, the presentation and the
// session's panel. Each screen, once up, is handed to a visitor with its name.

#include "mainscreenfixture.h"
#include "upresxp.h"

#include <QDir>
#include <QQuickItem>
#include <QScopeGuard>
#include <functional>

using ScreenVisitor =
    std::function<void(const QString& screen, QWidget* window, noci::MoviePlayer* movie)>;

// Each page of a paged movie (its "page" and "pageCount"), made in turn.
inline void visitPages(const QString& screen, QWidget* window, noci::MoviePlayer* movie,
                       const ScreenVisitor& visit) {
    QQuickItem* root = movie->rootItem();
    const int pages = root ? root->property("pageCount").toInt() : 0;
    if (pages <= 0) {
        visit(screen, window, movie);
        return;
    }
    for (int page = 0; page < pages; ++page) {
        root->setProperty("page", page);
        QCoreApplication::processEvents();
        visit(QStringLiteral("%1, page %2").arg(screen).arg(page + 1), window, movie);
    }
}

// Brings the screens up one after the other, in a window of `size`.
inline bool visitEveryScreen(const QSize& size, const ScreenVisitor& visit) {
    const QString previous = QDir::currentPath();
    QDir::setCurrent(QStringLiteral(NOCI_DATA_DIR));
    const auto back = qScopeGuard([&] { QDir::setCurrent(previous); });
    noci::TFormNoci form;
    noci::TFormSchema schema(&form);
    form.setSchemaScreen(&schema);
    if (!bringUp(form))
        return false;
    form.setWindowState(Qt::WindowNoState);
    form.resize(size);
    if (!QTest::qWaitFor(
            [&] {
                return form.size() == size && form.FlashMenu->rootItem() &&
                       form.FlashXP->rootItem();
            },
            Patience))
        return false;
    QCoreApplication::processEvents();
    visit(QStringLiteral("bench"), &form, form.FlashXP);
    visit(QStringLiteral("command panel"), &form, form.FlashMenu);

    // The explanation screens are modal: looked at once up, then closed.
    const auto explain = [&](const QString& screen, void (noci::TFormNoci::*open)(),
                             const QString& command) {
        bool seen = false;
        whenReady(
            &form, [&] { return explanationUp(schema) && schema.Flash->rootItem(); },
            [&] {
                schema.resize(size);
                if (!command.isEmpty())
                    schema.FlashFSCommand(command, QString());
                QCoreApplication::processEvents();
                visitPages(screen, &schema, schema.Flash, visit);
                seen = true;
                // The diagram and the photo stand in for the help: closing them
                // would go back to it; the screen itself closes.
                schema.reject();
            });
        (form.*open)();
        return seen;
    };
    if (!explain(QStringLiteral("help"), &noci::TFormNoci::Obtenirdelaide1Click, QString()) ||
        !explain(QStringLiteral("model limits"), &noci::TFormNoci::limites1Click, QString()) ||
        !explain(QStringLiteral("diagram"), &noci::TFormNoci::Obtenirdelaide1Click,
                 QStringLiteral("showschema")) ||
        !explain(QStringLiteral("set-up view"), &noci::TFormNoci::Obtenirdelaide1Click,
                 QStringLiteral("showphoto")))
        return false;

    {
        noci::TFormPresentationXP presentation(&form);
        presentation.show();
        presentation.resize(size);
        if (!QTest::qWaitFor(
                [&] { return presentation.size() == size && presentation.Flash1->rootItem(); },
                Patience))
            return false;
        QCoreApplication::processEvents();
        visitPages(QStringLiteral("presentation"), &presentation, presentation.Flash1, visit);
    }

    form.Seance1Click();
    QCoreApplication::processEvents();
    visit(QStringLiteral("session panel"), &form, nullptr);
    return true;
}
