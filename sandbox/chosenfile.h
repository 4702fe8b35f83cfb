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

// The session's journal, the one file the program rewrites once confined: the
// helper writes it, and hands the program a descriptor to append to it.
// tellJournalPath names it, once, before the confinement (false without the
// helper, or when it was named already); renewJournal writes it anew, whole or
// not at all, and returns a descriptor open to append to it (-1, errno set,
// on failure); setJournalAsideAs renames it, in its folder.
// Without the helper, the program does each itself.
bool tellJournalPath(const QString& path);
int renewJournal(const QString& path, const QByteArray& bytes);
bool setJournalAsideAs(const QString& path, const QString& aside);

} // namespace noci
