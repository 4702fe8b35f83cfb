// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sessionpanel.h"

#include "panelparts.h"
#include "report.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace noci {

using namespace panel;

namespace {
// The record's buttons: caption, and the bench command each sends.
constexpr std::array<std::pair<const char*, const char*>, 3> RecordButtons{
    {{QT_TRANSLATE_NOOP("noci::SessionPanel", "Démarrer"), "startrecord"},
     {QT_TRANSLATE_NOOP("noci::SessionPanel", "Pause"), "pauserecord"},
     {QT_TRANSLATE_NOOP("noci::SessionPanel", "Arrêter"), "stoprecord"}}};
} // namespace

// The names come from the same table as the buttons' clicks, so this list and what benchCommand()
// emits for the record cannot drift apart.
QStringList SessionPanel::benchCommands() {
    QStringList names;
    for (const auto& button : RecordButtons)
        names << QString::fromLatin1(button.second);
    return names;
}

// Builds the frame that stays from step to step; the page inside the scroll area, and the captions
// of the skip and next buttons, come from rebuild().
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
    // The page follows the area's width, which is what makes its word-wrapped labels wrap.
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // A page wider than the panel (a long word in a language's texts) scrolls
    // rather than losing its right side.
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    column->addWidget(m_scroll, 1);

    m_recordRow = new QWidget(this);
    auto* record = new QHBoxLayout(m_recordRow);
    record->setContentsMargins(0, 0, 0, 0);
    // Buttons are appended in the table's order, since nameButtons() finds each caption by the
    // button's index.
    for (const auto& [caption, command] : RecordButtons) {
        auto* b = new QPushButton(m_recordRow);
        m_recordButtons << b;
        b->setFocusPolicy(Qt::NoFocus); // Entrée, Espace and Échap already do it from the keyboard
        const QString name = QString::fromLatin1(command);
        // The name is captured by value: the loop's variables are gone by the time of a click.
        connect(b, &QPushButton::clicked, this, [this, name] { emit benchCommand(name); });
        record->addWidget(b);
    }
    column->addWidget(m_recordRow);

    m_buttonRow = new QBoxLayout(QBoxLayout::LeftToRight);
    m_skip = new QPushButton(this);
    m_next = new QPushButton(this);
    m_leave = new QPushButton(this);
    // Return presses a focused QPushButton only when it is autoDefault or default; keepKeys() then
    // stops the bench's shortcut from taking the key first.
    for (QPushButton* b : {m_skip, m_next, m_leave}) {
        b->setAutoDefault(true);
        keepKeys(b);
    }
    // Two rows, so that the longest captions ("Terminer sans le défi",
    // "Relever le défi") fit the panel's third of a 1024-pixel screen; the
    // first is stacked where a language's captions are longer still.
    m_buttonRow->addWidget(m_skip, 0, Qt::AlignLeft);
    m_buttonRow->addWidget(m_next, 0, Qt::AlignRight);
    column->addLayout(m_buttonRow);
    auto* leaveRow = new QHBoxLayout;
    leaveRow->addWidget(m_leave);
    leaveRow->addStretch(1);
    column->addLayout(leaveRow);

    // A click only asks the session to move. The page follows when the session emits changed(),
    // through refresh(), so nothing is rebuilt here.
    connect(m_next, &QPushButton::clicked, this, [this] {
        if (m_session)
            m_session->advance();
    });
    connect(m_skip, &QPushButton::clicked, this, [this] {
        if (!m_session)
            return;
        // One button with two meanings: the test matches the caption rebuild() gives it, declining
        // at the offer and skipping at the two steps where the learner experiments.
        if (m_session->step() == SessionStep::ChallengeOffer)
            m_session->declineChallenge();
        else
            m_session->skipDo();
    });
    connect(m_leave, &QPushButton::clicked, this, &SessionPanel::closeRequested);
    nameButtons();
}

// The buttons every page has; the page's own are named as it is built.
void SessionPanel::nameButtons() {
    // QT_TRANSLATE_NOOP only marks the captions for translation; tr() looks them up here, so a
    // change of language needs just another call.
    for (int i = 0; i < m_recordButtons.size(); ++i)
        m_recordButtons[i]->setText(tr(RecordButtons[size_t(i)].first));
    m_leave->setText(tr("Fermer la séan&ce"));
    m_leave->setToolTip(tr("Revenir au panneau de commandes\u00a0; la séance reste en cours "
                           "(menu Fichier, Séance guidée…)."));
}

// The two buttons side by side, or one above the other where their captions
// are too long for the panel's width.
void SessionPanel::fitButtonRow() {
    // isHidden() tells what rebuild() asked for. isVisible() would be false for both buttons while
    // the panel itself is not shown, and the row would then never be stacked.
    const bool both = !m_skip->isHidden() && !m_next->isHidden();
    const int room = contentsRect().width() - layout()->contentsMargins().left() -
                     layout()->contentsMargins().right();
    // With the column's margins of 8, a panel 300 pixels wide leaves 284; captions of 150 and 140
    // with a spacing of 6 need 296, so they are stacked. An exact fit stays side by side.
    const int needed =
        m_skip->sizeHint().width() + m_buttonRow->spacing() + m_next->sizeHint().width();
    m_buttonRow->setDirection(both && needed > room ? QBoxLayout::TopToBottom
                                                    : QBoxLayout::LeftToRight);
}

void SessionPanel::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    fitButtonRow();
}

void SessionPanel::changeEvent(QEvent* e) {
    // The page's texts were translated when it was built, so it is built again; its fields are
    // refilled from the session.
    if (e->type() == QEvent::LanguageChange) {
        nameButtons();
        rebuild();
    }
    QWidget::changeEvent(e);
}

// Drops the former session's signals before listening to the new one, without deleting it. Null is
// accepted: rebuild() then shows an empty page. The index -1 matches no experiment, so no page
// counts as built until rebuild() records one.
void SessionPanel::setSession(GuidedSession* session) {
    if (m_session)
        disconnect(m_session, nullptr, this, nullptr);
    m_session = session;
    m_builtExperiment = -1;
    if (m_session)
        connect(m_session, &GuidedSession::changed, this, &SessionPanel::refresh);
    rebuild();
}

void SessionPanel::setNotice(const QString& notice) {
    m_notice = notice;
    // Only the identity page shows the notice; at another step it is kept for the next time that
    // page is built. Typed names survive the rebuild because each keystroke is already stored in
    // the session.
    if (m_session && m_session->step() == SessionStep::Identity)
        rebuild();
}

// Space and Entrée are the bench's shortcuts; on the panel's own buttons,
// fields and choices they do what they do in any dialog.
void SessionPanel::keepKeys(QWidget* w) {
    w->installEventFilter(this);
}

// Qt sends ShortcutOverride before it tries shortcuts: accepting it makes the key arrive as an
// ordinary KeyPress on the widget. The filter therefore sees a key twice, first to claim it, then
// to act on it.
bool SessionPanel::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, e);
    auto* key = static_cast<QKeyEvent*>(e);
    // Ctrl, Alt and Meta combinations are left alone. The keypad modifier has to be let through
    // because the numeric pad's Enter carries it.
    if (key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))
        return false;
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const bool space = key->key() == Qt::Key_Space;
    const bool isButton = qobject_cast<QPushButton*>(watched) != nullptr;
    const bool isChoice = qobject_cast<QRadioButton*>(watched) || qobject_cast<QComboBox*>(watched);
    const bool isField = qobject_cast<QLineEdit*>(watched) != nullptr;
    if (e->type() == QEvent::ShortcutOverride) {
        // Space in a field is not claimed here: QLineEdit itself accepts the override for the
        // characters it can type.
        if ((isButton && (enter || space)) || (isChoice && (enter || space)) || (isField && enter))
            e->accept();
        return false;
    }
    // Entrée in a field or on a choice goes on, as Suivant would.
    if (enter && (isField || isChoice) && m_next->isEnabled() && m_next->isVisible()) {
        // The click may replace the page that holds `watched`; rebuild() deletes it later, so the
        // widget outlives this call. Returning true keeps it from handling the key as well.
        m_next->click();
        return true;
    }
    return false;
}

// The text is read as rich text, so callers pass plain strings through html() first. The label has
// no parent until a layout takes it.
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
        return tr("Présentation");
    // The comparisons here and in rebuild() rely on the order of SessionStep: the identity, the
    // experiment's steps from Predict to Explain, then the challenge's from ChallengeOffer on,
    // Finished included.
    if (s >= SessionStep::ChallengeOffer)
        return s == SessionStep::Finished ? tr("Fin de la séance") : tr("Défi (facultatif)");
    const QStringList names{tr("Prédire"),  tr("Faire"),    tr("Observer"),
                            tr("Comparer"), tr("Répondre"), tr("Expliquer")};
    // The names must follow the enumeration from Predict on: at Predict the difference is 0 and
    // the line starts with "[Prédire]" in bold.
    const int current = int(s) - int(SessionStep::Predict);
    QStringList parts;
    for (int i = 0; i < names.size(); ++i)
        parts << (i == current ? QStringLiteral("<b>[%1]</b>").arg(names[i]) : names[i]);
    return tr("Expérience %1 sur %2\u00a0: %3")
        .arg(m_session->experimentIndex() + 1)
        .arg(m_session->script().experiments.size())
        .arg(parts.join(QStringLiteral(" › ")));
}

void SessionPanel::refresh() {
    if (!m_session)
        return;
    // A change within the same step must not rebuild the page: the field being typed in would be
    // replaced and its caret lost. Only the status and the next button are brought up to date.
    if (m_session->step() != m_builtStep || m_session->experimentIndex() != m_builtExperiment) {
        rebuild();
        return;
    }
    if (m_status)
        m_status->setText(doStatus());
    m_next->setEnabled(m_session->canAdvance());
}

// Makes the whole page anew from the session's state, so whatever must survive a step has to be
// stored in the session and not in a widget.
void SessionPanel::rebuild() {
    // Both pointers lead into the page about to go. choices() also takes a null m_focusFirst to
    // mean that no widget has claimed the keyboard yet.
    m_status = nullptr;
    m_focusFirst = nullptr;
    m_page = new QWidget;
    auto* layout = new QVBoxLayout(m_page);
    layout->setContentsMargins(0, 0, 4, 0);
    // The previous page goes once its events are over: a key or a click on
    // one of its widgets may be what moved the session on.
    if (QWidget* previous = m_scroll->takeWidget())
        previous->deleteLater();
    // setWidget() deletes at once a page still in the area, hence takeWidget() before it. The area
    // owns the new page from here.
    m_scroll->setWidget(m_page);
    if (!m_session) {
        m_title->setText(tr("Séance guidée"));
        return;
    }
    const SessionStep step = m_session->step();
    // Recorded before the page is filled, so that a changed() emitted meanwhile takes the short
    // way through refresh() instead of starting a second rebuild.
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
    m_skip->setText(step == SessionStep::ChallengeOffer ? tr("&Terminer sans le défi")
                                                        : tr("&Passer l’étape"));
    m_next->setVisible(step != SessionStep::Finished);
    m_next->setText(step == SessionStep::ChallengeOffer ? tr("&Relever le défi") : tr("S&uivant"));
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
    case SessionStep::Compare:
        buildCompare();
        break;
    case SessionStep::Question:
        buildQuestion();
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
    // Comes after the captions and visibility are set, since it measures both.
    fitButtonRow();
    // The page's widgets show once the event loop has run (the layout posts
    // it), and a hidden widget cannot take the keyboard: it goes after that.
    QPointer<QWidget> first = m_focusFirst ? m_focusFirst : m_next;
    // The QPointer turns null if another rebuild has deleted the widget before this runs; nothing
    // is focused then. With the panel as context, the call is dropped if the panel is destroyed.
    QMetaObject::invokeMethod(
        this,
        [this, doing, first] {
            if (!isVisible())
                return;
            // While the learner experiments, the keyboard belongs to the bench, so the panel asks
            // for that focus to be given instead of taking it.
            if (doing)
                emit experimentFocusWanted();
            else if (first)
                first->setFocus(Qt::OtherFocusReason);
        },
        Qt::QueuedConnection);
}

void SessionPanel::buildIdentity() {
    // The cast holds because rebuild() gives each page a QVBoxLayout; the other builders count on
    // it too.
    auto* layout = static_cast<QVBoxLayout*>(m_page->layout());
    if (!m_notice.isEmpty())
        layout->addWidget(text(tr("<b>Fichier de séance\u00a0:</b> %1").arg(html(m_notice))));
    for (const QString& p : m_session->script().intro.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        layout->addWidget(text(html(p)));
    auto* form = new QFormLayout;
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    auto* name = new QLineEdit(m_page);
    auto* group = new QLineEdit(m_page);
    // Filled before the signals are connected: otherwise setting the name would at once store it
    // with a group still empty.
    name->setText(m_session->name());
    group->setText(m_session->group());
    name->setAccessibleName(tr("Nom"));
    group->setAccessibleName(tr("Groupe"));
    form->addRow(tr("&Nom\u00a0:"), name);
    form->addRow(tr("&Groupe\u00a0:"), group);
    layout->addLayout(form);
    layout->addWidget(text(tr("Écrivez votre nom (et votre groupe), puis Suivant.")));
    for (QLineEdit* e : {name, group}) {
        keepKeys(e);
        connect(e, &QLineEdit::textChanged, this, [this, name, group] {
            m_session->setIdentity(name->text(), group->text(), QDateTime::currentDateTime());
        });
    }
    m_focusFirst = name;
}

// Radio buttons in a box named `name`, one a caption, so that a screen
// reader names the list by what it is about; `chosen` gets the index.
QWidget* SessionPanel::choices(const QStringList& captions, int checked, const QString& name,
                               const std::function<void(int)>& chosen) {
    auto* box = new QGroupBox(name, m_page);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(4, 2, 4, 2);
    column->setSpacing(0);
    // The group makes the buttons exclusive. Each sits in its own Choice, and Qt's automatic
    // exclusion works only between buttons of the same parent.
    auto* group = new QButtonGroup(box);
    for (int i = 0; i < captions.size(); ++i) {
        auto* choice = new Choice(captions[i], box);
        QRadioButton* b = choice->button;
        // Checked before connecting, so showing a stored answer does not report it as a new one.
        // An index outside the list leaves every button unchecked.
        b->setChecked(i == checked);
        group->addButton(b, i);
        keepKeys(b);
        column->addWidget(choice);
        // Changing the choice toggles two buttons, one off and one on; only the latter reports.
        // The function is captured by copy, as the caller's may be a temporary.
        connect(b, &QRadioButton::toggled, this, [chosen, i](bool on) {
            if (on)
                chosen(i);
        });
        if (!m_focusFirst)
            m_focusFirst = b;
    }
    return box;
}

void SessionPanel::buildPredict() {
    auto* layout = static_cast<QVBoxLayout*>(m_page->layout());
    const SessionExperiment& x = m_session->experiment();
    const ExperimentRecord& r = m_session->records()[m_session->experimentIndex()];
    layout->addWidget(text(html(x.predict), true));
    layout->addWidget(text(tr("Pour chaque tracé, choisissez et dites pourquoi.")));
    QStringList trends;
    // A caption's position is its Trend value, which lets the index from choices() be cast
    // straight back.
    for (int t = 0; t < TrendCount; ++t)
        trends << trendText(Trend(t));
    for (TraceChannel c : Channels) {
        const size_t i = size_t(c);
        // Created before the list, although placed under it, because the list's callback reads its
        // text.
        auto* why = new QLineEdit(r.why[i], m_page);
        const auto store = [this, c, why](int trend) {
            m_session->setPrediction(c, Trend(trend), why->text());
        };
        QWidget* list =
            choices(trends, int(r.predicted[i]), capitalised(channelShortName(c)), store);
        list->setAccessibleName(
            aboutChannel(c, tr("Prédiction pour la %1"), tr("Prédiction pour le %1")));
        layout->addWidget(list);
        why->setPlaceholderText(tr("Pourquoi\u00a0?"));
        why->setAccessibleName(tr("Pourquoi, pour %1").arg(channelShortName(c)));
        connect(why, &QLineEdit::textChanged, this, [this, c, why] {
            // Read again at each keystroke: the trend known when the page was built would undo a
            // choice made since.
            const ExperimentRecord& now = m_session->records()[m_session->experimentIndex()];
            m_session->setPrediction(c, now.predicted[size_t(c)], why->text());
        });
        keepKeys(why);
        layout->addWidget(why);
    }
}

} // namespace noci
