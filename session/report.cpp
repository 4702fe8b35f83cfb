// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report.h"

#include "pdfsubsets.h"
#include "reportblocks.h"

#include <QBuffer>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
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

StepTraces measureTraces(const StepLog& log, const MeasureResult& result,
                         const SessionMeasure& measure, const SessionReport::SweepSource& source) {
    if (source) {
        QVector<qint64> counted;
        for (const SessionTick& t : log.range(result.firstSerial, result.endSerial + 1))
            if (t.recordIndex >= 0 && tickCounts(t, measure))
                counted.append(t.recordIndex);
        if (!counted.isEmpty()) {
            StepTraces recorded = source(counted);
            if (!recorded.images[0].isNull())
                return recorded;
        }
    }
    return drawStepTraces(log, result.endSerial, TraceImageWidth, TraceImageHeight);
}

} // namespace

QVector<Block> buildBlocks(const GuidedSession& s, const ResponseCurveTable& curve,
                           const SessionReport::SweepSource& source) {
    QVector<Block> blocks;
    const auto add = [&](Block::Kind kind, const QString& text) {
        Block b;
        b.kind = kind;
        b.text = text;
        blocks.append(b);
    };
    const QLocale fr(QLocale::French, QLocale::France);
    add(Block::Kind::Title, QStringLiteral("Compte rendu\u00a0: ") + s.script().title);
    add(Block::Kind::Text,
        QStringLiteral("Nom\u00a0: %1    Groupe\u00a0: %2    Date\u00a0: %3")
            .arg(s.name().isEmpty() ? QStringLiteral("—") : s.name(),
                 s.group().isEmpty() ? QStringLiteral("—") : s.group(),
                 fr.toString(s.started(), QStringLiteral("d MMMM yyyy, HH:mm"))));

    QStringList skipped;
    for (int e = 0; e < s.script().experiments.size(); ++e) {
        const SessionExperiment& x = s.script().experiments[e];
        const ExperimentRecord& r = s.records()[e];
        add(Block::Kind::Heading,
            QStringLiteral("Expérience %1\u00a0: %2").arg(e + 1).arg(x.title));
        add(Block::Kind::Text, QStringLiteral("Prédiction\u00a0: ") + x.predict);

        const MeasureResult& from = r.measures[x.compareFrom];
        const MeasureResult& to = r.measures[x.compareTo];
        const bool measured = from.done && to.done;
        Block prediction;
        prediction.kind = Block::Kind::Table;
        prediction.columns = {0.24, 0.40, 0.20, 0.16};
        prediction.rows.append({QStringLiteral("Tracé"), QStringLiteral("Prédiction"),
                                QStringLiteral("Observé"), QStringLiteral("Prévu\u00a0?")});
        for (size_t c = 0; c < 3; ++c) {
            const TraceChannel ch = TraceChannel(int(c));
            const Trend seen = measured ? trendBetween(from.rate(ch), to.rate(ch)) : Trend::None;
            prediction.rows.append({channelTitle(c), predictionCell(r, c),
                                    measured ? trendText(seen) : QStringLiteral("non mesuré"),
                                    !measured                ? QStringLiteral("—")
                                    : seen == r.predicted[c] ? QStringLiteral("oui")
                                                             : QStringLiteral("non")});
        }
        blocks.append(prediction);

        Block rates;
        rates.kind = Block::Kind::Table;
        rates.columns = {0.31, 0.23, 0.23, 0.23};
        rates.rows.append(
            {QStringLiteral("Mesure (imp/s)"), channelTitle(0), channelTitle(1), channelTitle(2)});
        for (int m = 0; m < x.measures.size(); ++m) {
            const MeasureResult& mr = r.measures[m];
            QStringList row{x.measures[m].label};
            for (size_t c = 0; c < 3; ++c)
                row << (mr.done ? rateText(mr.rate(TraceChannel(int(c))))
                                : QStringLiteral("non mesurée"));
            rates.rows.append(row);
        }
        blocks.append(rates);
        if (r.doSkipped) {
            const QString line =
                QStringLiteral("Expérience %1\u00a0: étape «\u00a0Faire\u00a0» passée, "
                               "mesures non réalisées.")
                    .arg(e + 1);
            add(Block::Kind::Note, line);
            skipped << line;
        }
        for (int m = 0; m < x.measures.size(); ++m) {
            const MeasureResult& mr = r.measures[m];
            if (!mr.done)
                continue;
            Block t;
            t.kind = Block::Kind::Traces;
            t.traces = measureTraces(r.log, mr, x.measures[m], source);
            t.text = QStringLiteral(
                         "Tracés pendant la mesure «\u00a0%1\u00a0» (1 graduation = 1 seconde)")
                         .arg(x.measures[m].label);
            blocks.append(t);
        }
        if (x.rateTable) {
            Block table;
            table.kind = Block::Kind::Table;
            table.columns = {0.5, 0.5};
            table.rows.append({QStringLiteral("Température"),
                               QStringLiteral("Fréquence du nocicepteur (imp/s)")});
            Block plot;
            plot.kind = Block::Kind::Curve;
            for (int m = 0; m < x.measures.size(); ++m) {
                const MeasureResult& mr = r.measures[m];
                const double rate = mr.rate(TraceChannel::Nociceptor);
                table.rows.append({x.measures[m].label,
                                   mr.done ? rateText(rate) : QStringLiteral("non mesurée")});
                if (mr.done)
                    plot.points.append(
                        QPointF(levelTemperature(targetLevel(x.measures[m].condition.feu)), rate));
            }
            add(Block::Kind::Heading, QStringLiteral("Codage de l’intensité par le nocicepteur"));
            blocks.append(table);
            const int threshold = curveThreshold(curve);
            plot.text =
                threshold < 0
                    ? QStringLiteral("La courbe chargée ne décharge à aucun niveau.")
                    : QStringLiteral("Courbe de codage du nocicepteur\u00a0; seuil vers %1\u00a0°C")
                          .arg(fr.toString(levelTemperature(threshold), 'f', 1));
            blocks.append(plot);
        }
        add(Block::Kind::Text, QStringLiteral("Question\u00a0: ") + x.question);
        add(Block::Kind::Text,
            QStringLiteral("Réponse\u00a0: ") +
                (r.answer.isEmpty() ? QStringLiteral("sans réponse") : r.answer));
    }

    if (s.script().challenge) {
        const SessionChallenge& c = *s.script().challenge;
        const ChallengeRecord& r = s.challengeRecord();
        add(Block::Kind::Heading, QStringLiteral("Défi\u00a0: ") + c.title);
        if (!r.taken) {
            add(Block::Kind::Note, QStringLiteral("Défi non relevé."));
            skipped << QStringLiteral("Défi non relevé.");
        } else {
            if (r.doSkipped) {
                add(Block::Kind::Note,
                    QStringLiteral("Défi\u00a0: étape «\u00a0Faire\u00a0» passée."));
                skipped << QStringLiteral("Défi\u00a0: étape «\u00a0Faire\u00a0» passée.");
            }
            add(Block::Kind::Text, c.question);
            const QString answer = r.answer < 0 ? QStringLiteral("sans réponse")
                                                : channelShortName(TraceChannel(r.answer));
            const bool right = r.answer == int(c.hidden);
            add(Block::Kind::Text,
                QStringLiteral("Réponse\u00a0: %1 (%2)")
                    .arg(answer, right ? QStringLiteral("juste")
                                       : QStringLiteral("c’était ") + channelTrace(c.hidden)));
            if (!r.why.isEmpty())
                add(Block::Kind::Text, QStringLiteral("Justification\u00a0: ") + r.why);
        }
    }
    add(Block::Kind::Heading, QStringLiteral("Étapes passées"));
    add(Block::Kind::Text, skipped.isEmpty() ? QStringLiteral("Aucune étape passée.")
                                             : skipped.join(QLatin1Char('\n')));
    return blocks;
}

} // namespace reportdetail

using namespace reportdetail;

double levelTemperature(double level) {
    if (level <= 60)
        return 32 + (level - 20) * 13.0 / 40.0;
    return 45 + (level - 60) * 7.0 / 40.0;
}

int curveThreshold(const ResponseCurveTable& curve) {
    for (int level = 0; level <= MaxLevel; ++level)
        if (curve[size_t(level)] > 0)
            return level;
    return -1;
}

QString rateText(double rate) {
    const double r = std::round(rate * 10) / 10;
    if (std::abs(r - std::round(r)) < 1e-9)
        return QString::number(qint64(std::round(r)));
    return QLocale(QLocale::French).toString(r, 'f', 1);
}

SessionReport::SessionReport(const GuidedSession& session, const ResponseCurveTable& curve)
    : m_session(session), m_curve(curve) {}

int SessionReport::paint(QPainter& painter, const QRectF& area,
                         const std::function<bool()>& newPage) const {
    return drawBlocks(painter, area, m_curve, newPage, buildBlocks(m_session, m_curve, m_source));
}

QStringList SessionReport::lines() const {
    QStringList out;
    for (const Block& b : buildBlocks(m_session, m_curve, m_source)) {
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
        writer.setTitle(QStringLiteral("Compte rendu\u00a0: ") + m_session.script().title);
        writer.setCreator(QStringLiteral("Nociception"));
        QPainter painter(&writer);
        paint(painter, QRectF(0, 0, writer.width(), writer.height()),
              [&writer] { return writer.newPage(); });
    }
    return tagFontSubsets(bytes);
}

} // namespace noci
