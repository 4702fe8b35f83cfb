// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's command line, read before anything of Qt is made: the help
// and the version need no display, and the working folder is chosen before
// the program fixes it.

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <optional>

namespace noci {

// Reads the options: --help and --version print their text, --dossier makes
// the folder given the working folder, Qt's own options are left to Qt. Returns
// the exit code when the program ends here (the help, the version, an option
// it does not know, a folder it cannot enter), after saying why in French.
std::optional<int> readCommandLine(int argc, char* argv[]);

// While it lives, Qt's failure to open a display (no DISPLAY, a server that
// does not answer) ends the program with a French sentence and the code 1
// instead of Qt's English abort. What Qt says meanwhile is held back and said
// once the display is open.
class DisplayCheck {
public:
    DisplayCheck();
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    // The display is open: what was held back is said, Qt's messages go
    // where they went before.
    void done();

private:
    bool m_done = false;
};

} // namespace noci
