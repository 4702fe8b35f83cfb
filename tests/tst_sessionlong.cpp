// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The session's panel at 1024 × 768 in the checks' language 40 % longer than
// French: the step's buttons and the count fields stay within the panel. A
// program of its own, as the language's translations are read once.

#include "failonwarning.h"
#include "language.h"
#include "mainscreenfixture.h"
#include "sessionfixture.h"
#include "sessionpanel.h"
#include "sessionui.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

using namespace noci;
using namespace noci::test;

namespace {

// Every visible widget of type Widget whole and within the panel's width; at
// least one shows.
template <typename Widget> bool withinPanel(const SessionPanel* panel) {
    const auto shown = [panel] {
        QList<const Widget*> widgets;
        for (const Widget* w : panel->findChildren<Widget*>())
            // Qt's own parts (a spin box's field) are measured with their widget.
            if (w->isVisibleTo(panel) && !w->objectName().startsWith(QLatin1String("qt_")))
                widgets << w;
        return widgets;
    };
    // A page's widgets show once the loop has run its layout's events.
    if (!QTest::qWaitFor([&] { return !shown().isEmpty(); }, Patience))
        return false;
    QCoreApplication::processEvents();
    for (const Widget* w : shown()) {
        const QRect inPanel(w->mapTo(panel, QPoint(0, 0)), w->size());
        if (w->width() < w->minimumSizeHint().width() || inPanel.left() < 0 ||
            inPanel.right() >= panel->width()) {
            qWarning() << w << inPanel << w->minimumSizeHint() << panel->rect();
            return false;
        }
    }
    return true;
}

} // namespace

class TestSessionLong : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        qputenv("NOCI_PSEUDO_LANGUAGE", "long");
        startLanguage(QString(), Language::English);
        QVERIFY(pseudoLanguage());
    }
    void init() { failOnAnyWarning(); }
    void pagesKeepWithinThePanel();
};

void TestSessionLong::pagesKeepWithinThePanel() {
    MainScreenFixture fx;
    TFormNoci form;
    QVERIFY(bringUp(form));
    form.resize(1024, 768);
    QTRY_COMPARE(form.size(), QSize(1024, 768));
    form.layOut();
    form.Seance1->trigger();
    GuidedSession& s = *form.Session->session();
    SessionPanel* panel = form.Session->panel();
    QVERIFY(withinPanel<QPushButton>(panel)); // the identity's Suivant
    QVERIFY(withinPanel<QLineEdit>(panel));
    s.setIdentity(QStringLiteral("Léa"), QString(), QDateTime::currentDateTime());
    s.advance();
    for (TraceChannel c :
         {TraceChannel::Nociceptor, TraceChannel::Somesthetic, TraceChannel::Spinal})
        s.setPrediction(c, Trend::Rises, QStringLiteral("parce que"));
    s.advance();
    QCOMPARE(s.step(), SessionStep::Do);
    form.Demarrer1->trigger();
    QVERIFY(withinPanel<QPushButton>(panel)); // the record's buttons, Passer and Suivant
    for (int guard = 0; guard < 5000 && s.currentMeasure() < s.currentMeasures().size(); ++guard)
        form.bench().tick(s.currentMeasures()[s.currentMeasure()].condition);
    s.advance();
    QCOMPARE(s.step(), SessionStep::Observe);
    // The count fields, their labels too long for their rows.
    QVERIFY(withinPanel<QLineEdit>(panel));
    while (s.step() != SessionStep::ChallengeOffer && s.step() != SessionStep::Finished) {
        if (s.step() == SessionStep::Observe)
            countAsMeasured(s);
        if (s.step() == SessionStep::Compare)
            explainGaps(s);
        if (s.step() == SessionStep::Question && !s.experiment().choices.isEmpty())
            s.setChoice(0);
        if (s.step() == SessionStep::Question && s.experiment().choices.isEmpty())
            s.setAnswer(QStringLiteral("réponse"));
        if (s.step() == SessionStep::Predict)
            for (TraceChannel c :
                 {TraceChannel::Nociceptor, TraceChannel::Somesthetic, TraceChannel::Spinal})
                s.setPrediction(c, Trend::Rises, QStringLiteral("parce que"));
        if (s.step() == SessionStep::Do)
            s.skipDo();
        else
            s.advance();
    }
    QCOMPARE(s.step(), SessionStep::ChallengeOffer);
    // Terminer sans le défi and Relever le défi, one above the other; in
    // French side by side, as they always were.
    const QPushButton* take = panel->nextButton();
    const QPushButton* skip = nullptr;
    for (const QPushButton* b : panel->findChildren<QPushButton*>())
        if (b->text().remove(u'&').contains(QStringLiteral("Terminer sans le défi")))
            skip = b;
    QVERIFY(skip);
    QVERIFY(withinPanel<QPushButton>(panel));
    QVERIFY(skip->y() + skip->height() <= take->y());
    setLanguage(Language::French);
    QTRY_COMPARE(skip->text(), QStringLiteral("&Terminer sans le défi"));
    QTRY_COMPARE(skip->y(), take->y());
    QVERIFY(withinPanel<QPushButton>(panel));
}

QTEST_MAIN(TestSessionLong)
#include "tst_sessionlong.moc"
