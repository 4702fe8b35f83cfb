// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "captionfit.h"

#include <QAction>
#include <QFontMetrics>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionMenuItem>

#include <iterator>

namespace noci {

namespace {

// Captions are few (the sweep positions of one screen width); a bar whose
// captions keep changing otherwise starts the record afresh.
constexpr qsizetype MaxEntries = 4096;

} // namespace

bool onlyDigits(const QString& text) {
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return !text.isEmpty();
}

bool CaptionFit::evenDigits(const QFont& font) {
    if (m_evenDigits < 0) {
        const QFontMetrics fm(font);
        const int zero = fm.horizontalAdvance(u'0');
        m_evenDigits = 1;
        for (char16_t d = u'1'; d <= u'9'; ++d)
            if (fm.horizontalAdvance(QChar(d)) != zero)
                m_evenDigits = 0;
    }
    return m_evenDigits;
}

bool CaptionFit::fits(QMenuBar* bar, QAction* action, QRect* itemShown) {
    const QRect item = bar->actionGeometry(action);
    if (itemShown)
        *itemShown = item;
    if (bar->isNativeMenuBar() || !action->isVisible() || item.isEmpty())
        return false;
    const QString text = action->text();
    const auto measure = [&] {
        QStyleOptionMenuItem option;
        option.initFrom(bar);
        option.text = text;
        const QSize textSize = bar->fontMetrics().size(Qt::TextShowMnemonic, text);
        return bar->style()->sizeFromContents(QStyle::CT_MenuBarItem, &option, textSize, bar);
    };
    QSize needed;
    // Every number of n digits is as wide as any other: its size is known
    // without looking the caption up.
    if (text.size() < qsizetype(std::size(m_numbers)) && onlyDigits(text) &&
        evenDigits(bar->font())) {
        QSize& kept = m_numbers[text.size()];
        if (!kept.isValid())
            kept = measure();
        needed = kept;
    } else {
        auto found = m_needed.constFind(text);
        if (found == m_needed.constEnd()) {
            if (m_needed.size() >= MaxEntries)
                m_needed.clear();
            found = m_needed.insert(text, measure());
        }
        needed = *found;
    }
    return needed.width() <= item.width() && needed.height() <= item.height();
}

void CaptionFit::forget() {
    m_needed.clear();
    for (QSize& kept : m_numbers)
        kept = QSize();
    m_evenDigits = -1;
}

} // namespace noci
