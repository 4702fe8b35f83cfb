#pragma once
// The sweep position's caption shown from pictures of what the menu bar
// painted for it: the caption changes at every recorded tick and the bar
// shapes its text each time it paints it, which cost as much as the rest of
// the tick. The positions come back at every sweep, so the bar paints each
// caption once; after that its item is repainted from the pixels it painted.

#include <QHash>
#include <QImage>
#include <QString>

class QAction;
class QMenuBar;
class QPaintEvent;

namespace noci {

class CaptionPictures {
public:
    // Handles a paint event of `bar` that repaints exactly `action`'s item
    // into the window's buffer: from the kept picture of that caption, or by
    // letting the bar paint it and keeping what it painted. Returns false,
    // having done nothing, for any other paint (the bar then paints as usual):
    // another region, the item highlighted, a scaled screen, no buffer.
    bool paint(QMenuBar* bar, QAction* action, QPaintEvent* e);
    // To call when the bar's font, palette or style changes how it paints.
    void forget();

    // What the pictures may hold at most; beyond it the bar paints the new
    // captions itself, as without pictures.
    static constexpr qsizetype MaxBytes = 2 << 20;
    qsizetype bytes() const { return m_bytes; }

private:
    QHash<QString, QImage> m_pictures;
    qsizetype m_bytes = 0;
};

} // namespace noci
