// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessiblescene.h"
#include "movieview.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTextDocumentFragment>

#include <utility>

namespace noci {

namespace {

// Names the movies' texts for screen readers, as static texts named by what
// they show, and keeps each name equal to its text. Once a reader has read a
// scene, the items made under it later (a page a Loader makes as it is turned
// to, a Repeater's new rows, a text a script makes) are named as they come, so
// that the reader is told of them; until then nothing is watched.
class TextNames : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // One for the program: each name follows its text through the text's own signal.
    static TextNames* shared() {
        static QPointer<TextNames> names;
        if (!names)
            names = new TextNames(qApp);
        return names;
    }

    // Names the texts under `item` that have no accessible node yet; a text
    // the movie made accessible itself keeps what it said. With `watch`, the
    // items under `item` are followed from now on.
    void nameUnder(QQuickItem* item, bool watch) {
        if ((item->inherits("QQuickText") || item->inherits("QQuickTextEdit")) &&
            !QAccessible::queryAccessibleInterface(item))
            expose(item);
        if (watch)
            connect(item, &QQuickItem::childrenChanged, this, &TextNames::childrenCame,
                    Qt::UniqueConnection);
        for (QQuickItem* child : item->childItems()) {
            // A control the movie named says what its texts say.
            QAccessibleInterface* own = QAccessible::queryAccessibleInterface(child);
            if (own &&
                (own->role() == QAccessible::Button || own->role() == QAccessible::CheckBox ||
                 own->role() == QAccessible::RadioButton || own->role() == QAccessible::Link))
                continue;
            nameUnder(child, watch);
        }
    }

private slots:
    void follow() {
        if (auto* text = qobject_cast<QQuickItem*>(sender()))
            name(text);
    }

    // New children are looked at once the event loop runs again: a Loader
    // hangs its item in place before the item's bindings have run.
    void childrenCame() {
        auto* item = qobject_cast<QQuickItem*>(sender());
        if (!item || m_pending.contains(item))
            return;
        if (m_pending.isEmpty())
            QMetaObject::invokeMethod(this, &TextNames::nameNew, Qt::QueuedConnection);
        m_pending.append(item);
    }

    void nameNew() {
        const QList<QPointer<QQuickItem>> pending = std::exchange(m_pending, {});
        for (QQuickItem* item : pending)
            if (item)
                nameUnder(item, true);
    }

private:
    void expose(QQuickItem* text) {
        QQmlContext* context = qmlContext(text);
        QQmlProperty role(text, QStringLiteral("Accessible.role"), context);
        if (!role.isValid() || role.read().toInt() != QAccessible::NoRole)
            return;
        role.write(int(QAccessible::StaticText));
        name(text);
        QQmlProperty(text, QStringLiteral("text")).connectNotifySignal(this, SLOT(follow()));
    }

    // Styled and rich texts are read without their markup.
    static void name(QQuickItem* text) {
        QString shown = text->property("text").toString();
        if (shown.contains(u'<') || shown.contains(u'&'))
            shown = QTextDocumentFragment::fromHtml(shown).toPlainText();
        QQmlProperty(text, QStringLiteral("Accessible.name"), qmlContext(text)).write(shown);
    }

    QList<QPointer<QQuickItem>> m_pending;
};

// The movie view whose scene `window` is, if any.
MovieView* viewOfScene(const QQuickWindow* window) {
    if (!window)
        return nullptr;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* view = qobject_cast<MovieView*>(w); view && view->quickWindow() == window)
            return view;
    return nullptr;
}

// The accessible items under `item`, in order: an item with no accessible
// node of its own lends its place to its children's.
void accessibleItems(QQuickItem* item, QList<QQuickItem*>& out) {
    for (QQuickItem* child : item->childItems()) {
        if (QAccessible::queryAccessibleInterface(child))
            out.append(child);
        else
            accessibleItems(child, out);
    }
}

const char* const StageMark = "nociMovieStage";
// Set on a stage once a screen reader has read it.
const char* const ReadMark = "nociMovieStageRead";

// The stage the movie stands on in its view's scene (see makeMovieStage).
QQuickItem* stageOf(const MovieView* view) {
    QQuickItem* content =
        view && view->quickWindow() ? view->quickWindow()->contentItem() : nullptr;
    if (content)
        for (QQuickItem* child : content->childItems())
            if (child->property(StageMark).toBool())
                return child;
    return nullptr;
}

// The scene's node: the stage, whose parent is the view and whose children
// are the movie's accessible items. The items' own parent is the stage, the
// nearest accessible item above them (were it the scene's root, Qt 6.4 would
// give them no parent at all).
class AccessibleStage : public QAccessibleObject {
public:
    explicit AccessibleStage(QQuickItem* stage) : QAccessibleObject(stage) {}

    QQuickItem* stage() const { return static_cast<QQuickItem*>(object()); }
    MovieView* view() const { return stage() ? viewOfScene(stage()->window()) : nullptr; }
    // The first time a reader reads the scene, the texts made since the
    // movie loaded are named, and from then on the scene's new items are
    // named as they come: the reader asks for the list at every child.
    QList<QQuickItem*> items() const {
        QList<QQuickItem*> list;
        if (QQuickItem* stage = this->stage()) {
            if (!stage->property(ReadMark).toBool()) {
                stage->setProperty(ReadMark, true);
                TextNames::shared()->nameUnder(stage, true);
            }
            accessibleItems(stage, list);
        }
        return list;
    }

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(view());
    }
    int childCount() const override { return int(items().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QQuickItem*> list = items();
        return index >= 0 && index < list.size()
                   ? QAccessible::queryAccessibleInterface(list[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child)
            return -1;
        return int(items().indexOf(qobject_cast<QQuickItem*>(child->object())));
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = childCount() - 1; i >= 0; --i)
            if (QAccessibleInterface* c = child(i); c && c->rect().contains(x, y))
                return c;
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        QQuickItem* focus =
            stage() && stage()->window() ? stage()->window()->activeFocusItem() : nullptr;
        for (; focus && focus != stage(); focus = focus->parentItem())
            if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(focus))
                return i;
        return nullptr;
    }
    QWindow* window() const override {
        MovieView* view = this->view();
        return view && view->window() ? view->window()->windowHandle() : nullptr;
    }
    QAccessible::Role role() const override { return QAccessible::Client; }
    QAccessible::State state() const override {
        QAccessible::State s;
        MovieView* view = this->view();
        s.invisible = !view || !view->isVisible();
        return s;
    }
    QString text(QAccessible::Text) const override { return {}; }
    QRect rect() const override {
        MovieView* view = this->view();
        return view ? QRect(view->mapToGlobal(QPoint(0, 0)), view->size()) : QRect();
    }
};

// The view: its one child is its scene's stage, unless the view or a widget
// it stands in was hidden: a hidden movie (the command panel behind the
// session's panel) leaves the tree, so that a reader does not offer its
// controls. A window not shown yet keeps its movie's.
class AccessibleView : public QAccessibleWidget {
public:
    explicit AccessibleView(MovieView* view) : QAccessibleWidget(view, QAccessible::Client) {}

    MovieView* view() const { return static_cast<MovieView*>(widget()); }
    int childCount() const override {
        return view()->isVisibleTo(view()->window()) && stageOf(view()) ? 1 : 0;
    }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && childCount() == 1
                   ? QAccessible::queryAccessibleInterface(stageOf(view()))
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() && child->object() == stageOf(view()) ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QAccessibleInterface* scene = child(0);
        return scene && scene->rect().contains(x, y) ? scene : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        QAccessibleInterface* scene = child(0);
        return scene ? scene->focusChild() : nullptr;
    }
};

// The program's windows, without the movies' off-screen scenes.
class AccessibleProgram : public QAccessibleApplication {
public:
    static QList<QObject*> windows() {
        QList<QObject*> list;
        for (QWindow* w : QGuiApplication::topLevelWindows()) {
            if (w->type() == Qt::Popup || w->type() == Qt::Desktop)
                continue;
            if (viewOfScene(qobject_cast<QQuickWindow*>(w)))
                continue;
            if (QAccessibleInterface* root = w->accessibleRoot(); root && root->object())
                list.append(root->object());
        }
        return list;
    }
    int childCount() const override { return int(windows().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QObject*> list = windows();
        return index >= 0 && index < list.size()
                   ? QAccessible::queryAccessibleInterface(list[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? int(windows().indexOf(child->object())) : -1;
    }
};

QAccessibleInterface* movieAccessibility(const QString&, QObject* object) {
    if (auto* view = qobject_cast<MovieView*>(object))
        return new AccessibleView(view);
    if (auto* item = qobject_cast<QQuickItem*>(object); item && item->property(StageMark).toBool())
        return new AccessibleStage(item);
    if (object && object == qApp)
        return new AccessibleProgram;
    return nullptr;
}

} // namespace

void exposeTexts(QQuickItem* root) {
    if (root)
        TextNames::shared()->nameUnder(root, false);
}

QQuickItem* makeMovieStage(MovieView* view) {
    QQmlComponent component(view->engine());
    component.setData("import QtQuick\nItem { Accessible.role: Accessible.Client }", QUrl());
    auto* stage = qobject_cast<QQuickItem*>(component.create());
    if (!stage)
        return nullptr;
    stage->setProperty(StageMark, true);
    // Made before it was marked, it may already have a node of Qt Quick's own.
    QAccessibleInterface* early = QAccessible::queryAccessibleInterface(stage);
    if (early && !dynamic_cast<AccessibleStage*>(early))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(early));
    stage->setParent(view);
    stage->setParentItem(view->quickWindow()->contentItem());
    return stage;
}

void installMovieAccessibility() {
    // Qt asks the factory installed last first: this one goes (back) to the end.
    QAccessible::removeFactory(movieAccessibility);
    QAccessible::installFactory(movieAccessibility);
}

} // namespace noci

#include "accessiblescene.moc"
