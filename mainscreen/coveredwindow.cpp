// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "coveredwindow.h"

#include "benchview.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace noci {

CoveredWindow::CoveredWindow(QWidget* window, const QWidget* cover) : m_window(window) {
    QBackingStore* store = window->backingStore();
    // A screen beside the window, or smaller, leaves it in view.
    if (!store || !window->windowHandle() || !window->isVisible() ||
        !cover->frameGeometry().contains(window->frameGeometry()))
        return;
    // A repaint asked for before is done now: handled under the cover, it
    // would make the buffer whole again without painting, and the window
    // would not be painted when the cover goes.
    QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
    // Nothing is painted meanwhile; the next paint finds the buffer smaller
    // than the window, makes it whole and paints everything into it.
    window->setUpdatesEnabled(false);
    // The movies let go of what they keep to draw faster (movies/CONTRAT.md);
    // their views draw no frame into the released buffer, and draw whole once
    // it is whole again.
    BenchView::shared()->setCovered(true);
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
    BenchView::shared()->setCovered(false);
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
