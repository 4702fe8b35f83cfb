// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's save dialog, for the traces and the report.

#include <QFileDialog>
#include <QString>

class QWidget;
class QWindow;

namespace noci {

// Sets `dialog` up to save the file at `path` (its folder, and its name
// offered), and sizes it so that its columns show whole, their French
// headings included, within nine tenths of its screen.
void prepareSaveDialog(QFileDialog& dialog, const QString& path);

// Where the learner's saves start: Documents where the account has it, else
// the home folder; never the program's data folder.
QString learnerFolder();

// Makes `widget`, a dialog of this process, stand over `over`, a window of
// another process, and keep the learner to it (nothing when `over` is null).
void standOver(QWidget& widget, QWindow* over);

// Asks where to save, starting at `path`; empty when the learner cancels, or
// at once while another save dialog is open (a command repeated by a movie's
// timer would stack them). With `over`, a window of another process, the
// dialog stands over it, modal.
QString askSaveFileName(QWidget* parent, const QString& title, const QString& path,
                        const QString& filter, QFileDialog::Options options = {},
                        QWindow* over = nullptr);

} // namespace noci
