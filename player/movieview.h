// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The view of a movie: a widget that draws its Qt Quick scene, on the
// software scene graph, straight into its window's buffer. The software
// renderer repaints only what changed since its last frame, and the buffer
// keeps the view's pixels between paints (nothing else paints under an opaque
// view), so the view keeps no picture of its own: at 3840 × 2160 that is
// 10 MB for a bench movie and 31 MB for a full-screen one.
//
// A frame the scene asks for is drawn a few milliseconds later, into the
// buffer, and the part it changed is then painted and shown with whatever
// else the window paints. Whenever something else repaints the view's area
// (the buffer was made anew, a widget over the view went), the view draws
// its whole scene again. Keys, the mouse, the wheel and the keyboard focus go
// to the scene as they come to the widget.

#include <QBasicTimer>
#include <QColor>
#include <QImage>
#include <QRegion>
#include <QWidget>

class QQmlEngine;
class QQuickRenderControl;
class QQuickWindow;

namespace noci {

class MovieView : public QWidget {
    Q_OBJECT
public:
    explicit MovieView(QWidget* parent = nullptr);
    ~MovieView() override;

    // The engine the view's movies are made in, made on the first call.
    QQmlEngine* engine() const;
    // The scene's window, never shown: its content item holds the movie.
    QQuickWindow* quickWindow() const { return m_scene; }
    // What the scene shows where no item is (opaque).
    void setClearColor(const QColor& colour);
    // The scene as it is now, drawn whole into a picture of the view's size.
    QImage grabFramebuffer();

    // Whether the scene asked for a frame that is not drawn yet.
    bool framePending() const { return m_frame.isActive(); }
    // Draws now the frame the scene asked for, if any; the part it changed
    // is painted with whatever the window paints next.
    void drawPendingFrame();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void scheduleFrame();
    // Polishes, synchronizes and renders the scene into the window's buffer.
    // Outside a paint, the buffer is opened for the view's area meanwhile.
    // Returns the part of the view drawn.
    QRegion drawFrame(bool inPaint);
    // Whether the widget is being painted into its window's buffer, not
    // into another picture.
    bool paintsIntoBuffer() const;
    void forwardMouse(QMouseEvent* event);
    void placeScene();

    QQuickRenderControl* m_control = nullptr;
    QQuickWindow* m_scene = nullptr;
    mutable QQmlEngine* m_engine = nullptr;
    QBasicTimer m_frame;
    // Drawn into the buffer and asked to be painted, not painted yet.
    QRegion m_drawn;
    // The buffer the last frame went into (its memory and layout): another
    // one holds none of the view's pixels.
    const uchar* m_bufferBits = nullptr;
    QSize m_bufferSize;
    // The next frame draws the whole view.
    bool m_whole = true;
};

} // namespace noci
