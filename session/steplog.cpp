// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "steplog.h"

#include "layout.h"
#include "markers.h"
#include "replay.h"
#include "variables.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

#include <array>
#include <limits>

namespace noci {

// Keeps the latest ticks under serial numbers that go on growing, and turns a stretch of them into
// a picture of three traces. The oldest tick is dropped past MaxStepTicks, yet the serials of the
// others do not change. drawMeasureWindow fetches the ticks around a measure by serial and replays
// them on fresh canvases, collecting images, texts and markers; measureFigure then stacks the
// images under a band where the marker labels stand in two rows.
qint64 StepLog::append(const SessionTick& tick) {
    m_ticks.push_back(tick);
    if (m_ticks.size() > size_t(MaxStepTicks))
        m_ticks.pop_front();
    return m_next++;
}

QVector<SessionTick> StepLog::range(qint64 from, qint64 to) const {
    // Serial of the tick at the front. With m_next 100 and 40 ticks kept it is 60, so a request
    // for 50 to 70 returns the ten ticks 60 to 69; `to` itself is left out.
    const qint64 firstKept = m_next - qint64(m_ticks.size());
    from = std::max(from, firstKept);
    to = std::min(to, m_next);
    QVector<SessionTick> out;
    for (qint64 s = from; s < to; ++s)
        out.append(m_ticks[size_t(s - firstKept)]);
    return out;
}

QString sampleLabel(const StimulusSample& s) {
    if (atRest(s))
        return QCoreApplication::translate("StepLog", "repos");
    return conditionWords(s).join(QStringLiteral(", "));
}

StepTraces drawMeasureWindow(const StepLog& log, qint64 firstSerial, qint64 endSerial, int height) {
    StepTraces out;
    if (firstSerial < 0 || endSerial < firstSerial)
        return out;
    const qint64 earliest = std::max<qint64>(0, firstSerial - MeasureLeadSeconds * TicksPerSecond);
    const QVector<SessionTick> ticks = log.range(earliest, endSerial + 1);
    if (ticks.isEmpty())
        return out;
    // Turns a serial into an index, given that the log already holds the tick endSerial: with
    // endSerial 59 and 20 ticks, index 0 is serial 40 and firstSerial 50 is index 10. It is
    // negative when the first counted ticks have been dropped.
    const int firstCounted = int(firstSerial - (endSerial + 1 - ticks.size()));
    // Back from the first counted tick to the last change before it, then a
    // second more, so that the change's marker and what came before show.
    int first = std::max(0, firstCounted);
    while (first > 0 && ticks[first - 1].sample == ticks[first].sample)
        --first;
    if (first > 0)
        first = std::max(0, first - TicksPerSecond);
    // One step serves the whole window, because the width below is worked out from it.
    out.sweepStep = ticks.last().sweepStep > 0 ? ticks.last().sweepStep : NormalSweepStep;
    const int width = SweepMargin + (int(ticks.size()) - first + 2) * out.sweepStep;
    TraceSet traces;
    BenchLayout places;
    places.ImageOscilloN = QRect(0, 0, width, height);
    places.ImageOscilloN2 = QRect(0, height, width, height);
    places.ImageOscilloN3 = QRect(0, 2 * height, width, height);
    placeTraces(traces, places);
    clearTraces(traces, false, out.sweepStep);
    QVector<ReplayedTick> replayed;
    for (int i = first; i < ticks.size(); ++i) {
        QString marker;
        // The first tick drawn has none before it to compare with, so it gets its whole condition
        // as a label; later ones are marked only at a change.
        if (i == first)
            marker = sampleLabel(ticks[i].sample);
        else if (ticks[i - 1].sample != ticks[i].sample)
            marker = markerLabel(ticks[i - 1].sample, ticks[i].sample);
        replayed.append({ticks[i].rates, out.sweepStep, false, marker});
    }
    // The window's markers go in the figure's band above the traces.
    replayTicks(traces, replayed, [&](const ReplayedTick& t) {
        out.markers.append({traces.stepStart, t.marker});
    });
    for (size_t c = 0; c < 3; ++c) {
        out.images[c] = traces.canvas[c].image;
        out.texts[c] = traces.canvas[c].texts;
    }
    return out;
}

QVector<MarkerLabelPlace> placeMarkerLabels(const QVector<double>& lines,
                                            const QVector<double>& widths, double gap) {
    QVector<MarkerLabelPlace> out;
    std::array<double, 2> end{std::numeric_limits<double>::lowest(),
                              std::numeric_limits<double>::lowest()};
    for (int i = 0; i < lines.size(); ++i) {
        const double line = lines[i];
        const int row = line > end[0] ? 0 : line > end[1] ? 1 : end[0] <= end[1] ? 0 : 1;
        const double x = std::max(line, end[size_t(row)]);
        end[size_t(row)] = x + widths.value(i) + gap;
        out.append({row, x});
    }
    return out;
}

QImage measureFigure(const StepTraces& t, qreal ratio) {
    if (t.images[0].isNull())
        return {};
    const QFont font = traceFont();
    const int band = 2 * QFontMetrics(font).height() + 2;
    int height = band;
    for (const QImage& image : t.images)
        height += image.height();
    ratio = std::max<qreal>(1, ratio);
    // The pixels grow with the ratio while the painter keeps working in the size at ratio 1, so
    // the positions below need no scaling.
    QImage out(QSize(t.images[0].width(), height) * ratio, QImage::Format_RGB32);
    out.setDevicePixelRatio(ratio);
    out.fill(Qt::white);
    QPainter p(&out);
    p.setFont(font);
    p.setPen(Qt::black);
    int y = band;
    for (size_t c = 0; c < t.images.size(); ++c) {
        const QImage& image = t.images[c];
        const QRect target(QPoint(0, y), image.size());
        // Enlarging the image would enlarge its lettering as well, so the texts are taken out and
        // drawn anew at the finer resolution.
        if (ratio > 1) {
            p.drawImage(target, withoutTraceTexts(image, t.texts[c]));
            drawTraceTexts(p, target, image, t.texts[c]);
        } else {
            p.drawImage(target.topLeft(), image);
        }
        y += image.height();
    }
    // The labels in two rows, clear of each other.
    const QFontMetrics fm(font);
    QVector<double> lines, widths;
    for (const TraceMarker& m : t.markers) {
        lines.append(m.x);
        widths.append(fm.horizontalAdvance(m.label));
    }
    const QVector<MarkerLabelPlace> places = placeMarkerLabels(lines, widths, 4);
    for (int i = 0; i < t.markers.size(); ++i)
        p.drawText(int(places[i].x) + 2, fm.ascent() + places[i].row * fm.height(),
                   t.markers[i].label);
    QPen dots(QColor(110, 110, 110));
    dots.setStyle(Qt::DotLine);
    p.setPen(dots);
    // The lines stand at the true place of each change, even where a label had to move right.
    for (const TraceMarker& m : t.markers)
        p.drawLine(m.x, band, m.x, height - 1);
    return out;
}

} // namespace noci
