// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A bench brought up as the program does it, in a working folder of its own
// (with a space and accents in its name) holding the test movies and curve.

#include "errorreport.h"
#include "movieplayer.h"
#include "movieview.h"
#include "patience.h"
#include "unoci.h"
#include "uschema.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

struct MainScreenFixture {
    QTemporaryDir root;
    QString folder;
    QString previousFolder = QDir::currentPath();
    QStringList reports;

    // Copies the test movies (all but those in `leaveOut`) into the folder.
    explicit MainScreenFixture(const QStringList& leaveOut = {}) {
        folder = root.filePath(QStringLiteral("séance d'été 1"));
        QDir().mkpath(folder);
        const QDir data(QStringLiteral(NOCI_TEST_DATA "/mainscreen"));
        for (const QString& name : data.entryList(QDir::Files))
            if (!leaveOut.contains(name))
                QFile::copy(data.filePath(name), folder + u'/' + name);
        QDir::setCurrent(folder);
        noci::setErrorSink([this](const QString& text) { reports << text; });
    }
    ~MainScreenFixture() {
        noci::setErrorSink({});
        QDir::setCurrent(previousFolder);
    }
};

// Who delivers the ticks of a bench under test.
enum class Ticks {
    ByHand,   // the timer is stopped: the test calls Timer1Timer() itself
    FromTimer // the real 100 ms timer: the test waits on conditions, never on a delay
};

// Shows the main screen and waits for its activation.
inline bool bringUp(noci::TFormNoci& form, Ticks ticks = Ticks::ByHand) {
    if (ticks == Ticks::ByHand)
        form.Timer1->stop();
    form.show();
    form.activateWindow();
    // Active as well: on an X display the window's shortcuts (Ctrl+S, the
    // bench's keys) reach it only once the server has given it the focus.
    return QTest::qWaitFor([&] { return form.activated(); }, Patience) &&
           QTest::qWaitForWindowActive(&form, Patience);
}

// Runs `act` once `ready` holds, checked every 10 ms by the event loop that
// runs then, a modal screen's included (to look at it and close it).
inline void whenReady(QObject* context, std::function<bool()> ready, std::function<void()> act) {
    auto* poll = new QTimer(context);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, context, [poll, ready, act] {
        if (!ready())
            return;
        poll->stop();
        poll->deleteLater();
        act();
    });
    poll->start();
}

// The explanation screen is up: shown, and its activation has loaded its movie.
inline bool explanationUp(const noci::TFormSchema& schema) {
    return schema.isVisible() && !schema.Flash->movie().isEmpty();
}

// Raises a command from a test movie, as its buttons would.
inline void raise(noci::MoviePlayer* player, const QString& command,
                  const QString& args = QString()) {
    QMetaObject::invokeMethod(player->rootItem(), "send", Q_ARG(QVariant, command),
                              Q_ARG(QVariant, args));
    QCoreApplication::processEvents();
}
