// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The movies of the explanation and presentation screens, played in the
// program's own player the way those screens play them: help ("aide.swf"),
// model limits ("limites.swf"), diagram ("velmor_schema.swf"), set-up view
// ("velmor_photo.swf") and presentation ("velmor_xp.swf").
#include "bench.h"
#include "benchview.h"
#include "curve.h"
#include "failonwarning.h"
#include "language.h"
#include "moviefixture.h"
#include "movieplayer.h"
#include "movieview.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace noci;

namespace {

const QSize Design(1600, 900);
// Smaller than Design in both directions, as Large is greater in both, so the two areas show a
// movie reduced and with room to spare.
const QSize Small(1024, 740);
const QSize Large(1920, 1050);

// Opens a movie as the explanation screen does: load, Play, Stop, focus.
std::unique_ptr<Stage> open(const QString& movie, QSize area, bool keepPlaying = false) {
    // The flag is turned round: openStage takes whether to stop the movie, this function whether
    // to keep it playing. By default a test gets a stopped movie and calls Play itself.
    return openStage(movie, area, !keepPlaying);
}

// The first argument of a recorded signal is the command's name. Order and repeats are kept, so a
// command raised twice by one click fails a comparison with a list of one.
QStringList commandNames(const QSignalSpy& spy) {
    QStringList out;
    for (const QList<QVariant>& call : spy)
        out << call.at(0).toString();
    return out;
}

// Clicks the control named `name` where it shows; false when it cannot be.
bool click(MoviePlayer* player, const QString& name) {
    QQuickItem* item = findItem(player->rootItem(), name);
    // Whether the control is enabled is not looked at: a click on a disabled button is still sent
    // and gives true, which the page walk relies on at both ends.
    if (!item || !item->isVisible())
        return false;
    const QPoint at = centreInView(item);
    // A centre outside the view is out of a learner's reach, so it counts as a failure instead of
    // a click that lands on nothing.
    if (!player->view()->rect().contains(at))
        return false;
    QTest::mouseClick(player->view(), Qt::LeftButton, Qt::NoModifier, at);
    // Commands reach the program queued.
    QCoreApplication::processEvents();
    // The second pass covers what is queued while the first one runs.
    QCoreApplication::processEvents();
    // True says that the click was sent, not that the movie did something with it; the caller
    // checks the effect.
    return true;
}

// The shown texts of `item`'s tree whose drawn text reaches out of `area`,
// in the root's coordinates, with their place.
void textsOutside(QQuickItem* item, QQuickItem* root, const QRectF& area, QStringList& out) {
    // opacity() is the item's own value and not its parents', so the walk must stop at a
    // transparent parent for its children to count as hidden.
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty()) {
        // The bounding rectangle of a Text is that of its laid out text, not of its width and
        // height, so words that overflow their item are measured too.
        const QRectF drawn = item->mapRectToItem(root, item->boundingRect());
        if (!area.contains(drawn))
            out << QStringLiteral("«\u00A0%1\u00A0» at %2,%3 to %4,%5")
                       .arg(item->property("text").toString())
                       .arg(drawn.left())
                       .arg(drawn.top())
                       .arg(drawn.right())
                       .arg(drawn.bottom());
    }
    for (QQuickItem* child : item->childItems())
        textsOutside(child, root, area, out);
}

// What of `item`'s tree reaches out of `card`'s own rectangle, with its place.
void outsideCard(QQuickItem* item, QQuickItem* card, QStringList& out) {
    // The walk starts at the children, so the card's own border is not measured against itself.
    for (QQuickItem* child : item->childItems()) {
        if (!child->isVisible() || child->opacity() <= 0)
            continue;
        // Measured in the card's coordinates, where the card begins at 0,0 wherever the page
        // places it.
        const QRectF drawn = child->mapRectToItem(card, child->boundingRect());
        const QRectF inside = QRectF(QPointF(0, 0), card->size());
        // An item without width or height draws nothing of its own and is not reported, but its
        // children are still visited below, since they may have a size.
        if (drawn.width() > 0 && drawn.height() > 0 && !inside.contains(drawn)) {
            // An item with no text property gives an empty string here; the class name in the
            // message then tells what kind of item it is.
            const QString text = child->property("text").toString();
            out << QStringLiteral("%1 «\u00A0%2\u00A0» at %3,%4 to %5,%6")
                       .arg(QString::fromLatin1(child->metaObject()->className()), text.left(40))
                       .arg(drawn.left())
                       .arg(drawn.top())
                       .arg(drawn.right())
                       .arg(drawn.bottom());
        }
        // The same card is passed down, so a deep item is held to the card's edge and may reach
        // out of its direct parent.
        outsideCard(child, card, out);
    }
}

// For a movie without this property the invalid value converts to 0, so comparing the page before
// and after an action still works.
int page(MoviePlayer* player) {
    return player->rootItem()->property("page").toInt();
}

void addMovies() {
    QTest::addColumn<QString>("movie");
    for (const char* name : {"aide", "limites", "velmor_schema", "velmor_photo", "velmor_xp"})
        QTest::addRow("%s", name) << QString::fromLatin1(name) + QStringLiteral(".swf");
}

} // namespace

// Qt Test calls the _data function first, then the test of the same name for each of its rows,
// with init and cleanup around each row. A row opens its own stage, so pages, recorded commands
// and keys start afresh; the language and the shared bench view outlive a row and have to be put
// back.
class TestMoviesScreens : public QObject {
    Q_OBJECT
private slots:
    // Both languages' translations are read once, French installed.
    void initTestCase() { startLanguage(QString(), Language::French); }
    void init() { failOnAnyWarning(); }
    // Runs after a failed check as well, so a row that fails in English does not leave the next
    // one in English.
    void cleanup() { setLanguage(Language::French); }
    void loadsCleanly_data();
    void loadsCleanly();
    void buttonRaisesItsCommand_data();
    void buttonRaisesItsCommand();
    void pagesWalkWhileStopped_data();
    void pagesWalkWhileStopped();
    void pagesShownAgainLookTheSame_data();
    void pagesShownAgainLookTheSame();
    void helpRulersAreTheTimeScales();
    void reservedKeysGoToTheScreen_data();
    void reservedKeysGoToTheScreen();
    void onlyWhatMovesAnimates_data();
    void onlyWhatMovesAnimates();
    void helpRecordsAreTheBenchs_data();
    void helpRecordsAreTheBenchs();
    void textsStayInside_data();
    void textsStayInside();
    void pagesStayInTheirCards_data();
    void pagesStayInTheirCards();
};

void TestMoviesScreens::loadsCleanly_data() {
    QTest::addColumn<QString>("movie");
    QTest::addColumn<QSize>("area");
    for (const char* name : {"aide", "limites", "velmor_schema", "velmor_photo", "velmor_xp"})
        for (const QSize& area : {Large, Small})
            QTest::addRow("%s, %d × %d", name, area.width(), area.height())
                << QString::fromLatin1(name) + QStringLiteral(".swf") << area;
}

void TestMoviesScreens::loadsCleanly() {
    QFETCH(QString, movie);
    QFETCH(QSize, area);
    auto stage = open(movie, area);
    MoviePlayer* player = stage->player;
    // Compared before isLoaded so that a movie that fails to load prints its reason.
    QCOMPARE(player->failure(), QString());
    QVERIFY(player->isLoaded());
    // The root keeps its design size in both areas. Positions measured in its coordinates
    // therefore do not depend on the size of the view.
    QCOMPARE(player->rootItem()->size().toSize(), Design);
    QCOMPARE(player->rootItem()->property("playing").toBool(), false);
    // Drawing it, stopped and then playing, must bring no warning either.
    QVERIFY(!player->view()->grabFramebuffer().isNull());
    player->Play();
    QVERIFY(!player->view()->grabFramebuffer().isNull());
    QCOMPARE(player->warnings(), QStringList());
    // Loading, playing and drawing raise no command by themselves; the program would act on one as
    // if a button had been clicked.
    QCOMPARE(commandNames(*stage->commands), QStringList());
}

void TestMoviesScreens::buttonRaisesItsCommand_data() {
    QTest::addColumn<QString>("movie");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("command"); // empty: a page button, which raises none
    const QStringList explanation = {"showschema", "showphoto", "quitter"};
    for (const char* name : {"aide", "limites"}) {
        const QString file = QString::fromLatin1(name) + QStringLiteral(".swf");
        // These buttons bear the name of the command they raise, so one string fills both columns.
        for (const QString& command : explanation)
            QTest::addRow("%s %s", name, qPrintable(command)) << file << command << command;
        QTest::addRow("%s suivant", name) << file << "suivant" << QString();
    }
    QTest::addRow("velmor_schema quitter") << "velmor_schema.swf"
                                           << "quitter"
                                           << "quitter";
    QTest::addRow("velmor_photo quitter") << "velmor_photo.swf"
                                          << "quitter"
                                          << "quitter";
    QTest::addRow("velmor_xp fermer_xp") << "velmor_xp.swf"
                                         << "fermer_xp"
                                         << "fermer_xp";
    QTest::addRow("velmor_xp suivant") << "velmor_xp.swf"
                                       << "suivant" << QString();
}

void TestMoviesScreens::buttonRaisesItsCommand() {
    QFETCH(QString, movie);
    QFETCH(QString, button);
    QFETCH(QString, command);
    auto stage = open(movie, Small);
    QVERIFY2(click(stage->player, button), qPrintable(button));
    // An empty command means that no signal is expected, which is an empty list and not a list
    // holding one empty name.
    const QStringList expected = command.isEmpty() ? QStringList() : QStringList{command};
    QCOMPARE(commandNames(*stage->commands), expected);
    // first() needs a recorded signal; the comparison above has already left the test if there was
    // none.
    if (!command.isEmpty())
        QCOMPARE(stage->commands->first().at(1).toString(), QString());
}

void TestMoviesScreens::pagesWalkWhileStopped_data() {
    QTest::addColumn<QString>("movie");
    QTest::addColumn<bool>("byKeys");
    for (const char* name : {"aide", "limites", "velmor_xp"}) {
        const QString file = QString::fromLatin1(name) + QStringLiteral(".swf");
        QTest::addRow("%s, buttons", name) << file << false;
        QTest::addRow("%s, keys", name) << file << true;
    }
}

void TestMoviesScreens::pagesWalkWhileStopped() {
    QFETCH(QString, movie);
    QFETCH(bool, byKeys);
    auto stage = open(movie, Small);
    MoviePlayer* player = stage->player;
    const int count = player->rootItem()->property("pageCount").toInt();
    // A missing property reads as 0 and a single page leaves nothing to walk; either would let the
    // loops below pass without turning a page.
    QVERIFY(count > 1);
    QCOMPARE(page(player), 0);
    // One step of the walk. By buttons, the result tells whether the click could be sent; by keys
    // it is true regardless, and the page compared afterwards shows whether the key worked.
    const auto step = [&](bool forward, int i) {
        if (!byKeys)
            return click(player, forward ? QStringLiteral("suivant") : QStringLiteral("precedent"));
        // The row is the direction and the column the parity of i, so a walk alternates between
        // the two keys of a direction. Going forward, i = 1 sends Page Down and i = 2 sends Right;
        // going back, i = 3 sends Page Up and i = 2 sends Left.
        const int keys[2][2] = {{Qt::Key_Left, Qt::Key_PageUp}, {Qt::Key_Right, Qt::Key_PageDown}};
        QTest::keyClick(player->view(), Qt::Key(keys[forward][i % 2]));
        return true;
    };
    for (int i = 1; i < count; ++i) {
        QVERIFY(step(true, i));
        QCOMPARE(page(player), i);
    }
    // At the end the next page button gives up and the walk stays on the last page.
    QVERIFY(step(true, 0));
    QCOMPARE(page(player), count - 1);
    if (!byKeys)
        QCOMPARE(findItem(player->rootItem(), QStringLiteral("suivant"))->isEnabled(), false);
    // Starts one before the last page, where the walk stands: with 4 pages it visits 2, 1 and 0.
    for (int i = count - 2; i >= 0; --i) {
        QVERIFY(step(false, i));
        QCOMPARE(page(player), i);
    }
    // One step back from the first page must leave it there, without wrapping round to the last.
    QVERIFY(step(false, 0));
    QCOMPARE(page(player), 0);
    QCOMPARE(player->rootItem()->property("playing").toBool(), false);
    QCOMPARE(commandNames(*stage->commands), QStringList());
    // The movie uses the page keys itself: one that also reached the host would be handled twice.
    QCOMPARE(stage->host.keys, QList<int>());
}

void TestMoviesScreens::pagesShownAgainLookTheSame_data() {
    QTest::addColumn<QString>("movie");
    for (const char* name : {"aide", "limites", "velmor_xp"})
        QTest::addRow("%s", name) << QString::fromLatin1(name) + QStringLiteral(".swf");
}

// A page is drawn the same each time it is turned to, however it was left:
// a movie may make a page only as it is shown.
void TestMoviesScreens::pagesShownAgainLookTheSame() {
    QFETCH(QString, movie);
    auto stage = open(movie, Small);
    MoviePlayer* player = stage->player;
    QQuickItem* root = player->rootItem();
    const int count = root->property("pageCount").toInt();
    QList<QImage> first;
    for (int p = 0; p < count; ++p) {
        QVERIFY(root->setProperty("page", p));
        first << player->view()->grabFramebuffer();
    }
    // Going down, the last page is drawn again in place and the others are returned to from the
    // page after them: with 3 pages the order is 2, 1, 0. The images are compared pixel for pixel,
    // which works because the movie is stopped.
    for (int p = count - 1; p >= 0; --p) {
        QVERIFY(root->setProperty("page", p));
        QVERIFY2(player->view()->grabFramebuffer() == first[p], qPrintable(QString::number(p)));
    }
    // If the grabs did not show the page, as with blank images, the comparisons above would pass
    // for nothing; two differing pages rule that out.
    QVERIFY(first[0] != first[1]);
}

// The help's rulers of the time scales are the table's: each scale's name
// (the help accents its capitals) and its pixels per second of sweep.
void TestMoviesScreens::helpRulersAreTheTimeScales() {
    auto stage = open(QStringLiteral("aide.swf"), Small);
    QQuickItem* root = stage->player->rootItem();
    QStringList expected;
    // The sweep step is in pixels per tick, so its product with the ticks per second gives pixels
    // per second: a step of 3 at 20 ticks per second would read 60. Both sides go through
    // unaccented, so accents do not count.
    for (const TimeScale& scale : TimeScales)
        expected << unaccented(scale.captionText()) + u' ' +
                        QString::number(scale.sweepStep * TicksPerSecond);
    // The rulers' repeater: its model lists a name and a width for each scale.
    QStringList rulers;
    // The page is set before the search because its items may exist only once it is shown. The
    // loop ends at the first page that yields rulers.
    for (int p = 0; p < root->property("pageCount").toInt() && rulers.isEmpty(); ++p) {
        QVERIFY(root->setProperty("page", p));
        for (QObject* o : root->findChildren<QObject*>()) {
            if (!o->inherits("QQuickRepeater"))
                continue;
            const QVariantList model = o->property("model").toList();
            // The repeater is known by the shape of its model, a list whose first entry is a pair.
            // A model that is a plain number converts to an empty list and is passed over.
            if (model.isEmpty() || model.first().toList().size() != 2)
                continue;
            for (const QVariant& entry : model)
                rulers << unaccented(entry.toList().at(0).toString()) + u' ' +
                              entry.toList().at(1).toString();
        }
    }
    // The order counts too, and finding no rulers at all fails here.
    QCOMPARE(rulers, expected);
}

void TestMoviesScreens::reservedKeysGoToTheScreen_data() {
    addMovies();
}

void TestMoviesScreens::reservedKeysGoToTheScreen() {
    QFETCH(QString, movie);
    auto stage = open(movie, Small);
    // The keys sent below reach the movie through its focused root; without focus the test would
    // say nothing of how the movie passes them on.
    QVERIFY(stage->player->rootItem()->hasActiveFocus());
    const QList<int> reserved = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape,
                                 Qt::Key_Space,  Qt::Key_F1,    Qt::Key_F5};
    const int before = page(stage->player);
    for (int key : reserved)
        QTest::keyClick(stage->player->view(), Qt::Key(key));
    // The host gets each key once and in the order sent; Return and Enter are separate key codes.
    QCOMPARE(stage->host.keys, reserved);
    QCOMPARE(page(stage->player), before);
    QCOMPARE(commandNames(*stage->commands), QStringList());
}

void TestMoviesScreens::onlyWhatMovesAnimates_data() {
    QTest::addColumn<QString>("movie");
    QTest::addColumn<int>("whilePlaying"); // timers and animations running once played
    QTest::addRow("aide") << "aide.swf" << 0;
    QTest::addRow("limites") << "limites.swf" << 0;
    QTest::addRow("velmor_schema") << "velmor_schema.swf" << 0;
    QTest::addRow("velmor_photo, the oscilloscope sweeps") << "velmor_photo.swf" << 1;
    QTest::addRow("velmor_xp, impulses travel") << "velmor_xp.swf" << 1;
}

void TestMoviesScreens::onlyWhatMovesAnimates() {
    QFETCH(QString, movie);
    QFETCH(int, whilePlaying);
    auto stage = open(movie, Small);
    QObject* root = stage->player->rootItem();
    QCOMPARE(running(root), QStringList());
    stage->player->Play();
    QCOMPARE(running(root).size(), whilePlaying);
    stage->player->Stop();
    QCOMPARE(running(root), QStringList());
    // The presentation moves only on its first slide.
    if (root->property("pageCount").isValid() && whilePlaying > 0) {
        stage->player->Play();
        // The movie is still playing as it goes from the first page to the second, so the
        // stillness checked next comes from the page and not from Stop.
        QVERIFY(click(stage->player, QStringLiteral("suivant")));
        QCOMPARE(running(root), QStringList());
    }
}

void TestMoviesScreens::textsStayInside_data() {
    addMovies();
}

// Every text a page shows lies within the movie, a few pixels clear of its
// edges: scaled down to a small screen, a text that touches the edge is cut.
void TestMoviesScreens::textsStayInside() {
    QFETCH(QString, movie);
    auto stage = open(movie, Small);
    MoviePlayer* player = stage->player;
    QQuickItem* root = player->rootItem();
    QVERIFY(root);
    // The margin is in the movie's coordinates: in a root of 1600 × 900 a text must lie between
    // 8,8 and 1592,892. At a scale of 1024 / 1600 those 8 pixels are about 5 on the screen.
    const QRectF area = QRectF(QPointF(0, 0), root->size()).adjusted(8, 8, -8, -8);
    const bool paged = root->property("pageCount").isValid();
    // A movie without pages is read once, as page 0.
    const int pages = paged ? root->property("pageCount").toInt() : 1;
    for (int p = 0; p < pages; ++p) {
        if (paged)
            QVERIFY(root->setProperty("page", p));
        QStringList outside;
        textsOutside(root, root, area, outside);
        // The row ends at the first page with a text outside, and the message lists the texts
        // found on that page.
        QVERIFY2(outside.isEmpty(), qPrintable(QStringLiteral("page %1: ").arg(p) +
                                               outside.join(QStringLiteral("; "))));
    }
}

void TestMoviesScreens::pagesStayInTheirCards_data() {
    QTest::addColumn<QString>("movie");
    QTest::addColumn<bool>("english");
    for (const char* name : {"aide", "limites"})
        for (const bool english : {false, true})
            QTest::addRow("%s, %s", name, english ? "en" : "fr")
                << QString::fromLatin1(name) + QStringLiteral(".swf") << english;
}

// What a page shows, its texts and their boxes, stays inside the card that
// holds it: a long page would run over the card's edge and the buttons below.
void TestMoviesScreens::pagesStayInTheirCards() {
    QFETCH(QString, movie);
    QFETCH(bool, english);
    // Set before the movie opens, so that its pages are laid out with the texts of this language;
    // cleanup puts French back.
    setLanguage(english ? Language::English : Language::French);
    auto stage = open(movie, Small);
    QQuickItem* root = stage->player->rootItem();
    QList<QQuickItem*> cards;
    // The cards are gathered once, before a page is turned, so the movie must have them from its
    // first page and keep them while the pages change.
    for (QQuickItem* item : root->findChildren<QQuickItem*>())
        if (item->objectName() == QLatin1String("carte"))
            cards << item;
    // With no card found, the loop below would measure nothing and the test would pass.
    QVERIFY(!cards.isEmpty());
    QStringList pages;
    for (int p = 0; p < root->property("pageCount").toInt(); ++p) {
        QVERIFY(root->setProperty("page", p));
        // Columns place their items as the frame is drawn.
        QVERIFY(!stage->player->view()->grabFramebuffer().isNull());
        QStringList outside;
        // A card hidden on this page adds nothing: isVisible() takes the parents into account, so
        // its children are skipped.
        for (QQuickItem* card : cards)
            outsideCard(card, card, outside);
        // The faulty pages are collected and reported together at the end, so one run shows how
        // far each of them runs over.
        if (!outside.isEmpty())
            pages << QStringLiteral("page %1: %2").arg(p).arg(outside.join(QStringLiteral("; ")));
    }
    QVERIFY2(pages.isEmpty(), qPrintable(pages.join(u'\n')));
}

void TestMoviesScreens::helpRecordsAreTheBenchs_data() {
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<int>("page");
    // Pages count from 0, so 3 is the fourth page of the help. The scenario is the name of the
    // record item on that page.
    QTest::addRow("heat alone") << "experience1" << 3;
    QTest::addRow("heat and touch") << "experience2" << 4;
    QTest::addRow("morphine and naloxone") << "experience3" << 5;
}

// The help's records come from the bench with the curve it loaded: a
// teacher's own curve changes them, and they are what a recording bench
// draws for the same actions.
void TestMoviesScreens::helpRecordsAreTheBenchs() {
    QFETCH(QString, scenario);
    QFETCH(int, page);
    ResponseCurveTable shipped;
    loadResponseCurve(dataFile(QStringLiteral("c1.crb")), shipped);
    ResponseCurveTable teachers; // firing from level 30, up to 40 imp/s
    // Integer arithmetic: level 31 gives 40 / 70 = 0, level 32 gives 80 / 70 = 1, level 65 gives
    // 20 and level 100 gives 40. Levels below 30 are handled first because i is unsigned and i -
    // 30 would wrap round.
    for (std::size_t i = 0; i < teachers.size(); ++i)
        teachers[i] = i < 30 ? 0 : qint32(i - 30) * 40 / 70;
    BenchView* view = BenchView::shared();
    // Set before the help opens, so that the records read as "before" come from the shipped curve
    // whatever the view held.
    view->setCurve(shipped);

    auto stage = open(QStringLiteral("aide.swf"), Large);
    MoviePlayer* player = stage->player;
    // The page comes first: the record may not exist, and would not be visible, until its page is
    // shown.
    player->rootItem()->setProperty("page", page);
    QQuickItem* record = findItem(player->rootItem(), scenario);
    QVERIFY(record && record->isVisible());
    const QVariantList before = record->property("trace").toList();
    const QImage shownBefore = player->view()->grabFramebuffer();

    // The curve changes while the help is open, so the same record item must recompute its trace
    // and be redrawn without the movie being loaded again.
    view->setCurve(teachers);
    const QVariantList after = record->property("trace").toList();
    QVERIFY(after != before);
    QVERIFY(player->view()->grabFramebuffer() != shownBefore);

    // A separate bench replays the same actions as a reference. Its curve, layout and scale are
    // set before it starts, since the columns of the spikes depend on them.
    Bench bench;
    bench.setCurve(teachers);
    bench.placeTraces(benchLayout(3000, 600));
    bench.setScale(8);
    bench.start();
    const QVariantList samples = record->property("echantillons").toList();
    QCOMPARE(after.size(), samples.size());
    // The samples go through one bench in order, since the sweep moves on at each tick: leaving
    // one out would shift the columns of those that follow.
    for (int t = 0; t < samples.size(); ++t) {
        const QVariantMap s = samples.at(t).toMap();
        // An action missing from the sample reads as 0.
        const TickResult tick =
            bench.tick({s.value("feu").toInt(), s.value("stim").toInt(), s.value("gratte").toInt(),
                        s.value("morphine").toInt()});
        const QVariantMap drawn = after.at(t).toMap();
        QCOMPARE(drawn.value("niveau").toInt(), tick.level);
        const QVariantList spikes = drawn.value("pointes").toList();
        for (int channel = 0; channel < 3; ++channel) {
            QList<int> expected;
            // The bench counts its columns with the margin left of the sweep, the record without
            // it: with a margin of 10, column 25 would be expected at 15.
            for (int x : tick.spikeColumns[std::size_t(channel)])
                expected << x - SweepMargin;
            QList<int> got;
            for (const QVariant& p : spikes.at(channel).toList())
                got << p.toInt();
            QCOMPARE(got, expected);
        }
    }
    QCOMPARE(player->warnings(), QStringList());
    // The view is shared and outlives this row, so the shipped curve goes back for whatever uses
    // it next.
    view->setCurve(shipped);
}

// Supplies the main function, which creates the application before the tests open their views. The
// include after it brings in the meta-object code that a Q_OBJECT class declared in a .cpp file
// needs.
QTEST_MAIN(TestMoviesScreens)
#include "tst_movies_screens.moc"
