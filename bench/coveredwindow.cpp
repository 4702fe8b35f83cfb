#include "coveredwindow.h"

#include "movieplayer.h"

#include <QBackingStore>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace noci {

CoveredWindow::CoveredWindow(QWidget* window, const QWidget* cover,
                             std::initializer_list<MoviePlayer*> movies)
    : m_window(window) {
    QBackingStore* store = window->backingStore();
    // A screen beside the window, or smaller, leaves it in view.
    if (!store || !window->windowHandle() || !window->isVisible() ||
        !cover->frameGeometry().contains(window->frameGeometry()))
        return;
    for (MoviePlayer* movie : movies)
        m_movies << movie;
    // Nothing is painted meanwhile; the next paint finds the buffer smaller
    // than the window, makes it whole and paints everything into it.
    window->setUpdatesEnabled(false);
    for (MoviePlayer* movie : movies)
        movie->releasePicture();
    store->resize(QSize(1, 1));
    window->windowHandle()->installEventFilter(this);
    m_released = true;
}

CoveredWindow::~CoveredWindow() {
    uncover();
}

void CoveredWindow::uncover() {
    if (!m_released)
        return;
    m_released = false;
    if (!m_window)
        return;
    if (QWindow* handle = m_window->windowHandle())
        handle->removeEventFilter(this);
    for (MoviePlayer* movie : std::as_const(m_movies))
        if (movie)
            movie->redrawPicture();
    m_window->setUpdatesEnabled(true);
}

bool CoveredWindow::eventFilter(QObject* watched, QEvent* event) {
    // Before the window handles it: a part of it shows again (the desktop
    // raised it, the covering screen went), to be painted from its contents.
    if (event->type() == QEvent::Expose)
        uncover();
    return QObject::eventFilter(watched, event);
}

} // namespace noci
