// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "traceaccess.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QWidget>

namespace noci {

namespace {

// A trace's node: no input, no painting of its own, read as a chart.
class TraceNode : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

// Qt passes every object that needs an accessible interface through this factory. The cast accepts
// only TraceNode, and the null returned for anything else lets Qt go on to its other factories, so
// ordinary widgets keep their usual interface.
QAccessibleInterface* traceNodeAccessibility(const QString&, QObject* object) {
    if (auto* node = qobject_cast<TraceNode*>(object))
        return new QAccessibleWidget(node, QAccessible::Chart);
    return nullptr;
}

} // namespace

QString traceNodeName(TraceChannel channel) {
    // Spinal leaves the switch for the return below it, so the function has a result on every
    // path.
    switch (channel) {
    case TraceChannel::Nociceptor:
        return QCoreApplication::translate("TraceNodes", "Fibre nociceptive");
    case TraceChannel::Somesthetic:
        return QCoreApplication::translate("TraceNodes", "Fibre somesthésique");
    case TraceChannel::Spinal:
        break;
    }
    return QCoreApplication::translate("TraceNodes", "Neurone nociceptif médullaire");
}

// French writes "0 impulsion" and "1 impulsion", English "0 spikes" and
// "1 spike": each of the three has its own text.
QString traceNodeDescription(TraceChannel channel, qint32 rate) {
    // The last argument of translate is a disambiguation: it keeps the identical French sources
    // for 0 and 1 as two catalogue entries, which English can then word differently.
    const QString text =
        rate == 0 ? QCoreApplication::translate("TraceNodes", "%1\u00A0: %2 impulsion par seconde",
                                                "none")
        : rate == 1
            ? QCoreApplication::translate("TraceNodes", "%1\u00A0: %2 impulsion par seconde", "one")
            : QCoreApplication::translate("TraceNodes", "%1\u00A0: %2 impulsions par seconde");
    return text.arg(traceNodeName(channel)).arg(rate);
}

TraceNodes::TraceNodes(QWidget* clientArea) {
    QAccessible::installFactory(traceNodeAccessibility); // once: Qt keeps no duplicates
    for (TraceChannel channel :
         {TraceChannel::Nociceptor, TraceChannel::Somesthetic, TraceChannel::Spinal}) {
        // The client area owns the nodes as their parent; m_nodes only points at them.
        auto* node = new TraceNode(clientArea);
        node->setAttribute(Qt::WA_TransparentForMouseEvents);
        node->setAttribute(Qt::WA_NoSystemBackground);
        node->setFocusPolicy(Qt::NoFocus);
        // Empty until place() gives the node its trace's rectangle.
        node->setGeometry(QRect());
        // The channel's value is the index. place() and follow() count on the same order:
        // nociceptor 0, somesthetic 1, spinal 2.
        m_nodes[size_t(channel)] = node;
    }
    // Only after the loop, since name() goes through all three nodes.
    name();
}

void TraceNodes::name() {
    for (TraceChannel channel :
         {TraceChannel::Nociceptor, TraceChannel::Somesthetic, TraceChannel::Spinal})
        m_nodes[size_t(channel)]->setAccessibleName(traceNodeName(channel));
    // No real rate is -1, so the follow() below finds all three changed and rewrites their
    // descriptions in the current language, even though the rates themselves have not moved.
    m_rates = {-1, -1, -1};
    follow(m_shown);
}

void TraceNodes::place(const BenchLayout& layout) {
    m_nodes[0]->setGeometry(layout.ImageOscilloN);
    m_nodes[1]->setGeometry(layout.ImageOscilloN2);
    m_nodes[2]->setGeometry(layout.ImageOscilloN3);
}

void TraceNodes::follow(const NerveRates& rates) {
    m_shown = rates;
    const std::array<qint32, 3> now{rates.NociceptorRate, rates.SomestheticRate, rates.SpinalRate};
    for (size_t i = 0; i < now.size(); ++i) {
        // Going from rates 20, 0, 5 to 20, 1, 5 rewrites the second node's description alone.
        if (now[i] == m_rates[i])
            continue;
        m_rates[i] = now[i];
        m_nodes[i]->setAccessibleDescription(traceNodeDescription(TraceChannel(i), now[i]));
    }
}

} // namespace noci

#include "traceaccess.moc"
