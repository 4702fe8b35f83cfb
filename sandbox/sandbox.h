// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's confinement by the kernel. Movies are documents from anywhere
// and QML was never meant to contain them, so once the program is up the
// kernel itself decides what it may do:
// - Landlock: it may write only inside its print folder (and the few devices
//   a display, a graphics card and a sound server need); given the folders of
//   its documents, it may read only their plain files (no named pipe, no
//   device, no link to elsewhere), the system's folders and its own, and the
//   few files of the account that fonts, icons and the sound server need:
//   not the learner's files;
// - seccomp: it cannot start a program (execve, execveat), map new native
//   code (no memory becomes executable: no library is loaded any more, no
//   script is compiled to machine code) nor open an internet socket; local
//   sockets stay, for X11, D-Bus and the sound server.
// Both hold for every thread of the process, present and future.

#include <QString>
#include <QStringList>

namespace noci {

struct SandboxOptions {
    // Folders the program may write in, created if missing.
    QStringList writableFolders;
    // Folders of documents from anywhere (the movies' folder), whose plain
    // files are read once confined. Given, reads are confined too: files are
    // read only there, in the writable folders and in readableFolders().
    QStringList documentFolders;
    // Landlock's version as the kernel gives it; -1 asks the kernel. 0 stands
    // for a kernel without Landlock (tests take that path on any kernel).
    int landlockAbi = -1;
};

struct SandboxStatus {
    bool applied = false;
    int landlockAbi = 0;   // 0: the kernel has no Landlock
    bool landlock = false; // writes are confined, in every thread
    bool reads = false;    // reads are confined as well
    bool seccomp = false;  // programs and internet sockets are refused
    QStringList writableFolders;
    // What is missing and why, in French; empty when everything holds.
    QString problem;
};

// The folder the printing system spools through, in the runtime folder.
QString printSpoolFolder();

// What the program itself writes once confined: its print folder. The
// session's journal and the learner's files go through the writing helper
// (chosenfile.h).
QStringList programWritableFolders();

// What a confined program may read besides its documents and writable
// folders: the system's folders, its own process's, and the account's files
// that fonts, icons, the input of accents and the sound server read.
QStringList readableFolders();

// Loads now the native code the program would otherwise load later, once
// confined, where it could not: Qt's plugins of image formats, icons and
// printing, the sound server's library, the system's user database. Any
// thread, before confineProcess.
void loadNativeCodeFirst();

// Confines the process for the rest of its life. Call once, on the GUI
// thread, after the screens are built (their set-up writes the caches of
// fonts and of the display) and before any movie is loaded. Says once, on the
// standard error, what could not be applied.
SandboxStatus confineProcess(const SandboxOptions& options);

// Confines the calling thread alone, for the rest of its life, to reading
// inside `folder`'s tree (its writes stay as the process's). For a thread that
// runs a movie's own scripts, whose module loader reads files without the
// player's guard. False where the kernel has no Landlock: nothing changed.
bool confineThreadReads(const QString& folder);

// What the last confineProcess gave; not applied before.
const SandboxStatus& sandboxStatus();

// The status in one French sentence, for the "À propos" box.
QString sandboxSummary(const SandboxStatus& status);

} // namespace noci
