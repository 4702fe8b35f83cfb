// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the record's view paints over the traces shares one font, one
// placement in the title's row and one kind of box: the readouts, the
// review's tag and the cursor's texts.

#include "traces.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QString>

namespace noci::overlay {

inline constexpr int BoxPadding = 2;
inline const QColor CursorColour(255, 140, 0); // unlike any pen, on black and on white

QFont font();
// The top of a box of height h in the title's row of a trace: ending above
// the markers' band, so that no label under it loses its top.
int titleRowTop(const TraceSet& traces, const TraceCanvas& c, int h);
QString impulses(int n);
// A text on a box of the trace's background, framed in `frame` when given.
void drawTag(QPainter& p, const QRect& box, const QString& text, QRgb background, QColor ink,
             const QColor& frame = QColor());

} // namespace noci::overlay
