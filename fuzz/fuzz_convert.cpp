// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: the text-to-integer conversion of the movie variables and the
// curve tokens. The input is read both as UTF-16 code units (as a variable
// arrives from a movie) and as 8-bit text (as a curve token is read), and each
// result is checked against a plain second reading of the same rules.
#include "convert.h"

#include <QString>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

constexpr qint64 Int32Max = std::numeric_limits<qint32>::max();

int digitOf(char16_t c, int base) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (base == 16 && ((c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
        return (c | 0x20) - u'a' + 10;
    return -1;
}

// The rules written out again, on the digit string: leading zeros dropped,
// more than ten significant digits is past 32 bits whatever they are.
noci::ParsedInt expected(QStringView t) {
    qsizetype i = 0;
    const qsizetype n = t.size();
    while (i < n && (t[i] == u' ' || t[i] == u'\t'))
        ++i;
    const bool negative = i < n && t[i] == u'-';
    if (i < n && (t[i] == u'-' || t[i] == u'+'))
        ++i;
    int base = 10;
    if (i < n && (t[i] == u'$' || t[i] == u'x' || t[i] == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && t[i] == u'0' && (t[i + 1] == u'x' || t[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    const qsizetype first = i;
    while (i < n && digitOf(t[i].unicode(), base) >= 0)
        ++i;
    const qsizetype digits = i - first;
    const bool stoppedEarly = i < n;
    qsizetype significant = first;
    while (significant < i && t[significant] == u'0')
        ++significant;
    bool tooLong = i - significant > 10;
    quint64 magnitude = 0;
    if (!tooLong)
        for (qsizetype k = significant; k < i; ++k)
            magnitude = magnitude * quint64(base) + quint64(digitOf(t[k].unicode(), base));
    if (magnitude > quint64(Int32Max) + 1)
        tooLong = true;

    noci::ParsedInt r;
    if (negative && !stoppedEarly) {
        const bool fits = !tooLong && magnitude <= quint64(Int32Max) + 1;
        r.value = fits ? qint32(-qint64(magnitude)) : std::numeric_limits<qint32>::min();
        r.complete = digits > 0 && fits;
    } else {
        const bool fits = !tooLong && magnitude <= quint64(Int32Max);
        r.value = fits ? qint32(magnitude) : std::numeric_limits<qint32>::max();
        r.complete = !stoppedEarly && digits > 0 && fits;
    }
    return r;
}

void check(QStringView text) {
    const noci::ParsedInt got = noci::parseInteger(text);
    const noci::ParsedInt want = expected(text);
    if (got.value != want.value || got.complete != want.complete)
        std::abort();
    if (noci::textToInt(text) != got.value)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Any code units at all, unpaired surrogates and NUL included.
    QString wide(size / 2, Qt::Uninitialized);
    for (size_t k = 0; k < size / 2; ++k)
        wide[qsizetype(k)] = QChar(char16_t(data[2 * k] | (data[2 * k + 1] << 8)));
    check(wide);
    check(QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
