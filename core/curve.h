// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reader of the response curve file ("c1.crb"): 101 integers, one per line.

#include "model.h"

#include <QString>

class QIODevice;

namespace noci {

// Reads the file into `curve`, entry by entry. Blanks and blank lines before a
// value are skipped, anything after the first token of a line is ignored, a
// Ctrl-Z ends the file, and the entries past the end of a short file become 0.
// A UTF-8 byte order mark at the start is skipped. Stops reading as soon as
// it has its 101 values.
// Throws Error: "Fichier introuvable" when the file is missing (the curve is
// left as it was), "Saisie numérique incorrecte" at a token that is not a
// 32-bit integer (entries before it hold the new values, it and those after
// it keep theirs), and a message for any other failure to read and for
// a file far larger than any curve (more than 1 MiB), left unread.
void loadResponseCurve(const QString& path, ResponseCurveTable& curve);

// The same reading from a device already open for reading; a failed read
// throws Error with the device's own text.
void loadResponseCurve(QIODevice& in, ResponseCurveTable& curve);

} // namespace noci
