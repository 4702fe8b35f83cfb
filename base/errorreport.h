// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The standard error report: every error that escapes a handler is shown in
// one modal box captioned with the application title, and the program goes on.

#include "error.h"

#include <QObject>
#include <QString>
#include <exception>
#include <functional>

namespace noci {

// The box's text: the message, with a full stop added unless its last
// character is "." or any character of lower code.
QString errorReportText(const QString& message);

// Shows the report. While a box is open, further reports wait their turn and
// one that repeats a waiting text is dropped, so a failing timer cannot pile
// up boxes.
void reportError(const QString& message);

// Tests observe reports without a modal box: the sink receives the box's text.
using ErrorSink = std::function<void(const QString& text)>;
void setErrorSink(ErrorSink sink);

// Runs one entry point (timer tick, menu action, movie command, activation)
// and hands any error that escapes it to the report.
template <typename F> void guarded(F&& handler) noexcept {
    try {
        handler();
    } catch (const Error& e) {
        reportError(e.message());
    } catch (const std::exception& e) {
        reportError(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        reportError(QStringLiteral("Erreur inattendue"));
    }
}

// Connects `signal` of `sender` to the handler `slot` of `receiver`, which
// then runs through guarded() with the signal's arguments.
template <typename Sender, typename Signal, typename Receiver, typename... Args>
QMetaObject::Connection connectGuarded(Sender* sender, Signal signal, Receiver* receiver,
                                       void (Receiver::*slot)(Args...)) {
    return QObject::connect(sender, signal, receiver, [receiver, slot](Args... args) {
        guarded([&] { (receiver->*slot)(args...); });
    });
}

} // namespace noci
