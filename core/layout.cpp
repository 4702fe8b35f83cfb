// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "layout.h"

namespace noci {

// Splits the client area between two movies and three traces, stacking the traces upwards, each
// placed from the rectangle below it.
BenchLayout benchLayout(int cw, int ch) {
    BenchLayout l;
    const int p1h = ch / 2;
    const int p1w = (2 * cw) / 3;
    l.Panel1 = QRect(0, ch - p1h, p1w, p1h);
    l.Panel2 = QRect(p1w + 1, 0, cw / 3, ch);

    const int traceWidth = (2 * cw) / 3 - 2;
    const int n3h = ch / 6;
    l.ImageOscilloN3 = QRect(1, l.Panel1.top() - n3h - 1, traceWidth, n3h);
    const int n2h = ch / 6;
    l.ImageOscilloN2 = QRect(1, l.ImageOscilloN3.top() - n2h - 1, traceWidth, n2h);
    // For ch = 900, N3 starts at row 299, N2 at 148, and N fills rows 1 to 146.
    l.ImageOscilloN = QRect(1, 1, traceWidth, l.ImageOscilloN2.top() - 2);
    return l;
}

} // namespace noci
