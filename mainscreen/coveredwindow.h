// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// While a full-screen screen covers the main window, the window's memory
// that nobody can see goes: its buffer (four bytes a pixel of the window),
// which holds its movies' pictures too, and the movies let go of the pictures
// they keep to draw faster (`banc.couvert`). The movies and the timer run on
// meanwhile; the window is painted whole again, from what it shows, when the
// covering screen goes or as soon as any part of the window is exposed again.

#include <QObject>
#include <QPointer>

class QWidget;

namespace noci {

class CoveredWindow : public QObject {
    Q_OBJECT
public:
    // Releases nothing when `cover` does not cover the whole of `window`.
    CoveredWindow(QWidget* window, const QWidget* cover);
    ~CoveredWindow() override;
    bool released() const { return m_released; }
    // Paints the window whole again, at once.
    void uncover();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_window;
    bool m_released = false;
};

} // namespace noci
