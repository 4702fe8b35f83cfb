// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The guided session on the main screen: beside the live bench, fed by its
// ticks, and leaving the bench as it was.
#include "failonwarning.h"
#include "language.h"
#include "mainscreenfixture.h"
#include "record.h"
#include "recorder.h"
#include "recordview.h"
#include "sessionfixture.h"
#include "sessionpanel.h"
#include "sessionui.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QTranslator>

using namespace noci;
using namespace noci::test;

namespace {

std::array<QImage, 3> shownTraces(const TFormNoci& form) {
    std::array<QImage, 3> images;
    for (size_t i = 0; i < 3; ++i)
        images[i] = form.bench().traces().canvas[i].image;
    return images;
}

bool panelSays(const SessionPanel* panel, const QString& text) {
    QCoreApplication::processEvents(); // a page's widgets show once the loop runs
    for (const QLabel* l : panel->findChildren<QLabel*>())
        if (l->isVisibleTo(panel) && l->text().contains(text))
            return true;
    return false;
}

// Ticks the bench with each measure's condition until the Faire step is done.
void doMeasures(TFormNoci& form, GuidedSession& s) {
    for (int guard = 0; guard < 5000 && s.currentMeasure() < s.currentMeasures().size(); ++guard)
        form.bench().tick(s.currentMeasures()[s.currentMeasure()].condition);
}

// Every button the panel shows is whole and inside the panel.
bool buttonsFit(const SessionPanel* panel) {
    QCoreApplication::processEvents();
    for (const QPushButton* b : panel->findChildren<QPushButton*>()) {
        if (!b->isVisibleTo(panel))
            continue;
        const QRect inPanel(b->mapTo(panel, QPoint(0, 0)), b->size());
        if (b->width() < b->sizeHint().width() || !panel->rect().contains(inPanel)) {
            qWarning() << b->text() << inPanel << b->sizeHint() << panel->rect();
            return false;
        }
    }
    return true;
}

// Clicks, in the question box the program opens next, the button whose text
// holds `caption`; `asked` tells whether a box came.
void answerNextBox(const QString& caption, bool* asked) {
    *asked = false;
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, caption, asked] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (QAbstractButton* b : box->buttons())
            if (b->text().remove(QLatin1Char('&')).contains(caption)) {
                *asked = true;
                poll->deleteLater();
                b->click();
                return;
            }
    });
    poll->start();
}

void toDo(GuidedSession& s) {
    s.setIdentity(QStringLiteral("Léa"), QString(), QDateTime::currentDateTime());
    s.advance();
    for (TraceChannel c :
         {TraceChannel::Nociceptor, TraceChannel::Somesthetic, TraceChannel::Spinal})
        s.setPrediction(c, Trend::Rises, QStringLiteral("parce que"));
    s.advance();
}

// A language that marks every text it is asked for.
class Marked : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override {
        return QStringLiteral("[%1]").arg(QString::fromUtf8(source));
    }
};

// The window's texts a learner reads without opening anything else: the
// menus' entries, the traces' names for a screen reader, the session panel's
// buttons and its line of steps.
QStringList windowTexts(const TFormNoci& form) {
    QCoreApplication::processEvents(); // the language's change is posted to the window
    QStringList texts{form.windowTitle()};
    QList<QAction*> entries = form.menuBar()->actions();
    while (!entries.isEmpty()) {
        QAction* a = entries.takeFirst();
        if (a->isSeparator() || !a->isVisible())
            continue;
        texts << a->text();
        if (a->menu())
            entries << a->menu()->actions();
    }
    for (TraceChannel c :
         {TraceChannel::Nociceptor, TraceChannel::Somesthetic, TraceChannel::Spinal})
        texts << form.traceNodes().node(c)->accessibleName()
              << form.traceNodes().node(c)->accessibleDescription();
    for (const QPushButton* b : form.Session->panel()->findChildren<QPushButton*>())
        if (b->isVisibleTo(form.Session->panel()))
            texts << b->text();
    return texts;
}

// The Alt keys of what the window shows with the session's page: the menu
// bar's titles, the panel's buttons and its fields' labels. Two alike, and
// neither works.
QStringList altKeys(const TFormNoci& form) {
    QStringList keys;
    const auto add = [&keys](const QString& text) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty())
            keys << key.toString();
    };
    for (const QAction* a : form.menuBar()->actions())
        if (a->isVisible())
            add(a->text());
    const SessionPanel* panel = form.Session->panel();
    for (const QPushButton* b : panel->findChildren<QPushButton*>())
        if (b->isVisibleTo(panel))
            add(b->text());
    for (const QLabel* l : panel->findChildren<QLabel*>())
        if (l->isVisibleTo(panel) && l->buddy())
            add(l->text());
    return keys;
}

bool keysDiffer(const TFormNoci& form) {
    QCoreApplication::processEvents(); // a page's widgets show once the loop runs
    QCoreApplication::processEvents();
    const QStringList keys = altKeys(form);
    if (QSet<QString>(keys.begin(), keys.end()).size() == keys.size())
        return true;
    qWarning() << int(form.Session->session()->step()) << keys;
    return false;
}

} // namespace

class TestSessionUi : public QObject {
    Q_OBJECT
private slots:
    void init() { failOnAnyWarning(); }
    void opensBesideTheBench();
    void typingStaysInTheFields();
    void keysTheFieldOrPanelLeaves_data();
    void keysTheFieldOrPanelLeaves();
    void eachPageTakesTheKeyboard();
    void teacherFileWithAMistake();
    void benchTicksFeedTheSession();
    void closedSessionWaits();
    void newSessionAsksAndRests();
    void textsFollowTheLanguage();
    void keysOfEachPageDiffer_data();
    void keysOfEachPageDiffer();
};

void TestSessionUi::opensBesideTheBench() {
    MainScreenFixture fx;
    TFormNoci form;
    QVERIFY(bringUp(form));
    form.Timer1->stop();
    QVERIFY(!form.Imprimer1->isEnabled());
    const auto before = shownTraces(form);
    form.Seance1->trigger();
    QVERIFY(form.Session->isOpen());
    SessionPanel* panel = form.Session->panel();
    QVERIFY(panel->isVisible());
    QVERIFY(!form.FlashMenu->isVisible());
    QVERIFY(form.FlashXP->isVisible());
    QCOMPARE(panel->parentWidget(), form.Panel2);
    QVERIFY(form.Panel2->rect().contains(panel->geometry()));
    QVERIFY(form.Imprimer1->isEnabled());
    QCOMPARE(shownTraces(form), before);
    QVERIFY(panelSays(panel, QStringLiteral("Écrivez votre nom")));

    form.Session->close();
    QVERIFY(!panel->isVisible());
    QVERIFY(form.FlashMenu->isVisible());
    // Reopened, the session in progress comes back.
    GuidedSession* session = form.Session->session();
    form.Seance1->trigger();
    QCOMPARE(form.Session->session(), session);
}

// A capital letter is Shift, then the letter: Shift alone must not send the
// keyboard to the experiment, nor the letters typed in a field reach it.
void TestSessionUi::typingStaysInTheFields() {
    MainScreenFixture fx;
    TFormNoci form;
    QVERIFY(bringUp(form));
    form.Timer1->stop();
    form.Seance1->trigger();
    auto* name = form.Session->panel()->findChild<QLineEdit*>();
    QVERIFY(name);
    name->setFocus();
    QTRY_VERIFY(name->hasFocus());
    QTest::keyPress(name, Qt::Key_Shift);
    QTest::keyClick(name, 'L', Qt::ShiftModifier);
    QTest::keyRelease(name, Qt::Key_Shift);
    QTest::keyClicks(name, QStringLiteral("ea 2T"));
    QVERIFY(name->hasFocus());
    QCOMPARE(name->text(), QStringLiteral("Lea 2T"));
    QCOMPARE(form.FlashXP->GetVariable(QStringLiteral("feu")), QStringLiteral("0"));
    QCOMPARE(form.Session->session()->name(), QStringLiteral("Lea 2T"));
}

// A key the name field leaves (a function key, a key the keyboard map lacks)
// reaches the main window: it must not send the rest of the name to the
// experiment. An experiment's key the panel's button leaves acts on the
// experiment, and the keyboard stays on the button.
enum class Stray { FunctionKey, UnknownKey, ExperimentKeyOnButton };

void TestSessionUi::keysTheFieldOrPanelLeaves_data() {
    QTest::addColumn<Stray>("stray");
    QTest::addRow("F3 in the field") << Stray::FunctionKey;
    QTest::addRow("a key the keyboard map lacks") << Stray::UnknownKey;
    QTest::addRow("T on the panel's button") << Stray::ExperimentKeyOnButton;
}

void TestSessionUi::keysTheFieldOrPanelLeaves() {
    QFETCH(Stray, stray);
    MainScreenFixture fx;
    TFormNoci form;
    QVERIFY(bringUp(form));
    form.Timer1->stop();
    form.Seance1->trigger();
    SessionPanel* panel = form.Session->panel();
    auto* name = panel->findChild<QLineEdit*>();
    QVERIFY(name);
    name->setFocus();
    QTRY_VERIFY(name->hasFocus());
    const auto typed = [](const QString& text) {
        for (const QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    };
    typed(QStringLiteral("Jean"));
    QWidget* keyboard = name;
    switch (stray) {
    case Stray::FunctionKey:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
        break;
    case Stray::UnknownKey: {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString());
        QApplication::sendEvent(QApplication::focusWidget(), &press);
    } break;
    case Stray::ExperimentKeyOnButton: {
        QPushButton* button = panel->nextButton();
        QVERIFY(button->isVisible());
        button->setFocus();
        QTRY_VERIFY(button->hasFocus());
        QTest::keyClick(button, Qt::Key_T);
        QCOMPARE(form.FlashXP->GetVariable(QStringLiteral("stim")), QStringLiteral("1"));
        keyboard = button;
    } break;
    }
    QCOMPARE(QApplication::focusWidget(), keyboard);
    if (keyboard == name) {
        typed(QStringLiteral("Dupont"));
        QCOMPARE(name->text(), QStringLiteral("JeanDupont"));
    }
    // The test experiment counts T: "Dupont" holds one, which the field kept.
    QCOMPARE(form.FlashXP->GetVariable(QStringLiteral("stim")),
             stray == Stray::ExperimentKeyOnButton ? QStringLiteral("1") : QStringLiteral("0"));
    QVERIFY(fx.reports.isEmpty());
}

// Keyboard only: each page's first choice or field has the keyboard, Faire
// gives it to the experiment.
void TestSessionUi::eachPageTakesTheKeyboard() {
    MainScreenFixture fx;
    TFormNoci form;
    QVERIFY(bringUp(form));
    form.Timer1->stop();
    form.Seance1->trigger();
    GuidedSession& s = *form.Session->session();
    SessionPanel* panel = form.Session->panel();
    const auto focusIn = [&](const char* type) {
        QWidget* w = QApplication::focusWidget();
        return w && panel->isAncestorOf(w) && w->inherits(type);
    };
    QTRY_VERIFY(focusIn("QLineEdit"));
    s.setIdentity(QStringLiteral("A"), QString(), QDateTime::currentDateTime());
    s.advance();
    QTRY_VERIFY(focusIn("QRadioButton"));
    for (TraceChannel c :
         {TraceChannel::Nociceptor, TraceChannel::Somesthetic, TraceChannel::Spinal})
        s.setPrediction(c, Trend::Rises, QStringLiteral("chaleur"));
    s.advance();
    QTRY_VERIFY(QApplication::focusWidget() &&
                form.FlashXP->isAncestorOf(QApplication::focusWidget()));
    s.skipDo();
    QTRY_VERIFY(focusIn("QPushButton")); // Observer, nothing to count: Suivant
    s.advance();
    QTRY_VERIFY(focusIn("QPushButton")); // Comparer, nothing measured: Suivant
    s.advance();
    QTRY_VERIFY(focusIn("QRadioButton")); // Répondre
    s.setChoice(0);
    s.advance();
    QTRY_VERIFY(focusIn("QPushButton")); // Expliquer
    s.advance();
    QTRY_VERIFY(focusIn("QRadioButton")); // the next experiment's Prédire
}

void TestSessionUi::teacherFileWithAMistake() {
    MainScreenFixture fx;
    QFile own(fx.folder + QStringLiteral("/seance.txt"));
    QVERIFY(own.open(QIODevice::WriteOnly));
    own.write("titre : Ma séance\n[expérience]\ntitre : A\ncouleur : bleu\n");
    own.close();
    TFormNoci form;
    QVERIFY(bringUp(form));
    form.Timer1->stop();
    form.Seance1->trigger();
    QCOMPARE(form.Session->session()->script().experiments.size(), 4); // the shipped one
    QVERIFY(panelSays(form.Session->panel(), QStringLiteral("seance.txt, ligne 4")));
    QVERIFY(panelSays(form.Session->panel(), QStringLiteral("séance fournie")));
    QVERIFY(fx.reports.isEmpty()); // said on the panel, not in a box over the bench
}

// No answer of the program's before the learner's: each page holds only
// what the learner has answered for.
void TestSessionUi::benchTicksFeedTheSession() {
    MainScreenFixture fx;
    TFormNoci form;
    QVERIFY(bringUp(form));
    form.Timer1->stop();
    form.Seance1->trigger();
    GuidedSession& s = *form.Session->session();
    SessionPanel* panel = form.Session->panel();
    s.setIdentity(QStringLiteral("Léa"), QStringLiteral("B"), QDateTime::currentDateTime());
    s.advance();
    form.Demarrer1->trigger();
    while (s.step() == SessionStep::Predict) {
        const SessionExperiment& x = s.experiment();
        for (TraceChannel c :
             {TraceChannel::Nociceptor, TraceChannel::Somesthetic, TraceChannel::Spinal})
            s.setPrediction(c, Trend::Rises, QStringLiteral("parce que"));
        s.advance();
        QCOMPARE(s.doHint(), DoHint::NotRecording); // nothing ticked yet in this step
        doMeasures(form, s);
        QCOMPARE(s.doHint(), DoHint::Done);
        QVERIFY(panel->nextButton()->isEnabled());
        s.advance();
        // Observer: a picture of each measure to count on, and no rate.
        QCOMPARE(s.step(), SessionStep::Observe);
        QCoreApplication::processEvents();
        int pictures = 0;
        for (const QLabel* l : panel->findChildren<QLabel*>())
            pictures += l->isVisibleTo(panel) && !l->pixmap().isNull();
        QCOMPARE(pictures, x.measures.size());
        QVERIFY(!panelSays(panel, QStringLiteral(" / ")));
        QVERIFY(!panelSays(panel, QStringLiteral("prévu")));
        QVERIFY(!panel->nextButton()->isEnabled());
        countAsMeasured(s);
        QVERIFY(panel->nextButton()->isEnabled());
        s.advance();
        QVERIFY(panelSays(panel, QStringLiteral("vous aviez prédit")));
        // Comparer holds no answer of the question, nor the explanation.
        for (const SessionChoice& c : x.choices)
            QVERIFY(!panelSays(panel, c.feedback));
        QVERIFY(!panelSays(panel, x.explanation.section(QLatin1Char('\n'), 0, 0)));
        explainGaps(s);
        s.advance();
        QCOMPARE(s.step(), SessionStep::Question);
        for (const SessionChoice& c : x.choices)
            QVERIFY(!panelSays(panel, c.feedback));
        QVERIFY(!panelSays(panel, x.explanation.section(QLatin1Char('\n'), 0, 0)));
        s.setChoice(rightChoice(x));
        s.advance();
        QVERIFY(panelSays(panel, x.choices[rightChoice(x)].feedback));
        s.advance();
    }
    QCOMPARE(s.step(), SessionStep::ChallengeOffer);
    // The offer's three buttons, the longest captions, fit a 1024 × 768 screen.
    form.resize(1024, 768);
    QTRY_COMPARE(form.size(), QSize(1024, 768));
    QVERIFY(buttonsFit(panel));
    for (const ExperimentRecord& r : s.records())
        for (const MeasureResult& m : r.measures)
            QVERIFY(m.done);
    // The rates measured are the bench's own for the steady sample.
    const SessionMeasure& strong = s.script().experiments[0].measures[2];
    const NerveRates model =
        nerveRates(targetLevel(strong.condition), strong.condition, form.bench().curve());
    QCOMPARE(s.records()[0].measures[2].rate(TraceChannel::Nociceptor),
             double(model.NociceptorRate));

    // The challenge hides the three titles, and only while it runs.
    s.advance();
    const auto masks = [&] {
        QVector<QLabel*> out;
        for (QLabel* l :
             form.clientArea()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            if (l->text().startsWith(QStringLiteral("Tracé du")))
                out.append(l);
        return out;
    };
    QCOMPARE(masks().size(), 3);
    const auto& canvases = form.bench().traces().canvas;
    for (size_t p = 0; p < 3; ++p) {
        QVERIFY(masks()[int(p)]->isVisible());
        QVERIFY(masks()[int(p)]->geometry().contains(canvases[p].topLeft + QPoint(2, 12)));
    }
    form.Session->close();
    for (QLabel* l : masks())
        QVERIFY(!l->isVisible());
    form.Seance1->trigger();
    doMeasures(form, s);
    // …and draws each trace in grey at another's place: neither its colour
    // nor where it stands names it.
    const ChallengeRecord& c = s.challengeRecord();
    for (size_t p = 0; p < 3; ++p) {
        const TraceCanvas& own = canvases[p];
        const auto inColour = [&own](const QImage& image) {
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    n += (image.pixel(x, y) & 0xffffff) == (own.pen & 0xffffff);
            return n;
        };
        QVERIFY(inColour(own.image) > 0);
        const QImage shown =
            form.clientArea()->grab(QRect(own.topLeft, own.image.size())).toImage();
        QCOMPARE(inColour(shown), 0);
    }
    QVERIFY(c.shown !=
            (std::array<TraceChannel, 3>{TraceChannel::Nociceptor, TraceChannel::Somesthetic,
                                         TraceChannel::Spinal}));
    s.advance();
    for (int place = 0; place < 3; ++place)
        s.setChallengeAnswer(place, int(c.shown[size_t(place)]), QStringLiteral("chaleur"));
    s.advance();
    for (QLabel* l : masks())
        QVERIFY(!l->isVisible());

    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("compte rendu é.pdf"));
    QString error;
    QVERIFY2(form.Session->saveReport(path, &error), qPrintable(error));
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
    QVERIFY(!form.Session->saveReport(out.filePath(QStringLiteral("absent/r.pdf")), &error));
    QVERIFY(!error.isEmpty());
}

// Closed, the session's measure waits: the bench's ticks meanwhile do not count.
void TestSessionUi::closedSessionWaits() {
    MainScreenFixture fx;
    TFormNoci form;
    QVERIFY(bringUp(form));
    form.Timer1->stop();
    form.Seance1->trigger();
    GuidedSession& s = *form.Session->session();
    toDo(s);
    QCOMPARE(s.step(), SessionStep::Do);
    form.Demarrer1->trigger();
    const StimulusSample rest = s.currentMeasures()[0].condition;
    for (int i = 0; i < 12; ++i)
        form.bench().tick(rest);
    const int counted = s.currentResults()[0].ticks;
    QVERIFY(counted > 0);
    form.Session->close();
    for (int i = 0; i < 30; ++i)
        form.bench().tick(rest);
    QCOMPARE(s.currentResults()[0].ticks, counted);
    form.Seance1->trigger();
    form.bench().tick(rest);
    QCOMPARE(s.currentResults()[0].ticks, counted + 1);
}

// « Nouvelle séance » asks before it drops a session whose report was neither
// saved nor printed, and the next learner finds the experiment at rest.
void TestSessionUi::newSessionAsksAndRests() {
    MainScreenFixture fx;
    TFormNoci form;
    QVERIFY(bringUp(form));
    form.Timer1->stop();
    form.Seance1->trigger();
    GuidedSession* first = form.Session->session();
    toDo(*first);
    form.FlashXP->SetVariable(QStringLiteral("stim"), QStringLiteral("1"));
    bool asked = false;
    answerNextBox(QStringLiteral("Garder"), &asked);
    QVERIFY(!form.Session->startAgain());
    QVERIFY(asked);
    QCOMPARE(form.Session->session(), first);
    QCOMPARE(form.FlashXP->GetVariable(QStringLiteral("stim")), QStringLiteral("1"));

    answerNextBox(QStringLiteral("Effacer"), &asked);
    QVERIFY(form.Session->startAgain());
    QVERIFY(asked);
    QCOMPARE(form.Session->session()->step(), SessionStep::Identity);
    QCOMPARE(form.FlashXP->GetVariable(QStringLiteral("stim")), QStringLiteral("0"));

    // Saved, it goes without a question.
    toDo(*form.Session->session());
    QTemporaryDir out;
    QString error;
    QVERIFY2(form.Session->saveReport(out.filePath(QStringLiteral("r.pdf")), &error),
             qPrintable(error));
    QVERIFY(form.Session->startAgain());
    QCOMPARE(form.Session->session()->step(), SessionStep::Identity);
}

// The language changes while the program runs: every text of the window and
// of the session's page is named again in it, and back in French as it was.
void TestSessionUi::textsFollowTheLanguage() {
    MainScreenFixture fx;
    TFormNoci form;
    QVERIFY(bringUp(form));
    form.Timer1->stop();
    form.Seance1->trigger();
    GuidedSession& s = *form.Session->session();
    toDo(s); // Faire: the record's buttons show too
    QCOMPARE(s.step(), SessionStep::Do);
    SessionPanel* panel = form.Session->panel();
    const QStringList french = windowTexts(form);
    QVERIFY(french.contains(QStringLiteral("&Fichier")));
    QVERIFY(panelSays(panel, QStringLiteral("Réalisez chaque mesure")));

    Marked marked;
    QCoreApplication::installTranslator(&marked);
    const QStringList shown = windowTexts(form);
    QCOMPARE(shown.size(), french.size());
    for (const QString& text : shown)
        QVERIFY2(text.startsWith(u'[') && text.contains(u']'), qPrintable(text));
    QVERIFY(panelSays(panel, QStringLiteral("[Réalisez chaque mesure")));
    QCOMPARE(s.step(), SessionStep::Do);

    QCoreApplication::removeTranslator(&marked);
    QCOMPARE(windowTexts(form), french);
}

void TestSessionUi::keysOfEachPageDiffer_data() {
    QTest::addColumn<bool>("english");
    QTest::addRow("French") << false;
    QTest::addRow("English") << true;
}

// Every page, from the identity to the end, in each language.
void TestSessionUi::keysOfEachPageDiffer() {
    QFETCH(bool, english);
    startLanguage(QString(), english ? Language::English : Language::French);
    const auto french = qScopeGuard([] { setLanguage(Language::French); });
    MainScreenFixture fx;
    TFormNoci form;
    QVERIFY(bringUp(form));
    form.Seance1->trigger();
    GuidedSession& s = *form.Session->session();
    QVERIFY(keysDiffer(form));
    s.setIdentity(QStringLiteral("Léa"), QString(), QDateTime::currentDateTime());
    s.advance();
    form.Demarrer1->trigger();
    while (s.step() != SessionStep::Finished) {
        QVERIFY(keysDiffer(form));
        switch (s.step()) {
        case SessionStep::Predict:
            for (TraceChannel c :
                 {TraceChannel::Nociceptor, TraceChannel::Somesthetic, TraceChannel::Spinal})
                s.setPrediction(c, Trend::Rises, QStringLiteral("parce que"));
            break;
        case SessionStep::Do:
        case SessionStep::ChallengeDo:
            doMeasures(form, s);
            break;
        case SessionStep::Observe:
            countAsMeasured(s);
            break;
        case SessionStep::Compare:
            explainGaps(s);
            break;
        case SessionStep::Question:
            if (s.experiment().choices.isEmpty())
                s.setAnswer(QStringLiteral("réponse"));
            else
                s.setChoice(0);
            break;
        case SessionStep::ChallengeAnswer:
            for (int place = 0; place < 3; ++place)
                s.setChallengeAnswer(place, place, QStringLiteral("parce que"));
            break;
        default:
            break;
        }
        QVERIFY(s.canAdvance());
        s.advance();
    }
    QVERIFY(keysDiffer(form));
}

QTEST_MAIN(TestSessionUi)
#include "tst_sessionui.moc"
