// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reportblocks.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace noci::reportdetail {

namespace {

// The three images' height, in their pixels.
int tracesHeight(const StepTraces& t) {
    // A null image has height 0 and adds nothing, just as paintTraces() skips it.
    int h = 0;
    for (const QImage& image : t.images)
        h += image.height();
    return h;
}

// Device pixels per trace pixel: one scale for every figure, FigureWidth
// pixels across the area (a wider window is narrowed to the area), so that a
// second is as long on each.
double tracesScale(const StepTraces& t, double width) {
    const QImage& top = t.images[0];
    if (top.isNull() || tracesHeight(t) == 0)
        return 1;
    return width / std::max(FigureWidth, top.width());
}

// Ink on paper, one bit a pixel: everything but the white background black.
// A PDF keeps such a picture as it is, no lossy compression blurring the
// spikes or the labels.
QImage twoTone(const QImage& traces) {
    const QImage rgb = traces.convertToFormat(QImage::Format_RGB32);
    QImage out(rgb.size(), QImage::Format_Mono);
    out.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    const QRgb paper = qRgb(255, 255, 255) & 0xffffff;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            out.setPixel(x, y, (line[x] & 0xffffff) == paper ? 1 : 0);
    }
    return out;
}

QFont reportFont(double points, bool bold = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(points);
    f.setBold(bold);
    // Any spacing at all turns the ligatures off, so that the PDF's text
    // reads "fi", not one "ﬁ" glyph, when it is searched or copied.
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0.05);
    return f;
}

class Painter {
public:
    Painter(QPainter& p, const QRectF& area, const std::function<bool()>& newPage)
        : m_p(p), m_area(area), m_newPage(newPage), m_y(area.top()) {
        const double dpi = p.device() ? p.device()->logicalDpiX() : 96;
        m_mm = dpi / 25.4;
    }
    int pages() const { return m_pages; }
    bool draw(const QVector<Block>& blocks);

private:
    double mm(double v) const { return v * m_mm; }
    double textHeight(const QString& text, const QFont& font, double width) const;
    double height(const Block& b) const;
    bool room(double h);
    void paint(const Block& b);
    void paintTable(const Block& b);
    void paintTraces(const Block& b);
    void paintCurve(const Block& b);
    QFont fontOf(Block::Kind kind) const;

    QPainter& m_p;
    QRectF m_area;
    std::function<bool()> m_newPage;
    // Top of the free space on the current page, in device pixels; each paint method leaves it
    // below its block's bottom margin.
    double m_y;
    double m_mm = 1;
    // Starts at 1 because newPage is only called between pages: the first one is already open, and
    // counts even when there are no blocks.
    int m_pages = 1;
    // Set when m_newPage() refuses a page; the remaining blocks are then left undrawn.
    bool m_stopped = false;
};

QFont Painter::fontOf(Block::Kind kind) const {
    switch (kind) {
    case Block::Kind::Title:
        return reportFont(15, true);
    case Block::Kind::Heading:
        return reportFont(11.5, true);
    case Block::Kind::Note: {
        QFont f = reportFont(9.5);
        f.setItalic(true);
        return f;
    }
    default:
        return reportFont(9.5);
    }
}

// Measured for the painter's own device, since a point size gives other pixel heights at another
// resolution. The box is practically endless downwards, so only its width wraps the text.
double Painter::textHeight(const QString& text, const QFont& font, double width) const {
    const QFontMetricsF fm(font, m_p.device());
    return fm.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text).height();
}

double Painter::height(const Block& b) const {
    const double w = m_area.width();
    switch (b.kind) {
    case Block::Kind::Table: {
        double h = 0;
        for (const QStringList& row : b.rows) {
            double rh = 0;
            for (int c = 0; c < row.size(); ++c)
                rh = std::max(
                    rh, textHeight(row[c], reportFont(8.5, h == 0), b.columns[c] * w - mm(2)));
            h += rh + mm(1.6);
        }
        return h + mm(3);
    }
    case Block::Kind::Traces: {
        const double imageH = tracesScale(b.traces, w) * tracesHeight(b.traces);
        return mm(5) + imageH + textHeight(b.text, reportFont(8), w) + mm(3);
    }
    case Block::Kind::Curve:
        return mm(75) + textHeight(b.text, reportFont(8.5), w) + mm(3);
    case Block::Kind::Heading:
        return mm(4) + textHeight(b.text, fontOf(b.kind), w) + mm(1.5);
    default:
        return textHeight(b.text, fontOf(b.kind), w) + mm(2);
    }
}

// Changes page when h does not fit under the cursor. At the top of a page any height is accepted,
// since another page would offer no more space and this one would stay blank. A refused page is
// not counted, so pages() keeps to those really reached.
bool Painter::room(double h) {
    if (m_y + h <= m_area.bottom() || m_y == m_area.top())
        return true;
    if (!m_newPage()) {
        m_stopped = true;
        return false;
    }
    ++m_pages;
    m_y = m_area.top();
    return true;
}

bool Painter::draw(const QVector<Block>& blocks) {
    m_p.setRenderHint(QPainter::Antialiasing, true);
    // A PDF keeps the traces pixel for pixel, as the record drew them: by
    // default Qt stores pictures as JPEG, which blurs the spikes and, for
    // such line drawings, takes five times the room.
    m_p.setRenderHint(QPainter::LosslessImageRendering, true);
    for (int i = 0; i < blocks.size(); ++i) {
        double h = height(blocks[i]);
        // A heading stays with what follows it: a block is never split, so
        // the heading goes to the next page whenever the whole block does.
        if (blocks[i].kind == Block::Kind::Heading && i + 1 < blocks.size())
            h += height(blocks[i + 1]);
        if (!room(h))
            break;
        paint(blocks[i]);
    }
    return !m_stopped;
}

void Painter::paint(const Block& b) {
    const double w = m_area.width();
    // Text takes the pen's colour, so it is set again whatever pen the previous block left.
    m_p.setPen(Qt::black);
    switch (b.kind) {
    case Block::Kind::Table:
        paintTable(b);
        return;
    case Block::Kind::Traces:
        paintTraces(b);
        return;
    case Block::Kind::Curve:
        paintCurve(b);
        return;
    case Block::Kind::Heading:
        m_y += mm(4);
        break;
    default:
        break;
    }
    const QFont f = fontOf(b.kind);
    m_p.setFont(f);
    const double h = textHeight(b.text, f, w);
    // The extra pixel gives the rectangle some slack over the measured height, so that rounding
    // does not cost the last line.
    m_p.drawText(QRectF(m_area.left(), m_y, w, h + 1), Qt::TextWordWrap, b.text);
    m_y += h + (b.kind == Block::Kind::Heading ? mm(1.5) : mm(2));
}

void Painter::paintTable(const Block& b) {
    const double w = m_area.width();
    QPen line(Qt::black);
    line.setWidthF(mm(0.2));
    for (int r = 0; r < b.rows.size(); ++r) {
        const QFont f = reportFont(8.5, r == 0);
        double rh = 0;
        for (int c = 0; c < b.rows[r].size(); ++c)
            rh = std::max(rh, textHeight(b.rows[r][c], f, b.columns[c] * w - mm(2)));
        rh += mm(1.6);
        double x = m_area.left();
        // The grey goes down before the text and the borders, which it would otherwise cover.
        if (r == 0)
            m_p.fillRect(QRectF(x, m_y, w, rh), QColor(225, 225, 225));
        m_p.setFont(f);
        for (int c = 0; c < b.rows[r].size(); ++c) {
            const double cw = b.columns[c] * w;
            // One pen serves both purposes: black for the text, then the thin line for the border,
            // hence the switch in every cell.
            m_p.setPen(Qt::black);
            m_p.drawText(QRectF(x + mm(1), m_y + mm(0.8), cw - mm(2), rh), Qt::TextWordWrap,
                         b.rows[r][c]);
            m_p.setPen(line);
            m_p.drawRect(QRectF(x, m_y, cw, rh));
            x += cw;
        }
        m_y += rh;
    }
    m_y += mm(3);
}

void Painter::paintTraces(const Block& b) {
    const double w = m_area.width();
    const double scale = tracesScale(b.traces, w);
    const double top = m_y + mm(5);
    m_p.setFont(reportFont(7));
    // The markers' labels above the traces, in two rows, clear of each other.
    const QFontMetricsF fm(m_p.font(), m_p.device());
    QVector<double> lines, widths;
    for (const TraceMarker& m : b.traces.markers) {
        lines.append(m_area.left() + m.x * scale);
        widths.append(fm.horizontalAdvance(m.label));
    }
    const QVector<MarkerLabelPlace> places = placeMarkerLabels(lines, widths, mm(1));
    m_p.setPen(Qt::black);
    for (int i = 0; i < b.traces.markers.size(); ++i)
        m_p.drawText(QPointF(places[i].x + mm(0.5), top - mm(places[i].row == 0 ? 0.8 : 3)),
                     b.traces.markers[i].label);
    m_p.save();
    m_p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    double y = top;
    for (size_t c = 0; c < b.traces.images.size(); ++c) {
        const QImage& image = b.traces.images[c];
        if (image.isNull())
            continue;
        const double h = image.height() * scale;
        // The traces' texts drawn as text, at the page's resolution.
        const QRectF target(m_area.left(), y, image.width() * scale, h);
        m_p.drawImage(target, twoTone(withoutTraceTexts(image, b.traces.texts[c])));
        drawTraceTexts(m_p, target, image, b.traces.texts[c]);
        y += h;
    }
    m_p.restore();
    // Grey dashes across the three traces, told apart from the black spikes.
    QPen dash(QColor(110, 110, 110));
    dash.setWidthF(mm(0.3));
    dash.setStyle(Qt::DashLine);
    m_p.setPen(dash);
    for (const TraceMarker& m : b.traces.markers) {
        const double x = m_area.left() + m.x * scale;
        m_p.drawLine(QPointF(x, top), QPointF(x, y));
    }
    QPen frame(Qt::black);
    frame.setWidthF(mm(0.2));
    m_p.setPen(frame);
    const double shownW = b.traces.images[0].isNull() ? w : b.traces.images[0].width() * scale;
    m_p.drawRect(QRectF(m_area.left(), top, shownW, y - top));
    m_p.setFont(reportFont(8));
    const double ch = textHeight(b.text, m_p.font(), w);
    m_p.drawText(QRectF(m_area.left(), y + mm(1), w, ch + 1), Qt::TextWordWrap, b.text);
    m_y = y + mm(1) + ch + mm(3);
}

void Painter::paintCurve(const Block& b) {
    // Nociceptor rate against the plate's temperature, from 32 to 52 °C.
    const double left = m_area.left() + mm(16);
    const double right = m_area.right() - mm(4);
    const double top = m_y + mm(4);
    const double bottom = m_y + mm(64);
    const double t0 = 32, t1 = 52;
    double maxRate = 10;
    for (const QVector<QPointF>* points : {&b.points, &b.own})
        for (const QPointF& p : *points)
            maxRate = std::max(maxRate, p.y());
    const double yStep = maxRate <= 20 ? 5 : maxRate <= 50 ? 10 : 20;
    maxRate = std::ceil(maxRate / yStep) * yStep;
    const auto px = [&](double t) { return left + (t - t0) / (t1 - t0) * (right - left); };
    const auto py = [&](double r) { return bottom - r / maxRate * (bottom - top); };

    QPen axis(Qt::black);
    axis.setWidthF(mm(0.25));
    m_p.setPen(axis);
    m_p.drawLine(QPointF(left, bottom), QPointF(right, bottom));
    m_p.drawLine(QPointF(left, bottom), QPointF(left, top));
    m_p.setFont(reportFont(7.5));
    for (int t = 32; t <= 52; t += 2) {
        m_p.drawLine(QPointF(px(t), bottom), QPointF(px(t), bottom + mm(1.2)));
        m_p.drawText(QRectF(px(t) - mm(5), bottom + mm(1.5), mm(10), mm(4)), Qt::AlignHCenter,
                     QString::number(t));
    }
    for (double r = 0; r <= maxRate + 0.01; r += yStep) {
        m_p.drawLine(QPointF(left - mm(1.2), py(r)), QPointF(left, py(r)));
        m_p.drawText(QRectF(left - mm(10), py(r) - mm(2), mm(8.5), mm(4)),
                     Qt::AlignRight | Qt::AlignVCenter, QString::number(int(r)));
    }
    m_p.drawText(QRectF(left, bottom + mm(5), right - left, mm(4)), Qt::AlignHCenter,
                 QCoreApplication::translate("ReportPages", "Température de la thermode (°C)"));
    m_p.save();
    m_p.translate(m_area.left() + mm(2), (top + bottom) / 2);
    m_p.rotate(-90);
    m_p.drawText(QRectF(-mm(30), -mm(1), mm(60), mm(4)), Qt::AlignHCenter,
                 QCoreApplication::translate("ReportPages", "imp/s"));
    m_p.restore();

    // The learner's threshold: a dashed line, the learner's own.
    if (b.threshold >= t0 && b.threshold <= t1) {
        QPen dash(Qt::black);
        dash.setWidthF(mm(0.3));
        dash.setStyle(Qt::DashLine);
        m_p.setPen(dash);
        const double x = px(b.threshold);
        m_p.drawLine(QPointF(x, bottom), QPointF(x, top));
        m_p.setPen(Qt::black);
        m_p.drawText(QPointF(x + mm(1), top + mm(3)),
                     QCoreApplication::translate("ReportPages", "votre seuil"));
    }
    // The program's measures: open squares; the learner's counts: crosses.
    // The loaded curve itself is not drawn: the learner builds it.
    QPen square(Qt::black);
    square.setWidthF(mm(0.35));
    m_p.setPen(square);
    m_p.setBrush(Qt::white);
    for (const QPointF& p : b.points)
        m_p.drawRect(QRectF(px(p.x()) - mm(1.3), py(p.y()) - mm(1.3), mm(2.6), mm(2.6)));
    m_p.setBrush(Qt::NoBrush);
    for (const QPointF& p : b.own) {
        const QPointF c(px(p.x()), py(p.y()));
        m_p.drawLine(c + QPointF(-mm(1.6), -mm(1.6)), c + QPointF(mm(1.6), mm(1.6)));
        m_p.drawLine(c + QPointF(-mm(1.6), mm(1.6)), c + QPointF(mm(1.6), -mm(1.6)));
    }

    m_p.setFont(reportFont(8.5));
    const double ch = textHeight(b.text, m_p.font(), m_area.width());
    m_p.drawText(QRectF(m_area.left(), bottom + mm(10), m_area.width(), ch + 1), Qt::TextWordWrap,
                 b.text);
    m_y = bottom + mm(10) + ch + mm(3);
}

} // namespace

int drawBlocks(QPainter& painter, const QRectF& area, const std::function<bool()>& newPage,
               const QVector<Block>& blocks) {
    Painter p(painter, area, newPage);
    p.draw(blocks);
    return p.pages();
}

} // namespace noci::reportdetail
