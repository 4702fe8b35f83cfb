// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fillsonthread.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#include <dlfcn.h>

namespace {

thread_local int t_depth = 0;

using Contains = bool (*)(const QThreadPool*, const QThread*);

// Qt's own answer, found once when the program is loaded.
const Contains qtContains =
    reinterpret_cast<Contains>(dlsym(RTLD_NEXT, "_ZNK11QThreadPool8containsEPK7QThread"));

} // namespace

// The engine asks the global pool whether the painting thread is one of its
// own before it splits a fill (a task it waited for from a thread of the
// pool could never start). This definition, in the program itself, comes
// before Qt's for the libraries that ask.
bool QThreadPool::contains(const QThread* thread) const {
    const QCoreApplication* app = QCoreApplication::instance();
    const bool guiThread = app && thread == app->thread();
    if (t_depth > 0 && guiThread && thread == QThread::currentThread() &&
        this == QThreadPool::globalInstance())
        return true;
    if (qtContains)
        return qtContains(this, thread);
    // Without Qt's answer, any thread but the GUI thread counts as the
    // pool's: its fills then stay where they are painted, never waiting for
    // a pool it may itself belong to.
    return !guiThread;
}

namespace noci {

FillsOnThisThread::FillsOnThisThread() {
    ++t_depth;
}

FillsOnThisThread::~FillsOnThisThread() {
    --t_depth;
}

bool FillsOnThisThread::active() {
    return t_depth > 0;
}

} // namespace noci
