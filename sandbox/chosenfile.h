// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The session's journal and the files the learner saves. Once the program is
// confined it can no longer write outside its own folders: the journal is
// written by a small helper process started before the confinement, which is
// itself kept from starting programs or opening sockets, and the files the
// learner saves by the save dialog's process (savehelper.h), where the learner
// chose them.

#include <QByteArray>
#include <QString>

namespace noci {

// Starts the journal's writing helper. Call first thing in main, while the
// process has a single thread (a fork of a threaded process could inherit a
// held lock). Without it, the program writes its journal itself.
void startFileWriter();

// Whether the helper is running.
bool fileWriterRunning();

// Writes `bytes` as the file at `path`, which the learner chose in a dialog,
// in this process (the save dialog's, or a program that is not confined): a
// temporary file beside it, renamed into place, so that the old content stays
// whole if anything fails; only a .png, .csv or .pdf that is no hidden file,
// never through a symbolic link. On failure, returns false and, if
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
