#include "captionfit.h"

#include <QAction>
#include <QFontMetrics>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionMenuItem>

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

QString CaptionFit::keyOf(const QString& text, const QFont& font) {
    if (!onlyDigits(text))
        return text;
    if (m_evenDigits < 0) {
        const QFontMetrics fm(font);
        const int zero = fm.horizontalAdvance(u'0');
        m_evenDigits = 1;
        for (char16_t d = u'1'; d <= u'9'; ++d)
            if (fm.horizontalAdvance(QChar(d)) != zero)
                m_evenDigits = 0;
    }
    // Every number of n digits is as wide as n zeros.
    return m_evenDigits ? QString(text.size(), u'0') : text;
}

bool CaptionFit::fits(QMenuBar* bar, QAction* action) {
    const QRect item = bar->actionGeometry(action);
    if (bar->isNativeMenuBar() || !action->isVisible() || item.isEmpty())
        return false;
    const QString text = action->text();
    const QString key = keyOf(text, bar->font());
    auto found = m_needed.constFind(key);
    if (found == m_needed.constEnd()) {
        if (m_needed.size() >= MaxEntries)
            m_needed.clear();
        QStyleOptionMenuItem option;
        option.initFrom(bar);
        option.text = text;
        const QSize textSize = bar->fontMetrics().size(Qt::TextShowMnemonic, text);
        found = m_needed.insert(
            key, bar->style()->sizeFromContents(QStyle::CT_MenuBarItem, &option, textSize, bar));
    }
    return found->width() <= item.width() && found->height() <= item.height();
}

void CaptionFit::forget() {
    m_needed.clear();
    m_evenDigits = -1;
}

} // namespace noci
