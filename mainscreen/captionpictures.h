// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The sweep position's caption shown from pictures of what the menu bar
// painted for it: the caption changes at every recorded tick and the bar
// shapes its text each time it paints it, which cost as much as the rest of
// the tick. The positions come back at every sweep, so the bar paints each
// caption once; after that its item is repainted from the pixels it painted.
// In the first sweep every position is new: a number is then drawn from the
// item as the bar paints it without text and the digits' glyphs, shaped once,
// wherever that gives the very pixels the bar paints. Where each place's
// glyphs keep to columns of their own, a number is put together from the
// pixels of each digit at each place, drawn once, and no picture is kept.

#include <QHash>
#include <QImage>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QRawFont>
#include <QRect>
#include <QString>
#include <QStringView>

class QAction;
class QMenuBar;
class QPaintEvent;

namespace noci {

class CaptionPictures {
public:
    // Handles a paint event of `bar` that repaints exactly `action`'s item
    // into the window's buffer: from the kept picture of that caption, from
    // the digits' glyphs, or by letting the bar paint it, keeping what was
    // painted. Returns false, having done nothing, for any other paint (the
    // bar then paints as usual): another region, the item highlighted, a
    // scaled screen, no buffer.
    bool paint(QMenuBar* bar, QAction* action, QPaintEvent* e);
    // To call when the bar's font, palette or style changes how it paints.
    void forget();

    // What the pictures may hold at most; beyond it the bar paints the new
    // captions itself, as without pictures.
    static constexpr qsizetype MaxBytes = 2 << 20;
    qsizetype bytes() const { return m_bytes; }
    // How many captions were drawn from the digits' glyphs or their pixels.
    int composed() const { return m_composed; }
    // How many of those were put together from each digit's pixels.
    int fromCells() const { return m_fromCells; }

private:
    // The item's place and state, and the number's length.
    struct Layout {
        QRect item;
        bool barActive = false;
        bool enabled = false;
        bool focused = false;
        bool highlighted = false; // another item of the bar is
        qsizetype digits = 0;
        bool operator==(const Layout& o) const {
            return item == o.item && barActive == o.barActive && enabled == o.enabled &&
                   focused == o.focused && highlighted == o.highlighted && digits == o.digits;
        }
    };
    // How the bar paints a number of so many digits in the item as it is:
    // the item without text, where the glyphs go and in which pen.
    struct Digits {
        Layout layout;
        bool usable = false;
        QImage blank;
        QPointF origin; // of the first glyph, on the baseline
        QPen pen;
        QRawFont font;
        quint32 glyphs[10] = {};
        qreal advance = 0; // every digit's
        // Where each place's glyphs keep to columns no other place's touch:
        // the first of those columns, and the ten digits' pixels there
        // (place by place); empty otherwise.
        QList<int> cellLeft;
        QList<QImage> cells;
    };
    void learn(Digits& digits, QMenuBar* bar, QAction* action, QPaintEvent* e, const QImage& window,
               const QRect& pixels);
    static void learnCells(Digits& digits, QMenuBar* bar, const QRect& item, const QImage& window,
                           const QRect& pixels, const QImage& painted, const QString& text);
    static void compose(const Digits& digits, QMenuBar* bar, const QRect& item, QStringView text,
                        qsizetype firstPlace = 0);
    // Writes the number `text` into `target` at `at` from the digits' cells.
    static void putCells(const Digits& digits, QStringView text, QImage& target, QPoint at);

    QHash<QString, QImage> m_pictures;
    QList<Digits> m_digits; // per layout
    qsizetype m_bytes = 0;
    int m_composed = 0;
    int m_fromCells = 0;
};

} // namespace noci
