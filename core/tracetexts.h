// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The texts on the trace images (the titles, the scale labels, the markers'
// labels). Each is drawn in the image's own pixels, which the export, the
// replay, the report and the tests read, and kept, so that a screen of a
// higher density draws it again at its own resolution: the traces' geometry
// stays in image pixels, shown as blocks of their colour, and only the
// glyphs are finer.

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>

class QPainter;

namespace noci {

struct TraceCanvas;

struct TraceText {
    QPoint at; // the start of its baseline, in image pixels
    QString text;
    QFont font;
    QRgb ink = 0;
    QRect box;    // the pixels it drew, in image pixels
    QRect area;   // the box and a pixel around it: where it is painted again
    QImage under; // the area as it was before the text, RGB32
    QImage shows; // Grayscale8 over the area: 255 where a pixel of the text still shows
};

// Draws `text` on the canvas's image, its baseline starting at `at`, keeps
// it among the canvas's texts and adds its box to `dirty`.
void drawTraceText(TraceCanvas& canvas, QPoint at, const QString& text, const QFont& font,
                   QRgb ink);

// Forgets the texts whose box meets `area`, which was just cleared (image pixels).
void forgetTraceTexts(TraceCanvas& canvas, const QRect& area);

// Whether a line within `area` (image pixels) may draw over a text.
bool meetsTraceTexts(const TraceCanvas& canvas, const QRect& area);

// The pixel at `p` was drawn over: no text shows there any more.
void coverTraceTexts(TraceCanvas& canvas, QPoint p);

// The image without its texts: each pixel a text still shows given back to
// what was under it, within `part` of the image (all of it when empty).
QImage withoutTraceTexts(const QImage& image, const QVector<TraceText>& texts,
                         const QRect& part = QRect());

// Draws the texts of an image drawn scaled into `target` at the painter's own
// resolution (a page, a printer, a finer picture), as large as in the image.
// Over the image withoutTraceTexts gave, they show as on the image.
void drawTraceTexts(QPainter& painter, const QRectF& target, const QImage& image,
                    const QVector<TraceText>& texts);

// At a device pixel ratio above 1, paints the canvas's texts again, at the
// device's resolution, over what paintTraces painted, within `exposed`
// (window coordinates); the pixels the traces drew over a text stay theirs.
void paintTraceTexts(QPainter& painter, const TraceCanvas& canvas, const QRect& exposed);

} // namespace noci
