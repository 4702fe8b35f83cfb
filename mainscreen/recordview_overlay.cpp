// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordview_overlay.h"

#include "markers.h"

#include <QCoreApplication>

namespace noci::overlay {

namespace {
// LabelFontSize comes from elsewhere, so the tags' row moves with the size of the labels' font.
constexpr int ReadoutY = LabelFontSize; // the title's row, right of the title
constexpr int ReadoutPixels = 11;
} // namespace

QFont font() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(ReadoutPixels);
    font.setBold(true);
    return font;
}

int titleRowTop(const TraceSet& traces, const TraceCanvas& c, int h) {
    // The band is read from the first trace for all three, so the boxes keep one height. With a
    // band at 20 and h at 17, the box starts at most 3 pixels down; a band higher than h gives 0.
    const int bandTop = markerBand(traces.canvas[0].image).top;
    return c.topLeft.y() + qMax(0, qMin(ReadoutY - BoxPadding, bandTop - h));
}

QString impulses(int n) {
    return QCoreApplication::translate("noci::RecordView", "%n\u00a0imp/s", nullptr, n);
}

void drawTag(QPainter& p, const QRect& box, const QString& text, QRgb background, QColor ink,
             const QColor& frame) {
    p.fillRect(box, QColor::fromRgb(background));
    if (frame.isValid()) {
        p.setPen(frame);
        // A one-pixel pen draws the right and bottom edges just past the rectangle; in a readout's
        // image, exactly the box's size, they would be cut off.
        p.drawRect(box.adjusted(0, 0, -1, -1));
    }
    p.setPen(ink);
    p.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, text);
}

} // namespace noci::overlay
