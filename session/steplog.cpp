// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "steplog.h"

#include "layout.h"
#include "markers.h"
#include "record.h"

#include <QStringList>
#include <limits>

namespace noci {

qint64 StepLog::append(const SessionTick& tick) {
    m_ticks.push_back(tick);
    if (m_ticks.size() > size_t(MaxStepTicks))
        m_ticks.pop_front();
    return m_next++;
}

QVector<SessionTick> StepLog::range(qint64 from, qint64 to) const {
    const qint64 firstKept = m_next - qint64(m_ticks.size());
    from = std::max(from, firstKept);
    to = std::min(to, m_next);
    QVector<SessionTick> out;
    for (qint64 s = from; s < to; ++s)
        out.append(m_ticks[size_t(s - firstKept)]);
    return out;
}

QString heatLabel(qint32 feu) {
    static const char* const names[] = {"32\u00a0°C", "45\u00a0°C", "52\u00a0°C"};
    if (feu >= 0 && feu <= 2)
        return QString::fromUtf8(names[feu]);
    return QStringLiteral("chaleur %1").arg(feu);
}

QString sampleLabel(const StimulusSample& s) {
    QStringList parts{heatLabel(s.feu)};
    if (s.stim > 0)
        parts << QStringLiteral("toucher %1").arg(s.stim);
    if (s.gratte > 0)
        parts << QStringLiteral("grattage");
    if (s.morphine > 0)
        parts << QStringLiteral("morphine %1").arg(s.morphine);
    if (s.naloxone > 0)
        parts << QStringLiteral("naloxone");
    if (parts.size() == 1 && s.feu == 0)
        return QStringLiteral("repos");
    return parts.join(QStringLiteral(", "));
}

StepTraces drawStepTraces(const StepLog& log, qint64 endSerial, int width, int height) {
    StepTraces out;
    QVector<SessionTick> ticks = log.range(0, endSerial + 1);
    if (!ticks.isEmpty())
        out.sweepStep = ticks.last().sweepStep > 0 ? ticks.last().sweepStep : 8;
    // One sweep from a Clear holds (width − margin) div step ticks; the ticks
    // before a change of scale belong to another sweep.
    const int perSweep = std::max(1, (width - SweepMargin) / out.sweepStep);
    int first = std::max(0, int(ticks.size()) - perSweep);
    for (int i = int(ticks.size()) - 1; i > first; --i)
        if (ticks[i - 1].sweepStep != out.sweepStep) {
            first = i;
            break;
        }

    TraceSet traces;
    BenchLayout places;
    places.ImageOscilloN = QRect(0, 0, width, height);
    places.ImageOscilloN2 = QRect(0, height, width, height);
    places.ImageOscilloN3 = QRect(0, 2 * height, width, height);
    placeTraces(traces, places);
    clearTraces(traces, false, out.sweepStep);
    for (int i = first; i < ticks.size(); ++i) {
        sweepTraces(traces, ticks[i].rates, out.sweepStep, false);
        const int x = traces.SweepPos + SweepMargin;
        if (i == first)
            out.markers.append({x, sampleLabel(ticks[i].sample)});
        else if (ticks[i - 1].sample != ticks[i].sample)
            out.markers.append({x, markerLabel(ticks[i - 1].sample, ticks[i].sample)});
    }
    for (size_t c = 0; c < 3; ++c)
        out.images[c] = traces.canvas[c].image;
    return out;
}

namespace {

// The sweep `span` of `record` redrawn up to tick `upTo`, as the bench drew
// it, less the marker of its first recorded tick, which compares it with a
// tick of an earlier sweep.
void replayOwnSweep(const SessionRecord& record, const SweepSpan& span, qint64 upTo,
                    TraceSet& traces) {
    bool recordedBefore = false;
    record.visit(span.first, upTo, [&](qint64 i, const TickEntry& e, const QString& label) {
        const bool black = e.has(TickBlack);
        if (i == span.first) {
            if (e.has(TickRestarted))
                traces.SweepPos = std::numeric_limits<qint32>::max() - e.sweepStep;
            else
                clearTraces(traces, e.has(TickCleared) ? e.has(TickClearedBlack) : black,
                            e.sweepStep);
        }
        if (!e.has(TickRecorded))
            return;
        sweepTraces(traces, e.rates, e.sweepStep, black);
        if (!label.isEmpty() && recordedBefore)
            markSweepStep(traces, label, black);
        recordedBefore = true;
    });
    copyTraces(traces);
}

} // namespace

StepTraces recordedSweep(const SessionRecord& record, const QVector<qint64>& indices,
                         const std::array<QSize, 3>& sizes) {
    StepTraces out;
    const QVector<SweepSpan> spans = record.sweeps();
    int best = -1;
    int bestCount = 0;
    qint64 bestLast = -1;
    for (int s = 0; s < spans.size(); ++s) {
        int count = 0;
        qint64 last = -1;
        for (qint64 i : indices)
            if (i >= spans[s].first && i <= spans[s].last) {
                ++count;
                last = std::max(last, i);
            }
        if (count > 0 && count >= bestCount) {
            best = s;
            bestCount = count;
            bestLast = last;
        }
    }
    if (best < 0)
        return out;
    const SweepSpan& span = spans[best];
    TraceSet traces;
    BenchLayout places;
    places.ImageOscilloN = QRect(QPoint(0, 0), sizes[0]);
    places.ImageOscilloN2 = QRect(QPoint(0, 0), sizes[1]);
    places.ImageOscilloN3 = QRect(QPoint(0, 0), sizes[2]);
    placeTraces(traces, places);
    replayOwnSweep(record, span, bestLast, traces);
    // The colour the sweep's Clear (or its restart at the right edge) filled it with.
    const TickEntry& begin = record.at(span.first);
    const bool black = begin.has(TickCleared) ? begin.has(TickClearedBlack) : begin.has(TickBlack);
    const QRgb background = backgroundColour(black);
    for (size_t c = 0; c < 3; ++c) {
        QImage ink = traces.canvas[c].image.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < ink.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(ink.scanLine(y));
            for (int x = 0; x < ink.width(); ++x)
                line[x] = (line[x] & 0xffffff) == (background & 0xffffff) ? qRgb(255, 255, 255)
                                                                          : qRgb(0, 0, 0);
        }
        out.images[c] = ink;
    }
    out.sweepStep = record.at(bestLast).sweepStep;
    return out;
}

} // namespace noci
