// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The three traces as a screen reader finds them: the traces are pixels drawn
// on the window, so each gets an accessible node over its image, named after
// what it records, whose description tells its rate
// ("Fibre nociceptive : 20 impulsions par seconde") and changes only when the
// rate does.

#include "layout.h"
#include "model.h"
#include "traces.h"

#include <QString>
#include <array>

class QWidget;

namespace noci {

// The node's name: "Fibre nociceptive", "Fibre somesthésique",
// "Neurone nociceptif médullaire".
QString traceNodeName(TraceChannel channel);
// "<name> : <rate> impulsion(s) par seconde", singular below 2.
QString traceNodeDescription(TraceChannel channel, qint32 rate);

class TraceNodes {
public:
    // Three nodes on `clientArea`, which draws the traces; they take no input
    // and draw nothing.
    explicit TraceNodes(QWidget* clientArea);

    // Each node covers its trace's image.
    void place(const BenchLayout& layout);
    // The descriptions follow the tick's rates.
    void follow(const NerveRates& rates);
    // The names and descriptions in the program's language.
    void name();

    QWidget* node(TraceChannel channel) const { return m_nodes[size_t(channel)]; }

private:
    std::array<QWidget*, 3> m_nodes{};
    std::array<qint32, 3> m_rates{-1, -1, -1};
    NerveRates m_shown;
};

} // namespace noci
