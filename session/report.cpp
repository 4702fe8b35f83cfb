// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report.h"

#include "language.h"
#include "pdfsubsets.h"
#include "reportblocks.h"
#include "variables.h"

#include <QBuffer>
#include <QCoreApplication>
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

// The reason is appended only when the learner gave one. The two-argument arg() fills both places
// in one pass, so a "%2" typed in the reason stays as it is.
QString predictionCell(const ExperimentRecord& r, size_t c) {
    QString text = trendText(r.predicted[c]);
    if (!r.why[c].isEmpty())
        text = QCoreApplication::translate("Report", "%1\u00a0; pourquoi\u00a0: %2")
                   .arg(text, r.why[c]);
    return text;
}

// The empty test comes first because an empty string has no first character to write to.
QString capitalised(QString text) {
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// "20 / 20": the learner's count, then the program's rate.
QString ratesCell(const LearnerCount& count, const MeasureResult& result, TraceChannel c) {
    // An unfinished measure replaces the whole cell, even if the learner entered a count for it.
    if (!result.done)
        return QCoreApplication::translate("Report", "non mesurée");
    // A negative rate stands for no count, so a missing count beside a program rate of 20 reads "—
    // / 20", while a count of zero reads "0 / 20".
    const double own = count.rate(c);
    return (own < 0 ? QStringLiteral("—") : rateText(own)) + QStringLiteral(" / ") +
           rateText(result.rate(c));
}

// "43 °C", "43,5 °C": the temperature to the tenth, no ",0".
QString degreesText(const QLocale& locale, double celsius) {
    // Rounding to one decimal comes before the ending is tested, so 42.96 becomes "43,0" and then
    // "43", while 43.5 keeps its tenth. The ending is built from the locale's own decimal sign, so
    // "43.0" is shortened too.
    QString text = locale.toString(celsius, 'f', 1);
    const QString noTenth = locale.decimalPoint() + QLatin1Char('0');
    if (text.endsWith(noTenth))
        text.chop(noTenth.size());
    return text + QStringLiteral("\u00a0°C");
}

} // namespace

// Turns the session's script and records into one flat list of blocks, in reading order: title and
// identity, then for each experiment the prediction, rates, traces, optional curve and answer,
// then the challenge, the conclusion and the skipped steps. Both the drawn pages and lines() come
// from this list, so a change here reaches both. Nothing is measured or placed here; drawBlocks
// does that.
QVector<Block> buildBlocks(const GuidedSession& s) {
    QVector<Block> blocks;
    // Serves the blocks made of text alone; tables, traces and the curve are filled in by hand and
    // appended below.
    const auto add = [&](Block::Kind kind, const QString& text) {
        Block b;
        b.kind = kind;
        b.text = text;
        blocks.append(b);
    };
    const QLocale locale = languageLocale();
    add(Block::Kind::Title, s.script().title);
    add(Block::Kind::Text,
        QCoreApplication::translate("Report",
                                    "Compte rendu de %1    Groupe\u00a0: %2    Date\u00a0: %3")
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
        // Records are matched to experiments by position, so the session must hold a record for
        // each experiment of the script, in the same order.
        const ExperimentRecord& r = s.records()[e];
        add(Block::Kind::Heading, QCoreApplication::translate("Report", "Expérience %1\u00a0: %2")
                                      .arg(QString::number(e + 1), x.title));
        add(Block::Kind::Text,
            QCoreApplication::translate("Report", "Prédiction\u00a0: %1").arg(x.predict));

        Block prediction;
        prediction.kind = Block::Kind::Table;
        // Fractions of the page width, one for each cell of a row and adding up to 1. The drawing
        // code looks them up by cell index, so adding a column to the rows means adding a width
        // here.
        prediction.columns = {0.24, 0.40, 0.20, 0.16};
        prediction.rows.append({QCoreApplication::translate("Report", "Tracé"),
                                QCoreApplication::translate("Report", "Prédiction"),
                                QCoreApplication::translate("Report", "Observé"),
                                QCoreApplication::translate("Report", "Prévu\u00a0?")});
        for (size_t c = 0; c < 3; ++c) {
            // Trend::None means nothing was observed. It is tested before the comparison with the
            // prediction, so an unmeasured trace gets a dash and is never marked as right or
            // wrong.
            const Trend seen = observedTrend(x, r, TraceChannel(int(c)));
            prediction.rows.append(
                {channelTitle(c), predictionCell(r, c),
                 seen != Trend::None ? trendText(seen)
                                     : QCoreApplication::translate("Report", "non mesuré"),
                 seen == Trend::None      ? QStringLiteral("—")
                 : seen == r.predicted[c] ? QCoreApplication::translate("Report", "oui")
                                          : QCoreApplication::translate("Report", "non")});
        }
        blocks.append(prediction);
        for (size_t c = 0; c < 3; ++c)
            if (!r.gap[c].isEmpty())
                add(Block::Kind::Text,
                    QCoreApplication::translate("Report", "Écart expliqué (%1)\u00a0: %2")
                        .arg(channelTitle(c), r.gap[c]));

        Block rates;
        rates.kind = Block::Kind::Table;
        rates.columns = {0.31, 0.23, 0.23, 0.23};
        rates.rows.append(
            {QCoreApplication::translate("Report", "Mesure (imp/s\u00a0: compté / mesuré)"),
             channelTitle(0), channelTitle(1), channelTitle(2)});
        // The script's measures, the learner's counts and the program's results share the index m.
        // Unfinished measures keep their row here, unlike in the figures and the curve below.
        for (int m = 0; m < x.measures.size(); ++m) {
            QStringList row{x.measures[m].label};
            for (size_t c = 0; c < 3; ++c)
                row << ratesCell(r.counts[m], r.measures[m], TraceChannel(int(c)));
            rates.rows.append(row);
        }
        blocks.append(rates);
        // The note follows the rates table, and the same line is kept for the closing list, which
        // is why it names the experiment.
        if (r.doSkipped) {
            const QString line =
                QCoreApplication::translate("Report", "Expérience %1\u00a0: étape «\u00a0"
                                                      "Faire\u00a0» passée, "
                                                      "mesures non réalisées.")
                    .arg(e + 1);
            passed(line);
        }
        for (int m = 0; m < x.measures.size(); ++m) {
            const MeasureResult& mr = r.measures[m];
            // Only finished measures get a figure, but the caption keeps the measure's own number:
            // with the second of three unfinished, the figures are numbered 1 and 3, matching the
            // order of the table's rows.
            if (!mr.done)
                continue;
            Block t;
            t.kind = Block::Kind::Traces;
            t.traces = drawMeasureWindow(r.log, mr.firstSerial, mr.endSerial, TraceImageHeight);
            t.text = QCoreApplication::translate(
                         "Report", "Mesure %1, «\u00a0%2\u00a0» (1 graduation = 1 seconde)")
                         .arg(QString::number(m + 1), x.measures[m].label);
            blocks.append(t);
        }
        if (x.rateTable) {
            Block plot;
            plot.kind = Block::Kind::Curve;
            for (int m = 0; m < x.measures.size(); ++m) {
                const MeasureResult& mr = r.measures[m];
                // Skipping an unfinished measure leaves out the learner's count for it as well, so
                // a cross is only plotted where the program has a square.
                if (!mr.done)
                    continue;
                // The temperature the measure asks for, the heat level's or the thermode's.
                const double t = sampleDegrees(x.measures[m].condition);
                plot.points.append(QPointF(t, mr.rate(TraceChannel::Nociceptor)));
                const double own = r.counts[m].rate(TraceChannel::Nociceptor);
                // A count of zero is a real point on the axis; only a negative rate, meaning no
                // count, is left out.
                if (own >= 0)
                    plot.own.append(QPointF(t, own));
            }
            // The heading is added just before the plot because the layout keeps a heading on the
            // same page as the block right after it.
            add(Block::Kind::Heading,
                QCoreApplication::translate("Report", "Codage de l’intensité par le nocicepteur"));
            plot.text = QCoreApplication::translate(
                "Report",
                "Fréquence du nocicepteur selon la température (croix\u00a0: vos comptages\u00a0; "
                "carrés\u00a0: les mesures du programme\u00a0; tirets\u00a0: votre seuil)");
            // A threshold that was not given is negative. It falls outside the 32 to 52 °C axis,
            // so the curve is drawn without the dashed line, and the text below says that none was
            // given.
            plot.threshold = r.threshold;
            blocks.append(plot);
            add(Block::Kind::Text,
                QCoreApplication::translate("Report", "Votre estimation du seuil\u00a0: %1")
                    .arg(r.threshold < 0 ? QCoreApplication::translate("Report", "non donnée")
                                         : degreesText(locale, r.threshold)));
        }
        add(Block::Kind::Text,
            QCoreApplication::translate("Report", "Question\u00a0: %1").arg(x.question));
        QString answer =
            r.answer.isEmpty() ? QCoreApplication::translate("Report", "sans réponse") : r.answer;
        // A negative choice means none was picked. Otherwise it indexes the script's choices and
        // must lie within them.
        if (r.choice >= 0) {
            const SessionChoice& chosen = x.choices[r.choice];
            // A question counts as graded only if at least one of its choices is marked right.
            // Without this test, a question with no right choice would label every answer
            // "(fausse)".
            bool graded = false;
            for (const SessionChoice& c : x.choices)
                graded = graded || c.right;
            if (graded)
                answer = (chosen.right ? QCoreApplication::translate("Report", "%1 (juste)")
                                       : QCoreApplication::translate("Report", "%1 (fausse)"))
                             .arg(answer);
            // Feedback follows the verdict, and is shown for ungraded questions too, as in "answer
            // (juste). feedback".
            if (!chosen.feedback.isEmpty())
                answer += QStringLiteral(". ") + chosen.feedback;
        }
        add(Block::Kind::Text,
            QCoreApplication::translate("Report", "Réponse\u00a0: %1").arg(answer));
    }

    if (s.script().challenge) {
        const SessionChallenge& c = *s.script().challenge;
        const ChallengeRecord& r = s.challengeRecord();
        add(Block::Kind::Heading,
            QCoreApplication::translate("Report", "Défi\u00a0: %1").arg(c.title));
        // A challenge not taken leaves only its heading and this note, which also goes to the
        // closing list; the question and the table are left out.
        if (!r.taken) {
            passed(QCoreApplication::translate("Report", "Défi non relevé."));
        } else {
            if (r.doSkipped) {
                passed(QCoreApplication::translate("Report", "Défi\u00a0: étape «\u00a0"
                                                             "Faire\u00a0» passée."));
            }
            add(Block::Kind::Text, c.question);
            Block table;
            table.kind = Block::Kind::Table;
            table.columns = {0.16, 0.28, 0.38, 0.18};
            table.rows.append({QCoreApplication::translate("Report", "Tracé"),
                               QCoreApplication::translate("Report", "Réponse"),
                               QCoreApplication::translate("Report", "Pourquoi"),
                               QCoreApplication::translate("Report", "C’était")});
            for (size_t p = 0; p < 3; ++p) {
                // The answer is a channel number, negative when none was given. The last column
                // says "juste" when it equals the channel shown at that place, and otherwise names
                // that channel, also for a missing answer.
                const int a = r.answers[p];
                table.rows.append({capitalised(challengePlace(int(p))),
                                   a < 0 ? QCoreApplication::translate("Report", "sans réponse")
                                         : channelShortName(TraceChannel(a)),
                                   r.why[p],
                                   a == int(r.shown[p])
                                       ? QCoreApplication::translate("Report", "juste")
                                       : channelShortName(r.shown[p])});
            }
            blocks.append(table);
            add(Block::Kind::Text,
                QCoreApplication::translate("Report", "Tracés reconnus\u00a0: %1 sur 3.")
                    .arg(r.rightAnswers()));
        }
    }
    add(Block::Kind::Heading, QCoreApplication::translate("Report", "Conclusion"));
    add(Block::Kind::Text, s.conclusion().isEmpty()
                               ? QCoreApplication::translate("Report", "(pas de conclusion écrite)")
                               : s.conclusion());
    add(Block::Kind::Heading, QCoreApplication::translate("Report", "Étapes passées"));
    // The skipped steps form a single block with line breaks inside. As the layout never splits a
    // block, the list stays on one page, and lines() cuts it back into separate lines.
    add(Block::Kind::Text, skipped.isEmpty()
                               ? QCoreApplication::translate("Report", "Aucune étape passée.")
                               : skipped.join(QLatin1Char('\n')));
    return blocks;
}

} // namespace reportdetail

using namespace reportdetail;

QString rateText(double rate) {
    // Rounds to the tenth before deciding whether a decimal is needed: 19.96 becomes 20.0 and is
    // written "20", while 5.46 becomes 5.5 and keeps its decimal in the language's format. The
    // small tolerance below absorbs floating-point error in the whole-number test.
    const double r = std::round(rate * 10) / 10;
    if (std::abs(r - std::round(r)) < 1e-9)
        return QString::number(qint64(std::round(r)));
    return languageLocale().toString(r, 'f', 1);
}

// Only a reference is kept, so the session must outlive the report. Each call to paint(), lines()
// or pdf() rebuilds the blocks and so reflects the session as it is at that moment.
SessionReport::SessionReport(const GuidedSession& session) : m_session(session) {}

int SessionReport::paint(QPainter& painter, const QRectF& area,
                         const std::function<bool()>& newPage) const {
    return drawBlocks(painter, area, newPage, buildBlocks(m_session));
}

QStringList SessionReport::lines() const {
    QStringList out;
    // A block gives its text first, then its table rows, header included, with cells joined by " |
    // ". Words that belong to the drawings, such as axis labels and trace markers, are not in the
    // blocks' text or rows and do not appear.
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
        // The inner scope matters: on leaving it the painter is destroyed before the writer, which
        // ends the drawing and completes the file in `bytes`. The font tags can only be added once
        // the whole file is there.
        QPdfWriter writer(&buffer);
        // Layout and resolution are set before painting because the drawing area comes from them:
        // A4 less 15 mm on each side is 180 mm wide, about 2126 pixels at 300 dpi. The area starts
        // at (0, 0) since the writer's origin already lies inside the margins.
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
