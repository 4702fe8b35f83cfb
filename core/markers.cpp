#include "markers.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <limits>

namespace noci {

namespace {

constexpr int MaxMarkerPixels = 11;
constexpr int MinMarkerPixels = 7;
constexpr int LabelGap = 3; // from the dotted line to the label
constexpr int TitleY = LabelFontSize;

QString heatLabel(qint32 feu) {
    // The experiment shows its three heat levels as skin temperatures.
    static const char* const temperatures[] = {"32\u00a0°C", "45\u00a0°C", "52\u00a0°C"};
    if (feu >= 0 && feu <= 2)
        return QString::fromUtf8(temperatures[feu]);
    return QStringLiteral("chaleur %1").arg(feu);
}

bool atRest(const StimulusSample& s) {
    return s.feu == 0 && s.stim == 0 && s.gratte == 0 && s.morphine == 0 && s.naloxone == 0;
}

// Text box height on a trace image: the title's font is sized in points, so
// the image's resolution, not the screen's, decides its pixels.
int textBoxHeight(const QFont& font, const QImage& image) {
    return QFontMetrics(font, const_cast<QImage*>(&image)).height();
}

// Rows the labels' ink takes, from the tallest letter to the lowest descender,
// relative to the baseline.
QRect labelInk(const QFont& font) {
    static const QString letters = QStringLiteral(
        "chaleur 0123456789 °C, toucher fin du grattage de la morphine naloxone repos");
    return QFontMetrics(font).tightBoundingRect(letters);
}

} // namespace

QString markerLabel(const StimulusSample& before, const StimulusSample& after) {
    const int changes = (before.feu != after.feu) + (before.stim != after.stim) +
                        (before.gratte != after.gratte) + (before.morphine != after.morphine) +
                        (before.naloxone != after.naloxone);
    if (changes == 0)
        return {};
    const bool naloxoneGiven = before.naloxone == 0 && after.naloxone != 0;
    // Several things, the dose or the naloxone brought back to rest at once:
    // what R (Repos) does. Heat alone brought back to 32 °C says so.
    const bool drugEnded = before.morphine != after.morphine || before.naloxone != after.naloxone;
    if (!naloxoneGiven && atRest(after) && (changes >= 2 || drugEnded))
        return QStringLiteral("repos");
    QStringList parts;
    if (before.feu != after.feu)
        parts << heatLabel(after.feu);
    if (before.stim != after.stim)
        parts << (after.stim == 0 ? QStringLiteral("fin du toucher")
                                  : QStringLiteral("toucher %1").arg(after.stim));
    if (before.gratte != after.gratte)
        parts << (after.gratte == 0   ? QStringLiteral("fin du grattage")
                  : after.gratte == 1 ? QStringLiteral("grattage")
                                      : QStringLiteral("grattage %1").arg(after.gratte));
    // The naloxone brings the dose back to none: the dose's end is its effect.
    if (naloxoneGiven)
        parts << QStringLiteral("naloxone");
    else if (before.morphine != after.morphine)
        parts << (after.morphine == 0 ? QStringLiteral("fin de la morphine")
                                      : QStringLiteral("morphine %1").arg(after.morphine));
    if (before.naloxone != 0 && after.naloxone == 0)
        parts << QStringLiteral("fin de la naloxone");
    return parts.join(QStringLiteral(", "));
}

QFont markerFont(int pixels) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(qMax(1, pixels));
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

MarkerBand markerBand(const QImage& topTrace) {
    MarkerBand band;
    band.top = TitleY + textBoxHeight(traceFont(), topTrace);
    band.bottom = topTrace.height() / 4 - 1;
    const int rows = band.bottom - band.top + 1;
    for (int px = MaxMarkerPixels; px >= MinMarkerPixels; --px) {
        if (labelInk(markerFont(px)).height() <= rows) {
            band.fontPixels = px;
            break;
        }
    }
    return band;
}

QRgb markerColour(bool blackBackground) {
    return blackBackground ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
}

void drawMarker(TraceCanvas& canvas, int x, const QString& label, const MarkerBand& band,
                bool blackBackground) {
    QImage& image = canvas.image;
    const QRect rows = QRect(0, band.top, image.width(), band.bottom - band.top + 1) & image.rect();
    if (image.isNull() || band.isEmpty() || rows.isEmpty() || x < 0 || x >= image.width())
        return;
    const QRect area(x, rows.top(), image.width() - x, rows.height());
    const QRgb ink = markerColour(blackBackground);
    QPainter painter(&image);
    painter.setClipRect(rows);
    painter.fillRect(area, QColor::fromRgb(backgroundColour(blackBackground)));
    // Every other pixel, two rows clear of the spikes' tops: it never reads as a spike.
    for (int y = rows.bottom() - 1; y >= rows.top(); y -= 2)
        reinterpret_cast<QRgb*>(image.scanLine(y))[x] = ink;
    if (band.fontPixels > 0 && !label.isEmpty()) {
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        const QFont font = markerFont(band.fontPixels);
        painter.setFont(font);
        painter.setPen(QColor::fromRgb(ink));
        // The ink in the middle of the band, an odd spare row below, away from the title.
        const QRect ink = labelInk(font);
        const int spare = rows.height() - ink.height();
        const int baseline = rows.top() + spare / 2 - ink.top();
        painter.drawText(x + LabelGap, baseline, label);
    }
    canvas.dirty |= area;
}

void markSweepStep(TraceSet& traces, const QString& label, bool blackBackground) {
    const MarkerBand band = markerBand(traces.canvas[size_t(TraceChannel::Nociceptor)].image);
    const qint64 x = qint64(traces.SweepPos) + SweepMargin;
    if (x > std::numeric_limits<int>::max())
        return;
    for (TraceCanvas& c : traces.canvas)
        drawMarker(c, int(x), label, band, blackBackground);
}

} // namespace noci
