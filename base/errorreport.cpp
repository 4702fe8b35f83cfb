// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "errorreport.h"

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <cstdio>

namespace noci {

namespace {

struct ReportState {
    ErrorSink sink;
    bool boxOpen = false;
    QString current;
    QStringList waiting;
};

ReportState& state() {
    static ReportState s;
    return s;
}

// The program's log: each report also goes to the standard error.
void logReport(const QString& text) {
    std::fprintf(stderr, "Nociception\u00A0: %s\n", text.toUtf8().constData());
    std::fflush(stderr);
}

void showBox(const QString& text) {
    state().current = text;
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), text,
                    QMessageBox::Ok, QApplication::activeWindow());
    // A report may quote a movie (its name, a script's text): in the
    // program's own box, markup would show as the program's, and an image
    // there would be read from wherever it names.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

QString errorReportText(const QString& message) {
    // Compares character codes: "!" (0x21) is below "." (0x2E) and gets no stop, "?" (0x3F) is
    // above and becomes "?.".
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + u'.';
    return message;
}

void setErrorSink(ErrorSink sink) {
    state().sink = std::move(sink);
}

void reportError(const QString& message) {
    ReportState& s = state();
    const QString text = errorReportText(message);
    if (s.sink) {
        s.sink(text);
        return;
    }
    if (s.boxOpen) {
        if (text != s.current && !s.waiting.contains(text)) {
            s.waiting.append(text);
            logReport(text);
        }
        return;
    }
    logReport(text);
    s.boxOpen = true;
    showBox(text);
    // Each box can queue further texts while it is open, so the list is checked again after it
    // closes.
    while (!s.waiting.isEmpty())
        showBox(s.waiting.takeFirst());
    s.boxOpen = false;
    s.current.clear();
}

} // namespace noci
