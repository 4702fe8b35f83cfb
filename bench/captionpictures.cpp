/*
 * Paints a menu bar item from kept pixels where it can, and lets the bar paint it otherwise. A
 * caption already seen in the same place and state is copied back. A new one made only of digits
 * is put together from a textless background and the digits' glyphs, but only once a trial for
 * that layout has given exactly the pixels the bar painted. What was drawn is then read out of the
 * window's image and kept for next time, within a limit on bytes.
 */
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

#include <iterator>

namespace noci {

namespace {

constexpr qsizetype MaxLayouts = 64;

// The style option the bar paints an item with.
struct BarItem : QMenuBar {
    // initStyleOption is protected in QMenuBar. Named through a derived class it is accessible,
    // and the resulting member pointer works on any QMenuBar, so no BarItem is ever created.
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

    // The engine only stores the pointer here, as the device is still being built. `like` is not
    // owned and must outlive this object.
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
            // A metric is an int, so a fractional ratio such as 1.5 would be cut to 1 here; the
            // scaled metric below carries the fraction multiplied by a fixed factor.
            return m_like->devicePixelRatio();
        case PdmDevicePixelRatioScaled:
            return qRound(m_like->devicePixelRatioF() * devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine final : public QPaintEngine {
    public:
        // Declaring every feature leaves QPainter nothing to emulate, so text arrives as text
        // items and not as other shapes.
        explicit Engine(TextPlaces* device) : QPaintEngine(AllFeatures), m_device(device) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return User; }
        void updateState(const QPaintEngineState&) override {}
        void drawTextItem(const QPointF& p, const QTextItem& item) override {
            m_device->m_texts.append({p, painter()->pen(), item.font(), item.text(), item.width()});
        }
        // Overridden empty because the base class would turn some of these into other drawing
        // calls; only text is recorded.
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
    // Mutable because paintEngine() is const yet hands out a pointer that QPainter changes.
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
    // 10 × 10 pairs of two characters make a line of 200 digits.
    for (char16_t a = u'0'; a <= u'9'; ++a)
        for (char16_t b = u'0'; b <= u'9'; ++b)
            pairs.append(QChar(a)).append(QChar(b));
    QTextLayout layout(pairs, font, device);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // A line set by columns takes all 200 characters whatever their width, so it cannot wrap and
    // spoil the positions.
    line.setNumColumns(pairs.size());
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    // More than one run would mean that the digits do not all come from one font, while a single
    // raw font is handed back.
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
        // The same digit must give the same glyph at each of its places. On failure `glyphs` and
        // `advance` may already be partly written, so they count only when the result is true.
        if (seen[digit] && glyphs[digit] != indexes[i])
            return false;
        glyphs[digit] = indexes[i];
        seen[digit] = true;
        // Compared exactly, without tolerance: with an advance of 8, the fourth digit must start
        // 24 after the first, and one kerned to 23.5 refuses the font.
        if (places[i].x() - places[0].x() != i * advance || places[i].y() != places[0].y())
            return false;
    }
    raw = runs[0].rawFont();
    return raw.isValid() && advance > 0;
}

} // namespace

// `text` must hold digits only, as each character less '0' indexes the ten glyphs. With an advance
// of 8, "42" puts its glyphs 0 and 8 to the right of the origin.
void CaptionPictures::compose(const Digits& digits, QMenuBar* bar, const QRect& item,
                              const QString& text) {
    QList<quint32> glyphs;
    QList<QPointF> places;
    glyphs.reserve(text.size());
    places.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        glyphs.append(digits.glyphs[text[i].unicode() - u'0']);
        places.append(QPointF(i * digits.advance, 0));
    }
    QGlyphRun run;
    run.setRawFont(digits.font);
    run.setGlyphIndexes(glyphs);
    run.setPositions(places);
    QPainter painter(bar);
    // Source replaces the old pixels outright, so nothing of the previous caption shows through;
    // the glyphs then need SourceOver to blend their soft edges with the background.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(item.topLeft(), digits.blank);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setClipRect(item);
    painter.setPen(digits.pen);
    painter.drawGlyphRun(digits.origin, run);
}

// Lets the bar paint the item as usual, then finds out whether the item
// without text and the digits' glyphs give the same pixels; the window's
// buffer keeps what the bar painted.
void CaptionPictures::learn(Digits& digits, QMenuBar* bar, QAction* action, QPaintEvent* e,
                            const QImage& window, const QRect& pixels) {
    // event() is protected in QMenuBar but public in QObject; the call is virtual, so the bar's
    // own handler still runs.
    static_cast<QObject*>(bar)->event(e);
    const QImage painted = window.copy(pixels);
    const QString text = action->text();
    QStyleOptionMenuItem option = BarItem::optionOf(bar, action);
    // An item painted over what lies under it would keep that in its picture.
    if (!option.palette.window().isOpaque())
        return;
    TextPlaces places(bar);
    {
        // A rehearsal on the recording device: the style tells where, in which pen and in which
        // font it puts the caption, and the bar's pixels stay as they are.
        QPainter painter(&places);
        painter.setFont(bar->font());
        bar->style()->drawControl(QStyle::CE_MenuBarItem, &option, &painter, bar);
    }
    if (places.texts().size() != 1)
        return;
    const TextPlaces::Text& shown = places.texts().front();
    // The style must have drawn the caption unchanged, and as wide as its digits: three digits
    // with an advance of 8 must measure 24.
    if (shown.text != text ||
        !shapeDigits(shown.font, bar, digits.font, digits.glyphs, digits.advance) ||
        shown.width != text.size() * digits.advance)
        return;
    digits.origin = shown.origin;
    digits.pen = shown.pen;
    {
        // The block ends this painter before compose() opens its own, since a device takes one
        // active painter at a time.
        QPainter painter(bar);
        painter.setClipRect(option.rect);
        option.text.clear();
        bar->style()->drawControl(QStyle::CE_MenuBarItem, &option, &painter, bar);
    }
    digits.blank = window.copy(pixels);
    compose(digits, bar, option.rect, text);
    // The trial's verdict: one differing pixel and this layout is left to the bar from then on.
    digits.usable = window.copy(pixels) == painted;
    if (!digits.usable)
        digits.blank = QImage();
    // The trial has painted over the item, so the bar's pixels are put back whatever the verdict.
    QPainter painter(bar);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(option.rect.topLeft(), painted);
}

// True means the item is already painted; false means nothing was touched and the bar still has to
// handle the event. The event must cover exactly this item, neither less nor more.
bool CaptionPictures::paint(QMenuBar* bar, QAction* action, QPaintEvent* e) {
    const QRect item = bar->actionGeometry(action);
    // Highlighted, the item is painted otherwise: the bar paints it itself.
    if (item.isEmpty() || e->region() != QRegion(item) || bar->activeAction() == action)
        return false;
    QBackingStore* store = bar->window()->backingStore();
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return false;
    // A reference, not a copy: the reads further down must see what has been painted in the
    // meantime. The cast relies on the device type checked above.
    const QImage& window = *static_cast<QImage*>(device);
    // At a ratio of 1, widget coordinates are also pixel coordinates, so the rectangles below can
    // index the image directly.
    if (window.devicePixelRatio() != 1)
        return false;
    const QString text = action->text();
    // The item's place and state, as characters: made at every tick, so
    // without formatting numbers.
    const char16_t place[] = {char16_t(item.x()),
                              char16_t(item.y()),
                              char16_t(item.width()),
                              char16_t(item.height()),
                              char16_t(bar->isActiveWindow()),
                              char16_t(action->isEnabled())};
    // The space and the six characters after it have a fixed length, so two different captions
    // cannot make the same key.
    QString key = text;
    key.append(u' ').append(QStringView(place, std::size(place)));
    const auto kept = m_pictures.constFind(key);
    if (kept != m_pictures.constEnd()) {
        QPainter painter(bar);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(item.topLeft(), *kept);
        return true;
    }
    // What the item shows is read back from the window's buffer.
    const QRect pixels(bar->mapTo(bar->window(), item.topLeft()), item.size());
    // An item partly outside the window cannot be read back whole, so the bar paints it and
    // nothing is kept.
    if (!window.rect().contains(pixels)) {
        static_cast<QObject*>(bar)->event(e);
        return true;
    }
    bool drawn = false;
    if (onlyDigits(text)) {
        // The key holds the number of digits, not the digits: 41 and 42 share one layout, while
        // 100 needs another.
        QString layout = QStringView(place, std::size(place)).toString();
        layout.append(char16_t(text.size()))
            .append(char16_t(bar->hasFocus()))
            .append(char16_t(bar->activeAction() != nullptr));
        auto digits = m_digits.find(layout);
        if (digits == m_digits.end()) {
            // A few per font: one per number of digits, place and state.
            if (m_digits.size() >= MaxLayouts)
                m_digits.clear();
            // The entry goes in before the trial and stays if the pixels differ, so a refused
            // layout is not tried again at each new number.
            digits = m_digits.insert(layout, Digits());
            // learn() begins with the bar's own painting and ends with those pixels in place, so
            // the item counts as drawn even when the layout is refused.
            learn(*digits, bar, action, e, window, pixels);
            m_bytes += digits->blank.sizeInBytes();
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
    // Once the limit is reached, new captions are still painted but no longer kept; none of the
    // older pictures is dropped to make room.
    if (m_bytes + picture.sizeInBytes() <= MaxBytes) {
        m_bytes += picture.sizeInBytes();
        m_pictures.insert(key, picture);
    }
    return true;
}

// The keys hold neither font, style nor palette, so after a change of one of these the old
// pictures would still be found until this is called. Both stores go together because m_bytes
// counts both.
void CaptionPictures::forget() {
    m_pictures.clear();
    m_digits.clear();
    m_bytes = 0;
}

} // namespace noci
