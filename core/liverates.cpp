#include "liverates.h"

#include <algorithm>

namespace noci {

QVector<int> stepSpikeColumns(qint32 sweepPos, qint32 sweepStep, qint32 rate, int width) {
    QVector<int> columns;
    if (rate <= 0 || sweepStep <= 0)
        return columns;
    const qint64 spacing = spikeSpacing(sweepStep, rate);
    const qint64 x = qint64(sweepPos) + SweepMargin;
    const qint64 iFirst = std::max<qint64>(-sweepStep, -x);
    const qint64 iLast = std::min<qint64>(0, width - 1 - x);
    for (qint64 i = iFirst; i <= iLast; ++i)
        if (spacing == 0 || (sweepPos + i) % spacing == 0)
            columns.append(int(x + i));
    return columns;
}

void LiveRates::add(const SpikeColumns& columns, bool drew) {
    if (!drew) {
        m_last = {};
        return;
    }
    for (size_t c = 0; c < columns.size(); ++c) {
        int fresh = 0;
        for (int x : columns[c])
            fresh += !m_last[c].contains(x);
        m_new[c][size_t(m_next)] = fresh;
    }
    m_last = columns;
    m_next = (m_next + 1) % TicksPerSecond;
    m_size = std::min(m_size + 1, TicksPerSecond);
}

void LiveRates::reset() {
    m_new = {};
    m_next = 0;
    m_size = 0;
    m_last = {};
}

NerveRates LiveRates::rates() const {
    std::array<int, 3> sums{};
    for (size_t c = 0; c < sums.size(); ++c)
        for (int v : m_new[c])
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
    return int(std::count(row + first, row + std::max(first, last + 1), canvas.pen));
}

} // namespace noci
