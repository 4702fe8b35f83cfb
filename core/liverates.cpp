// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "liverates.h"

#include <algorithm>

namespace noci {

// Counts spikes two ways: summed over a ring of recent sweep steps, or read back as pen-coloured
// pixels from a trace image.
void LiveRates::add(const SpikeColumns& columns, bool drew) {
    if (!drew)
        return;
    for (size_t c = 0; c < columns.size(); ++c)
        m_counts[c][size_t(m_next)] = int(columns[c].size());
    // Once the ring is full, this slot holds the oldest step, which the next add overwrites.
    m_next = (m_next + 1) % TicksPerSecond;
    m_size = std::min(m_size + 1, TicksPerSecond);
}

void LiveRates::reset() {
    m_counts = {};
    m_next = 0;
    m_size = 0;
}

// Unfilled slots hold zero, so a partial second sums only the steps drawn so far.
NerveRates LiveRates::rates() const {
    std::array<int, 3> sums{};
    for (size_t c = 0; c < sums.size(); ++c)
        for (int v : m_counts[c])
            sums[c] += v;
    return {sums[0], sums[1], sums[2]};
}

int spikesDrawn(const TraceCanvas& canvas, int spikeRow, int first, int last) {
    const QImage& image = canvas.image;
    if (image.isNull() || spikeRow < 0 || spikeRow >= image.height())
        return 0;
    first = std::max(first, 0);
    last = std::min(last, image.width() - 1);
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(spikeRow));
    // The inner max turns an inverted range into an empty one: first 50, last 20 counts from 50 up
    // to 50, giving 0.
    return int(std::count(row + first, row + std::max(first, last + 1), canvas.pen));
}

} // namespace noci
