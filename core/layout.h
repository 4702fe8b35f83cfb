// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the main screen puts its movies and traces.

#include <QRect>

namespace noci {

struct BenchLayout {
    QRect Panel1;         // experiment movie
    QRect Panel2;         // command panel movie
    QRect ImageOscilloN;  // nociceptor trace (top)
    QRect ImageOscilloN2; // somesthetic trace (middle)
    QRect ImageOscilloN3; // spinal trace (bottom)
};

// cw, ch: the window's client area. Integer divisions:
//   Panel1: h = ch/2, w = 2cw/3, at (0, ch − h)
//   Panel2: h = ch, w = cw/3, at (Panel1.w + 1, 0)
//   N3: w = 2cw/3 − 2, h = ch/6, at (1, Panel1.top − h − 1)
//   N2: same width, h = ch/6, at (1, N3.top − h − 1)
//   N:  same width, h = N2.top − 2, at (1, 1)
// Every width follows the client's, not the screen's: a maximized window
// beside a side dock is narrower than the screen, and the command panel and
// the traces must stay inside it and beside the experiment.
BenchLayout benchLayout(int cw, int ch);

} // namespace noci
