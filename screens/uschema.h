// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The explanation screen: shows the help or the model limits movie, and on
// the movie's commands the diagram or the photograph of the set-up.

#include "moviecommands.h"

#include <QDialog>

class QMenuBar;
class QAction;

namespace noci {

class MoviePlayer;

class TFormSchema : public QDialog {
    Q_OBJECT
public:
    explicit TFormSchema(QWidget* parent = nullptr);

    QString MovieName; // set by the main screen before showing
    // The folder captured at the screen's last activation; the movie
    // commands load from it.
    QString SchemaFolder;
    QMenuBar* MainMenu1 = nullptr;
    QAction* Quitter1 = nullptr;
    QWidget* Panel1 = nullptr;
    MoviePlayer* Flash = nullptr;

public slots:
    void FormCreate();
    void FormActivate();
    void Quitter1Click();
    void FlashFSCommand(const QString& command, const QString& args);
    // What the movie's commands run (FlashFSCommand).
    static const MovieCommandTable<TFormSchema>& movieCommands();

protected:
    bool event(QEvent* e) override;

private:
    void showSchema();
    void showPhoto();

    // The diagram or the photo stands in for the screen's own movie: closing
    // it goes back to that movie, at the page it showed.
    void showInstead(const QString& movie);

    bool m_activeThisShowing = false;
    bool m_standingIn = false;
    QString m_returnPage;
};

} // namespace noci
