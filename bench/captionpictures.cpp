#include "captionpictures.h"

#include <QAction>
#include <QBackingStore>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>

namespace noci {

bool CaptionPictures::paint(QMenuBar* bar, QAction* action, QPaintEvent* e) {
    const QRect item = bar->actionGeometry(action);
    // Highlighted, the item is painted otherwise: the bar paints it itself.
    if (item.isEmpty() || e->region() != QRegion(item) || bar->activeAction() == action)
        return false;
    QBackingStore* store = bar->window()->backingStore();
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return false;
    const QImage& window = *static_cast<QImage*>(device);
    if (window.devicePixelRatio() != 1)
        return false;
    const QString key = QStringLiteral("%1 %2,%3 %4x%5 %6%7")
                            .arg(action->text())
                            .arg(item.x())
                            .arg(item.y())
                            .arg(item.width())
                            .arg(item.height())
                            .arg(bar->isActiveWindow())
                            .arg(action->isEnabled());
    const auto kept = m_pictures.constFind(key);
    if (kept != m_pictures.constEnd()) {
        QPainter painter(bar);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(item.topLeft(), *kept);
        return true;
    }
    // The bar paints the item as usual, into the window's buffer, where its
    // pixels are read back.
    static_cast<QObject*>(bar)->event(e);
    const QRect pixels(bar->mapTo(bar->window(), item.topLeft()), item.size());
    if (!window.rect().contains(pixels))
        return true;
    const QImage picture = window.copy(pixels);
    if (m_bytes + picture.sizeInBytes() <= MaxBytes) {
        m_bytes += picture.sizeInBytes();
        m_pictures.insert(key, picture);
    }
    return true;
}

void CaptionPictures::forget() {
    m_pictures.clear();
    m_bytes = 0;
}

} // namespace noci
