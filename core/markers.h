// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Stimulus markers: a short label, in the program's language, where what the
// learner does changes between two recorded ticks, drawn at that tick's column in the band above
// the spikes' reach, below the trace's title.

#include "model.h"
#include "traces.h"

#include <QFont>
#include <QString>
#include <QStringList>

namespace noci {

// The label of the change from `before` to `after`: each changed variable's
// marker word (variables.h), in the table's order, joined by ", ": "52 °C",
// "toucher 1", "fin du toucher", "grattage", "morphine 2". A variable given
// that brings another back to rest is named alone, its effect not. Everything
// brought back to rest (after two changes or more, or after the end of what
// only the rest key ends) is "repos". Empty when nothing changed.
QString markerLabel(const StimulusSample& before, const StimulusSample& after);

// The words of the whole condition of `s`: the marker word of each variable
// away from rest or always named, in the table's order.
QStringList conditionWords(const StimulusSample& s);

// The whole condition of `s`, for the marker that opens a recording: its
// words joined by " · ": "52 °C · toucher 1 · morphine 1", "32 °C".
QString conditionLabel(const StimulusSample& s);

// Rows of a trace image a marker may use: from just below the title's text
// box down to the row above the spikes' tops, which the top trace's height
// places (spikes colour rows down to its height div 4 + 1); the title's size
// in pixels follows the image's resolution. `fontPixels` is
// the largest label size, 11 pixels at most, whose letters' ink fits the band; 0 when
// the band is too thin for a label (the marker is then only its dotted line).
struct MarkerBand {
    int top = 0;
    int bottom = -1; // inclusive; bottom < top: no room at all
    int fontPixels = 0;
    bool isEmpty() const { return bottom < top; }
};
MarkerBand markerBand(const QImage& topTrace);

QFont markerFont(int pixels);

// The marker's ink: white on the black screen, black on the white one, the
// colours the learner reads best on each and that survive a black and white print.
QRgb markerColour(bool blackBackground);

// Draws one marker at column x: the band is first cleared from x to the right
// edge (so the tail of an earlier label never runs into this one), then a
// dotted line down column x and the label from x + 3. Only the band's rows
// are touched; they grow `dirty`.
void drawMarker(TraceCanvas& canvas, int x, const QString& label, const MarkerBand& band,
                bool blackBackground);

// The marker of the sweep step just drawn, on the three traces at the first
// column drawn with its sample (TraceSet::stepStart), in the band the top
// trace's height gives. Its label goes
// right of its line, or left of it where the right edge would cut it and the
// band is free there. A marker that comes under the sweep's last label (or
// whose label fits nowhere) joins it: the lines stay where the changes were,
// and one label after the last of them names the changes in order
// ("morphine 1, morphine 2"). So every label stays whole; only a group too
// long for the room left before the right edge loses its first changes to "…".
void markSweepStep(TraceSet& traces, const QString& label, bool blackBackground);

} // namespace noci
