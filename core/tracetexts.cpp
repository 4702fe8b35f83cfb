// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tracetexts.h"

#include "traces.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <cmath>

namespace noci {

// Draws text into a trace image and records what each text changed, so that it can later be lifted
// off and drawn again at a finer resolution. drawTraceText appends a record with the changed box,
// the pixels beneath and a mask of those still showing the text. traceLineTo clears mask entries
// through coverTraceTexts, so withoutTraceTexts gives back the old pixels only where no later line
// has passed. drawTraceTexts redraws the glyphs in a scaled target, and paintTraceTexts lays finer
// ones over the image paintTraces has just painted. Records use image coordinates.
void drawTraceText(TraceCanvas& canvas, QPoint at, const QString& text, const QFont& font,
                   QRgb ink) {
    QImage& image = canvas.image;
    if (image.isNull() || text.isEmpty())
        return;
    const QFontMetrics fm(font, &image);
    // Room for glyphs drawn without antialiasing past their measured bounds.
    const QRect room =
        (fm.boundingRect(text).translated(at) |
         QRect(at.x(), at.y() - fm.ascent(), fm.horizontalAdvance(text), fm.height()))
            .adjusted(-2, -2, 2, 2) &
        image.rect();
    if (room.isEmpty())
        return;
    const QImage before = image.copy(room);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(font);
        painter.setPen(QColor::fromRgb(ink));
        painter.drawText(at, text);
    }
    // The box comes from comparing pixels, not from font metrics, so it bounds exactly what the
    // glyphs changed.
    QRect box;
    for (int y = 0; y < room.height(); ++y) {
        const auto* now =
            reinterpret_cast<const QRgb*>(image.constScanLine(room.top() + y)) + room.left();
        const auto* was = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        for (int x = 0; x < room.width(); ++x)
            if (now[x] != was[x])
                box |= QRect(room.left() + x, room.top() + y, 1, 1);
    }
    if (box.isEmpty())
        return; // every pixel it would draw had its colour already
    TraceText t{at, text, font, ink, box, box.adjusted(-1, -1, 1, 1) & image.rect(), {}, {}};
    // The area is in image coordinates while `before` starts at the room's corner: a room at (0,
    // 6) and an area at (3, 9) copy from (3, 3).
    t.under = before.copy(t.area.translated(-room.topLeft()));
    t.shows = QImage(t.area.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < t.area.height(); ++y) {
        const auto* now =
            reinterpret_cast<const QRgb*>(image.constScanLine(t.area.top() + y)) + t.area.left();
        const auto* was = reinterpret_cast<const QRgb*>(t.under.constScanLine(y));
        uchar* shows = t.shows.scanLine(y);
        for (int x = 0; x < t.area.width(); ++x)
            shows[x] = now[x] != was[x] ? 255 : 0;
    }
    canvas.dirty |= box;
    canvas.texts.append(std::move(t));
}

// A text touched anywhere in its box loses its whole record, while its pixels stay in the image;
// it is then no longer redrawn at finer resolutions.
void forgetTraceTexts(TraceCanvas& canvas, const QRect& area) {
    canvas.texts.removeIf([&area](const TraceText& t) { return t.box.intersects(area); });
}

// One test for a whole line lets traceLineTo skip coverTraceTexts on every pixel when no text is
// near.
bool meetsTraceTexts(const TraceCanvas& canvas, const QRect& area) {
    for (const TraceText& t : canvas.texts)
        if (t.box.intersects(area))
            return true;
    return false;
}

void coverTraceTexts(TraceCanvas& canvas, QPoint p) {
    for (TraceText& t : canvas.texts)
        if (t.box.contains(p))
            t.shows.scanLine(p.y() - t.area.top())[p.x() - t.area.left()] = 0;
}

// An empty `part` means the whole image. The result starts at the corner of `whole`, the mask and
// saved pixels at that of the text's area, hence the different offsets below.
QImage withoutTraceTexts(const QImage& image, const QVector<TraceText>& texts, const QRect& part) {
    const QRect whole = part.isEmpty() ? image.rect() : part & image.rect();
    QImage out = image.copy(whole).convertToFormat(QImage::Format_RGB32);
    for (const TraceText& t : texts) {
        const QRect shared = t.area & whole;
        for (int y = shared.top(); y <= shared.bottom(); ++y) {
            const uchar* shows = t.shows.constScanLine(y - t.area.top());
            const auto* under =
                reinterpret_cast<const QRgb*>(t.under.constScanLine(y - t.area.top()));
            auto* line = reinterpret_cast<QRgb*>(out.scanLine(y - whole.top()));
            for (int x = shared.left(); x <= shared.right(); ++x)
                if (shows[x - t.area.left()])
                    line[x - whole.left()] = under[x - t.area.left()];
        }
    }
    return out;
}

namespace {

// The text's font for a painter whose units are the image's pixels: a size in
// points is made for the image's resolution, whatever the device's.
QFont fontFor(const TraceText& t, const QImage& image, const QPainter& painter) {
    QFont font = t.font;
    const int deviceDpi = painter.device() ? painter.device()->logicalDpiY() : 0;
    // An 8-point font for a 96 dpi image on a 1200 dpi device becomes 8 × 96 ÷ 1200 = 0.64 points,
    // which is 0.64 × 1200 ÷ 72 ≈ 10.7 units, the same as 8 points at 96 dpi.
    if (font.pixelSize() <= 0 && deviceDpi > 0)
        font.setPointSizeF(font.pointSizeF() * image.logicalDpiY() / deviceDpi);
    return font;
}

} // namespace

void drawTraceTexts(QPainter& painter, const QRectF& target, const QImage& image,
                    const QVector<TraceText>& texts) {
    if (image.isNull() || texts.isEmpty())
        return;
    painter.save();
    painter.translate(target.topLeft());
    // One painter unit is now one image pixel, so each recorded position serves unchanged. The
    // masks are not consulted: a text crossed by a line is drawn whole.
    painter.scale(target.width() / image.width(), target.height() / image.height());
    painter.setClipRect(image.rect(), Qt::IntersectClip);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const TraceText& t : texts) {
        QFont font = fontFor(t, image, painter);
        // Any spacing turns the ligatures off: a PDF's text then reads
        // "fibre", not "ﬁbre", when it is searched or copied.
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0.05);
        painter.setFont(font);
        painter.setPen(QColor::fromRgb(t.ink));
        painter.drawText(t.at, t.text);
    }
    painter.restore();
}

void paintTraceTexts(QPainter& painter, const TraceCanvas& canvas, const QRect& exposed) {
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1;
    if (ratio <= 1 || canvas.image.isNull())
        return;
    for (const TraceText& t : canvas.texts) {
        const QRect part = t.area & exposed.translated(-canvas.topLeft);
        if (part.isEmpty())
            continue;
        // The image's pixels, those the text still shows given back to what
        // was under it; then the glyphs at the device's resolution.
        const QImage base = withoutTraceTexts(canvas.image, {t}, part);
        QImage patch(int(std::ceil(part.width() * ratio)), int(std::ceil(part.height() * ratio)),
                     QImage::Format_RGB32);
        patch.setDevicePixelRatio(ratio);
        {
            QPainter p(&patch);
            p.setRenderHint(QPainter::SmoothPixmapTransform, false);
            // A new QImage has undefined pixels, so the base must cover the whole patch. A part 41
            // wide at ratio 1.5 gets 62 device pixels, and the base is stretched to 62 ÷ 1.5 ≈
            // 41.3 units; the clip below trims the excess.
            p.drawImage(QRectF(QPointF(), QSizeF(patch.size()) / ratio), base);
            p.setRenderHint(QPainter::TextAntialiasing, false);
            p.setFont(t.font);
            p.setPen(QColor::fromRgb(t.ink));
            p.drawText(t.at - part.topLeft(), t.text);
        }
        painter.save();
        painter.setClipRect(part.translated(canvas.topLeft), Qt::IntersectClip);
        painter.drawImage(part.topLeft() + canvas.topLeft, patch);
        painter.restore();
    }
}

} // namespace noci
