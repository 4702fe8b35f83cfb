// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the session panel's two files share: the traces in order, text
// helpers and a radio choice whose text wraps.

#include "sessionscript.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QString>
#include <QWidget>
#include <array>

namespace noci::panel {

// A measure's traces on Observer: as high as the bench's at 1024 × 768.
inline constexpr int FigureTraceHeight = 84;
inline constexpr int MaxCountedGraduations = 10;

inline constexpr std::array<TraceChannel, 3> Channels{
    TraceChannel::Nociceptor, TraceChannel::Somesthetic, TraceChannel::Spinal};

inline QString html(const QString& plain) {
    return plain.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

// Short column heads, so that the table fits the panel's third of the screen.
inline QString columnName(TraceChannel c) {
    switch (c) {
    case TraceChannel::Nociceptor:
        return QCoreApplication::translate("noci::SessionPanel", "noci&shy;cepteur");
    case TraceChannel::Somesthetic:
        return QCoreApplication::translate("noci::SessionPanel", "somes&shy;thésique");
    case TraceChannel::Spinal:
        return QCoreApplication::translate("noci::SessionPanel", "médul&shy;laire");
    }
    return {};
}

inline QString capitalised(QString s) {
    if (!s.isEmpty())
        s[0] = s[0].toUpper();
    return s;
}

// A text about one trace's element, `feminine` for the fibres (la fibre…),
// `masculine` for the neuron (le neurone…); the element is their %1.
inline QString aboutChannel(TraceChannel c, const QString& feminine, const QString& masculine) {
    return (c == TraceChannel::Spinal ? masculine : feminine).arg(channelShortName(c));
}

// A radio button whose text wraps: the button, and a label beside it that
// a click also checks.
class Choice : public QWidget {
public:
    Choice(const QString& caption, QWidget* parent) : QWidget(parent) {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        button = new QRadioButton(this);
        button->setAccessibleName(caption);
        auto* label = new QLabel(caption, this);
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        label->installEventFilter(this);
        row->addWidget(button, 0, Qt::AlignTop);
        row->addWidget(label, 1);
    }
    QRadioButton* button = nullptr;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease) {
            button->click();
            button->setFocus(Qt::MouseFocusReason);
        }
        return false;
    }
};

} // namespace noci::panel
