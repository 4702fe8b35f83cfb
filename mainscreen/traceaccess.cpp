// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "traceaccess.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace noci {

namespace {

// A trace's node: no input, no painting of its own, read as a chart.
class TraceNode : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

QAccessibleInterface* traceNodeAccessibility(const QString&, QObject* object) {
    if (auto* node = qobject_cast<TraceNode*>(object))
        return new QAccessibleWidget(node, QAccessible::Chart);
    return nullptr;
}

} // namespace

QString traceNodeName(TraceChannel channel) {
    switch (channel) {
    case TraceChannel::Nociceptor:
        return QStringLiteral("Fibre nociceptive");
    case TraceChannel::Somesthetic:
        return QStringLiteral("Fibre somesthésique");
    case TraceChannel::Spinal:
        break;
    }
    return QStringLiteral("Neurone nociceptif médullaire");
}

QString traceNodeDescription(TraceChannel channel, qint32 rate) {
    return QStringLiteral("%1\u00A0: %2 %3 par seconde")
        .arg(traceNodeName(channel))
        .arg(rate)
        .arg(rate < 2 ? QStringLiteral("impulsion") : QStringLiteral("impulsions"));
}

TraceNodes::TraceNodes(QWidget* clientArea) {
    QAccessible::installFactory(traceNodeAccessibility); // once: Qt keeps no duplicates
    for (TraceChannel channel :
         {TraceChannel::Nociceptor, TraceChannel::Somesthetic, TraceChannel::Spinal}) {
        auto* node = new TraceNode(clientArea);
        node->setAttribute(Qt::WA_TransparentForMouseEvents);
        node->setAttribute(Qt::WA_NoSystemBackground);
        node->setFocusPolicy(Qt::NoFocus);
        node->setAccessibleName(traceNodeName(channel));
        node->setGeometry(QRect());
        m_nodes[size_t(channel)] = node;
    }
    follow(NerveRates{});
}

void TraceNodes::place(const BenchLayout& layout) {
    m_nodes[0]->setGeometry(layout.ImageOscilloN);
    m_nodes[1]->setGeometry(layout.ImageOscilloN2);
    m_nodes[2]->setGeometry(layout.ImageOscilloN3);
}

void TraceNodes::follow(const NerveRates& rates) {
    const std::array<qint32, 3> now{rates.NociceptorRate, rates.SomestheticRate, rates.SpinalRate};
    for (size_t i = 0; i < now.size(); ++i) {
        if (now[i] == m_rates[i])
            continue;
        m_rates[i] = now[i];
        m_nodes[i]->setAccessibleDescription(traceNodeDescription(TraceChannel(i), now[i]));
    }
}

} // namespace noci

#include "traceaccess.moc"
