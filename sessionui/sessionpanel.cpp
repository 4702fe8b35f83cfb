#include "sessionpanel.h"

#include "report.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace noci {

namespace {

constexpr std::array<TraceChannel, 3> Channels{TraceChannel::Nociceptor, TraceChannel::Somesthetic,
                                               TraceChannel::Spinal};

QString html(const QString& plain) {
    return plain.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

// Short column heads, so that the table fits the panel's third of the screen.
QString columnName(TraceChannel c) {
    switch (c) {
    case TraceChannel::Nociceptor:
        return QStringLiteral("noci&shy;cepteur");
    case TraceChannel::Somesthetic:
        return QStringLiteral("somes&shy;thésique");
    case TraceChannel::Spinal:
        return QStringLiteral("médul&shy;laire");
    }
    return {};
}

QString capitalised(QString s) {
    if (!s.isEmpty())
        s[0] = s[0].toUpper();
    return s;
}

// A radio button whose text wraps: the button, and a label beside it that
// a click also checks.
class Choice : public QWidget {
public:
    Choice(const QString& caption, QWidget* parent) : QWidget(parent) {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        button = new QRadioButton(this);
        button->setAccessibleName(caption);
        auto* label = new QLabel(caption, this);
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        label->installEventFilter(this);
        row->addWidget(button, 0, Qt::AlignTop);
        row->addWidget(label, 1);
    }
    QRadioButton* button = nullptr;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease) {
            button->click();
            button->setFocus(Qt::MouseFocusReason);
        }
        return false;
    }
};

} // namespace

SessionPanel::SessionPanel(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(6);
    m_title = new QLabel(this);
    m_title->setWordWrap(true);
    QFont big = m_title->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.15);
    m_title->setFont(big);
    m_steps = new QLabel(this);
    m_steps->setWordWrap(true);
    column->addWidget(m_title);
    column->addWidget(m_steps);

    m_scroll = new QScrollArea(this);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->addWidget(m_scroll, 1);

    m_recordRow = new QWidget(this);
    auto* record = new QHBoxLayout(m_recordRow);
    record->setContentsMargins(0, 0, 0, 0);
    const std::array<std::pair<const char*, const char*>, 3> commands{
        {{"Démarrer", "startrecord"}, {"Pause", "pauserecord"}, {"Arrêter", "stoprecord"}}};
    for (const auto& [caption, command] : commands) {
        auto* b = new QPushButton(QString::fromUtf8(caption), m_recordRow);
        b->setFocusPolicy(Qt::NoFocus); // Entrée, Espace and Échap already do it from the keyboard
        const QString name = QString::fromLatin1(command);
        connect(b, &QPushButton::clicked, this, [this, name] { emit benchCommand(name); });
        record->addWidget(b);
    }
    column->addWidget(m_recordRow);

    auto* buttons = new QHBoxLayout;
    m_skip = new QPushButton(QStringLiteral("&Passer l’étape"), this);
    m_next = new QPushButton(QStringLiteral("S&uivant"), this);
    m_leave = new QPushButton(QStringLiteral("Fermer la séan&ce"), this);
    for (QPushButton* b : {m_skip, m_next, m_leave}) {
        b->setAutoDefault(true);
        keepKeys(b);
    }
    m_leave->setToolTip(QStringLiteral("Revenir au panneau de commandes ; la séance reste en cours "
                                       "(menu Fichier, Séance guidée…)."));
    buttons->addWidget(m_leave);
    buttons->addStretch(1);
    buttons->addWidget(m_skip);
    buttons->addWidget(m_next);
    column->addLayout(buttons);

    connect(m_next, &QPushButton::clicked, this, [this] {
        if (m_session)
            m_session->advance();
    });
    connect(m_skip, &QPushButton::clicked, this, [this] {
        if (!m_session)
            return;
        if (m_session->step() == SessionStep::ChallengeOffer)
            m_session->declineChallenge();
        else
            m_session->skipDo();
    });
    connect(m_leave, &QPushButton::clicked, this, &SessionPanel::closeRequested);
}

void SessionPanel::setSession(GuidedSession* session, const ResponseCurveTable* curve) {
    if (m_session)
        disconnect(m_session, nullptr, this, nullptr);
    m_session = session;
    m_curve = curve;
    m_builtExperiment = -1;
    if (m_session)
        connect(m_session, &GuidedSession::changed, this, &SessionPanel::refresh);
    rebuild();
}

void SessionPanel::setNotice(const QString& notice) {
    m_notice = notice;
    if (m_session && m_session->step() == SessionStep::Identity)
        rebuild();
}

// Space and Entrée are the bench's shortcuts; on the panel's own buttons,
// fields and choices they do what they do in any dialog.
void SessionPanel::keepKeys(QWidget* w) {
    w->installEventFilter(this);
}

bool SessionPanel::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, e);
    auto* key = static_cast<QKeyEvent*>(e);
    if (key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))
        return false;
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const bool space = key->key() == Qt::Key_Space;
    const bool isButton = qobject_cast<QPushButton*>(watched) != nullptr;
    const bool isChoice = qobject_cast<QRadioButton*>(watched) || qobject_cast<QComboBox*>(watched);
    const bool isField = qobject_cast<QLineEdit*>(watched) != nullptr;
    if (e->type() == QEvent::ShortcutOverride) {
        if ((isButton && (enter || space)) || (isChoice && (enter || space)) || (isField && enter))
            e->accept();
        return false;
    }
    // Entrée in a field or on a choice goes on, as Suivant would.
    if (enter && (isField || isChoice) && m_next->isEnabled() && m_next->isVisible()) {
        m_next->click();
        return true;
    }
    return false;
}

QLabel* SessionPanel::text(const QString& htmlText, bool bold) {
    auto* l = new QLabel(htmlText);
    l->setWordWrap(true);
    l->setTextFormat(Qt::RichText);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

QString SessionPanel::stepsLine() const {
    const SessionStep s = m_session->step();
    if (s == SessionStep::Identity)
        return QStringLiteral("Présentation");
    if (s >= SessionStep::ChallengeOffer)
        return s == SessionStep::Finished ? QStringLiteral("Fin de la séance")
                                          : QStringLiteral("Défi (facultatif)");
    const QStringList names{QStringLiteral("Prédire"), QStringLiteral("Faire"),
                            QStringLiteral("Observer"), QStringLiteral("Expliquer")};
    const int current = int(s) - int(SessionStep::Predict);
    QStringList parts;
    for (int i = 0; i < names.size(); ++i)
        parts << (i == current ? QStringLiteral("<b>[%1]</b>").arg(names[i]) : names[i]);
    return QStringLiteral("Expérience %1 sur %2 : ")
               .arg(m_session->experimentIndex() + 1)
               .arg(m_session->script().experiments.size()) +
           parts.join(QStringLiteral(" › "));
}

void SessionPanel::refresh() {
    if (!m_session)
        return;
    if (m_session->step() != m_builtStep || m_session->experimentIndex() != m_builtExperiment) {
        rebuild();
        return;
    }
    if (m_status)
        m_status->setText(doStatus());
    m_next->setEnabled(m_session->canAdvance());
}

void SessionPanel::rebuild() {
    m_status = nullptr;
    m_focusFirst = nullptr;
    m_page = new QWidget;
    auto* layout = new QVBoxLayout(m_page);
    layout->setContentsMargins(0, 0, 4, 0);
    // The previous page goes once its events are over: a key or a click on
    // one of its widgets may be what moved the session on.
    if (QWidget* previous = m_scroll->takeWidget())
        previous->deleteLater();
    m_scroll->setWidget(m_page);
    if (!m_session) {
        m_title->setText(QStringLiteral("Séance guidée"));
        return;
    }
    const SessionStep step = m_session->step();
    m_builtStep = step;
    m_builtExperiment = m_session->experimentIndex();
    const bool inExperiment = step >= SessionStep::Predict && step <= SessionStep::Explain;
    m_title->setText(inExperiment ? html(m_session->experiment().title)
                     : step >= SessionStep::ChallengeOffer && m_session->script().challenge &&
                             step != SessionStep::Finished
                         ? html(m_session->script().challenge->title)
                         : html(m_session->script().title));
    m_steps->setText(stepsLine());
    const bool doing = step == SessionStep::Do || step == SessionStep::ChallengeDo;
    m_recordRow->setVisible(doing);
    m_skip->setVisible(doing || step == SessionStep::ChallengeOffer);
    m_skip->setText(step == SessionStep::ChallengeOffer ? QStringLiteral("&Terminer sans le défi")
                                                        : QStringLiteral("&Passer l’étape"));
    m_next->setVisible(step != SessionStep::Finished);
    m_next->setText(step == SessionStep::ChallengeOffer ? QStringLiteral("&Relever le défi")
                                                        : QStringLiteral("S&uivant"));
    switch (step) {
    case SessionStep::Identity:
        buildIdentity();
        break;
    case SessionStep::Predict:
        buildPredict();
        break;
    case SessionStep::Do:
    case SessionStep::ChallengeDo:
        buildDo();
        break;
    case SessionStep::Observe:
        buildObserve();
        break;
    case SessionStep::Explain:
        buildExplain();
        break;
    case SessionStep::ChallengeOffer:
        buildChallengeOffer();
        break;
    case SessionStep::ChallengeAnswer:
        buildChallengeAnswer();
        break;
    case SessionStep::ChallengeExplain:
        buildChallengeExplain();
        break;
    case SessionStep::Finished:
        buildFinished();
        break;
    }
    layout->addStretch(1);
    m_next->setEnabled(m_session->canAdvance());
    // The page's widgets show once the event loop has run (the layout posts
    // it), and a hidden widget cannot take the keyboard: it goes after that.
    QPointer<QWidget> first = m_focusFirst ? m_focusFirst : m_next;
    QMetaObject::invokeMethod(
        this,
        [this, doing, first] {
            if (!isVisible())
                return;
            if (doing)
                emit experimentFocusWanted();
            else if (first)
                first->setFocus(Qt::OtherFocusReason);
        },
        Qt::QueuedConnection);
}

void SessionPanel::buildIdentity() {
    auto* layout = static_cast<QVBoxLayout*>(m_page->layout());
    if (!m_notice.isEmpty())
        layout->addWidget(text(QStringLiteral("<b>Fichier de séance\u00a0:</b> ") + html(m_notice)));
    for (const QString& p : m_session->script().intro.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        layout->addWidget(text(html(p)));
    auto* form = new QFormLayout;
    auto* name = new QLineEdit(m_page);
    auto* group = new QLineEdit(m_page);
    name->setText(m_session->name());
    group->setText(m_session->group());
    name->setAccessibleName(QStringLiteral("Nom"));
    group->setAccessibleName(QStringLiteral("Groupe"));
    form->addRow(QStringLiteral("&Nom\u00a0:"), name);
    form->addRow(QStringLiteral("&Groupe\u00a0:"), group);
    layout->addLayout(form);
    layout->addWidget(text(QStringLiteral("Écrivez votre nom (et votre groupe), puis Suivant.")));
    for (QLineEdit* e : {name, group}) {
        keepKeys(e);
        connect(e, &QLineEdit::textChanged, this, [this, name, group] {
            m_session->setIdentity(name->text(), group->text(), QDateTime::currentDateTime());
        });
    }
    m_focusFirst = name;
}

void SessionPanel::buildPredict() {
    auto* layout = static_cast<QVBoxLayout*>(m_page->layout());
    const SessionExperiment& x = m_session->experiment();
    const ExperimentRecord& r = m_session->records()[m_session->experimentIndex()];
    layout->addWidget(text(html(x.predict), true));
    for (TraceChannel c : Channels) {
        const size_t i = size_t(c);
        layout->addWidget(text(QStringLiteral("<b>%1</b>").arg(html(capitalised(channelShortName(c))))));
        auto* choice = new QComboBox(m_page);
        choice->addItem(QStringLiteral("— choisissez —"), int(Trend::None));
        for (int t = 0; t < TrendCount; ++t)
            choice->addItem(trendText(Trend(t)), t);
        choice->setCurrentIndex(choice->findData(int(r.predicted[i])));
        choice->setAccessibleName(QStringLiteral("Prédiction pour ") + channelShortName(c));
        auto* why = new QLineEdit(r.why[i], m_page);
        why->setPlaceholderText(QStringLiteral("Pourquoi\u00a0? (facultatif)"));
        why->setAccessibleName(QStringLiteral("Pourquoi, pour ") + channelShortName(c));
        const auto store = [this, c, choice, why] {
            m_session->setPrediction(c, Trend(choice->currentData().toInt()), why->text());
        };
        connect(choice, &QComboBox::currentIndexChanged, this, store);
        connect(why, &QLineEdit::textChanged, this, store);
        keepKeys(choice);
        keepKeys(why);
        layout->addWidget(choice);
        layout->addWidget(why);
        if (!m_focusFirst)
            m_focusFirst = choice;
    }
}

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
            state = QStringLiteral("%1 / %2 s").arg(QString::number(r.ticks / double(TicksPerSecond), 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')))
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
            out += QStringLiteral("L’enregistrement est arrêté ou en pause\u00a0: Entrée le démarre, "
                                  "Espace le reprend.");
            break;
        case DoHint::WrongCondition:
            out += html(mismatchText(m_session->lastSample(), measures[current].condition));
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
    QString out = QStringLiteral("<table border=1 cellspacing=0 cellpadding=2 width=100%><tr><th>imp/s</th>");
    for (TraceChannel c : Channels)
        if (onlyChannel < 0 || int(c) == onlyChannel)
            out += QStringLiteral("<th>%1</th>").arg(onlyChannel < 0 ? columnName(c)
                                                                       : QStringLiteral("tracé mystère"));
    out += QStringLiteral("</tr>");
    for (int i = 0; i < measures.size(); ++i) {
        out += QStringLiteral("<tr><td>%1</td>").arg(html(measures[i].label));
        for (TraceChannel c : Channels)
            if (onlyChannel < 0 || int(c) == onlyChannel)
                out += QStringLiteral("<td align=center>%1</td>")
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
    QString lines = QStringLiteral("De «\u00a0%1\u00a0» à «\u00a0%2\u00a0»\u00a0:<br>")
                        .arg(html(x.measures[x.compareFrom].label), html(x.measures[x.compareTo].label));
    for (TraceChannel c : Channels) {
        const Trend predicted = r.predicted[size_t(c)];
        lines += QStringLiteral("• <b>%1</b>\u00a0: vous aviez prédit «\u00a0%2\u00a0»")
                     .arg(html(capitalised(channelShortName(c))), trendText(predicted));
        if (from.done && to.done) {
            const Trend seen = trendBetween(from.rate(c), to.rate(c));
            lines += QStringLiteral("\u00a0; observé «\u00a0%1\u00a0» (%2 → %3 imp/s)\u00a0: <b>%4</b>")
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
            layout->addWidget(text(QStringLiteral("La courbe de codage chargée fait décharger le "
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
        connect(answer, &QLineEdit::textChanged, this, [this](const QString& t) { m_session->setAnswer(t); });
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
    layout->addWidget(text(QStringLiteral("Les trois expériences sont faites. Pour finir, un défi "
                                          "facultatif\u00a0: le titre d’un tracé sera masqué, à vous de "
                                          "reconnaître la fibre d’après sa réponse à la chaleur et au "
                                          "toucher.")));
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
    layout->addWidget(text(right ? QStringLiteral("Bonne réponse\u00a0!")
                                 : QStringLiteral("Ce n’est pas cela\u00a0: c’était le tracé du %1.")
                                       .arg(channelShortName(c.hidden)),
                           true));
    for (const QString& p : c.explanation.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        layout->addWidget(text(html(p)));
}

void SessionPanel::buildFinished() {
    auto* layout = static_cast<QVBoxLayout*>(m_page->layout());
    layout->addWidget(text(QStringLiteral("Séance terminée. Le compte rendu reprend vos prédictions, "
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
