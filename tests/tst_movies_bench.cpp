// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main screen's two movies, played in the program's own player: the
// experiment ("pied.swf"), whose controls set the variables the tick
// reads, and the command panel ("menu_panel2.swf"), whose buttons raise the
// bench's commands; and the shipped response curve ("c1.crb").
#include "bench.h"
#include "benchview.h"
#include "curve.h"
#include "experimentkeys.h"
#include "failonwarning.h"
#include "layout.h"
#include "model.h"
#include "moviefixture.h"
#include "movieplayer.h"
#include "movieview.h"
#include "patience.h"
#include "traces.h"

#include <QFile>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace noci;

namespace {

// This order is shared by values(), the expected lists of the tables, Highest and the sample lists
// given to steadyRates(). Changing it here means changing it in all of them.
const QStringList Variables = {QStringLiteral("feu"), QStringLiteral("stim"),
                               QStringLiteral("gratte"), QStringLiteral("morphine")};

// The bounds a firing rate must fall within.
using Range = QPair<int, int>;

// Highest value of each variable, in the order of `Variables`.
const int Highest[] = {2, 2, 1, 3};

// Gathers the areas a user could click, parents before children. A hidden item ends the descent,
// so nothing below it is listed; a disabled area is left out but its children are still visited.
void collectMouseAreas(QQuickItem* item, QList<QQuickItem*>& out) {
    if (!item->isVisible())
        return;
    // Compared by class name, because the type behind MouseArea is not part of Qt's public
    // headers.
    if (item->inherits("QQuickMouseArea") && item->isEnabled())
        out << item;
    for (QQuickItem* child : item->childItems())
        collectMouseAreas(child, out);
}

} // namespace

class TestMoviesBench : public QObject {
    Q_OBJECT
private slots:
    void init() { failOnAnyWarning(); }
    void initTestCase();
    void loadsCleanly_data();
    void loadsCleanly();
    void clicksSetVariables_data();
    void clicksSetVariables();
    void keysSetVariables_data();
    void keysSetVariables();
    void reservedKeysGoToTheProgram();
    void variablesStayInRange();
    void sessionKnowsTheKeys();
    void naloxoneShowsOnThePicture();
    void onlyWhatMovesAnimates_data();
    void onlyWhatMovesAnimates();
    void oneClockStepsWhatMoves_data();
    void oneClockStepsWhatMoves();
    void benchTicksStepWhatMoves_data();
    void benchTicksStepWhatMoves();
    void stillPictureShowsTheSamePixels_data();
    void stillPictureShowsTheSamePixels();
    void stillPictureLetGoWhileCovered();
    void panelButtonRaisesItsCommand_data();
    void panelButtonRaisesItsCommand();
    void panelHasNoOtherCommand();
    void panelOffersEachTimeScale();
    void curveFileFormat();
    void experimentsShowOnTheModel_data();
    void experimentsShowOnTheModel();
    void tracesShowEachExperiment();

private:
    static NerveRates steadyRates(const QList<int>& sample, qint32* reached = nullptr,
                                  int* highest = nullptr);
    static int drawnPerGraduation(qint32 rate, qint32 step);
    std::unique_ptr<Stage> open(const char* movie, QSize size);
    void click(MoviePlayer* player, const QString& name);
    QList<int> values(MoviePlayer* player);
};

// The program's own scene graph, whatever the display offers.
void TestMoviesBench::initTestCase() {
    // initTestCase() runs before the other slots, hence before a stage opens the first window,
    // when Qt Quick settles on its renderer.
    useSoftwareSceneGraph();
}

// The tests that compare pixels call openStage() themselves, with true as the last argument.
std::unique_ptr<Stage> TestMoviesBench::open(const char* movie, QSize size) {
    return openStage(QLatin1String(movie), size, false);
}

// Clicks the middle of a named control with a real mouse event sent to the view, so the movie's
// own hit testing decides what receives it. Existence, visibility and position are checked first,
// to tell a missing control from one that does not react.
void TestMoviesBench::click(MoviePlayer* player, const QString& name) {
    QQuickItem* item = findItem(player->rootItem(), name);
    QVERIFY2(item, qPrintable(QStringLiteral("no control named %1").arg(name)));
    QVERIFY2(item->isVisible(), qPrintable(name));
    const QPoint at = centreInView(item);
    // A control outside the shown area could never be clicked.
    QVERIFY2(player->view()->rect().contains(at), qPrintable(name));
    QTest::mouseClick(player->view(), Qt::LeftButton, Qt::NoModifier, at);
}

// Reads the four variables back as numbers, in the order of `Variables`.
QList<int> TestMoviesBench::values(MoviePlayer* player) {
    QList<int> out;
    for (const QString& name : Variables) {
        bool ok = false;
        out << player->GetVariable(name).toInt(&ok);
        // toInt() gives 0 on failure, which would pass for a variable at rest. -1000 lies outside
        // all the ranges, so unreadable text fails the comparison.
        if (!ok)
            out.last() = -1000;
    }
    return out;
}

// `area` is the room given to the player and `design` the size the root item must keep whatever
// that room: at 682 × 370 the experiment still measures 1280 × 540 in its own units.
void TestMoviesBench::loadsCleanly_data() {
    QTest::addColumn<QString>("movie");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QSize>("design");
    QTest::addRow("pied, 1920 × 1080") << "pied.swf" << QSize(1280, 540) << QSize(1280, 540);
    QTest::addRow("pied, 1024 × 768") << "pied.swf" << QSize(682, 370) << QSize(1280, 540);
    QTest::addRow("panel, 1920 × 1080") << "menu_panel2.swf" << QSize(640, 1050) << QSize(400, 960);
    QTest::addRow("panel, 1024 × 768") << "menu_panel2.swf" << QSize(341, 740) << QSize(400, 960);
}

void TestMoviesBench::loadsCleanly() {
    QFETCH(QString, movie);
    QFETCH(QSize, area);
    QFETCH(QSize, design);
    auto stage = open(qPrintable(movie), area);
    MoviePlayer* player = stage->player;
    QCOMPARE(player->failure(), QString());
    QVERIFY(player->isLoaded());
    QVERIFY(player->isPlaying());
    // The movie has to be told that it plays, through its own property; the player's state alone
    // would not animate it.
    QCOMPARE(player->rootItem()->property("playing").toBool(), true);
    QCOMPARE(QSize(qRound(player->rootItem()->width()), qRound(player->rootItem()->height())),
             design);
    // Drawing it once must not bring any warning either.
    QVERIFY(!player->view()->grabFramebuffer().isNull());
    QCOMPARE(player->warnings(), QStringList());
    // The panel has none of these variables to read. The experiment must also hold the keyboard
    // focus from the start, or its keys would do nothing before a first click.
    if (movie == QLatin1String("pied.swf")) {
        QCOMPARE(values(player), QList<int>({0, 0, 0, 0}));
        QVERIFY(player->rootItem()->hasActiveFocus());
    }
}

// A row is a series of clicks on a movie at rest. feu0 to feu2 set the heat directly, stim runs 0,
// 1, 2 and back to 0, gratte toggles, and morphine adds one up to 3.
void TestMoviesBench::clicksSetVariables_data() {
    QTest::addColumn<QStringList>("controls");
    QTest::addColumn<QList<int>>("expected"); // feu, stim, gratte, morphine
    QTest::addRow("moderate heat") << QStringList{"feu1"} << QList<int>{1, 0, 0, 0};
    QTest::addRow("strong heat") << QStringList{"feu2"} << QList<int>{2, 0, 0, 0};
    QTest::addRow("heat back off") << QStringList{"feu2", "feu0"} << QList<int>{0, 0, 0, 0};
    QTest::addRow("stimulation 1") << QStringList{"stim"} << QList<int>{0, 1, 0, 0};
    QTest::addRow("stimulation 2") << QStringList{"stim", "stim"} << QList<int>{0, 2, 0, 0};
    QTest::addRow("stimulation wraps to 0")
        << QStringList{"stim", "stim", "stim"} << QList<int>{0, 0, 0, 0};
    QTest::addRow("scratching on") << QStringList{"gratte"} << QList<int>{0, 0, 1, 0};
    QTest::addRow("scratching off") << QStringList{"gratte", "gratte"} << QList<int>{0, 0, 0, 0};
    QTest::addRow("morphine 3") << QStringList{"morphine", "morphine", "morphine"}
                                << QList<int>{0, 0, 0, 3};
    QTest::addRow("morphine stops at 3")
        << QStringList{"morphine", "morphine", "morphine", "morphine"} << QList<int>{0, 0, 0, 3};
    QTest::addRow("naloxone lifts the morphine")
        << QStringList{"morphine", "morphine", "naloxone"} << QList<int>{0, 0, 0, 0};
    // The last click is the one under test: the dose goes 0, 1, then 0 with naloxone, and must
    // stay at 0.
    QTest::addRow("no morphine acts after naloxone")
        << QStringList{"morphine", "naloxone", "morphine"} << QList<int>{0, 0, 0, 0};
    // The dose of 1 proves that repos cleared the naloxone; were it still active, the last click
    // would leave 0.
    QTest::addRow("rest ends the naloxone")
        << QStringList{"naloxone", "repos", "morphine"} << QList<int>{0, 0, 0, 1};
    QTest::addRow("all together") << QStringList{"feu1", "stim", "gratte", "morphine", "morphine"}
                                  << QList<int>{1, 1, 1, 2};
    // The five clicks before repos put all four variables above 0, so that a variable it forgot
    // would show.
    QTest::addRow("rest sets all four to 0")
        << QStringList{"feu2", "stim", "stim", "gratte", "morphine", "repos"}
        << QList<int>{0, 0, 0, 0};
}

void TestMoviesBench::clicksSetVariables() {
    QFETCH(QStringList, controls);
    QFETCH(QList<int>, expected);
    // The small screen's size: the hardest place to hit a control.
    auto stage = open("pied.swf", QSize(682, 370));
    for (const QString& name : controls) {
        click(stage->player, name);
        // The checks in click() return from click() alone. Without this test the remaining
        // controls would be clicked after a failure and bury its cause.
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(values(stage->player), expected);
}

// Keys and modifiers share one int, as Qt encodes them: the modifiers occupy the high bits, clear
// of the key codes. The keys follow the rules of the controls, with C added, which runs the heat
// through 0, 1, 2 and back to 0.
void TestMoviesBench::keysSetVariables_data() {
    QTest::addColumn<QList<int>>("keys"); // key code, with its modifiers or'ed in
    QTest::addColumn<QList<int>>("expected");
    const int shift = int(Qt::ShiftModifier);
    const int keypad = int(Qt::KeypadModifier);
    QTest::addRow("2") << QList<int>{Qt::Key_2} << QList<int>{2, 0, 0, 0};
    QTest::addRow("2 then 1") << QList<int>{Qt::Key_2, Qt::Key_1} << QList<int>{1, 0, 0, 0};
    QTest::addRow("2 then 0") << QList<int>{Qt::Key_2, Qt::Key_0} << QList<int>{0, 0, 0, 0};
    QTest::addRow("keypad 2") << QList<int>{Qt::Key_2 | keypad} << QList<int>{2, 0, 0, 0};
    // On a French keyboard the unshifted digit row gives & for 1, é for 2 and à for 0, so these
    // keys must act as the digits do: 2 then 1 leaves 1.
    QTest::addRow("AZERTY é then &")
        << QList<int>{Qt::Key_Eacute, Qt::Key_Ampersand} << QList<int>{1, 0, 0, 0};
    QTest::addRow("AZERTY é then à")
        << QList<int>{Qt::Key_Eacute, Qt::Key_Agrave} << QList<int>{0, 0, 0, 0};
    QTest::addRow("C cycles the heat")
        << QList<int>{Qt::Key_C, Qt::Key_C} << QList<int>{2, 0, 0, 0};
    QTest::addRow("C wraps") << QList<int>{Qt::Key_C, Qt::Key_C, Qt::Key_C}
                             << QList<int>{0, 0, 0, 0};
    QTest::addRow("T") << QList<int>{Qt::Key_T, Qt::Key_T} << QList<int>{0, 2, 0, 0};
    QTest::addRow("T wraps") << QList<int>{Qt::Key_T, Qt::Key_T, Qt::Key_T}
                             << QList<int>{0, 0, 0, 0};
    QTest::addRow("G") << QList<int>{Qt::Key_G} << QList<int>{0, 0, 1, 0};
    QTest::addRow("G twice") << QList<int>{Qt::Key_G, Qt::Key_G} << QList<int>{0, 0, 0, 0};
    QTest::addRow("M three times")
        << QList<int>{Qt::Key_M, Qt::Key_M, Qt::Key_M} << QList<int>{0, 0, 0, 3};
    QTest::addRow("M stops at 3") << QList<int>{Qt::Key_M, Qt::Key_M, Qt::Key_M, Qt::Key_M}
                                  << QList<int>{0, 0, 0, 3};
    QTest::addRow("Maj+M is M") << QList<int>{Qt::Key_M | shift} << QList<int>{0, 0, 0, 1};
    QTest::addRow("N gives naloxone, which lifts the morphine")
        << QList<int>{Qt::Key_M, Qt::Key_M, Qt::Key_N} << QList<int>{0, 0, 0, 0};
    QTest::addRow("M does nothing after N")
        << QList<int>{Qt::Key_N, Qt::Key_M, Qt::Key_M} << QList<int>{0, 0, 0, 0};
    QTest::addRow("R ends the naloxone")
        << QList<int>{Qt::Key_N, Qt::Key_R, Qt::Key_M} << QList<int>{0, 0, 0, 1};
    QTest::addRow("R rests everything")
        << QList<int>{Qt::Key_2, Qt::Key_T, Qt::Key_G, Qt::Key_M, Qt::Key_R}
        << QList<int>{0, 0, 0, 0};
    // A shortcut with Ctrl must leave stim at 0, where T alone would make it 1.
    QTest::addRow("Ctrl+T is not the movie's")
        << QList<int>{Qt::Key_T | int(Qt::ControlModifier)} << QList<int>{0, 0, 0, 0};
    QTest::addRow("everything at once")
        << QList<int>{Qt::Key_1, Qt::Key_T, Qt::Key_G, Qt::Key_M, Qt::Key_M, Qt::Key_M}
        << QList<int>{1, 1, 1, 3};
}

void TestMoviesBench::keysSetVariables() {
    QFETCH(QList<int>, keys);
    QFETCH(QList<int>, expected);
    auto stage = open("pied.swf", QSize(1280, 540));
    for (int code : keys) {
        // Splits the code again: Qt::Key_M | shift is 0x0200004D, of which the mask keeps
        // 0x02000000 as Shift and its complement leaves 0x4D, the M key.
        const auto modifiers = Qt::KeyboardModifiers(code & int(Qt::KeyboardModifierMask));
        QTest::keyClick(stage->player->view(), Qt::Key(code & ~int(Qt::KeyboardModifierMask)),
                        modifiers);
    }
    QCOMPARE(values(stage->player), expected);
}

// The movie must take its own keys and let the others through. Both sides are checked: the window
// sees none of the first four keys, then all six reserved ones.
void TestMoviesBench::reservedKeysGoToTheProgram() {
    auto stage = open("pied.swf", QSize(1280, 540));
    MoviePlayer* player = stage->player;
    for (int key : {Qt::Key_2, Qt::Key_T, Qt::Key_G, Qt::Key_M})
        QTest::keyClick(player->view(), Qt::Key(key));
    QCOMPARE(stage->host.keys, QList<int>());
    // The order counts, since the list is compared with the keys as the window received them.
    const QList<int> reserved = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape,
                                 Qt::Key_Space,  Qt::Key_F1,    Qt::Key_F5};
    for (int key : reserved)
        QTest::keyClick(player->view(), Qt::Key(key));
    // The movie took none of them: each reached the window, and nothing moved.
    QCOMPARE(stage->host.keys, reserved);
    QCOMPARE(values(player), QList<int>({2, 1, 1, 1}));
}

// The guided session tells the learner which keys to press from the table's
// knowledge of them: it is the movie's, key for key, from any state.
void TestMoviesBench::sessionKnowsTheKeys() {
    auto stage = open("pied.swf", QSize(1280, 540));
    MoviePlayer* player = stage->player;
    QList<int> keys{RestKey};
    for (const StimulusVariable& v : stimulusVariables())
        for (const StimulusKey& k : v.keys)
            keys << k.key;
    QRandomGenerator random(20270104);
    StimulusSample model;
    for (int step = 0; step < 300; ++step) {
        const int k = int(random.bounded(qsizetype(keys.size())));
        QTest::keyClick(player->view(), Qt::Key(keys.at(k)));
        model = pressed(model, keys.at(k));
        for (const StimulusVariable& v : stimulusVariables())
            QCOMPARE(player->GetVariable(v.name), QString::number(v.of(model)));
    }
}

// Walks through 200 random clicks and keys, then sets values from outside, and expects the four
// variables to stay within 0 and `Highest` throughout.
void TestMoviesBench::variablesStayInRange() {
    auto stage = open("pied.swf", QSize(1280, 540));
    MoviePlayer* player = stage->player;
    const QStringList controls = {"feu0",   "feu1",     "feu2",     "stim",
                                  "gratte", "morphine", "naloxone", "repos"};
    const QList<int> keys = {Qt::Key_0, Qt::Key_1, Qt::Key_2, Qt::Key_C, Qt::Key_T,
                             Qt::Key_G, Qt::Key_M, Qt::Key_N, Qt::Key_R, Qt::Key_X};
    // A fixed seed repeats the same walk on every run, so a step number in a failure message can
    // be reproduced.
    QRandomGenerator random(20240611);
    for (int step = 0; step < 200; ++step) {
        if (random.bounded(2) == 0) {
            click(player, controls.at(int(random.bounded(qsizetype(controls.size())))));
            if (QTest::currentTestFailed())
                return;
        } else {
            QTest::keyClick(player->view(),
                            Qt::Key(keys.at(int(random.bounded(qsizetype(keys.size()))))));
        }
        // Checked after each action and not just at the end, because a later repos or wrap could
        // hide a value that had gone out of range.
        const QList<int> now = values(player);
        for (int i = 0; i < Variables.size(); ++i)
            QVERIFY2(now.at(i) >= 0 && now.at(i) <= Highest[i],
                     qPrintable(QStringLiteral("step %1: %2 = %3")
                                    .arg(step)
                                    .arg(Variables.at(i))
                                    .arg(now.at(i))));
    }
    // Values set from outside are brought back within the ranges too.
    QVERIFY(player->SetVariable("naloxone", "0"));
    // SetVariable() still reports success for a value out of range; the movie takes the nearest
    // bound instead: 7 becomes 2, -3 becomes 0, 4 becomes 1 and 9 becomes 3. The naloxone had to
    // go to 0 first, since the walk may have left it on and the morphine would then stay at 0.
    QVERIFY(player->SetVariable("feu", "7"));
    QVERIFY(player->SetVariable("stim", "-3"));
    QVERIFY(player->SetVariable("gratte", "4"));
    QVERIFY(player->SetVariable("morphine", "9"));
    QCOMPARE(values(player), QList<int>({2, 0, 1, 3}));
    // With naloxone, no morphine is let in, whoever sets it.
    QVERIFY(player->SetVariable("naloxone", "5"));
    QCOMPARE(player->GetVariable("naloxone"), QStringLiteral("1"));
    // The call succeeds but the dose is refused: neither the 3 held before nor this 2 may remain.
    QVERIFY(player->SetVariable("morphine", "2"));
    QCOMPARE(values(player), QList<int>({2, 0, 1, 0}));
    QCOMPARE(player->warnings(), QStringList());
}

// The picture says what naloxone did, and the control shows it was given.
void TestMoviesBench::naloxoneShowsOnThePicture() {
    auto stage = open("pied.swf", QSize(1280, 540));
    MoviePlayer* player = stage->player;
    // Collects the texts visible at the moment of the call, so it is called again after each key.
    // contains() on the list looks for a whole text, not a part of one: "dose 2" has to stand
    // alone in its item.
    const auto shown = [&] {
        QStringList texts;
        for (QQuickItem* item : player->rootItem()->findChildren<QQuickItem*>())
            if (item->inherits("QQuickText") && item->isVisible())
                texts << item->property("text").toString();
        return texts;
    };
    QTest::keyClick(player->view(), Qt::Key_M);
    QTest::keyClick(player->view(), Qt::Key_M);
    QVERIFY(shown().contains(QStringLiteral("dose 2")));
    QTest::keyClick(player->view(), Qt::Key_N);
    // The variables are checked before the texts, which tells a wrong state from a right state
    // shown wrongly.
    QCOMPARE(player->GetVariable("naloxone"), QStringLiteral("1"));
    QCOMPARE(player->GetVariable("morphine"), QStringLiteral("0"));
    QVERIFY(shown().contains(QStringLiteral("la morphine n’agit plus")));
    QVERIFY(!shown().contains(QStringLiteral("dose 2")));
    QTest::keyClick(player->view(), Qt::Key_R);
    QCOMPARE(player->GetVariable("naloxone"), QStringLiteral("0"));
    QVERIFY(shown().contains(QStringLiteral("aucune")));
}

// `moves` tells whether something in the movie should be animating. Morphine alone changes the
// picture without moving anything, and a stopped movie stays still even with everything on.
void TestMoviesBench::onlyWhatMovesAnimates_data() {
    QTest::addColumn<bool>("playing");
    QTest::addColumn<QList<int>>("variables");
    QTest::addColumn<bool>("moves");
    QTest::addRow("playing, at rest") << true << QList<int>{0, 0, 0, 0} << false;
    QTest::addRow("playing, morphine only") << true << QList<int>{0, 0, 0, 3} << false;
    QTest::addRow("stopped, everything on") << false << QList<int>{2, 2, 1, 3} << false;
    QTest::addRow("playing, heat") << true << QList<int>{1, 0, 0, 0} << true;
    QTest::addRow("playing, stimulation") << true << QList<int>{0, 1, 0, 0} << true;
    QTest::addRow("playing, scratching") << true << QList<int>{0, 0, 1, 0} << true;
}

void TestMoviesBench::onlyWhatMovesAnimates() {
    QFETCH(bool, playing);
    QFETCH(QList<int>, variables);
    QFETCH(bool, moves);
    auto stage = open("pied.swf", QSize(682, 370));
    MoviePlayer* player = stage->player;
    for (int i = 0; i < Variables.size(); ++i)
        QVERIFY(player->SetVariable(Variables.at(i), QString::number(variables.at(i))));
    if (!playing)
        player->Stop();
    const QStringList now = running(player->rootItem());
    // The two must differ: an empty list is right where nothing moves, a filled one where
    // something does. On failure the message names what was running.
    QVERIFY2(now.isEmpty() != moves, qPrintable(now.join(QLatin1String(", "))));
    // Back at rest, the movie stops costing anything at once.
    player->Play();
    // The movie is set playing again first; in the row that stopped it, the empty list would
    // otherwise prove nothing about repos.
    click(player, "repos");
    QCOMPARE(running(player->rootItem()), QStringList());
}

// The expected values are eighths, quarters and whole numbers, which binary floating point holds
// exactly, so adding steps brings no rounding into the comparison.
void TestMoviesBench::oneClockStepsWhatMoves_data() {
    QTest::addColumn<QList<int>>("variables");
    QTest::addColumn<int>("steps");
    // Phase of the waves, brightness of the probe's tip, step of the brush.
    QTest::addColumn<QList<qreal>>("expected");
    QTest::addRow("heat: the waves rise an eighth a step")
        << QList<int>{2, 0, 0, 0} << 3 << QList<qreal>{0.375, 1, 0};
    // With stim 2 the tip changes at each step: 0.25, 1, 0.25. With stim 1 it changes at every
    // second one: 1, then 0.25. A tip that is not flashing stays at 1.
    QTest::addRow("strong stimulation: a flash each step")
        << QList<int>{0, 2, 0, 0} << 1 << QList<qreal>{0, 0.25, 0};
    QTest::addRow("strong stimulation: lit again the next")
        << QList<int>{0, 2, 0, 0} << 2 << QList<qreal>{0, 1, 0};
    QTest::addRow("weak stimulation: every other step")
        << QList<int>{0, 1, 0, 0} << 1 << QList<qreal>{0, 1, 0};
    QTest::addRow("weak stimulation: dims at the second")
        << QList<int>{0, 1, 0, 0} << 2 << QList<qreal>{0, 0.25, 0};
    QTest::addRow("scratching: a step of the stroke")
        << QList<int>{0, 0, 1, 0} << 4 << QList<qreal>{0, 1, 4};
    // Three steps give 3 × 0.125 = 0.375 for the waves, 0.25 for a flash at its third change, and
    // 3 for the brush.
    QTest::addRow("all three in the same steps")
        << QList<int>{1, 2, 1, 0} << 3 << QList<qreal>{0.375, 0.25, 3};
}

// One timer steps the waves, the flash and the brush together, so that the
// scene is drawn once per step whatever moves.
void TestMoviesBench::oneClockStepsWhatMoves() {
    QFETCH(QList<int>, variables);
    QFETCH(int, steps);
    QFETCH(QList<qreal>, expected);
    auto stage = open("pied.swf", QSize(682, 370));
    MoviePlayer* player = stage->player;
    // Found by class name among all the descendants, so that a second timer added anywhere in the
    // movie fails the count below.
    QList<QObject*> timers;
    for (QObject* object : player->rootItem()->findChildren<QObject*>())
        if (object->inherits("QQmlTimer"))
            timers << object;
    QCOMPARE(timers.size(), 1);
    QObject* clock = timers.first();
    for (int i = 0; i < Variables.size(); ++i)
        QVERIFY(player->SetVariable(Variables.at(i), QString::number(variables.at(i))));
    // Setting the variables must have started the timer by itself; the steps made by hand below
    // would not reveal one that never starts.
    QVERIFY(clock->property("running").toBool());
    // Emitting the timer's signal directly gives an exact number of steps without waiting for its
    // interval.
    for (int i = 0; i < steps; ++i)
        QVERIFY(QMetaObject::invokeMethod(clock, "triggered"));
    const QList<qreal> seen{player->GetVariable(QStringLiteral("phase")).toDouble(),
                            player->GetVariable(QStringLiteral("etincelle")).toDouble(),
                            player->GetVariable(QStringLiteral("pas")).toDouble()};
    QCOMPARE(seen, expected);
}

// The same rows serve both clocks, which is what holds the bench's steps equal to those of the
// movie's timer.
void TestMoviesBench::benchTicksStepWhatMoves_data() {
    oneClockStepsWhatMoves_data();
}

// On a bench that ticks, the movie's clock is the bench's: a step every other
// tick, the same steps as its own timer's, and no timer of its own running;
// nothing steps while the movie is stopped. Without the bench, its own timer
// takes over.
void TestMoviesBench::benchTicksStepWhatMoves() {
    QFETCH(QList<int>, variables);
    QFETCH(int, steps);
    QFETCH(QList<qreal>, expected);
    auto stage = open("pied.swf", QSize(682, 370));
    MoviePlayer* player = stage->player;
    const auto seen = [player] {
        return QList<qreal>{player->GetVariable(QStringLiteral("phase")).toDouble(),
                            player->GetVariable(QStringLiteral("etincelle")).toDouble(),
                            player->GetVariable(QStringLiteral("pas")).toDouble()};
    };
    {
        // The inner block sets the bench's lifetime: its end destroys the bench, and the checks
        // after it rely on that.
        Bench bench;
        // The traces get their place before the first tick, since a tick also has them to draw.
        bench.placeTraces(benchLayout(1024, 740));
        BenchView::shared()->follow(bench);
        for (int i = 0; i < Variables.size(); ++i)
            QVERIFY(player->SetVariable(Variables.at(i), QString::number(variables.at(i))));
        // The variables are already on here, so an empty list means that the movie gave up its own
        // timer, not that it has nothing to move.
        QCOMPARE(running(player->rootItem()), QStringList());
        // Two ticks make a step: the row with 3 steps takes 6 ticks to bring the phase to 0.375.
        // The single tick that follows is half a step and must change nothing.
        for (int i = 0; i < 2 * steps; ++i)
            bench.tick({});
        QCOMPARE(seen(), expected);
        bench.tick({});
        QCOMPARE(seen(), expected);
        // Stopping sets the flash and the brush back, not the waves.
        player->Stop();
        // Read after Stop(), which itself changes some of the values. Four ticks would be two
        // steps, enough to show a movie that still moved.
        const QList<qreal> stopped = seen();
        for (int i = 0; i < 4; ++i)
            bench.tick({});
        QCOMPARE(seen(), stopped);
        // The phase comes first in the list; it alone must survive the stop unchanged.
        QCOMPARE(stopped.first(), expected.first());
        // Played again, the first step waits two ticks.
        player->Play();
        // An odd number of ticks has gone by since the start. A count carried over from before the
        // stop could make the very next tick a step, so a single tick is tried.
        const QList<qreal> replayed = seen();
        bench.tick({});
        QCOMPARE(seen(), replayed);
    }
    // The bench is gone, the movie plays and its variables are still on, so its own timer has to
    // be running again.
    const QObject* clock = player->rootItem()->findChild<QObject*>(QStringLiteral("horloge"));
    QVERIFY(clock);
    QVERIFY(clock->property("running").toBool());
}

// Crosses three areas with nine states, 27 rows in all. A state is a list of name=value settings,
// applied in order; setting phase, etincelle or pas freezes a chosen moment of the movement.
void TestMoviesBench::stillPictureShowsTheSamePixels_data() {
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QStringList>("settings");
    const QList<QPair<const char*, QSize>> areas{{"1920 × 1080", QSize(1280, 528)},
                                                 {"3840 × 2160", QSize(2560, 1056)},
                                                 {"1024 × 768", QSize(682, 370)}};
    const QList<QPair<const char*, QStringList>> states{
        {"at rest", {}},
        {"waves at the thermode", {"feu=2", "phase=0"}},
        {"waves at the stimulator", {"feu=2", "phase=0.875"}},
        {"moderate heat", {"feu=1", "phase=0.5"}},
        {"flash", {"stim=2", "etincelle=0.25"}},
        {"brush", {"gratte=1", "pas=2"}},
        {"morphine", {"morphine=3"}},
        {"naloxone", {"naloxone=1"}},
        {"all", {"feu=2", "stim=1", "gratte=1", "morphine=2", "phase=0.75", "pas=4"}}};
    for (const auto& [areaName, area] : areas)
        for (const auto& [stateName, settings] : states)
            QTest::addRow("%s, %s", areaName, stateName) << area << settings;
}

// The parts that do not move are shown from a still picture; it must show
// what drawing them directly shows, to the pixel, whatever moves over it.
void TestMoviesBench::stillPictureShowsTheSamePixels() {
    QFETCH(QSize, area);
    QFETCH(QStringList, settings);
    // Opened without the helper of the other tests, as the last argument has to be true here.
    auto stage = openStage(QStringLiteral("pied.swf"), area, true);
    MoviePlayer* player = stage->player;
    for (const QString& setting : settings) {
        const QStringList pair = setting.split(u'=');
        QVERIFY2(player->SetVariable(pair.at(0), pair.at(1)), qPrintable(setting));
    }
    // The item that holds the still picture; switching it off below makes the movie draw the same
    // parts directly.
    QQuickItem* still = findItem(player->rootItem(), QStringLiteral("cliche"));
    QVERIFY(still);
    // What the player shows once it has drawn all it had to: the still
    // picture follows a change of its content one frame later.
    const auto picture = [&] {
        // Draws until two grabs in a row are equal, ten frames at most, so that the image returned
        // is a settled one and not the frame before the still picture caught up.
        QImage last;
        for (int frame = 0; frame < 10; ++frame) {
            // The spy exists before the frame is asked for, so the signal cannot slip by between
            // the two. The wait gives up after two seconds and the grab is taken anyway.
            QSignalSpy drawn(player->view()->quickWindow(), &QQuickWindow::afterRendering);
            player->view()->quickWindow()->update();
            drawn.wait(2000);
            const QImage now = player->grab().toImage();
            if (now == last)
                break;
            last = now;
        }
        return last;
    };
    const QImage kept = picture();
    // From here nothing but the way of drawing changes: the variables stay as they were set, so
    // both grabs show the same state.
    QVERIFY(still->setProperty("actif", false));
    const QImage direct = picture();
    const qreal ratio = kept.devicePixelRatio();
    // The grab is measured in the screen's own pixels: at a ratio of 2, an area of 682 × 370 gives
    // 1364 × 740.
    QCOMPARE(kept.size(), area * ratio);
    // Without scaling there is no tolerance: one differing pixel fails the row.
    if (ratio == 1) {
        QVERIFY(kept == direct);
        return;
    }
    // On a scaled display the picture has the screen's pixels too; a few
    // text and edge pixels are placed differently by the scaled grab
    // (a picture of the unscaled area, enlarged, differs in one in twelve).
    const QImage a = kept.convertToFormat(QImage::Format_RGB32);
    // Both images are brought to the same format without transparency, so that pixel() compares
    // colours alone.
    const QImage b = direct.convertToFormat(QImage::Format_RGB32);
    qsizetype differ = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differ += a.pixel(x, y) != b.pixel(x, y);
    // Fewer than one pixel in 200 may differ: of the 1009360 pixels of a 1364 × 740 grab, at most
    // 5046.
    QVERIFY2(differ * 200 < a.width() * a.height(), qPrintable(QString::number(differ)));
}

// While a screen covers the bench, the still picture goes; once the bench
// shows again it is painted anew and shows what it showed.
void TestMoviesBench::stillPictureLetGoWhileCovered() {
    auto stage = openStage(QStringLiteral("pied.swf"), QSize(682, 370), true);
    MoviePlayer* player = stage->player;
    QQuickItem* still = findItem(player->rootItem(), QStringLiteral("cliche"));
    QVERIFY(still);
    // The item's own word on whether its picture is painted; it is read again at each call.
    const auto ready = [&] { return still->property("pret").toBool(); };
    // Waits for the first painting, which follows the opening by some frames. The reference grab
    // below has to come from the still picture.
    QTRY_VERIFY(ready());
    const QImage before = player->grab().toImage();
    BenchView::shared()->setCovered(true);
    // Kept for later instead of checked at once. The view is shared by the tests, and a failed
    // check would return with the cover still on and spoil those that follow.
    const bool keptWhileCovered = ready();
    // A change under the cover paints no picture either.
    player->SetVariable(QStringLiteral("morphine"), QStringLiteral("1"));
    // Back to the first value, so that the final grab can be compared with the one taken before
    // the cover.
    player->SetVariable(QStringLiteral("morphine"), QStringLiteral("0"));
    // Gives a repaint asked for by these changes its chance to happen; without it the next reading
    // would prove little.
    QCoreApplication::processEvents();
    const bool paintedWhileCovered = ready();
    BenchView::shared()->setCovered(false);
    QVERIFY(!keptWhileCovered);
    QVERIFY(!paintedWhileCovered);
    // Painting anew takes frames again, so this waits before the pictures are compared.
    QTRY_VERIFY(ready());
    QCOMPARE(player->grab().toImage(), before);
}

void TestMoviesBench::panelButtonRaisesItsCommand_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("command");
    const char* const commands[] = {
        "startrecord",       "pauserecord",     "stoprecord",       "aide",
        "limites",           "quitter",         "seance",           "frequences",
        "balayageprecedent", "balayagesuivant", "enregistrertraces"};
    for (const char* command : commands)
        QTest::addRow("%s", command)
            << QString::fromLatin1(command) << QString::fromLatin1(command);
    for (const TimeScale& scale : TimeScales)
        QTest::addRow("%s", scale.command) << scale.commandText() << scale.commandText();
}

void TestMoviesBench::panelButtonRaisesItsCommand() {
    QFETCH(QString, button);
    QFETCH(QString, command);
    auto stage = open("menu_panel2.swf", QSize(341, 740));
    // Set up before the click, as a spy records only the signals that come after it.
    QSignalSpy spy(stage->player, &MoviePlayer::FSCommand);
    click(stage->player, button);
    QTRY_COMPARE(spy.count(), 1);
    // QTRY_COMPARE stops at the first command. Letting the pending events run and counting again
    // catches a button that raises two.
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), command);
    // The second argument of the signal must stay empty: the command travels by its name alone.
    QCOMPARE(spy.at(0).at(1).toString(), QString());
    // Clicking it again raises the same command again: the panel keeps no state.
    click(stage->player, button);
    QTRY_COMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toString(), command);
}

void TestMoviesBench::panelHasNoOtherCommand() {
    auto stage = open("menu_panel2.swf", QSize(400, 960));
    QList<QQuickItem*> areas;
    collectMouseAreas(stage->player->rootItem(), areas);
    QSignalSpy spy(stage->player, &MoviePlayer::FSCommand);
    QStringList raised;
    for (QQuickItem* area : areas) {
        const qsizetype before = spy.count();
        QTest::mouseClick(stage->player->view(), Qt::LeftButton, Qt::NoModifier,
                          centreInView(area));
        QTRY_COMPARE(spy.count(), before + 1);
        raised << spy.last().at(0).toString();
    }
    raised.sort();
    QStringList expected = {"aide",
                            "limites",
                            "quitter",
                            "pauserecord",
                            "startrecord",
                            "stoprecord",
                            "seance",
                            "frequences",
                            "balayageprecedent",
                            "balayagesuivant",
                            "enregistrertraces",
                            "son",
                            "son1",
                            "son2",
                            "son3",
                            "son4"};
    for (const TimeScale& scale : TimeScales)
        expected << scale.commandText();
    expected.sort();
    QCOMPARE(raised, expected);
}

// The panel's time-scale buttons are the table's scales: each with its
// command, its step, its help and its caption (the panel accents its capitals).
void TestMoviesBench::panelOffersEachTimeScale() {
    auto stage = open("menu_panel2.swf", QSize(400, 960));
    QStringList buttons;
    for (QQuickItem* item : stage->player->rootItem()->findChildren<QQuickItem*>())
        if (item->property("pas").isValid() && item->property("commande").isValid())
            buttons << item->property("commande").toString();
    QCOMPARE(buttons.size(), qsizetype(TimeScales.size()));
    for (const TimeScale& scale : TimeScales) {
        const auto* button = stage->player->rootItem()->findChild<QQuickItem*>(scale.commandText());
        QVERIFY2(button, scale.command);
        QCOMPARE(button->property("commande").toString(), scale.commandText());
        QCOMPARE(button->property("pas").toInt(), scale.sweepStep);
        QCOMPARE(button->property("effet").toString(), scale.helpText());
        QCOMPARE(unaccented(button->property("nom").toString()), unaccented(scale.captionText()));
    }
}

// Holds the file to a strict form, one plain integer per line for the levels 0 to 100, then checks
// the shape of the curve, and last that the program's reader gives the same numbers.
void TestMoviesBench::curveFileFormat() {
    QFile file(dataFile("c1.crb"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(!bytes.contains('\r'));
    QVERIFY(bytes.endsWith('\n'));
    // The final newline is cut off first; split() would otherwise add an empty 102nd line.
    const QList<QByteArray> lines = bytes.chopped(1).split('\n');
    QCOMPARE(lines.size(), 101);
    // Accepts 0 or digits without a leading zero; a sign, a space or an empty line fails.
    const QRegularExpression integer(QStringLiteral("^(0|[1-9][0-9]*)$"));
    QList<int> rates;
    for (const QByteArray& line : lines) {
        QVERIFY2(integer.match(QString::fromLatin1(line)).hasMatch(), line.constData());
        rates << line.toInt();
    }
    // More heat never lowers the rate. The search for the threshold relies on this too: past the
    // first rate above 0, none falls back to 0.
    QVERIFY(std::is_sorted(rates.begin(), rates.end()));
    QCOMPARE(rates.at(RestLevel), 0);
    // Silent up to the threshold, near 43 °C (between the levels of 32 °C, 20,
    // and of 45 °C, 60), and no faster than the narrowest scale draws as
    // separate spikes (a spike every two columns at 4 pixels per tick).
    const auto threshold = std::find_if(rates.begin(), rates.end(), [](int r) { return r > 0; });
    QVERIFY(threshold != rates.end());
    // The index is the level itself. On a straight line from 20 at 32 °C to 60 at 45 °C, 43 °C
    // falls near 54, inside the limits of 50 and 58.
    const qsizetype firstFiring = threshold - rates.begin();
    QVERIFY2(firstFiring >= 50 && firstFiring <= 58, qPrintable(QString::number(firstFiring)));
    QVERIFY2(rates.at(60) >= 5 && rates.at(60) <= 8, qPrintable(QString::number(rates.at(60))));
    QVERIFY2(rates.last() >= 18 && rates.last() <= 20, qPrintable(QString::number(rates.last())));

    // The program's reader takes it as it is.
    ResponseCurveTable curve;
    // No rate in the file is negative, so an entry that the reader left untouched would still hold
    // -1 and break the comparison.
    curve.fill(-1);
    loadResponseCurve(dataFile("c1.crb"), curve);
    QCOMPARE(QList<int>(curve.begin(), curve.end()), rates);
}

// The results are ranges, which leaves the curve room to be adjusted. Those of the nociceptor
// match the limits curveFileFormat() sets at levels 60 and 100, and touch or morphine must not
// change them.
void TestMoviesBench::experimentsShowOnTheModel_data() {
    QTest::addColumn<QList<int>>("sample"); // feu, stim, gratte, morphine
    QTest::addColumn<Range>("nociceptor");
    QTest::addColumn<Range>("spinal");
    QTest::addRow("rest") << QList<int>{0, 0, 0, 0} << Range(0, 0) << Range(0, 0);
    QTest::addRow("moderate heat") << QList<int>{1, 0, 0, 0} << Range(5, 8) << Range(5, 8);
    QTest::addRow("strong heat") << QList<int>{2, 0, 0, 0} << Range(18, 20) << Range(18, 20);
    QTest::addRow("touch alone") << QList<int>{0, 2, 1, 0} << Range(0, 0) << Range(0, 0);
    QTest::addRow("moderate heat, touch closes the gate")
        << QList<int>{1, 1, 0, 0} << Range(5, 8) << Range(0, 0);
    QTest::addRow("moderate heat, scratching damps it")
        << QList<int>{1, 0, 1, 0} << Range(5, 8) << Range(1, 3);
    // Weak touch gives a somesthetic rate of 21, of which half, 10, comes off the spinal rate: 18
    // to 20 becomes 8 to 10.
    QTest::addRow("strong heat, weak touch halves it")
        << QList<int>{2, 1, 0, 0} << Range(18, 20) << Range(8, 10);
    // Stimulation 2 gives 41, of which half is 20, enough to bring the strongest allowed rate down
    // to 0.
    QTest::addRow("strong heat, strong touch silences it")
        << QList<int>{2, 2, 0, 0} << Range(18, 20) << Range(0, 0);
    QTest::addRow("strong heat, morphine 1")
        << QList<int>{2, 0, 0, 1} << Range(18, 20) << Range(8, 10);
    QTest::addRow("strong heat, morphine 2")
        << QList<int>{2, 0, 0, 2} << Range(18, 20) << Range(3, 6);
    QTest::addRow("strong heat, morphine 3")
        << QList<int>{2, 0, 0, 3} << Range(18, 20) << Range(1, 3);
    QTest::addRow("moderate heat, morphine 2 silences it")
        << QList<int>{1, 0, 0, 2} << Range(5, 8) << Range(0, 0);
}

void TestMoviesBench::experimentsShowOnTheModel() {
    QFETCH(QList<int>, sample);
    QFETCH(Range, nociceptor);
    QFETCH(Range, spinal);
    qint32 level = 0;
    // Has to start at 0, since steadyRates() takes the maximum with what is already there.
    int highest = 0;
    const NerveRates rates = steadyRates(sample, &level, &highest);
    // The rates are judged once the level has arrived; short of its target they would belong to a
    // weaker heat.
    QCOMPARE(level, targetLevel(sample.at(0)));
    // While the level climbs, nothing leaves what the narrowest scale draws as
    // separate spikes (one every two columns at 4 pixels per tick).
    QVERIFY2(highest <= 20, qPrintable(QString::number(highest)));
    QVERIFY2(rates.NociceptorRate >= nociceptor.first && rates.NociceptorRate <= nociceptor.second,
             qPrintable(QString::number(rates.NociceptorRate)));
    QVERIFY2(rates.SpinalRate >= spinal.first && rates.SpinalRate <= spinal.second,
             qPrintable(QString::number(rates.SpinalRate)));
}

// The lesson of each experiment, read on the spinal trace as the sweep draws
// it on the default scale (8 pixels per tick) with the shipped curve: the
// spikes between two graduations, as the learner counts them.
void TestMoviesBench::tracesShowEachExperiment() {
    const auto counted = [](const QList<int>& sample) {
        return drawnPerGraduation(steadyRates(sample).SpinalRate, 8);
    };
    // Strong heat: one touch stimulation at least halves the count, the
    // strong one leaves a flat baseline.
    const int heat = counted({2, 0, 0, 0});
    QVERIFY(heat > 0);
    QVERIFY2(2 * counted({2, 1, 0, 0}) <= heat,
             qPrintable(QStringLiteral("%1 → %2").arg(heat).arg(counted({2, 1, 0, 0}))));
    QCOMPARE(counted({2, 2, 0, 0}), 0);
    // Each dose of morphine leaves its own count, smaller with the dose.
    QList<int> doses;
    for (int dose = 0; dose <= 3; ++dose)
        doses << counted({2, 0, 0, dose});
    QVERIFY2(doses.at(0) > doses.at(1) && doses.at(1) > doses.at(2) && doses.at(2) > doses.at(3) &&
                 doses.at(3) > 0,
             qPrintable(QStringLiteral("%1 %2 %3 %4")
                            .arg(doses.at(0))
                            .arg(doses.at(1))
                            .arg(doses.at(2))
                            .arg(doses.at(3))));
    // Moderate heat: the spinal neuron fires, and the touch silences it.
    QVERIFY(counted({1, 0, 0, 0}) > 0);
    QCOMPARE(counted({1, 1, 0, 0}), 0);
}

// The rates after ten seconds of `sample` from rest, the level then reached
// and the highest rate met on the way.
NerveRates TestMoviesBench::steadyRates(const QList<int>& sample, qint32* reached, int* highest) {
    // Loaded at each call, so the result depends on the sample and the shipped file alone.
    ResponseCurveTable curve;
    loadResponseCurve(dataFile("c1.crb"), curve);
    // Filled by position, so the list must hold feu, stim, gratte and morphine in that order.
    const StimulusSample stimulus{sample.at(0), sample.at(1), sample.at(2), sample.at(3)};
    // Ten seconds of ticks bring the level to its target from rest.
    qint32 level = RestLevel;
    NerveRates rates;
    for (int tick = 0; tick < 100; ++tick) {
        // The level moves first and the rates are taken from the new level. The climb from rest to
        // strong heat takes 34 ticks, so 100 leave it settled well before the end.
        level = smoothLevel(level, targetLevel(stimulus.feu));
        rates = nerveRates(level, stimulus, curve);
        // Taken inside the loop because the peak may come on the way: the gate opens and closes
        // with the level, and the spinal rate can pass above its final value.
        if (highest)
            *highest = std::max({*highest, int(rates.NociceptorRate), int(rates.SpinalRate)});
    }
    if (reached)
        *reached = level;
    return rates;
}

// Sweeps the traces of a 1024 × 768 screen at `rate` on the spinal channel and
// returns the distance between consecutive spikes it drew (0: none). Every
// gap must be the same.
int TestMoviesBench::drawnPerGraduation(qint32 rate, qint32 step) {
    TraceSet traces;
    placeTraces(traces, benchLayout(1024, 746));
    clearTraces(traces, true, step);
    NerveRates rates;
    rates.SpinalRate = rate;
    for (int tick = 0; tick < 60; ++tick)
        sweepTraces(traces, rates, step, true);
    // The second second of sweep, drawn whole.
    const QVector<int> marks = graduationPositions(traces.canvas[0].image.width(), step);
    const TraceCanvas& spinal = traces.canvas[int(TraceChannel::Spinal)];
    const int row = traces.canvas[int(TraceChannel::Nociceptor)].image.height() / 2;
    int spikes = 0;
    for (int x = marks.at(1); x < marks.at(2); ++x)
        spikes += spinal.image.pixel(x, row) == spinal.pen;
    return spikes;
}

// Creates the application object first, which the windows and events of these tests need.
QTEST_MAIN(TestMoviesBench)
#include "tst_movies_bench.moc"
