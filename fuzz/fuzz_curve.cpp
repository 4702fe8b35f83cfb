// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: the response curve reader on any bytes. A bad token must end
// in noci::Error; nothing else may escape, crash, hang or trip a sanitizer.
// A load that succeeds sets every entry, read or 0, whatever the curve held.
#include "curve.h"
#include "error.h"

#include <QBuffer>
#include <cstdint>
#include <cstdlib>

namespace {

// Loads the bytes over a curve filled with `before`; false on a bad token.
bool load(QByteArray& bytes, qint32 before, noci::ResponseCurveTable& curve) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    curve.fill(before);
    try {
        noci::loadResponseCurve(buffer, curve);
    } catch (const noci::Error& e) {
        if (e.message().isEmpty())
            std::abort();
        return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    noci::ResponseCurveTable first;
    noci::ResponseCurveTable second;
    const bool loaded = load(bytes, -7, first);
    if (load(bytes, 13, second) != loaded)
        std::abort();
    // Over two different earlier curves, a full load gives the same one.
    if (loaded && first != second)
        std::abort();
    return 0;
}
