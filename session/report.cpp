// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report.h"

#include "pdfsubsets.h"
#include "language.h"
#include "reportblocks.h"
#include "variables.h"

#include <QBuffer>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <cmath>

namespace noci {

namespace reportdetail {

namespace {

QString channelTitle(size_t c) {
    return channelShortName(TraceChannel(int(c)));
}

QString predictionCell(const ExperimentRecord& r, size_t c) {
    QString text = trendText(r.predicted[c]);
    if (!r.why[c].isEmpty())
        text += QStringLiteral("\u00a0; pourquoi\u00a0: ") + r.why[c];
    return text;
}

QString capitalised(QString text) {
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// "20 / 20": the learner's count, then the program's rate.
QString ratesCell(const LearnerCount& count, const MeasureResult& result, TraceChannel c) {
    if (!result.done)
        return QStringLiteral("non mesurée");
    const double own = count.rate(c);
    return (own < 0 ? QStringLiteral("—") : rateText(own)) + QStringLiteral(" / ") +
           rateText(result.rate(c));
}

} // namespace

QVector<Block> buildBlocks(const GuidedSession& s) {
    QVector<Block> blocks;
    const auto add = [&](Block::Kind kind, const QString& text) {
        Block b;
        b.kind = kind;
        b.text = text;
        blocks.append(b);
    };
    const QLocale locale = languageLocale();
    add(Block::Kind::Title, s.script().title);
    add(Block::Kind::Text,
        QStringLiteral("Compte rendu de %1    Groupe\u00a0: %2    Date\u00a0: %3")
            .arg(s.name().isEmpty() ? QStringLiteral("—") : s.name(),
                 s.group().isEmpty() ? QStringLiteral("—") : s.group(),
                 locale.toString(s.started(), QStringLiteral("d MMMM yyyy, HH:mm"))));

    // A step the learner passed is noted where it was passed, and listed at the end.
    QStringList skipped;
    const auto passed = [&](const QString& line) {
        add(Block::Kind::Note, line);
        skipped << line;
    };
    for (int e = 0; e < s.script().experiments.size(); ++e) {
        const SessionExperiment& x = s.script().experiments[e];
        const ExperimentRecord& r = s.records()[e];
        add(Block::Kind::Heading,
            QStringLiteral("Expérience %1\u00a0: %2").arg(e + 1).arg(x.title));
        add(Block::Kind::Text, QStringLiteral("Prédiction\u00a0: ") + x.predict);

        Block prediction;
        prediction.kind = Block::Kind::Table;
        prediction.columns = {0.24, 0.40, 0.20, 0.16};
        prediction.rows.append({QStringLiteral("Tracé"), QStringLiteral("Prédiction"),
                                QStringLiteral("Observé"), QStringLiteral("Prévu\u00a0?")});
        for (size_t c = 0; c < 3; ++c) {
            const Trend seen = observedTrend(x, r, TraceChannel(int(c)));
            prediction.rows.append(
                {channelTitle(c), predictionCell(r, c),
                 seen != Trend::None ? trendText(seen) : QStringLiteral("non mesuré"),
                 seen == Trend::None      ? QStringLiteral("—")
                 : seen == r.predicted[c] ? QStringLiteral("oui")
                                          : QStringLiteral("non")});
        }
        blocks.append(prediction);
        for (size_t c = 0; c < 3; ++c)
            if (!r.gap[c].isEmpty())
                add(Block::Kind::Text,
                    QStringLiteral("Écart expliqué (%1)\u00a0: %2").arg(channelTitle(c), r.gap[c]));

        Block rates;
        rates.kind = Block::Kind::Table;
        rates.columns = {0.31, 0.23, 0.23, 0.23};
        rates.rows.append({QStringLiteral("Mesure (imp/s\u00a0: compté / mesuré)"), channelTitle(0),
                           channelTitle(1), channelTitle(2)});
        for (int m = 0; m < x.measures.size(); ++m) {
            QStringList row{x.measures[m].label};
            for (size_t c = 0; c < 3; ++c)
                row << ratesCell(r.counts[m], r.measures[m], TraceChannel(int(c)));
            rates.rows.append(row);
        }
        blocks.append(rates);
        if (r.doSkipped) {
            const QString line =
                QStringLiteral("Expérience %1\u00a0: étape «\u00a0Faire\u00a0» passée, "
                               "mesures non réalisées.")
                    .arg(e + 1);
            passed(line);
        }
        for (int m = 0; m < x.measures.size(); ++m) {
            const MeasureResult& mr = r.measures[m];
            if (!mr.done)
                continue;
            Block t;
            t.kind = Block::Kind::Traces;
            t.traces = drawMeasureWindow(r.log, mr.firstSerial, mr.endSerial, TraceImageHeight);
            t.text = QStringLiteral("Mesure %1, «\u00a0%2\u00a0» (1 graduation = 1 seconde)")
                         .arg(m + 1)
                         .arg(x.measures[m].label);
            blocks.append(t);
        }
        if (x.rateTable) {
            Block plot;
            plot.kind = Block::Kind::Curve;
            for (int m = 0; m < x.measures.size(); ++m) {
                const MeasureResult& mr = r.measures[m];
                if (!mr.done)
                    continue;
                const double t = levelTemperature(targetLevel(x.measures[m].condition));
                plot.points.append(QPointF(t, mr.rate(TraceChannel::Nociceptor)));
                const double own = r.counts[m].rate(TraceChannel::Nociceptor);
                if (own >= 0)
                    plot.own.append(QPointF(t, own));
            }
            add(Block::Kind::Heading, QStringLiteral("Codage de l’intensité par le nocicepteur"));
            plot.text = QStringLiteral(
                "Fréquence du nocicepteur selon la température (croix\u00a0: vos comptages\u00a0; "
                "carrés\u00a0: les mesures du programme\u00a0; tirets\u00a0: votre seuil)");
            plot.threshold = r.threshold;
            blocks.append(plot);
            add(Block::Kind::Text,
                QStringLiteral("Votre estimation du seuil\u00a0: ") +
                    (r.threshold < 0
                         ? QStringLiteral("non donnée")
                         : locale.toString(r.threshold, 'f', 1)
                                   .remove(QRegularExpression(QStringLiteral("[,.]0$"))) +
                               QStringLiteral("\u00a0°C")));
        }
        add(Block::Kind::Text, QStringLiteral("Question\u00a0: ") + x.question);
        QString answer = r.answer.isEmpty() ? QStringLiteral("sans réponse") : r.answer;
        if (r.choice >= 0) {
            const SessionChoice& chosen = x.choices[r.choice];
            bool graded = false;
            for (const SessionChoice& c : x.choices)
                graded = graded || c.right;
            if (graded)
                answer += chosen.right ? QStringLiteral(" (juste)") : QStringLiteral(" (fausse)");
            if (!chosen.feedback.isEmpty())
                answer += QStringLiteral(". ") + chosen.feedback;
        }
        add(Block::Kind::Text, QStringLiteral("Réponse\u00a0: ") + answer);
    }

    if (s.script().challenge) {
        const SessionChallenge& c = *s.script().challenge;
        const ChallengeRecord& r = s.challengeRecord();
        add(Block::Kind::Heading, QStringLiteral("Défi\u00a0: ") + c.title);
        if (!r.taken) {
            passed(QStringLiteral("Défi non relevé."));
        } else {
            if (r.doSkipped) {
                passed(QStringLiteral("Défi\u00a0: étape «\u00a0Faire\u00a0» passée."));
            }
            add(Block::Kind::Text, c.question);
            Block table;
            table.kind = Block::Kind::Table;
            table.columns = {0.16, 0.28, 0.38, 0.18};
            table.rows.append({QStringLiteral("Tracé"), QStringLiteral("Réponse"),
                               QStringLiteral("Pourquoi"), QStringLiteral("C’était")});
            for (size_t p = 0; p < 3; ++p) {
                const int a = r.answers[p];
                table.rows.append(
                    {capitalised(challengePlace(int(p))),
                     a < 0 ? QStringLiteral("sans réponse") : channelShortName(TraceChannel(a)),
                     r.why[p],
                     a == int(r.shown[p]) ? QStringLiteral("juste")
                                          : channelShortName(r.shown[p])});
            }
            blocks.append(table);
            add(Block::Kind::Text,
                QStringLiteral("Tracés reconnus\u00a0: %1 sur 3.").arg(r.rightAnswers()));
        }
    }
    add(Block::Kind::Heading, QStringLiteral("Conclusion"));
    add(Block::Kind::Text,
        s.conclusion().isEmpty() ? QStringLiteral("(pas de conclusion écrite)") : s.conclusion());
    add(Block::Kind::Heading, QStringLiteral("Étapes passées"));
    add(Block::Kind::Text, skipped.isEmpty() ? QStringLiteral("Aucune étape passée.")
                                             : skipped.join(QLatin1Char('\n')));
    return blocks;
}

} // namespace reportdetail

using namespace reportdetail;

double levelTemperature(double level) {
    // Straight lines between the heat's temperatures (variables.h) at the
    // levels they lead to, the first and last carried on beyond them.
    static const QVector<QPointF> points = [] {
        QVector<QPointF> out;
        const StimulusVariable& heat = *stimulusVariable(QStringLiteral("feu"));
        for (qint32 v = 0; v < heat.degrees.size(); ++v)
            out.append(QPointF(targetLevel(v), heat.degrees[v].toDouble()));
        return out;
    }();
    qsizetype i = 1;
    while (i + 1 < points.size() && level > points[i].x())
        ++i;
    const QPointF& a = points[i - 1];
    const QPointF& b = points[i];
    return a.y() + (level - a.x()) * (b.y() - a.y()) / (b.x() - a.x());
}

QString rateText(double rate) {
    const double r = std::round(rate * 10) / 10;
    if (std::abs(r - std::round(r)) < 1e-9)
        return QString::number(qint64(std::round(r)));
    return languageLocale().toString(r, 'f', 1);
}

SessionReport::SessionReport(const GuidedSession& session) : m_session(session) {}

int SessionReport::paint(QPainter& painter, const QRectF& area,
                         const std::function<bool()>& newPage) const {
    return drawBlocks(painter, area, newPage, buildBlocks(m_session));
}

QStringList SessionReport::lines() const {
    QStringList out;
    for (const Block& b : buildBlocks(m_session)) {
        if (!b.text.isEmpty())
            out << b.text.split(QLatin1Char('\n'));
        for (const QStringList& row : b.rows)
            out << row.join(QStringLiteral(" | "));
    }
    return out;
}

QByteArray SessionReport::pdf() const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        writer.setResolution(300);
        writer.setTitle(m_session.script().title);
        writer.setCreator(QStringLiteral("Nociception"));
        QPainter painter(&writer);
        paint(painter, QRectF(0, 0, writer.width(), writer.height()),
              [&writer] { return writer.newPage(); });
    }
    return tagFontSubsets(bytes);
}

} // namespace noci
