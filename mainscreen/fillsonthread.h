// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Qt's raster engine splits an antialiased fill or an image of more than
// about a hundred spans of pixels into tasks for the global thread pool, and
// the painting thread waits for them. The fills of a tick (a wave of the
// movie, the still picture under it through the frame's many-rectangle
// clip) are small: waking a helper thread and waiting for it costs more
// processor time than the spans themselves, every tick.
//
// While a FillsOnThisThread lives on the GUI thread, that thread counts as
// one of the global pool's own threads, for which the engine fills the spans
// where it paints them. Only that answer changes: the spans and the pixels
// are the same, and every other thread and pool is answered as before.
namespace noci {

class FillsOnThisThread {
public:
    FillsOnThisThread();
    ~FillsOnThisThread();
    FillsOnThisThread(const FillsOnThisThread&) = delete;
    FillsOnThisThread& operator=(const FillsOnThisThread&) = delete;

    // Whether the calling thread is inside one; on another thread than the
    // GUI thread, one changes nothing.
    static bool active();
};

} // namespace noci
