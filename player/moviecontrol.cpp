// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The movie as the screens drive it: playing and stopped, its variables
// read and set as text, the keyboard given to it.
#include "movieengine.h"
#include "movieplayer.h"
#include "movieview.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QJSValue>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>

namespace noci {

namespace {

// A variable's value as the movie would write it in text.
QString variableText(const QVariant& value, QJSEngine* engine) {
    if (!value.isValid())
        return {};
    if (value.metaType() == QMetaType::fromType<QJSValue>()) {
        const QJSValue js = value.value<QJSValue>();
        return js.isUndefined() || js.isNull() ? QString() : js.toString();
    }
    if (value.canConvert<QString>())
        return value.toString();
    return engine->toScriptValue(value).toString();
}

// Values whose text depends on the value alone, and that change only through
// their property: a script cannot alter them in place without a change signal.
bool isPlainValue(QMetaType type) {
    switch (type.id()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::QString:
        return true;
    default:
        return false;
    }
}

} // namespace

void MoviePlayer::Play() {
    m_playing = true;
    writePlaying(true);
}

void MoviePlayer::Stop() {
    m_playing = false;
    writePlaying(false);
}

void MoviePlayer::writePlaying(bool playing) {
    if (m_root && m_root->metaObject()->indexOfProperty(PlayingProperty) >= 0)
        QQmlProperty::write(m_root, QString::fromLatin1(PlayingProperty), playing);
}

void MoviePlayer::followPlaying() {
    if (!m_root)
        return;
    const QVariant value = m_root->property(PlayingProperty);
    if (value.isValid())
        m_playing = value.toBool();
}

QString MoviePlayer::GetVariable(const QString& name) const {
    if (!m_root || name.isEmpty() || m_unreadable.contains(name))
        return {};
    // The bench reads the same few variables at every tick: a plain name
    // found once stays a property of the root for as long as this movie is
    // loaded, so it is looked up once, and a plain value with a change signal
    // (a number, a truth value, a text) is put into text again only after it
    // changed. A dotted name goes through objects that may change, and a name
    // not found is looked up again at the next reading.
    auto known = m_variables.find(name);
    if (known == m_variables.end()) {
        const QQmlProperty property(m_root, name);
        if (!property.isProperty())
            return {};
        if (name.contains(QLatin1Char('.')))
            return readVariable(name, property).value_or(QString());
        Variable variable;
        variable.property = property;
        const QMetaProperty meta = property.property();
        if (meta.hasNotifySignal() && isPlainValue(property.propertyMetaType())) {
            variable.textKept = true;
            connect(m_root, meta.notifySignal(), this,
                    metaObject()->method(metaObject()->indexOfSlot("forgetVariableTexts()")),
                    Qt::UniqueConnection);
        }
        known = m_variables.insert(name, variable);
    }
    if (known->textKnown)
        return known->text;
    const QQmlProperty property = known->property;
    const std::optional<QString> text = readVariable(name, property);
    if (!text)
        return {};
    // The reading ran the movie's code, which may have changed the table.
    known = m_variables.find(name);
    if (known != m_variables.end() && known->textKept) {
        known->text = *text;
        known->textKnown = true;
    }
    return *text;
}

std::optional<QString> MoviePlayer::readVariable(const QString& name,
                                                 const QQmlProperty& property) const {
    // Still interrupted from the script before: the watchdog clears it at the
    // next event, and this reading cannot run.
    if (m_view->engine()->isInterrupted())
        return std::nullopt;
    const QString text = variableText(property.read(), m_view->engine());
    // A value whose conversion to text never ends was stopped by the watchdog:
    // reading it again would stall the program again, at every tick.
    if (m_view->engine()->isInterrupted()) {
        m_unreadable.insert(name);
        return std::nullopt;
    }
    return text;
}

void MoviePlayer::forgetVariableTexts() {
    for (Variable& variable : m_variables)
        variable.textKnown = false;
}

bool MoviePlayer::SetVariable(const QString& name, const QString& value) {
    if (!m_root || name.isEmpty())
        return false;
    QQmlProperty property(m_root, name);
    if (!property.isProperty() || !property.isWritable())
        return false;
    const QMetaType type = property.propertyMetaType();
    QVariant converted;
    if (type == QMetaType::fromType<QJSValue>() || type == QMetaType::fromType<QVariant>()) {
        converted = QVariant::fromValue(QJSValue(value));
    } else {
        converted = value;
        if (!converted.convert(type))
            return false;
    }
    return property.write(converted);
}

void MoviePlayer::focusMovie() {
    m_view->setFocus(Qt::OtherFocusReason);
    if (m_root)
        m_root->forceActiveFocus(Qt::OtherFocusReason);
}

void MoviePlayer::showMovie(const QString& path) {
    setMovie(path);
    Play();
    focusMovie();
}

bool MoviePlayer::passKey(QKeyEvent* event, Keyboard keyboard) {
    if (!m_root || (m_view->hasFocus() && m_root->hasActiveFocus()))
        return false;
    if (keyboard == Keyboard::Take)
        focusMovie();
    // Straight to the scene: a key the movie leaves must not go back up the
    // widgets to whoever passed it. Without the keyboard the scene has no
    // item to give it to, so it goes to the root item, whose key handler
    // answers whether or not it has the focus.
    QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                   event->nativeVirtualKey(), event->nativeModifiers(), event->text(),
                   event->isAutoRepeat(), event->count());
    if (keyboard == Keyboard::Take)
        QCoreApplication::sendEvent(m_view->quickWindow(), &copy);
    else
        QCoreApplication::sendEvent(m_root, &copy);
    event->setAccepted(copy.isAccepted());
    return true;
}

void MoviePlayer::deliverCommand(const QString& command, const QString& args) {
    emit FSCommand(command, args);
}

} // namespace noci
