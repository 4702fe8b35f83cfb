// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The session panel's pages from Faire on: the measures in progress, the
// rates observed, the explanation and its question, the challenge, the end.
#include "sessionpanel.h"

#include "panelparts.h"
#include "report.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace noci {

using namespace panel;

QString SessionPanel::doStatus() const {
    const QVector<SessionMeasure>& measures = m_session->currentMeasures();
    const QVector<MeasureResult>& results = m_session->currentResults();
    const int current = m_session->currentMeasure();
    QString out = QStringLiteral("<table cellspacing=2 width=100%>");
    for (int i = 0; i < measures.size(); ++i) {
        const MeasureResult& r = results[i];
        const int needed = measures[i].seconds * TicksPerSecond;
        QString state;
        if (r.done)
            state = QStringLiteral("faite ✓");
        else if (r.skipped)
            state = QStringLiteral("passée");
        else if (i == current)
            state = QStringLiteral("%1 / %2 s")
                        .arg(QString::number(r.ticks / double(TicksPerSecond), 'f', 1)
                                 .replace(QLatin1Char('.'), QLatin1Char(',')))
                        .arg(measures[i].seconds);
        else
            state = QStringLiteral("à venir");
        Q_UNUSED(needed);
        out += QStringLiteral("<tr><td>%1.\u00a0%2</td><td align=right>%3</td></tr>")
                   .arg(i + 1)
                   .arg(i == current ? QStringLiteral("<b>%1</b>").arg(html(measures[i].label))
                                     : html(measures[i].label),
                        state);
    }
    out += QStringLiteral("</table><br>");
    if (current < measures.size()) {
        out += QStringLiteral("<b>%1</b><br><br>").arg(html(measures[current].instruction));
        switch (m_session->doHint()) {
        case DoHint::NotRecording:
            out +=
                QStringLiteral("L’enregistrement est arrêté ou en pause\u00a0: Entrée le démarre, "
                               "Espace le reprend.");
            break;
        case DoHint::WrongCondition:
            out += html(mismatchText(m_session->lastSample(), measures[current]));
            break;
        case DoHint::Settling:
            out += QStringLiteral("La température se stabilise…");
            break;
        case DoHint::Measuring:
            out += QStringLiteral("Mesure en cours, continuez d’enregistrer.");
            break;
        case DoHint::Done:
            break;
        }
    } else {
        out += QStringLiteral("<b>Étape terminée\u00a0:</b> toutes les mesures sont faites. "
                              "Cliquez sur Suivant (Alt+U).");
    }
    return out;
}

void SessionPanel::buildDo() {
    auto* layout = static_cast<QVBoxLayout*>(m_page->layout());
    layout->addWidget(text(QStringLiteral("Réalisez chaque mesure dans l’ordre\u00a0: l’expérience "
                                          "et ses touches (0, 1, 2, T, G, M, N, R) restent "
                                          "disponibles à gauche.")));
    m_status = text(doStatus());
    layout->addWidget(m_status);
}

QString SessionPanel::ratesTable(const QVector<SessionMeasure>& measures,
                                 const QVector<MeasureResult>& results, int onlyChannel) const {
    QString out =
        QStringLiteral("<table border=1 cellspacing=0 cellpadding=2 width=100%><tr><th>imp/s</th>");
    for (TraceChannel c : Channels)
        if (onlyChannel < 0 || int(c) == onlyChannel)
            out += QStringLiteral("<th>%1</th>")
                       .arg(onlyChannel < 0 ? columnName(c) : QStringLiteral("tracé mystère"));
    out += QStringLiteral("</tr>");
    for (int i = 0; i < measures.size(); ++i) {
        out += QStringLiteral("<tr><td>%1</td>").arg(html(measures[i].label));
        for (TraceChannel c : Channels)
            if (onlyChannel < 0 || int(c) == onlyChannel)
                out +=
                    QStringLiteral("<td align=center>%1</td>")
                        .arg(results[i].done ? rateText(results[i].rate(c)) : QStringLiteral("—"));
        out += QStringLiteral("</tr>");
    }
    return out + QStringLiteral("</table>");
}

void SessionPanel::buildObserve() {
    auto* layout = static_cast<QVBoxLayout*>(m_page->layout());
    const SessionExperiment& x = m_session->experiment();
    const ExperimentRecord& r = m_session->records()[m_session->experimentIndex()];
    layout->addWidget(text(QStringLiteral("Fréquences mesurées sur l’enregistrement\u00a0:")));
    layout->addWidget(text(ratesTable(x.measures, r.measures)));
    const MeasureResult& from = r.measures[x.compareFrom];
    const MeasureResult& to = r.measures[x.compareTo];
    QString lines =
        QStringLiteral("De «\u00a0%1\u00a0» à «\u00a0%2\u00a0»\u00a0:<br>")
            .arg(html(x.measures[x.compareFrom].label), html(x.measures[x.compareTo].label));
    for (TraceChannel c : Channels) {
        const Trend predicted = r.predicted[size_t(c)];
        lines += QStringLiteral("• <b>%1</b>\u00a0: vous aviez prédit «\u00a0%2\u00a0»")
                     .arg(html(capitalised(channelShortName(c))), trendText(predicted));
        if (from.done && to.done) {
            const Trend seen = trendBetween(from.rate(c), to.rate(c));
            lines +=
                QStringLiteral(
                    "\u00a0; observé «\u00a0%1\u00a0» (%2\u00a0→ %3\u00a0imp/\u2060s)\u00a0: "
                    "<b>%4</b>")
                    .arg(trendText(seen), rateText(from.rate(c)), rateText(to.rate(c)),
                         seen == predicted ? QStringLiteral("prévu") : QStringLiteral("non prévu"));
        } else {
            lines += QStringLiteral("\u00a0; non mesuré (étape passée).");
        }
        lines += QStringLiteral("<br>");
    }
    layout->addWidget(text(lines));
    if (x.rateTable && m_curve) {
        const int threshold = curveThreshold(*m_curve);
        if (threshold >= 0)
            layout->addWidget(
                text(QStringLiteral("La courbe de codage chargée fait décharger le "
                                    "nocicepteur à partir d’environ %1\u00a0°C (seuil)\u00a0; "
                                    "le compte rendu la trace avec vos mesures.")
                         .arg(QString::number(levelTemperature(threshold), 'f', 1)
                                  .replace(QLatin1Char('.'), QLatin1Char(',')))));
    }
}

void SessionPanel::buildExplain() {
    auto* layout = static_cast<QVBoxLayout*>(m_page->layout());
    const SessionExperiment& x = m_session->experiment();
    const ExperimentRecord& r = m_session->records()[m_session->experimentIndex()];
    for (const QString& p : x.explanation.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        layout->addWidget(text(html(p)));
    layout->addWidget(text(html(x.question), true));
    if (x.answers.isEmpty()) {
        auto* answer = new QLineEdit(r.answer, m_page);
        answer->setPlaceholderText(QStringLiteral("Votre réponse"));
        answer->setAccessibleName(QStringLiteral("Réponse"));
        connect(answer, &QLineEdit::textChanged, this,
                [this](const QString& t) { m_session->setAnswer(t); });
        keepKeys(answer);
        layout->addWidget(answer);
        m_focusFirst = answer;
        return;
    }
    auto* group = new QButtonGroup(m_page);
    for (const QString& a : x.answers) {
        auto* choice = new Choice(a, m_page);
        QRadioButton* b = choice->button;
        b->setChecked(a == r.answer);
        group->addButton(b);
        keepKeys(b);
        layout->addWidget(choice);
        connect(b, &QRadioButton::toggled, this, [this, a](bool on) {
            if (on)
                m_session->setAnswer(a);
        });
        if (!m_focusFirst)
            m_focusFirst = b;
    }
}

void SessionPanel::buildChallengeOffer() {
    auto* layout = static_cast<QVBoxLayout*>(m_page->layout());
    layout->addWidget(
        text(QStringLiteral("Les trois expériences sont faites. Pour finir, un défi "
                            "facultatif\u00a0: le titre d’un tracé sera masqué et ce tracé dessiné "
                            "en gris, à vous de "
                            "reconnaître l’élément enregistré (fibre ou neurone) d’après sa "
                            "réponse à la chaleur et au toucher.")));
}

void SessionPanel::buildChallengeAnswer() {
    auto* layout = static_cast<QVBoxLayout*>(m_page->layout());
    const SessionChallenge& c = *m_session->script().challenge;
    const ChallengeRecord& r = m_session->challengeRecord();
    layout->addWidget(text(ratesTable(c.measures, r.measures, int(c.hidden))));
    layout->addWidget(text(html(c.question), true));
    auto* group = new QButtonGroup(m_page);
    auto* why = new QLineEdit(r.why, m_page);
    QWidget* last = nullptr;
    for (TraceChannel ch : Channels) {
        auto* choice = new Choice(capitalised(channelShortName(ch)), m_page);
        QRadioButton* b = choice->button;
        b->setChecked(r.answer == int(ch));
        group->addButton(b);
        keepKeys(b);
        layout->addWidget(choice);
        connect(b, &QRadioButton::toggled, this, [this, ch, why](bool on) {
            if (on)
                m_session->setChallengeAnswer(int(ch), why->text());
        });
        if (!m_focusFirst)
            m_focusFirst = b;
        last = b;
    }
    // The reason comes after the choice in the keyboard's order too.
    setTabOrder(last, why);
    why->setPlaceholderText(QStringLiteral("Pourquoi\u00a0? (facultatif)"));
    why->setAccessibleName(QStringLiteral("Pourquoi"));
    connect(why, &QLineEdit::textChanged, this, [this](const QString& t) {
        m_session->setChallengeAnswer(m_session->challengeRecord().answer, t);
    });
    keepKeys(why);
    layout->addWidget(why);
}

void SessionPanel::buildChallengeExplain() {
    auto* layout = static_cast<QVBoxLayout*>(m_page->layout());
    const SessionChallenge& c = *m_session->script().challenge;
    const bool right = m_session->challengeRecord().answer == int(c.hidden);
    layout->addWidget(text(
        right ? QStringLiteral("Bonne réponse\u00a0!")
              : QStringLiteral("Ce n’est pas cela\u00a0: c’était %1.").arg(channelTrace(c.hidden)),
        true));
    for (const QString& p : c.explanation.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        layout->addWidget(text(html(p)));
}

void SessionPanel::buildFinished() {
    auto* layout = static_cast<QVBoxLayout*>(m_page->layout());
    layout->addWidget(
        text(QStringLiteral("Séance terminée. Le compte rendu reprend vos prédictions, "
                            "les fréquences mesurées, les tracés de chaque mesure et vos "
                            "réponses."),
             false));
    auto* save = new QPushButton(QStringLiteral("&Enregistrer le compte rendu en PDF…"), m_page);
    auto* print = new QPushButton(QStringLiteral("&Imprimer le compte rendu… (Ctrl+P)"), m_page);
    auto* again = new QPushButton(QStringLiteral("&Nouvelle séance"), m_page);
    for (QPushButton* b : {save, print, again}) {
        b->setAutoDefault(true);
        keepKeys(b);
        layout->addWidget(b);
    }
    connect(save, &QPushButton::clicked, this, &SessionPanel::saveRequested);
    connect(print, &QPushButton::clicked, this, &SessionPanel::printRequested);
    connect(again, &QPushButton::clicked, this, &SessionPanel::restartRequested);
    m_focusFirst = save;
}

} // namespace noci
