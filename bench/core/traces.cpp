/*
 * Gives the trace functions bodies that compute nothing: those with a result return an empty or
 * zero value, and the others leave the trace set and the painter as they were.
 */
#include "traces.h"

#include <QPainter>

namespace noci {

QString traceTitle(TraceChannel) {
    return {};
}
QRgb penColour(TraceChannel, bool) {
    return 0;
}
QRgb backgroundColour(bool) {
    return 0;
}
QFont traceFont() {
    return {};
}
qint32 spikeSpacing(qint32, qint32) {
    return 0;
}
QVector<int> graduationPositions(int, qint32) {
    return {};
}
void placeTraces(TraceSet&, const BenchLayout&) {}
void clearTraces(TraceSet&, bool, qint32) {}
void sweepTraces(TraceSet&, const NerveRates&, qint32, bool) {}
QRect copyTraces(TraceSet&) {
    return {};
}
void paintTraces(QPainter&, const TraceSet&, const QRect&) {}

} // namespace noci
