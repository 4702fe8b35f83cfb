// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The presentation screen of the experimental set-up. The program creates it
// at start-up; no command of the program opens it.

#include "moviecommands.h"

#include <QWidget>

class QMenuBar;
class QAction;

namespace noci {

class MoviePlayer;

class TFormPresentationXP : public QWidget {
    Q_OBJECT
public:
    explicit TFormPresentationXP(QWidget* parent = nullptr);

    QMenuBar* MainMenu1 = nullptr;
    QAction* Quitter1 = nullptr;
    QAction* Redim1 = nullptr;
    QWidget* Panel1 = nullptr;
    MoviePlayer* Flash1 = nullptr;

public slots:
    void FormCreate();
    void FormActivate();
    void Quitter1Click();
    void Redim1Click();
    void Flash1FSCommand(const QString& command, const QString& args);
    // What the movie's commands run (Flash1FSCommand).
    static const MovieCommandTable<TFormPresentationXP>& movieCommands();

protected:
    bool event(QEvent* e) override;

private:
    bool m_activeThisShowing = false;
};

} // namespace noci
