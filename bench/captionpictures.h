#pragma once
// The pictures of one menu-bar item, one per caption, as the bar painted
// them. The sweep position's caption changes at every recorded tick and the
// same few hundred captions come back at every sweep: painting one from its
// picture is a copy, where the bar would draw the item with its style and
// shape the caption's text again.

#include <QHash>
#include <QPixmap>
#include <QRect>
#include <QSet>
#include <QString>

class QAction;
class QMenuBar;
class QPaintEvent;

namespace noci {

class CaptionPictures {
public:
    // Takes the picture of the item of `action` in `bar` with its caption as
    // it is now, the second time the caption shows: the bar paints it once
    // into it. To call when the caption changes, outside any painting of the bar.
    void take(QMenuBar* bar, QAction* action);
    // Paints the item from its picture. False, and nothing is painted, when
    // there is no picture of its caption, when the paint reaches beyond the
    // item or when the item is not in its plain state (under the mouse,
    // open): the bar then paints itself.
    bool paint(QMenuBar* bar, QAction* action, const QPaintEvent* event);
    // To call when the bar's font, style or palette changes.
    void forget();

private:
    // The picture's key, or empty when the item cannot be painted from one now.
    QString keyOf(QMenuBar* bar, QAction* action);

    QHash<QString, QPixmap> m_pictures;
    QSet<QString> m_seen;  // captions shown once, whose picture is not taken yet
    QRect m_item;          // the item's place when its pictures were taken
    bool m_taking = false; // the bar paints itself into a picture
};

} // namespace noci
