// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Whether a menu-bar caption fits the room its item has, without shaping the
// text at every call: the sweep position's caption changes at every recorded
// tick, and measuring it each time cost as much as the rest of the tick.

#include <QHash>
#include <QRect>
#include <QSize>
#include <QString>

class QAction;
class QFont;
class QMenuBar;

namespace noci {

// Whether a caption is a number written with the digits 0 to 9 alone.
bool onlyDigits(const QString& text);

class CaptionFit {
public:
    // The item's room is read from the bar each time (and left in `item`);
    // the size a caption needs is measured once per caption, or once per
    // number of digits when the bar's font gives every digit the same advance.
    bool fits(QMenuBar* bar, QAction* action, QRect* item = nullptr);
    // To call when the bar's font or style changes what a caption needs.
    void forget();

private:
    bool evenDigits(const QFont& font);

    QHash<QString, QSize> m_needed;
    QSize m_numbers[10];   // per number of digits, while the digits have one advance
    int m_evenDigits = -1; // −1 not known yet, 0 digits of several widths, 1 one width
};

} // namespace noci
