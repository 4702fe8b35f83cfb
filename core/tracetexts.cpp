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

void forgetTraceTexts(TraceCanvas& canvas, const QRect& area) {
    canvas.texts.removeIf([&area](const TraceText& t) { return t.box.intersects(area); });
}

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
        QImage base = canvas.image.copy(part);
        for (int y = 0; y < part.height(); ++y) {
            const int ty = part.top() - t.area.top() + y;
            const uchar* shows = t.shows.constScanLine(ty);
            const auto* under = reinterpret_cast<const QRgb*>(t.under.constScanLine(ty));
            auto* line = reinterpret_cast<QRgb*>(base.scanLine(y));
            for (int x = 0; x < part.width(); ++x) {
                const int tx = part.left() - t.area.left() + x;
                if (shows[tx])
                    line[x] = under[tx];
            }
        }
        QImage patch(int(std::ceil(part.width() * ratio)), int(std::ceil(part.height() * ratio)),
                     QImage::Format_RGB32);
        patch.setDevicePixelRatio(ratio);
        {
            QPainter p(&patch);
            p.setRenderHint(QPainter::SmoothPixmapTransform, false);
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
