// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The session panel's pages from Faire on: the measures in progress, the
// learner's counts, the comparison, the question, the explanation, the
// challenge, the end.
#include "sessionpanel.h"

#include "language.h"
#include "panelparts.h"
#include "report.h"

#include <QDoubleValidator>
#include <QFormLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

namespace noci {

using namespace panel;

// Fills the panel's current page from the GuidedSession, one build method for each kind of page,
// and sends what the learner types or picks straight back through the session's setters. A page is
// only a view: its fields are filled from the session's record before their signals are connected,
// so a page built again shows the same answers and filling it stores nothing. Build methods expect
// m_page to exist already with an empty vertical layout, and pages with something to fill in leave
// in m_focusFirst the widget that should take the keyboard. The Faire page is the exception to
// building once: its text comes whole from doStatus(), so it can be replaced in one label.
QString SessionPanel::doStatus() const {
    const QVector<SessionMeasure>& measures = m_session->currentMeasures();
    const QVector<MeasureResult>& results = m_session->currentResults();
    const int current = m_session->currentMeasure();
    // The seconds measured so far, written as the language writes numbers.
    QLocale seconds = languageLocale();
    // Without this a long measure would read "1 000,0 / 1000 s", since the needed seconds beside
    // it are inserted as a plain integer, without grouping.
    seconds.setNumberOptions(QLocale::OmitGroupSeparator);
    QString out = QStringLiteral("<table cellspacing=2 width=100%>");
    // The results run parallel to the measures, one for each index. The order of the tests
    // matters: a done or skipped measure says so even if it is the current one, and what is
    // neither done, skipped nor current is still to come.
    for (int i = 0; i < measures.size(); ++i) {
        const MeasureResult& r = results[i];
        const int needed = measures[i].seconds * TicksPerSecond;
        QString state;
        if (r.done)
            state = tr("faite ✓");
        else if (r.skipped)
            state = tr("passée");
        else if (i == current)
            state = tr("%1 / %2 s")
                        .arg(seconds.toString(double(r.ticks) / TicksPerSecond, 'f', 1))
                        .arg(measures[i].seconds);
        else
            state = tr("à venir");
        Q_UNUSED(needed);
        // The label and the state go in through one two-argument arg(), which replaces %2 and %3
        // in a single pass. A label that itself holds "%3" is then not mistaken for a place
        // marker.
        out += QStringLiteral("<tr><td>%1.\u00a0%2</td><td align=right>%3</td></tr>")
                   .arg(i + 1)
                   .arg(i == current ? QStringLiteral("<b>%1</b>").arg(html(measures[i].label))
                                     : html(measures[i].label),
                        state);
    }
    out += QStringLiteral("</table><br>");
    // The current index equals the number of measures once none is left, so this test also guards
    // measures[current] below. With three measures, 0 to 2 give an instruction and a hint, and 3
    // gives the closing message.
    if (current < measures.size()) {
        out += QStringLiteral("<b>%1</b><br><br>").arg(html(measures[current].instruction));
        switch (m_session->doHint()) {
        case DoHint::NotRecording:
            out += tr("L’enregistrement est arrêté ou en pause\u00a0: Entrée le démarre, "
                      "Espace le reprend.");
            break;
        case DoHint::WrongCondition:
            out += html(mismatchText(m_session->lastSample(), measures[current]));
            break;
        case DoHint::Settling:
            out += tr("La température se stabilise…");
            break;
        case DoHint::Measuring:
            out += tr("Mesure en cours, continuez d’enregistrer.");
            break;
        case DoHint::Done:
            break;
        }
    } else {
        out += tr("<b>Étape terminée\u00a0:</b> toutes les mesures sont faites. "
                  "Cliquez sur Suivant (Alt+U).");
    }
    return out;
}

void SessionPanel::buildDo() {
    // The cast is unchecked: the page must have been given a QVBoxLayout before a build method
    // runs. The other build methods rely on the same thing.
    auto* layout = static_cast<QVBoxLayout*>(m_page->layout());
    layout->addWidget(text(tr("Réalisez chaque mesure dans l’ordre\u00a0: l’expérience "
                              "et ses touches (0 à 7, T, G, M, N, P, R) restent "
                              "disponibles à gauche.")));
    // The label is kept in m_status because progress changes while the page stands; giving it a
    // fresh doStatus() is enough, with no widget to make again.
    m_status = text(doStatus());
    layout->addWidget(m_status);
}

// The learner's counts beside the program's rates, measure by measure.
QString SessionPanel::ratesTable(const SessionExperiment& x, const ExperimentRecord& r) const {
    // In "100%>" the percent sign is not followed by a digit, so arg() leaves it alone and fills
    // only %1.
    QString out = QStringLiteral("<table border=1 cellspacing=0 cellpadding=2 width=100%>"
                                 "<tr><th>%1</th>")
                      .arg(tr("imp/s<br>(vous / mesuré)"));
    for (TraceChannel c : Channels)
        out += QStringLiteral("<th>%1</th>").arg(columnName(c));
    out += QStringLiteral("</tr>");
    for (int i = 0; i < x.measures.size(); ++i) {
        out += QStringLiteral("<tr><td>%1</td>").arg(html(x.measures[i].label));
        for (TraceChannel c : Channels) {
            // A negative rate means that the learner gave no count for this trace. Counts,
            // measured results and the script's measures share the same index.
            const double own = r.counts[i].rate(c);
            out += QStringLiteral("<td align=center>%1</td>")
                       .arg(!r.measures[i].done
                                ? QStringLiteral("—")
                                : (own < 0 ? QStringLiteral("—") : rateText(own)) +
                                      QStringLiteral(" / ") + rateText(r.measures[i].rate(c)));
        }
        out += QStringLiteral("</tr>");
    }
    return out + QStringLiteral("</table>");
}

// Observer: each measure's own window, as the program redrew it, for the
// learner to count its spikes; the program's rates wait for Comparer.
void SessionPanel::buildObserve() {
    auto* layout = static_cast<QVBoxLayout*>(m_page->layout());
    const SessionExperiment& x = m_session->experiment();
    const ExperimentRecord& r = m_session->records()[m_session->experimentIndex()];
    layout->addWidget(
        text(tr("Comptez les potentiels d’action (les pics) de chaque tracé sur une ou "
                "plusieurs graduations (une graduation par seconde), après la ligne "
                "pointillée du changement, et écrivez vos comptes. Le programme montrera "
                "ensuite ses propres mesures.")));
    bool any = false;
    for (int m = 0; m < x.measures.size(); ++m) {
        // A skipped measure has no window to draw. It gets no fields either, so its count stays as
        // the record has it; m still numbers the measures of the script, so with the first one
        // skipped the page begins at "Mesure 2".
        if (!r.measures[m].done)
            continue;
        any = true;
        layout->addWidget(
            text(tr("Mesure %1\u00a0: %2").arg(m + 1).arg(html(x.measures[m].label)), true));
        const MeasureResult& mr = r.measures[m];
        // The picture is cut from the experiment's log by the measure's first and end serials, and
        // drawn for the screen's pixel ratio so that thin spikes stay sharp on a dense display.
        const QImage figure =
            measureFigure(drawMeasureWindow(r.log, mr.firstSerial, mr.endSerial, FigureTraceHeight),
                          m_page->devicePixelRatioF());
        // Made without a parent because setWidget() gives it to the scroll area, which then
        // deletes it. The pixmap must be set first: setWidget() sizes the label from its size
        // hint, which would be empty without the picture.
        auto* picture = new QLabel;
        picture->setPixmap(QPixmap::fromImage(figure));
        picture->setAccessibleName(tr("Tracés de la mesure %1").arg(x.measures[m].label));
        auto* strip = new QScrollArea(m_page);
        strip->setWidget(picture);
        strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The height is counted in device-independent pixels, so an image 320 pixels high at ratio
        // 2 counts for 160. With a scroll bar of 14 and a frame of 1, the strip is 160 + 14 + 2 =
        // 176 high. Without the bar's share it would hide the foot of the traces, which could not
        // be scrolled to, the vertical bar being off.
        strip->setFixedHeight(int(figure.deviceIndependentSize().height()) +
                              strip->horizontalScrollBar()->sizeHint().height() +
                              2 * strip->frameWidth());
        layout->addWidget(strip);

        auto* form = new QFormLayout;
        // A label too long for the panel goes above its field.
        form->setRowWrapPolicy(QFormLayout::WrapLongRows);
        auto* graduations = new QSpinBox(m_page);
        // The range comes before the value, as a spin box clamps what it is given to the range it
        // has at that moment. Starting at 1 keeps a count over zero graduations from being
        // entered.
        graduations->setRange(1, MaxCountedGraduations);
        graduations->setValue(r.counts[m].graduations);
        graduations->setAccessibleName(
            tr("Graduations comptées, mesure %1").arg(x.measures[m].label));
        form->addRow(tr("Sur combien de graduations\u00a0?"), graduations);
        // Indexed by the channel's number, so the three channels must number 0 to 2. The lambda
        // below copies the array, which is why it is complete before the lambda is made.
        std::array<QLineEdit*, 3> fields{};
        for (TraceChannel c : Channels) {
            auto* field = new QLineEdit(m_page);
            field->setValidator(new QIntValidator(0, 9999, field));
            // -1 stands for "not counted", which differs from 0, a trace on which the learner saw
            // no spike. The field is left empty for the first, so its placeholder shows, and reads
            // "0" for the second.
            const int n = r.counts[m].spikes[size_t(c)];
            if (n >= 0)
                field->setText(QString::number(n));
            field->setPlaceholderText(tr("pics comptés"));
            field->setAccessibleName(
                tr("Pics comptés, %1, mesure %2").arg(channelShortName(c), x.measures[m].label));
            keepKeys(field);
            form->addRow(
                tr("%1\u00a0:", "the label of a form field").arg(capitalised(channelShortName(c))),
                field);
            fields[size_t(c)] = field;
            // Only the first field of the first done measure is kept; those that follow find
            // m_focusFirst already set.
            if (!m_focusFirst)
                m_focusFirst = field;
        }
        keepKeys(graduations);
        // Whichever widget changes, the whole count is read again from all four and replaces the
        // measure's earlier one. Fields reading "12", "" and "0" are stored as 12, -1 and 0. The
        // lambda holds widget pointers and the index m, nothing of the record r, so it does not
        // depend on that reference staying valid.
        const auto store = [this, m, fields, graduations] {
            LearnerCount count;
            count.graduations = graduations->value();
            for (size_t c = 0; c < 3; ++c)
                count.spikes[c] = fields[c]->text().isEmpty() ? -1 : fields[c]->text().toInt();
            m_session->setCount(m, count);
        };
        // Connected after the loop that makes the fields: the values put back above then do not
        // call store, which would otherwise read fields that are still null.
        for (QLineEdit* field : fields)
            connect(field, &QLineEdit::textChanged, this, store);
        connect(graduations, &QSpinBox::valueChanged, this, store);
        layout->addLayout(form);
    }
    if (!any)
        layout->addWidget(text(tr("Aucune mesure faite\u00a0: rien à compter.")));
}

// Comparer: the program's rates beside the learner's, what each trace did
// against the prediction, and, where it differs, the learner's explanation.
void SessionPanel::buildCompare() {
    auto* layout = static_cast<QVBoxLayout*>(m_page->layout());
    const SessionExperiment& x = m_session->experiment();
    const ExperimentRecord& r = m_session->records()[m_session->experimentIndex()];
    layout->addWidget(text(tr("Vos comptes et les fréquences mesurées par le programme\u00a0:")));
    layout->addWidget(text(ratesTable(x, r)));
    layout->addWidget(
        text(tr("De «\u00a0%1\u00a0» à «\u00a0%2\u00a0»\u00a0:")
                 .arg(html(x.measures[x.compareFrom].label), html(x.measures[x.compareTo].label)),
             true));
    // Each channel gives one line, and a field under it where the trace departed from the
    // prediction. Trend::None is tested first because it means that nothing was observed, and it
    // must not be judged as a prediction that failed.
    for (TraceChannel c : Channels) {
        const Trend predicted = r.predicted[size_t(c)];
        const Trend seen = observedTrend(x, r, c);
        const QString line =
            seen == Trend::None
                ? tr("<b>%1</b>\u00a0: vous aviez prédit «\u00a0%2\u00a0»\u00a0; non mesuré "
                     "(étape passée).")
            : seen == predicted
                ? tr("<b>%1</b>\u00a0: vous aviez prédit «\u00a0%2\u00a0»\u00a0; observé "
                     "«\u00a0%3\u00a0»\u00a0: <b>prévu</b>")
                : tr("<b>%1</b>\u00a0: vous aviez prédit «\u00a0%2\u00a0»\u00a0; observé "
                     "«\u00a0%3\u00a0»\u00a0: <b>non prévu</b>");
        // The text for an unmeasured trace has no %3, so it takes two arguments; a third one would
        // make QString warn of a missing place marker.
        layout->addWidget(
            text(seen == Trend::None
                     ? line.arg(html(capitalised(channelShortName(c))), trendText(predicted))
                     : line.arg(html(capitalised(channelShortName(c))), trendText(predicted),
                                trendText(seen))));
        if (!observationDiffers(x, r, c))
            continue;
        auto* gap = new QLineEdit(r.gap[size_t(c)], m_page);
        gap->setPlaceholderText(tr("Expliquez l’écart"));
        gap->setAccessibleName(aboutChannel(c, tr("Expliquez l’écart pour la %1"),
                                            tr("Expliquez l’écart pour le %1")));
        // The channel is captured by value, as the loop variable is gone when the learner types.
        // Each keystroke stores the whole text, so leaving the page needs no separate step to save
        // it.
        connect(gap, &QLineEdit::textChanged, this,
                [this, c](const QString& t) { m_session->setGap(c, t); });
        keepKeys(gap);
        layout->addWidget(gap);
        if (!m_focusFirst)
            m_focusFirst = gap;
    }
    // The threshold closes the page and the method returns here when it is not asked, so anything
    // added below appears only with that question.
    if (!thresholdAsked(x, r))
        return;
    // The coding curve is the learner's: where its threshold lies, from the counts.
    layout->addWidget(text(tr("D’après vos comptes, à partir de quelle température "
                              "la fibre nociceptive C décharge-t-elle\u00a0?"),
                           true));
    auto* threshold = new QLineEdit(m_page);
    threshold->setValidator(new QDoubleValidator(20, 60, 1, threshold));
    // A negative threshold means none given, and the field stays empty. The same default locale
    // writes the number here and reads it back below, so 43.5 shown as "43,5" in French is
    // understood again.
    if (r.threshold >= 0)
        threshold->setText(QLocale().toString(r.threshold));
    threshold->setPlaceholderText(tr("votre seuil, en °C"));
    threshold->setAccessibleName(tr("Votre seuil du nocicepteur, en degrés"));
    // This runs at each keystroke, before the validator's range is met: typing 45 stores 4, then
    // 45. A text that is not a number, such as the emptied field, stores -1 and so takes the
    // threshold away.
    connect(threshold, &QLineEdit::textChanged, this, [this](const QString& t) {
        bool ok = false;
        const double celsius = QLocale().toDouble(t, &ok);
        m_session->setThreshold(ok ? celsius : -1);
    });
    keepKeys(threshold);
    layout->addWidget(threshold);
    if (!m_focusFirst)
        m_focusFirst = threshold;
}

// Répondre: the question alone, its choices in this session's order.
void SessionPanel::buildQuestion() {
    auto* layout = static_cast<QVBoxLayout*>(m_page->layout());
    const SessionExperiment& x = m_session->experiment();
    const ExperimentRecord& r = m_session->records()[m_session->experimentIndex()];
    layout->addWidget(text(html(x.question), true));
    // A question without choices is answered in free text, kept in the record's answer and not in
    // its choice. The page then ends here, without the advice on choosing.
    if (x.choices.isEmpty()) {
        auto* answer = new QLineEdit(r.answer, m_page);
        answer->setPlaceholderText(tr("Votre réponse"));
        answer->setAccessibleName(tr("Réponse"));
        connect(answer, &QLineEdit::textChanged, this,
                [this](const QString& t) { m_session->setAnswer(t); });
        keepKeys(answer);
        layout->addWidget(answer);
        m_focusFirst = answer;
        return;
    }
    QStringList captions;
    int checked = -1;
    // choiceOrder[i] is the script's index of the choice shown in row i, while r.choice is an
    // index into the script. With the order 2, 0, 1 and choice 0 stored, the button checked is the
    // one in row 1. If nothing was chosen, checked stays -1.
    for (int i = 0; i < r.choiceOrder.size(); ++i) {
        captions << x.choices[r.choiceOrder[i]].text;
        if (r.choiceOrder[i] == r.choice)
            checked = i;
    }
    // The lambda takes its own copy of the order to turn the row back into the script's index:
    // with 2, 0, 1, a click on row 2 stores choice 1. Storing the row itself would record another
    // answer.
    const QVector<int> order = r.choiceOrder;
    layout->addWidget(choices(captions, checked, tr("Votre réponse"),
                              [this, order](int i) { m_session->setChoice(order[i]); }));
    layout->addWidget(
        text(tr("Choisissez, puis Suivant\u00a0: votre réponse est alors gardée et commentée.")));
}

// Expliquer: what the learner's choice means, what each other choice would
// have meant, then the explanation.
void SessionPanel::buildExplain() {
    auto* layout = static_cast<QVBoxLayout*>(m_page->layout());
    const SessionExperiment& x = m_session->experiment();
    const ExperimentRecord& r = m_session->records()[m_session->experimentIndex()];
    layout->addWidget(text(html(x.question), true));
    if (r.choice >= 0) {
        const SessionChoice& chosen = x.choices[r.choice];
        // A question may mark none of its choices as right. The learner's answer is then only
        // quoted, since calling it wrong would make no sense when no right one exists.
        bool graded = false;
        for (const SessionChoice& c : x.choices)
            graded = graded || c.right;
        const QString verdict =
            !graded        ? tr("Votre réponse\u00a0: «\u00a0%1\u00a0»")
            : chosen.right ? tr("Votre réponse\u00a0: «\u00a0%1\u00a0», c’est la bonne réponse.")
                           : tr("Votre réponse\u00a0: «\u00a0%1\u00a0», ce n’est pas la bonne "
                                "réponse.");
        layout->addWidget(text(verdict.arg(html(chosen.text)), true));
        if (!chosen.feedback.isEmpty())
            layout->addWidget(text(html(chosen.feedback)));
        QString others;
        // The other choices come in the order the learner saw them on the question page. One
        // without feedback is left out, even if it is the right one, and if none has any the
        // heading goes too.
        for (int i : r.choiceOrder)
            if (i != r.choice && !x.choices[i].feedback.isEmpty())
                others += QStringLiteral("<li>%1</li>")
                              .arg((x.choices[i].right
                                        ? tr("<b>la bonne réponse</b>, «\u00a0%1\u00a0»\u00a0: %2")
                                        : tr("«\u00a0%1\u00a0»\u00a0: %2"))
                                       .arg(html(x.choices[i].text), html(x.choices[i].feedback)));
        if (!others.isEmpty())
            layout->addWidget(text(
                tr("Les autres réponses\u00a0:%1").arg(QStringLiteral("<ul>%1</ul>").arg(others))));
    } else {
        // With no choice index the answer is free text: it is quoted and not judged.
        layout->addWidget(
            text(tr("Votre réponse\u00a0: «\u00a0%1\u00a0»").arg(html(r.answer)), true));
    }
    layout->addWidget(text(tr("Explication"), true));
    // Each line of the explanation becomes a paragraph of its own. Skipping empty parts means that
    // "a\n\nb" gives two labels, not three with a blank one between.
    for (const QString& p : x.explanation.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        layout->addWidget(text(html(p)));
}

void SessionPanel::buildChallengeOffer() {
    auto* layout = static_cast<QVBoxLayout*>(m_page->layout());
    layout->addWidget(text(tr("Les expériences sont faites. Pour finir, un défi facultatif\u00a0: "
                              "les titres des trois tracés seront masqués, les tracés dessinés en "
                              "gris et dans un autre ordre. À vous de reconnaître l’élément "
                              "enregistré sur chacun (fibre ou neurone) d’après sa réponse à la "
                              "chaleur et au toucher.")));
}

void SessionPanel::buildChallengeAnswer() {
    auto* layout = static_cast<QVBoxLayout*>(m_page->layout());
    // The script must have a challenge: it is dereferenced without a test, here and in
    // buildChallengeExplain().
    const SessionChallenge& c = *m_session->script().challenge;
    const ChallengeRecord& r = m_session->challengeRecord();
    layout->addWidget(text(html(c.question), true));
    QStringList elements;
    for (TraceChannel ch : Channels)
        elements << capitalised(channelShortName(ch));
    // place is a position on the screen, not a channel. The answer stored for it is the row picked
    // in the list, which is compared with a channel's number later, so Channels must list the
    // channels in the order of their numbers.
    for (int place = 0; place < 3; ++place) {
        // The reason's field is made before the list, whose lambda reads it, but is added to the
        // layout after it.
        auto* why = new QLineEdit(r.why[size_t(place)], m_page);
        QWidget* list = choices(
            elements, r.answers[size_t(place)], capitalised(challengePlace(place)),
            [this, place, why](int ch) { m_session->setChallengeAnswer(place, ch, why->text()); });
        list->setAccessibleName(tr("Élément du %1").arg(challengePlace(place)));
        layout->addWidget(list);
        why->setPlaceholderText(tr("Pourquoi\u00a0?"));
        why->setAccessibleName(tr("Pourquoi, pour le %1").arg(challengePlace(place)));
        // The session stores the element and the reason together, so each handler sends both. This
        // one asks the session for the present answer, since the one read when the page was built
        // may have been changed by a click.
        connect(why, &QLineEdit::textChanged, this, [this, place](const QString& t) {
            m_session->setChallengeAnswer(place,
                                          m_session->challengeRecord().answers[size_t(place)], t);
        });
        keepKeys(why);
        layout->addWidget(why);
    }
}

void SessionPanel::buildChallengeExplain() {
    auto* layout = static_cast<QVBoxLayout*>(m_page->layout());
    const SessionChallenge& c = *m_session->script().challenge;
    const ChallengeRecord& r = m_session->challengeRecord();
    layout->addWidget(text(tr("Tracés reconnus\u00a0: %1 sur 3.").arg(r.rightAnswers()), true));
    for (int place = 0; place < 3; ++place) {
        const TraceChannel shown = r.shown[size_t(place)];
        // Right means that the row picked for this place is the number of the channel drawn there:
        // if place 0 showed channel 2, only answer 2 is recognised. A value that is no channel's
        // number cannot match.
        const bool right = r.answers[size_t(place)] == int(shown);
        layout->addWidget(text(
            (right ? tr("%1\u00a0: %2 — reconnu.") : tr("%1\u00a0: %2 — pas reconnu."))
                .arg(html(capitalised(challengePlace(place))), html(channelShortName(shown)))));
    }
    for (const QString& p : c.explanation.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        layout->addWidget(text(html(p)));
}

void SessionPanel::buildFinished() {
    auto* layout = static_cast<QVBoxLayout*>(m_page->layout());
    layout->addWidget(text(tr("Séance terminée. Écrivez votre conclusion\u00a0: ce que les "
                              "expériences montrent de la nociception. Le compte rendu reprend vos "
                              "prédictions, vos comptes, les mesures, les tracés de chaque mesure, "
                              "vos réponses et cette conclusion.")));
    auto* conclusion = new QPlainTextEdit(m_session->conclusion(), m_page);
    conclusion->setAccessibleName(tr("Conclusion"));
    conclusion->setPlaceholderText(tr("Conclusion"));
    // Tab then moves on to the buttons below and does not write a tab in the text, which would
    // hold the keyboard in the field.
    conclusion->setTabChangesFocus(true);
    conclusion->setMinimumHeight(conclusion->fontMetrics().lineSpacing() * 6);
    // This textChanged carries no text, unlike a line edit's, so the handler reads the whole
    // conclusion from the widget.
    connect(conclusion, &QPlainTextEdit::textChanged, this,
            [this, conclusion] { m_session->setConclusion(conclusion->toPlainText()); });
    layout->addWidget(conclusion);
    auto* save = new QPushButton(tr("&Enregistrer le compte rendu en PDF…"), m_page);
    auto* print = new QPushButton(tr("&Imprimer le compte rendu… (Ctrl+P)"), m_page);
    auto* again = new QPushButton(tr("&Nouvelle séance"), m_page);
    for (QPushButton* b : {save, print, again}) {
        // Outside a dialog a push button is not auto-default, and Enter would do nothing on it;
        // with this, Enter presses the button that has the focus, as Space does.
        b->setAutoDefault(true);
        keepKeys(b);
        layout->addWidget(b);
    }
    // The panel saves, prints and restarts nothing itself: its buttons only raise signals, which
    // SessionUi connects to its own methods.
    connect(save, &QPushButton::clicked, this, &SessionPanel::saveRequested);
    connect(print, &QPushButton::clicked, this, &SessionPanel::printRequested);
    connect(again, &QPushButton::clicked, this, &SessionPanel::restartRequested);
    m_focusFirst = conclusion;
}

} // namespace noci
