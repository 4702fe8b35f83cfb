// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Quitter, the panel's "quitter" and the window's close button with an
// unsaved recording: the program asks before it loses it.
#include "failonwarning.h"
#include "mainscreenfixture.h"

#include "recordview.h"

#include <QAction>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>

using namespace noci;

using Choice = RecordView::QuitChoice;

namespace {

// Calls the timer's handler directly, so recording 12 ticks takes no waiting and the number of
// ticks is exact.
void ticks(TFormNoci& form, int n) {
    for (int i = 0; i < n; ++i)
        form.Timer1Timer();
}

enum class Closer { Menu, Panel, CloseButton };

// The close button goes through the native window handle, which exists only once the form has been
// shown, so bringUp must come first.
void closeBy(TFormNoci& form, Closer closer) {
    switch (closer) {
    case Closer::Menu:
        form.Quitter1->trigger();
        break;
    case Closer::Panel:
        raise(form.FlashMenu, QStringLiteral("quitter"));
        break;
    case Closer::CloseButton:
        form.windowHandle()->close(); // as the window manager's button does
        break;
    }
}

} // namespace

// Lets a QVariant carry these two enums, as the columns of the table need. The macro has to stand
// outside any namespace, hence its place after the unnamed one.
Q_DECLARE_METATYPE(Choice)
Q_DECLARE_METATYPE(Closer)

class TestQuitting : public QObject {
    Q_OBJECT
private slots:
    void init() { failOnAnyWarning(); }
    void quitAsksForAnUnsavedRecording_data();
    void quitAsksForAnUnsavedRecording();
    void theQuestionInFrench();
};

// Where no question is expected, the answer column is not used and Stay is a mere filler. The
// written column concerns only the file chosen while quitting: it is false in the rows that save
// first, although that earlier save does make a file.
void TestQuitting::quitAsksForAnUnsavedRecording_data() {
    QTest::addColumn<int>("recorded");      // ticks recorded before anything is saved
    QTest::addColumn<bool>("savedFirst");   // Ctrl+S, then...
    QTest::addColumn<int>("recordedAfter"); // ...so many ticks recorded after it
    QTest::addColumn<Closer>("closer");
    QTest::addColumn<Choice>("answer");
    QTest::addColumn<bool>("chooseAFile"); // in the dialog the answer Enregistrer opens
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("written");
    QTest::addRow("nothing recorded: no question")
        << 0 << false << 0 << Closer::Menu << Choice::Stay << false << false << true << false;
    QTest::addRow("recorded, Annuler: stays")
        << 12 << false << 0 << Closer::Menu << Choice::Stay << false << true << false << false;
    QTest::addRow("recorded, Quitter sans enregistrer")
        << 12 << false << 0 << Closer::Menu << Choice::Quit << false << true << true << false;
    QTest::addRow("recorded, Enregistrer, a file chosen: saved, then quits")
        << 12 << false << 0 << Closer::Menu << Choice::Save << true << true << true << true;
    QTest::addRow("recorded, Enregistrer, the dialog cancelled: stays")
        << 12 << false << 0 << Closer::Menu << Choice::Save << false << true << false << false;
    QTest::addRow("saved, nothing recorded since: no question")
        << 12 << true << 0 << Closer::Menu << Choice::Stay << false << false << true << false;
    QTest::addRow("saved, one tick recorded since: asked")
        << 12 << true << 1 << Closer::Menu << Choice::Stay << false << true << false << false;
    QTest::addRow("the panel's quitter, Annuler: stays")
        << 12 << false << 0 << Closer::Panel << Choice::Stay << false << true << false << false;
    QTest::addRow("the close button, Annuler: stays")
        << 12 << false << 0 << Closer::CloseButton << Choice::Stay << false << true << false
        << false;
    QTest::addRow("the close button, Quitter sans enregistrer")
        << 12 << false << 0 << Closer::CloseButton << Choice::Quit << false << true << true
        << false;
}

void TestQuitting::quitAsksForAnUnsavedRecording() {
    QFETCH(int, recorded);
    QFETCH(bool, savedFirst);
    QFETCH(int, recordedAfter);
    QFETCH(Closer, closer);
    QFETCH(Choice, answer);
    QFETCH(bool, chooseAFile);
    QFETCH(bool, asked);
    QFETCH(bool, closed);
    QFETCH(bool, written);
    // Declared before the form, so that it is destroyed after it and its folder outlasts the form.
    MainScreenFixture fx;
    TFormNoci form;
    QVERIFY(bringUp(form));
    const QString first = fx.root.filePath(QStringLiteral("avant.png"));
    const QString atTheEnd = fx.root.filePath(QStringLiteral("en quittant.png"));
    // Both functions below capture this variable by reference and so see its value at the time of
    // the call. Ctrl+S gets the first path; the question then replaces it, before the save dialog
    // opens, with the second path or with an empty string, which stands for a cancelled dialog.
    QString chosen = first;
    form.recordView().chooseFile = [&](const QString&, const QString&) { return chosen; };
    QStringList questions;
    form.recordView().askOnQuit = [&](const QString& q) {
        questions << q;
        chosen = chooseAFile ? atTheEnd : QString();
        return answer;
    };
    ticks(form, 5); // the bench idles: nothing recorded
    // The recording is stopped here and the bench idles for five more ticks, so the question must
    // come from what was recorded earlier, not from a recording still running.
    if (recorded > 0) {
        form.Demarrer1->trigger();
        ticks(form, recorded);
        form.stop1Click();
        ticks(form, 5);
    }
    if (savedFirst) {
        form.recordView().saveEntry->trigger();
        // The first save must have succeeded, or the rows that expect no question would test
        // nothing.
        QVERIFY(QFile::exists(first));
    }
    // No stop this time: the program is asked to close while the second recording is still going
    // on.
    if (recordedAfter > 0) {
        form.Demarrer1->trigger();
        ticks(form, recordedAfter);
    }
    closeBy(form, closer);
    // Counting the questions also catches one that is asked twice for a single closing.
    QCOMPARE(questions.size(), asked ? 1 : 0);
    QCOMPARE(!form.isVisible(), closed);
    QCOMPARE(QFile::exists(atTheEnd), written);
    QCOMPARE(fx.reports, QStringList());
}

// Without the tests' answer: the box, its three buttons, Annuler the way out.
void TestQuitting::theQuestionInFrench() {
    // askOnQuit is left unset here, so the program shows its real message box.
    MainScreenFixture fx;
    TFormNoci form;
    QVERIFY(bringUp(form));
    form.Demarrer1->trigger();
    ticks(form, 12);
    QString text;
    QStringList buttons;
    // Must be arranged before the trigger below, which does not return while the modal box is
    // open. The first function gives null until the box is there; the second then reads it and
    // closes it.
    whenReady(
        &form, [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); },
        [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            text = box->text();
            for (QAbstractButton* b : box->buttons())
                buttons << b->text();
            // The order of the buttons varies with the platform's style, so they are sorted before
            // being compared.
            buttons.sort();
            QTest::keyClick(box, Qt::Key_Escape);
        });
    form.Quitter1->trigger();
    // If no box had appeared, the text would still be empty and fail here. Only the start is
    // compared, with the no-break space French puts before a question mark.
    QVERIFY(text.startsWith(QStringLiteral("Enregistrer les tracés avant de quitter\u00a0?")));
    QCOMPARE(buttons, (QStringList{QStringLiteral("Annuler"), QStringLiteral("Enregistrer"),
                                   QStringLiteral("Quitter sans enregistrer")}));
    // Escape must count as Annuler: the window stays open.
    QVERIFY(form.isVisible());
}

QTEST_MAIN(TestQuitting)
#include "tst_quitting.moc"
