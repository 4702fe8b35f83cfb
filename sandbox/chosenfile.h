// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Files the learner saves on purpose (an export, a report). Once the program
// is confined it can no longer write outside its own folders, so these files
// are written by a small helper process started before the confinement. The
// helper only ever replaces the one file it is given, whole, and is itself
// kept from starting programs or opening sockets.

#include <QByteArray>
#include <QString>

namespace noci {

// Starts the writing helper. Call first thing in main, while the process has
// a single thread (a fork of a threaded process could inherit a held lock).
// Without it, saveChosenFile writes in the program itself.
void startFileWriter();

// Whether the helper is running.
bool fileWriterRunning();

// Writes `bytes` as the file at `path`, which the learner chose in a dialog:
// a temporary file beside it, renamed into place, so that the old content
// stays whole if anything fails. On failure, returns false and, if
// `frenchError` is given, sets it to a French sentence naming the file.
bool saveChosenFile(const QString& path, const QByteArray& bytes, QString* frenchError);

} // namespace noci
