// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyboardback.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace noci {

namespace {

class DialogWatch : public QObject {
public:
    explicit DialogWatch(QWidget* window) : QObject(window), m_window(window) {}

    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Hide && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (w != m_window && w->isWindow() && w->windowType() == Qt::Dialog)
                // Once the dialog's own hiding is over: the window system
                // may still be telling which window has the keyboard.
                QTimer::singleShot(0, this, [this] { giveBack(); });
        }
        return false;
    }

private:
    void giveBack() {
        if (!m_window || !m_window->isVisible())
            return;
        const QWidget* active = QApplication::activeWindow();
        if (active && active->isVisible())
            return;
        QWidget* next = QApplication::activeModalWidget();
        QWidget* target = next ? next : m_window.data();
        target->activateWindow();
        target->raise();
    }

    QPointer<QWidget> m_window;
};

} // namespace

void takeKeyboardBackAfterDialogs(QWidget* window) {
    qApp->installEventFilter(new DialogWatch(window));
}

} // namespace noci
