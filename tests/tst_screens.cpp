// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The explanation and presentation screens.
#include "datafolder.h"
#include "failonwarning.h"
#include "mainscreenfixture.h"
#include "upresxp.h"

#include <QMenuBar>
#include <QScreen>
#include <QTimer>

using namespace noci;

namespace {

// Asks the loaded movie itself for its variable, so a test learns which movie is really answering
// and not merely which path was requested. The tests expect the file's name without its extension,
// such as "velmor_photo".
QString shownName(MoviePlayer* player) {
    return player->GetVariable(QStringLiteral("name"));
}

// Shows the explanation screen modally and runs `during` once it is up:
// once `shown` holds, by default once its movie is the one of the working folder.
void showModally(TFormSchema& schema, const std::function<void()>& during,
                 std::function<bool()> shown = {}) {
    if (!shown)
        shown = [&schema] {
            return schema.Flash->movie() == QDir::currentPath() + u'/' + schema.MovieName;
        };
    QTimer::singleShot(0, &schema, [&schema, during, shown] {
        if (!QTest::qWaitFor(shown, Patience))
            qWarning("the explanation movie did not load");
        // Keys reach a movie once its window is active, as a learner's do:
        // until then the screen's own Escape would take them.
        if (!QTest::qWaitForWindowActive(&schema, Patience))
            qWarning("the explanation screen did not become active");
        during();
        if (schema.isVisible())
            schema.close();
    });
    schema.exec();
}

} // namespace

class TestScreens : public QObject {
    Q_OBJECT
private slots:
    void init() { failOnAnyWarning(); }
    void fullScreenSizing();
    void activationLoadsStopped();
    void commandsSwapTheMovie();
    void unknownCommandsAreIgnored();
    void folderCapturedAtActivation();
    void helpTwiceLoadsAfresh();
    void closedScreenKeepsNoBuffers();
    void escapeCloses();
    void presentationHandlers();
    // Last: it fixes the program's data folder for the rest of the run.
    void deletedWorkingFolder();
};

void TestScreens::fullScreenSizing() {
    MainScreenFixture fx;
    TFormSchema schema;
    schema.MovieName = QStringLiteral("aide.swf");
    TFormPresentationXP presentation;
    const QSize screen = schema.screen()->geometry().size();
    for (QWidget* w : {static_cast<QWidget*>(&schema), static_cast<QWidget*>(&presentation)}) {
        QCOMPARE(w->geometry(), QRect(QPoint(0, 0), screen));
        QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(!w->isVisible());
    }
    // The movie fills the client area below the menu bar.
    QCOMPARE(schema.Panel1->geometry().bottom(), screen.height() - 1);
    QCOMPARE(schema.Panel1->width(), screen.width());
    QCOMPARE(schema.Panel1->y(), schema.MainMenu1->height());
    QSize movieArea;
    showModally(schema, [&] { movieArea = schema.Flash->size(); });
    QCOMPARE(movieArea, schema.Panel1->size());
    QCOMPARE(schema.Quitter1->text(), QStringLiteral("&Quitter"));
    QCOMPARE(schema.Quitter1->shortcut(), QKeySequence(Qt::Key_Escape));
    QCOMPARE(presentation.Quitter1->shortcut(), QKeySequence(Qt::Key_Escape));
    QVERIFY(!presentation.Redim1->isVisible());
}

void TestScreens::activationLoadsStopped() {
    MainScreenFixture fx;
    TFormSchema schema;
    schema.MovieName = QStringLiteral("limites.swf");
    bool playing = true;
    bool focused = false;
    QString movie;
    showModally(schema, [&] {
        playing = schema.Flash->isPlaying();
        // On an X display the screen gets the keyboard once the server has
        // made it the active window, a little after it shows.
        focused = QTest::qWaitFor([&] { return schema.Flash->view()->hasFocus(); }, Patience);
        movie = schema.Flash->movie();
    });
    QCOMPARE(schema.SchemaFolder, fx.folder);
    QCOMPARE(movie, fx.folder + QStringLiteral("/limites.swf"));
    QCOMPARE(playing, false); // Play then Stop
    QVERIFY(focused);
    // Closed, the screen runs nothing of its movie.
    QVERIFY(!schema.Flash->isLoaded());
}

void TestScreens::commandsSwapTheMovie() {
    MainScreenFixture fx;
    TFormSchema schema;
    schema.MovieName = QStringLiteral("aide.swf");
    QStringList seen;
    bool playing = false;
    showModally(schema, [&] {
        seen << shownName(schema.Flash);
        raise(schema.Flash, QStringLiteral("showschema"));
        seen << shownName(schema.Flash);
        playing = schema.Flash->isPlaying();
        raise(schema.Flash, QStringLiteral("showphoto"));
        seen << shownName(schema.Flash);
        // The photo's own close goes back to the help, the help's closes the screen.
        raise(schema.Flash, QStringLiteral("quitter"));
        seen << shownName(schema.Flash);
        QCOMPARE(schema.isVisible(), true);
        raise(schema.Flash, QStringLiteral("quitter"));
        QCOMPARE(schema.isVisible(), false);
    });
    QCOMPARE(seen, QStringList({"aide", "velmor_schema", "velmor_photo", "aide"}));
    QVERIFY(playing);
}

void TestScreens::unknownCommandsAreIgnored() {
    MainScreenFixture fx;
    TFormSchema schema;
    schema.MovieName = QStringLiteral("aide.swf");
    bool visible = false;
    QString name;
    showModally(schema, [&] {
        for (const QString& c : {QStringLiteral("Quitter"), QStringLiteral("showSchema"),
                                 QStringLiteral("fermer_xp"), QStringLiteral("aide")})
            raise(schema.Flash, c);
        visible = schema.isVisible();
        name = shownName(schema.Flash);
    });
    QVERIFY(visible);
    QCOMPARE(name, QStringLiteral("aide"));
}

void TestScreens::folderCapturedAtActivation() {
    MainScreenFixture fx;
    QTemporaryDir elsewhere;
    TFormSchema schema;
    schema.MovieName = QStringLiteral("aide.swf");
    QString name;
    QString movie;
    showModally(schema, [&] {
        QDir::setCurrent(elsewhere.path());
        raise(schema.Flash, QStringLiteral("showphoto"));
        name = shownName(schema.Flash);
        movie = schema.Flash->movie();
    });
    QCOMPARE(name, QStringLiteral("velmor_photo"));
    QCOMPARE(movie, fx.folder + QStringLiteral("/velmor_photo.swf"));
}

void TestScreens::helpTwiceLoadsAfresh() {
    MainScreenFixture fx;
    TFormSchema schema;
    schema.MovieName = QStringLiteral("aide.swf");
    QStringList seen;
    showModally(schema, [&] { raise(schema.Flash, QStringLiteral("showschema")); });
    showModally(schema, [&] { seen << shownName(schema.Flash); });
    QCOMPARE(seen, QStringList{QStringLiteral("aide")});
}

// Closed, the screen gives back its window and its picture; shown again, it
// draws its movie whole, as the first time.
void TestScreens::closedScreenKeepsNoBuffers() {
    MainScreenFixture fx;
    TFormSchema schema;
    schema.MovieName = QStringLiteral("aide.swf");
    const QPoint middle(schema.width() / 2, schema.height() / 2);
    const QRgb movieColour = qRgb(0x66, 0x33, 0x33);
    QList<bool> drawn;
    const auto look = [&] {
        const auto shown = [&] {
            const QImage picture = schema.Flash->grab().toImage();
            return picture.pixel(schema.Flash->mapFrom(&schema, middle)) == movieColour;
        };
        drawn << QTest::qWaitFor(shown, Patience);
    };
    showModally(schema, look);
    QVERIFY(schema.windowHandle() == nullptr);
    showModally(schema, look);
    QCOMPARE(drawn, (QList<bool>{true, true}));
}

// Échap closes the help; on the diagram or the photo opened from it, Échap
// goes back to the help, then closes it.
void TestScreens::escapeCloses() {
    MainScreenFixture fx;
    TFormSchema schema;
    schema.MovieName = QStringLiteral("aide.swf");
    QStringList after;
    showModally(schema, [&] {
        for (const char* command : {"showschema", "showphoto"}) {
            schema.FlashFSCommand(QString::fromLatin1(command), QString());
            QTest::keyClick(schema.Flash->view(), Qt::Key_Escape);
            after << (schema.isVisible() ? QFileInfo(schema.Flash->movie()).fileName()
                                         : QStringLiteral("fermé"));
        }
        QTest::keyClick(schema.Flash->view(), Qt::Key_Escape);
        after << (schema.isVisible() ? schema.Flash->movie() : QStringLiteral("fermé"));
    });
    QCOMPARE(after, (QStringList{"aide.swf", "aide.swf", "fermé"}));
}

void TestScreens::presentationHandlers() {
    MainScreenFixture fx;
    TFormPresentationXP presentation;
    presentation.show();
    presentation.Redim1Click();
    QCOMPARE(presentation.Flash1->movie(), fx.folder + QStringLiteral("/velmor_xp.swf"));
    QCOMPARE(shownName(presentation.Flash1), QStringLiteral("velmor_xp"));
    QVERIFY(presentation.Flash1->isPlaying());
    raise(presentation.Flash1, QStringLiteral("quitter")); // not its command
    QVERIFY(presentation.isVisible());
    raise(presentation.Flash1, QStringLiteral("fermer_xp"));
    QVERIFY(!presentation.isVisible());
}

QTEST_MAIN(TestScreens)
void TestScreens::deletedWorkingFolder() {
    MainScreenFixture fx;
    noci::fixDataFolder();
    {
        QTemporaryDir doomed;
        QDir::setCurrent(doomed.path());
    }
    TFormSchema schema;
    schema.MovieName = QStringLiteral("aide.swf");
    // The working folder is gone: the help is the data folder's, loaded.
    const QString help = fx.folder + QStringLiteral("/aide.swf");
    QString movie;
    bool loaded = false;
    showModally(
        schema,
        [&] {
            movie = schema.Flash->movie();
            loaded = schema.Flash->isLoaded();
        },
        [&] { return !schema.Flash->movie().isEmpty(); });
    QCOMPARE(movie, help);
    QVERIFY(loaded);
}

#include "tst_screens.moc"
