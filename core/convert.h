// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Text to integer, as the bench reads movie variables and curve tokens.

#include <QStringView>
#include <QtGlobal>

namespace noci {

struct ParsedInt {
    qint32 value = 0;
    bool complete = false; // the whole text was a number that fits in 32 bits
};

// Skips leading blanks, takes one optional sign, reads decimal digits, or
// hexadecimal ones after "$", "x", "X", "0x" or "0X", and stops at the first
// other character. A number cut short by such a character keeps the value read
// so far without its sign ("-1.5" gives 1); one that runs to the end keeps its
// sign ("-1" gives -1). Values past 32 bits saturate instead of wrapping.
ParsedInt parseInteger(QStringView text);

inline qint32 textToInt(QStringView text) {
    return parseInteger(text).value;
}

} // namespace noci
