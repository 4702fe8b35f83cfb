// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Saving what the learner keeps: the traces, the report. The save dialog, the
// question before replacing and the writing, all in the process that draws
// the dialog: the save dialog's own process when the program runs confined
// (savehelper.h), else the program itself.

#include "savehelper.h"

#include <QString>
#include <functional>

class QWidget;
class QWindow;

namespace noci {

// Tests answer the dialog and the question themselves.
struct SaveChoices {
    // The path chosen in the dialog starting at `folder` with `name`, or empty.
    std::function<QString(const QString& folder, const QString& name)> chooseFile;
    // Whether to replace the files the question names.
    std::function<bool(const QString& question)> ask;
};

// Shows the dialog of the request's kind over `parent` (or over `over`, a
// window of another process) and saves the request's files where the learner
// chose: each file is the chosen name with one of the kind's suffixes, none
// through a symbolic link, and the question names every one that would be
// replaced. The folder offered must be an existing folder, and the name a
// plain name of the kind, else the learner's folder and the kind's name.
SaveAnswer saveInThisProcess(const SaveRequest& request, QWidget* parent, QWindow* over = nullptr,
                             const SaveChoices& choices = {});

// What the screens call: through the save dialog's process when it was
// started (the confined program), else in this process; while one is asked,
// the next asks nothing (a movie's timer repeating a command would stack
// them). `parent` is the window the dialog stands over.
SaveAnswer saveLearnerFiles(SaveRequest request, QWidget* parent, const SaveChoices& choices = {});

// The save dialog's process: serves the requests on `channel` until it ends;
// `giveBack`, when given, hands the keyboard back to the program's window
// once each request is answered.
int serveSaveRequests(int channel, const std::function<void(std::uint64_t window)>& giveBack = {});

} // namespace noci
