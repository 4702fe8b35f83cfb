// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "convert.h"

#include <limits>

namespace noci {

namespace {

// Returns -1 for a character that is no digit in this base. Letters count in base 16 only, so
// "1e5" stops at the "e" with value 1 and is not complete.
int digitValue(QChar c, int base) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (base == 16 && u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (base == 16 && u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

} // namespace

ParsedInt parseInteger(QStringView text) {
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;

    bool negative = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }

    int base = 10;
    // The prefix comes after the sign, so "-$10" gives -16. A prefix alone leaves no digits: value
    // 0, not complete.
    if (i < n && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }

    // The magnitude is capped one past 2^31 so that long digit strings cannot
    // overflow the accumulator and an overflow still shows.
    constexpr qint64 int32Max = std::numeric_limits<qint32>::max();
    constexpr qint64 cap = int32Max + 2;
    qint64 magnitude = 0;
    qsizetype digits = 0;
    for (; i < n; ++i) {
        const int d = digitValue(text[i], base);
        if (d < 0)
            break;
        ++digits;
        // Even the cap times 16 plus 15 stays far inside 64 bits, so the product cannot overflow
        // before qMin applies.
        magnitude = qMin(cap, magnitude * base + d);
    }

    // A trailing blank stops the loop like any other character: "12 " gives 12 but is not
    // complete.
    const bool stoppedEarly = i < n;
    ParsedInt result;
    // The negative range reaches one further: "-2147483648" is complete, while "2147483648"
    // saturates to 2147483647 and is not.
    if (negative && !stoppedEarly) {
        result.value = qint32(-qMin(magnitude, int32Max + 1));
        result.complete = digits > 0 && magnitude <= int32Max + 1;
    } else {
        result.value = qint32(qMin(magnitude, int32Max));
        result.complete = !stoppedEarly && digits > 0 && magnitude <= int32Max;
    }
    return result;
}

} // namespace noci
