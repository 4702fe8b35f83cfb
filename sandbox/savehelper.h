// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The save dialog's own process. Once confined, the program can write none of
// the learner's files, and whatever runs inside it could name any path: so
// the program never names one. It asks a helper process, started (and its
// program run) before the confinement, to save « these traces » or « this
// report », with the name and the folder it offers; the helper shows the save
// dialog itself, over the program's window, asks before replacing, and writes
// only the files the learner chose there.

#include "language.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>

namespace noci {

// What the learner saves. Each kind has its dialog's title, its filter and its
// files' suffixes, which the helper holds (savefiles.h): the program cannot
// ask for another dialog, nor another kind of file.
enum class SavedKind : std::uint32_t {
    Traces, // the picture of the sweep and the record's table: .png and .csv
    Report, // the session's report: .pdf
};

struct SaveRequest {
    SavedKind kind = SavedKind::Traces;
    QString folder; // where the dialog starts
    QString name;   // the name it offers
    // The bytes of each of the kind's files, in the order of its suffixes.
    QList<QByteArray> files;
    // The program's window the dialog stands over (its X window), 0 for none.
    std::uint64_t window = 0;
    // The program's language, which the dialog speaks.
    Language language = Language::French;
};

struct SaveAnswer {
    enum class Outcome : std::uint32_t { Saved, NotSaved, Failed };
    Outcome outcome = Outcome::NotSaved;
    QString problem; // why nothing or not everything was saved, in French
    bool operator==(const SaveAnswer&) const = default;
};

// Starts `program`, the helper, on a channel of its own. Call while the
// process has a single thread, before the confinement.
void startSaveHelper(const QByteArray& program);

// Whether the helper was started (it may have ended since).
bool saveHelperRunning();

// Asks the helper to save, and waits for its answer with the events going on
// (the bench ticks under the dialog) while the learner's keys and clicks on
// the program's own windows are held back, as a modal dialog would.
SaveAnswer askSaveHelper(const SaveRequest& request);

// The channel's messages: a request as the program sends it; the helper's
// side reads one whole (false at the end of the channel or on a request too
// large or malformed) and answers it; the program reads the answer.
QByteArray encodeSaveRequest(const SaveRequest& request);
bool readSaveRequest(int channel, SaveRequest* request);
bool sendSaveAnswer(int channel, const SaveAnswer& answer);
bool readSaveAnswer(int channel, SaveAnswer* answer);

// Keeps the calling process from starting programs and opening sockets; the
// helpers apply it to themselves once their display is open.
void refuseProgramsAndSockets();

} // namespace noci
