// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "captionpictures.h"

#include "captionfit.h"

#include <QAction>
#include <QBackingStore>
#include <QGlyphRun>
#include <QMenuBar>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QTextLayout>
#include <QVarLengthArray>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

namespace noci {

namespace {

constexpr qsizetype MaxLayouts = 64;

// The style option the bar paints an item with.
struct BarItem : QMenuBar {
    static QStyleOptionMenuItem optionOf(const QMenuBar* bar, QAction* action) {
        QStyleOptionMenuItem option;
        (bar->*&BarItem::initStyleOption)(&option, action);
        option.rect = bar->actionGeometry(action);
        return option;
    }
};

// Where a style draws text and in which pen and font, drawing nothing: a
// device that measures as `like` does, so that fonts resolve the same.
class TextPlaces final : public QPaintDevice {
public:
    struct Text {
        QPointF origin; // on the baseline
        QPen pen;
        QFont font;
        QString text;
        qreal width = 0;
    };

    explicit TextPlaces(const QPaintDevice* like) : m_like(like), m_engine(this) {}
    QPaintEngine* paintEngine() const override { return &m_engine; }
    const QList<Text>& texts() const { return m_texts; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return m_like->width();
        case PdmHeight:
            return m_like->height();
        case PdmWidthMM:
            return m_like->widthMM();
        case PdmHeightMM:
            return m_like->heightMM();
        case PdmNumColors:
            return m_like->colorCount();
        case PdmDepth:
            return m_like->depth();
        case PdmDpiX:
            return m_like->logicalDpiX();
        case PdmDpiY:
            return m_like->logicalDpiY();
        case PdmPhysicalDpiX:
            return m_like->physicalDpiX();
        case PdmPhysicalDpiY:
            return m_like->physicalDpiY();
        case PdmDevicePixelRatio:
            return m_like->devicePixelRatio();
        case PdmDevicePixelRatioScaled:
            return qRound(m_like->devicePixelRatioF() * devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine final : public QPaintEngine {
    public:
        explicit Engine(TextPlaces* device) : QPaintEngine(AllFeatures), m_device(device) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return User; }
        void updateState(const QPaintEngineState&) override {}
        void drawTextItem(const QPointF& p, const QTextItem& item) override {
            m_device->m_texts.append({p, painter()->pen(), item.font(), item.text(), item.width()});
        }
        void drawRects(const QRect*, int) override {}
        void drawRects(const QRectF*, int) override {}
        void drawLines(const QLine*, int) override {}
        void drawLines(const QLineF*, int) override {}
        void drawEllipse(const QRectF&) override {}
        void drawEllipse(const QRect&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPoints(const QPointF*, int) override {}
        void drawPoints(const QPoint*, int) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&,
                       Qt::ImageConversionFlags) override {}

    private:
        TextPlaces* m_device;
    };

    const QPaintDevice* m_like;
    mutable Engine m_engine;
    QList<Text> m_texts;
};

// The glyphs and the advance of the ten digits in `font`, when the shaper
// gives each digit one glyph whatever its neighbours (no kerning, no
// substitution) and all the same advance; false otherwise.
bool shapeDigits(const QFont& font, const QPaintDevice* device, QRawFont& raw, quint32* glyphs,
                 qreal& advance) {
    // Every ordered pair of digits side by side.
    QString pairs;
    for (char16_t a = u'0'; a <= u'9'; ++a)
        for (char16_t b = u'0'; b <= u'9'; ++b)
            pairs.append(QChar(a)).append(QChar(b));
    QTextLayout layout(pairs, font, device);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setNumColumns(pairs.size());
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1)
        return false;
    const QList<quint32> indexes = runs[0].glyphIndexes();
    const QList<QPointF> places = runs[0].positions();
    if (indexes.size() != pairs.size() || places.size() != pairs.size())
        return false;
    advance = line.naturalTextWidth() / pairs.size();
    bool seen[10] = {};
    for (qsizetype i = 0; i < pairs.size(); ++i) {
        const int digit = pairs[i].unicode() - u'0';
        if (seen[digit] && glyphs[digit] != indexes[i])
            return false;
        glyphs[digit] = indexes[i];
        seen[digit] = true;
        if (places[i].x() - places[0].x() != i * advance || places[i].y() != places[0].y())
            return false;
    }
    raw = runs[0].rawFont();
    return raw.isValid() && advance > 0;
}

// Bytes per pixel of an image whose pixels are whole bytes, else 0.
int pixelBytes(const QImage& image) {
    return image.depth() % 8 == 0 ? image.depth() / 8 : 0;
}

// Puts `picture` at `at` in `target`, of the same format, row by row: no
// painter is begun for pixels that are only copied. The target's bits are
// taken as a painter on it would take them.
void putImage(QImage& target, QPoint at, const QImage& picture) {
    const int bytes = pixelBytes(target);
    const qsizetype line = target.bytesPerLine();
    uchar* row = target.bits() + at.y() * line + at.x() * bytes;
    for (int y = 0; y < picture.height(); ++y, row += line)
        std::memcpy(row, picture.constScanLine(y), size_t(picture.width()) * bytes);
}

// Whether `picture` can be put into `target` at `at` row by row.
bool puttable(const QImage& target, QPoint at, const QImage& picture) {
    return !picture.isNull() && picture.format() == target.format() && pixelBytes(target) > 0 &&
           target.rect().contains(QRect(at, picture.size()));
}

} // namespace

void CaptionPictures::compose(const Digits& digits, QMenuBar* bar, const QRect& item,
                              QStringView text, qsizetype firstPlace) {
    QList<quint32> glyphs;
    QList<QPointF> places;
    glyphs.reserve(text.size());
    places.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        glyphs.append(digits.glyphs[text[i].unicode() - u'0']);
        places.append(QPointF((firstPlace + i) * digits.advance, 0));
    }
    QGlyphRun run;
    run.setRawFont(digits.font);
    run.setGlyphIndexes(glyphs);
    run.setPositions(places);
    QPainter painter(bar);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(item.topLeft(), digits.blank);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setClipRect(item);
    painter.setPen(digits.pen);
    painter.drawGlyphRun(digits.origin, run);
}

void CaptionPictures::putCells(const Digits& digits, QStringView text, QImage& target, QPoint at) {
    // Each place's cell, row by row.
    struct Cell {
        const uchar* row;
        qsizetype line;
        qsizetype offset;
        size_t width;
    };
    const int bytes = pixelBytes(target);
    QVarLengthArray<Cell, 8> cells;
    for (qsizetype place = 0; place < text.size(); ++place) {
        const QImage& cell = digits.cells[place * 10 + (text[place].unicode() - u'0')];
        cells.append({cell.constBits(), cell.bytesPerLine(), digits.cellLeft[place] * bytes,
                      size_t(cell.width()) * bytes});
    }
    const uchar* blank = digits.blank.constBits();
    const qsizetype blankLine = digits.blank.bytesPerLine();
    const size_t width = size_t(digits.blank.width()) * bytes;
    const int height = digits.blank.height();
    const qsizetype line = target.bytesPerLine();
    uchar* row = target.bits() + at.y() * line + at.x() * bytes;
    for (int y = 0; y < height; ++y, row += line, blank += blankLine) {
        std::memcpy(row, blank, width);
        for (Cell& cell : cells) {
            std::memcpy(row + cell.offset, cell.row, cell.width);
            cell.row += cell.line;
        }
    }
}

// Draws each digit alone at each place of a number as long as `text`, the
// one the bar painted, and finds the columns each place's glyphs change.
// Where no two places share a column, every number of that length is the
// item without text with each place's columns taken from its digit's
// picture; the bar's own picture of `text` confirms it.
void CaptionPictures::learnCells(Digits& digits, QMenuBar* bar, const QRect& item,
                                 const QImage& window, const QRect& pixels, const QImage& painted,
                                 const QString& text) {
    const int bytes = pixelBytes(window);
    const qsizetype length = text.size();
    if (bytes == 0 || digits.blank.format() != window.format() ||
        painted.format() != window.format())
        return;
    QList<QImage> alone(length * 10);
    QList<int> left(length, pixels.width());
    QList<int> right(length, -1);
    for (qsizetype place = 0; place < length; ++place)
        for (char16_t d = 0; d < 10; ++d) {
            const QChar digit(char16_t(u'0' + d));
            compose(digits, bar, item, QStringView(&digit, 1), place);
            QImage& shown = alone[place * 10 + d];
            shown = window.copy(pixels);
            for (int y = 0; y < shown.height(); ++y) {
                const uchar* a = shown.constScanLine(y);
                const uchar* b = digits.blank.constScanLine(y);
                for (int x = 0; x < shown.width(); ++x)
                    if (std::memcmp(a + x * bytes, b + x * bytes, size_t(bytes)) != 0) {
                        left[place] = std::min(left[place], x);
                        right[place] = std::max(right[place], x);
                    }
            }
        }
    for (qsizetype place = 0; place < length; ++place)
        if (right[place] < left[place] || (place > 0 && left[place] <= right[place - 1]))
            return; // a place no digit shows at, or two places sharing a column
    digits.cellLeft = left;
    digits.cells.resize(length * 10);
    for (qsizetype i = 0; i < digits.cells.size(); ++i) {
        const qsizetype place = i / 10;
        digits.cells[i] =
            alone[i].copy(left[place], 0, right[place] - left[place] + 1, pixels.height());
    }
    QImage check(digits.blank.size(), digits.blank.format());
    putCells(digits, text, check, QPoint());
    if (check != painted) {
        digits.cellLeft.clear();
        digits.cells.clear();
    }
}

// Lets the bar paint the item as usual, then finds out whether the item
// without text and the digits' glyphs give the same pixels; the window's
// buffer keeps what the bar painted.
void CaptionPictures::learn(Digits& digits, QMenuBar* bar, QAction* action, QPaintEvent* e,
                            const QImage& window, const QRect& pixels) {
    static_cast<QObject*>(bar)->event(e);
    const QImage painted = window.copy(pixels);
    const QString text = action->text();
    QStyleOptionMenuItem option = BarItem::optionOf(bar, action);
    // An item painted over what lies under it would keep that in its picture.
    if (!option.palette.window().isOpaque())
        return;
    TextPlaces places(bar);
    {
        QPainter painter(&places);
        painter.setFont(bar->font());
        bar->style()->drawControl(QStyle::CE_MenuBarItem, &option, &painter, bar);
    }
    if (places.texts().size() != 1)
        return;
    const TextPlaces::Text& shown = places.texts().front();
    if (shown.text != text ||
        !shapeDigits(shown.font, bar, digits.font, digits.glyphs, digits.advance) ||
        shown.width != text.size() * digits.advance)
        return;
    digits.origin = shown.origin;
    digits.pen = shown.pen;
    {
        QPainter painter(bar);
        painter.setClipRect(option.rect);
        option.text.clear();
        bar->style()->drawControl(QStyle::CE_MenuBarItem, &option, &painter, bar);
    }
    digits.blank = window.copy(pixels);
    compose(digits, bar, option.rect, text);
    digits.usable = window.copy(pixels) == painted;
    if (digits.usable)
        learnCells(digits, bar, option.rect, window, pixels, painted, text);
    else
        digits.blank = QImage();
    QPainter painter(bar);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(option.rect.topLeft(), painted);
}

bool CaptionPictures::paint(QMenuBar* bar, QAction* action, QPaintEvent* e) {
    const QRect item = bar->actionGeometry(action);
    // Highlighted, the item is painted otherwise: the bar paints it itself.
    if (item.isEmpty() || e->region() != QRegion(item) || bar->activeAction() == action)
        return false;
    QBackingStore* store = bar->window()->backingStore();
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return false;
    QImage& window = *static_cast<QImage*>(device);
    if (window.devicePixelRatio() != 1)
        return false;
    const QString text = action->text();
    // What the item shows is read back from the window's buffer.
    const QRect pixels(bar->mapTo(bar->window(), item.topLeft()), item.size());
    Digits* digits = nullptr;
    Layout layout;
    if (onlyDigits(text)) {
        layout = {item,
                  bar->isActiveWindow(),
                  action->isEnabled(),
                  bar->hasFocus(),
                  bar->activeAction() != nullptr,
                  text.size()};
        const auto found = std::find_if(m_digits.begin(), m_digits.end(),
                                        [&](const Digits& d) { return d.layout == layout; });
        if (found != m_digits.end())
            digits = &*found;
    }
    // The first sweep's captions are all new, and the later sweeps' no
    // cheaper to copy than to put together: no picture is kept of them.
    if (digits && !digits->cells.isEmpty() && puttable(window, pixels.topLeft(), digits->blank)) {
        putCells(*digits, text, window, pixels.topLeft());
        ++m_composed;
        ++m_fromCells;
        return true;
    }
    // The item's place and state, as characters: made at every tick, so
    // without formatting numbers.
    const char16_t place[] = {char16_t(item.x()),
                              char16_t(item.y()),
                              char16_t(item.width()),
                              char16_t(item.height()),
                              char16_t(bar->isActiveWindow()),
                              char16_t(action->isEnabled())};
    QString key = text;
    key.append(u' ').append(QStringView(place, std::size(place)));
    const auto kept = m_pictures.constFind(key);
    if (kept != m_pictures.constEnd()) {
        if (puttable(window, pixels.topLeft(), *kept)) {
            putImage(window, pixels.topLeft(), *kept);
        } else {
            QPainter painter(bar);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(item.topLeft(), *kept);
        }
        return true;
    }
    if (!window.rect().contains(pixels)) {
        static_cast<QObject*>(bar)->event(e);
        return true;
    }
    bool drawn = false;
    if (onlyDigits(text)) {
        if (!digits) {
            // A few per font: one per number of digits, place and state.
            if (m_digits.size() >= MaxLayouts)
                m_digits.clear();
            m_digits.append(Digits());
            digits = &m_digits.back();
            digits->layout = layout;
            learn(*digits, bar, action, e, window, pixels);
            m_bytes += digits->blank.sizeInBytes();
            for (const QImage& cell : std::as_const(digits->cells))
                m_bytes += cell.sizeInBytes();
            // The cells show this caption as fast as its picture would.
            if (!digits->cells.isEmpty())
                return true;
            drawn = true;
        } else if (digits->usable) {
            compose(*digits, bar, item, text);
            ++m_composed;
            drawn = true;
        }
    }
    if (!drawn)
        static_cast<QObject*>(bar)->event(e);
    const QImage picture = window.copy(pixels);
    if (m_bytes + picture.sizeInBytes() <= MaxBytes) {
        m_bytes += picture.sizeInBytes();
        m_pictures.insert(key, picture);
    }
    return true;
}

void CaptionPictures::forget() {
    m_pictures.clear();
    m_digits.clear();
    m_bytes = 0;
}

} // namespace noci
