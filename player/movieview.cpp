// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "movieview.h"

#include "movieplayer.h"

#include "language.h"
#include "watchdog.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickRenderControl>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QWheelEvent>
#include <QWindow>

// Qt Quick tells only privately which part of the view a frame drew, and
// lets a scene window pass for shown without a window on the screen; a
// shape's renderer is reached only privately too.
#include <private/qquickrendercontrol_p.h>
#include <private/qquickshape_p_p.h>
#include <private/qquickwindow_p.h>
#include <private/qsgsoftwarerenderer_p.h>

namespace noci {

namespace {

// Gathers what changes in the scene within this delay into one frame.
constexpr int FrameDelay = 5; // ms

// Draws for the view: the window the scene's frames end up in is the view's
// window, which gives the scene the keyboard when it has it.
class ViewRenderControlPrivate : public QQuickRenderControlPrivate {
public:
    ViewRenderControlPrivate(QQuickRenderControl* control, QWidget* view)
        : QQuickRenderControlPrivate(control), view(view) {}
    bool isRenderWindow(const QWindow* window) override {
        return window && window == view->window()->windowHandle();
    }
    QWidget* view;
};

class ViewRenderControl : public QQuickRenderControl {
public:
    explicit ViewRenderControl(QWidget* view)
        : QQuickRenderControl(*new ViewRenderControlPrivate(this, view)), m_view(view) {}
    QWindow* renderWindow(QPoint* offset) override {
        QWidget* top = m_view->window();
        if (offset)
            *offset = m_view->mapTo(top, QPoint());
        return top->windowHandle();
    }

private:
    QWidget* m_view;
};

// The scene's window passes for shown while its view is (as Qt Quick's own
// widget has its scene's), without a window of its own on the screen.
class SceneWindowPrivate : public QQuickWindowPrivate {
public:
    void setVisible(bool shown) override {
        Q_Q(QQuickWindow);
        visibility = shown ? QWindow::Windowed : QWindow::Hidden;
        emit q->visibilityChanged(visibility);
    }
};

class SceneWindow : public QQuickWindow {
public:
    explicit SceneWindow(QQuickRenderControl* control)
        : QQuickWindow(*new SceneWindowPrivate, control) {
        setTitle(QStringLiteral("Offscreen"));
    }
};

QSGSoftwareRenderer* softwareRenderer(QQuickWindow* scene) {
    return static_cast<QSGSoftwareRenderer*>(QQuickWindowPrivate::get(scene)->renderer);
}

// Qt 6.4's software renderer of a shape keeps the address of the node it
// drew into last. A shape that leaves the scene loses its node, and when it
// comes back its new node may take the old one's place in memory: the
// renderer then takes it for the old one and writes into the paths the new
// node does not have yet, and the program crashes. A movie may move its
// items where it likes, so a shape that comes back gets a new renderer,
// which knows no node yet; its polish, just after, makes the renderer anew.
// The shape's private part is read as Qt's own code reads it; Qt does not
// export its type, which the undefined-behaviour sanitizer's check of a
// member access through it would need.
__attribute__((no_sanitize("vptr"))) void renewReturningShapes(QQuickWindow* scene) {
    for (QQuickItem* item : std::as_const(QQuickWindowPrivate::get(scene)->itemsToPolish)) {
        if (!item->inherits("QQuickShape"))
            continue;
        QQuickShapePrivate* shape = QQuickShapePrivate::get(static_cast<QQuickShape*>(item));
        if (shape->renderer && !shape->paintNode) {
            delete shape->renderer;
            shape->renderer = nullptr;
        }
    }
}

// The scene's items as they are now, in its nodes, ready to be drawn.
// What the program's memory grew by while a movie was drawn is that movie's
// (its canvas's pictures are made then), for the watchdog's memory budget.
class DrawingGrowth {
public:
    explicit DrawingGrowth(QQmlEngine* engine)
        : m_engine(engine), m_before(ScriptWatchdog::residentBytes()) {}
    ~DrawingGrowth() {
        ScriptWatchdog::drawingGrew(m_engine, ScriptWatchdog::residentBytes() - m_before);
    }
    DrawingGrowth(const DrawingGrowth&) = delete;
    DrawingGrowth& operator=(const DrawingGrowth&) = delete;

private:
    QQmlEngine* m_engine;
    qint64 m_before;
};

void syncScene(QQuickWindow* scene, QQuickRenderControl* control) {
    renewReturningShapes(scene);
    control->polishItems();
    control->sync();
}

} // namespace

MovieView::MovieView(QWidget* parent) : QWidget(parent) {
    // The view draws with the software renderer only: it is the scene graph
    // of the whole program, chosen before the first scene is made.
    useSoftwareSceneGraph();
    m_control = new ViewRenderControl(this);
    m_scene = new SceneWindow(m_control);
    // Every pixel of the view is the scene's (its clear colour is opaque).
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    connect(m_control, &QQuickRenderControl::renderRequested, this, &MovieView::scheduleFrame);
    connect(m_control, &QQuickRenderControl::sceneChanged, this, &MovieView::scheduleFrame);
}

MovieView::~MovieView() {
    // The scene's items go before their engine, with the window.
    m_control->invalidate();
    delete m_scene;
    m_scene = nullptr;
    delete m_control;
    m_control = nullptr;
    delete m_engine;
}

QQmlEngine* MovieView::engine() const {
    if (!m_engine) {
        m_engine = new QQmlEngine(const_cast<MovieView*>(this));
        m_engine->setIncubationController(m_scene->incubationController());
        // The program's language, which a movie reads as Qt.uiLanguage.
        m_engine->setUiLanguage(languageCode(currentLanguage()));
    }
    return m_engine;
}

void MovieView::setClearColor(const QColor& colour) {
    if (m_scene->color() == colour)
        return;
    m_scene->setColor(colour);
    scheduleFrame();
}

QImage MovieView::grabFramebuffer() {
    // The buffer first shows the scene as it is: the grab takes what changed
    // since the last frame, which the next frame then does not draw again.
    drawPendingFrame();
    const DrawingGrowth growth(engine());
    syncScene(m_scene, m_control);
    return m_scene->grabWindow();
}

void MovieView::drawPendingFrame() {
    if (!m_frame.isActive())
        return;
    m_frame.stop();
    drawFrame(false);
}

void MovieView::scheduleFrame() {
    if (!m_frame.isActive())
        m_frame.start(FrameDelay, Qt::PreciseTimer, this);
}

void MovieView::timerEvent(QTimerEvent* event) {
    if (event->timerId() != m_frame.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    m_frame.stop();
    drawFrame(false);
}

QRegion MovieView::drawFrame(bool inPaint) {
    if (!isVisible() || size().isEmpty())
        return {};
    // Nothing is painted meanwhile; the view is painted whole once it is again.
    if (!updatesEnabled()) {
        m_whole = true;
        return {};
    }
    // A window off the screen is not drawn into (it may not even be painted
    // yet): the frame waits for the window to show again.
    QWindow* handle = window()->windowHandle();
    if (!inPaint && (!handle || !handle->isExposed())) {
        m_whole = true;
        if (handle)
            handle->installEventFilter(this);
        return {};
    }
    // The part of the view within its window: a view that reaches past the
    // window's right or bottom edge is drawn cut there.
    const QRect inWindow = QRect(mapTo(window(), QPoint()), size()) & window()->rect();
    if (inWindow.isEmpty() || inWindow.topLeft() != mapTo(window(), QPoint())) {
        m_whole = true;
        return {};
    }
    QBackingStore* store = window()->backingStore();
    if (!store)
        return {};
    // The buffer is opened before it is looked at: on a scaled display the
    // store's picture of it is made anew only there, and the one from the
    // last paint may still show a buffer since released.
    if (!inPaint)
        store->beginPaint(QRegion(inWindow));
    const auto opened = qScopeGuard([&] {
        if (!inPaint)
            store->endPaint();
    });
    QPaintDevice* device = store->paintDevice();
    if (!device || device->devType() != QInternal::Image) {
        m_whole = true;
        return {};
    }
    auto* buffer = static_cast<QImage*>(device);
    const qreal ratio = buffer->devicePixelRatio();
    // The store and the renderer's region count in the window's own units,
    // the buffer in its pixels.
    const QRect placed(mapTo(window(), QPoint()) * ratio, size() * ratio);
    const QRect area = placed & QRect(QPoint(), window()->size() * ratio);
    // A buffer released meanwhile (smaller than the window) takes no frame:
    // the whole view is drawn once it is whole again.
    if (area.isEmpty() || !buffer->rect().contains(area)) {
        m_whole = true;
        return {};
    }
    if (buffer->constBits() != m_bufferBits || buffer->size() != m_bufferSize) {
        m_bufferBits = buffer->constBits();
        m_bufferSize = buffer->size();
        m_whole = true;
    }
    const DrawingGrowth growth(engine());
    syncScene(m_scene, m_control);
    QSGSoftwareRenderer* renderer = softwareRenderer(m_scene);
    if (!renderer)
        return {};
    // The view's part of the buffer, shared, not copied.
    const int depth = buffer->depth() / 8;
    QImage target(buffer->bits() + area.y() * buffer->bytesPerLine() + area.x() * depth,
                  area.width(), area.height(), buffer->bytesPerLine(), buffer->format());
    target.setDevicePixelRatio(ratio);
    // A translucent window's buffer is cleared where it is opened.
    if (m_whole || (handle && handle->format().hasAlpha()))
        renderer->markDirty();
    m_whole = false;
    renderer->setCurrentPaintDevice(&target);
    m_control->render();
    renderer->setCurrentPaintDevice(nullptr);
    const QRegion drawn = renderer->flushRegion() & rect();
    // Painted, and so shown, with whatever the window paints next.
    if (!inPaint && !drawn.isEmpty()) {
        m_drawn += drawn;
        update(drawn);
    }
    return drawn;
}

bool MovieView::paintsIntoBuffer() const {
    QPoint offset;
    const QPaintDevice* device = redirected(&offset);
    QBackingStore* store = window()->backingStore();
    const QPaintDevice* buffer = store ? store->paintDevice() : nullptr;
    if (!device || !buffer || device == buffer)
        return device == buffer;
    // The same memory under another picture (a high-resolution buffer's).
    return device->devType() == QInternal::Image && buffer->devType() == QInternal::Image &&
           static_cast<const QImage*>(device)->constBits() ==
               static_cast<const QImage*>(buffer)->constBits();
}

void MovieView::paintEvent(QPaintEvent* event) {
    // A widget drawn into another picture (grab, render) gets the scene drawn whole.
    if (!paintsIntoBuffer()) {
        QPainter painter(this);
        painter.drawImage(0, 0, grabFramebuffer());
        return;
    }
    const QRegion asked = event->region();
    const QRegion foreign = asked - m_drawn;
    m_drawn -= asked;
    if (foreign.isEmpty() && !m_whole)
        return;
    // Something else paints the view's area: its pixels there may be gone
    // (a new buffer, a widget over the view that went). The whole scene is
    // drawn again, and the part of it outside this paint is painted after.
    m_whole = true;
    m_frame.stop();
    const QRegion rest = drawFrame(true) - asked;
    if (!rest.isEmpty()) {
        m_drawn += rest;
        update(rest);
    }
}

void MovieView::placeScene() {
    // The scene takes the screen's pixel ratio from the screen it is on.
    if (m_scene->screen() != screen())
        m_scene->setScreen(screen());
    m_scene->setGeometry(QRect(mapToGlobal(QPoint()), size()));
}

void MovieView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeScene();
    m_whole = true;
    scheduleFrame();
}

void MovieView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    placeScene();
    m_scene->setVisible(true);
    m_whole = true;
    scheduleFrame();
}

void MovieView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    m_scene->setVisible(false);
    m_frame.stop();
    m_drawn = {};
}

bool MovieView::eventFilter(QObject* watched, QEvent* event) {
    auto* handle = qobject_cast<QWindow*>(watched);
    if (handle && event->type() == QEvent::Expose && handle->isExposed()) {
        handle->removeEventFilter(this);
        scheduleFrame();
    }
    return QWidget::eventFilter(watched, event);
}

bool MovieView::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Drop:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::ShortcutOverride:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::InputMethod:
        return QCoreApplication::sendEvent(m_scene, event);
    case QEvent::InputMethodQuery:
        if (QObject* focus = m_scene->focusObject())
            return QCoreApplication::sendEvent(focus, event);
        break;
    case QEvent::Move:
        placeScene();
        break;
    case QEvent::LanguageChange:
        // The movie's texts in the new language, in place: its state stays.
        // Qt.uiLanguage changes after them, for a movie that keeps a picture
        // of its texts to draw it again.
        if (m_engine) {
            m_engine->retranslate();
            m_engine->setUiLanguage(languageCode(currentLanguage()));
        }
        break;
    case QEvent::ScreenChangeInternal:
        placeScene();
        m_whole = true;
        scheduleFrame();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void MovieView::forwardMouse(QMouseEvent* event) {
    QMouseEvent mapped(event->type(), event->position(), event->position(), event->globalPosition(),
                       event->button(), event->buttons(), event->modifiers(),
                       event->pointingDevice());
    mapped.setTimestamp(event->timestamp());
    QCoreApplication::sendEvent(m_scene, &mapped);
    event->setAccepted(mapped.isAccepted());
}

void MovieView::mousePressEvent(QMouseEvent* event) {
    forwardMouse(event);
}
void MovieView::mouseReleaseEvent(QMouseEvent* event) {
    forwardMouse(event);
}
void MovieView::mouseMoveEvent(QMouseEvent* event) {
    forwardMouse(event);
}

void MovieView::mouseDoubleClickEvent(QMouseEvent* event) {
    // The scene expects the press that comes with the double click.
    QMouseEvent press(QEvent::MouseButtonPress, event->position(), event->position(),
                      event->globalPosition(), event->button(), event->buttons(),
                      event->modifiers(), event->pointingDevice());
    press.setTimestamp(event->timestamp());
    QCoreApplication::sendEvent(m_scene, &press);
    forwardMouse(event);
}

void MovieView::wheelEvent(QWheelEvent* event) {
    QCoreApplication::sendEvent(m_scene, event);
}
void MovieView::keyPressEvent(QKeyEvent* event) {
    QCoreApplication::sendEvent(m_scene, event);
}
void MovieView::keyReleaseEvent(QKeyEvent* event) {
    QCoreApplication::sendEvent(m_scene, event);
}

// Not the widget's own handlers: they repaint the widget, which would draw
// the whole scene again at each change of focus.
void MovieView::focusInEvent(QFocusEvent* event) {
    QCoreApplication::sendEvent(m_scene, event);
}

void MovieView::focusOutEvent(QFocusEvent* event) {
    QCoreApplication::sendEvent(m_scene, event);
}

} // namespace noci
