// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The save dialog's process: started by the program before its confinement,
// it shows the save dialog over the program's window when asked, and writes
// the files the learner chose there (savefiles.h).
#include "savehelper.h"
#include "language.h"
#include "savefiles.h"

#include <QApplication>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// The program's end of the channel, as startSaveHelper leaves it.
constexpr int Channel = 3;

// Without a display there is no dialog to show: the program says what is
// wrong, this process ends without a word.
QtMessageHandler g_previous = nullptr;

void quietWithoutDisplay(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg)
        _exit(1);
    if (g_previous)
        g_previous(type, context, text);
}

// The keyboard goes back to the program's window when the dialog closes: a
// window manager does it, but without one the keyboard would stay nowhere.
// The program cannot take it itself: the time it would name is older than
// this process's last change of the keyboard's window, and the display would
// refuse it. The display's current time is always later.
void giveKeyboardBack(std::uint64_t window) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_set_input_focus(x11->connection(), XCB_INPUT_FOCUS_PARENT, xcb_window_t(window),
                        XCB_CURRENT_TIME);
    xcb_flush(x11->connection());
}

} // namespace

int main(int argc, char* argv[]) {
    prctl(PR_SET_NAME, "noci-enregistre", 0, 0, 0);
    // Started by hand, without the program's channel: nothing to do.
    if (fcntl(Channel, F_GETFD) < 0)
        return 2;
    // A Ctrl+C in the terminal is for the program, which ends this process.
    signal(SIGINT, SIG_IGN);
    g_previous = qInstallMessageHandler(quietWithoutDisplay);
    QApplication app(argc, argv);
    qInstallMessageHandler(g_previous);
    QApplication::setApplicationName(QStringLiteral("Nociception"));
    QApplication::setQuitOnLastWindowClosed(false);
    // Every translation is read now; each request names the program's language.
    noci::startLanguage(QString(), noci::languageOfEnvironment());
    // The display is open: from here on no program and no socket.
    noci::refuseProgramsAndSockets();
    return noci::serveSaveRequests(Channel, giveKeyboardBack);
}
