#include "captionpictures.h"

#include <QAction>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>

namespace noci {

namespace {

// A screen's sweep positions are a few hundred; more means the captions are
// something else, and the record starts afresh.
constexpr qsizetype MaxPictures = 4096;

} // namespace

QString CaptionPictures::keyOf(QMenuBar* bar, QAction* action) {
    if (m_taking || bar->isNativeMenuBar() || !action->isVisible() || bar->activeAction() == action)
        return {};
    const QRect item = bar->actionGeometry(action);
    if (item.isEmpty())
        return {};
    if (item != m_item) {
        forget();
        m_item = item;
    }
    // The bar draws an item otherwise in an inactive window or when disabled.
    return action->text() + (bar->isActiveWindow() ? u'A' : u'I') +
           (action->isEnabled() ? u'E' : u'D');
}

void CaptionPictures::take(QMenuBar* bar, QAction* action) {
    const QString key = keyOf(bar, action);
    if (key.isEmpty() || m_pictures.contains(key) || !bar->isVisible())
        return;
    // A caption shown once is painted as usual: taking its picture costs
    // more than one painting, and pays only from its next showing (the next
    // sweep) on.
    if (m_pictures.size() + m_seen.size() >= MaxPictures)
        forget();
    if (!m_seen.contains(key)) {
        m_seen.insert(key);
        return;
    }
    m_seen.remove(key);
    m_taking = true;
    const QPixmap picture = bar->grab(m_item);
    m_taking = false;
    m_pictures.insert(key, picture);
}

bool CaptionPictures::paint(QMenuBar* bar, QAction* action, const QPaintEvent* event) {
    const QString key = keyOf(bar, action);
    if (key.isEmpty() || !m_item.contains(event->region().boundingRect()))
        return false;
    const auto found = m_pictures.constFind(key);
    if (found == m_pictures.constEnd())
        return false;
    QPainter painter(bar);
    painter.drawPixmap(m_item.topLeft(), *found);
    return true;
}

void CaptionPictures::forget() {
    m_pictures.clear();
    m_seen.clear();
    m_item = QRect();
}

} // namespace noci
