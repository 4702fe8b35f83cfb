// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is given, read through Qt's accessibility interfaces:
// a movie's scene hangs under its view in the window's tree, its texts are
// named by what they show, and the traces' descriptions follow the rates.
// (That a description is announced only when its rate changes is checked
// through AT-SPI, in atspi/tst_atspi.py: events need a live bridge.)
#include "accessiblescene.h"
#include "failonwarning.h"
#include "mainscreenfixture.h"
#include "movieplayer.h"
#include "movieview.h"
#include "traceaccess.h"

#include <QAccessible>
#include <QApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace noci;

namespace {

QStringList childNames(QAccessibleInterface* iface) {
    QStringList names;
    for (int i = 0; iface && i < iface->childCount(); ++i)
        names << iface->child(i)->text(QAccessible::Name);
    return names;
}

// The names of the movie's texts that have an accessible node, in order.
QStringList namedTexts(QQuickItem* item) {
    QStringList names;
    if (item->inherits("QQuickText"))
        if (QAccessibleInterface* text = QAccessible::queryAccessibleInterface(item))
            names << text->text(QAccessible::Name);
    for (QQuickItem* child : item->childItems())
        names << namedTexts(child);
    return names;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void init() { failOnAnyWarning(); }
    void sceneHangsUnderItsView();
    void textsAreNamedByWhatTheyShow();
    void textsMadeLaterAreNamed_data();
    void textsMadeLaterAreNamed();
    void descriptionWords_data();
    void descriptionWords();
    void traceDescriptionsFollowTheRates();
};

void TestAccessibility::sceneHangsUnderItsView() {
    QWidget window;
    auto* player = new MoviePlayer(&window);
    player->setMovie(QStringLiteral(NOCI_TEST_DATA "/a11y/scene.qml"));
    window.resize(300, 200);
    window.show();
    QVERIFY(player->isLoaded());

    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(player->view());
    QVERIFY(view);
    QCOMPARE(view->childCount(), 1);
    // The stage the movie stands on, in the movie's scene.
    QAccessibleInterface* scene = view->child(0);
    auto* stage = qobject_cast<QQuickItem*>(scene->object());
    QVERIFY(stage);
    QCOMPARE(stage->window(), player->view()->quickWindow());
    QCOMPARE(player->rootItem()->parentItem(), stage);
    QCOMPARE(scene->parent(), view);
    QCOMPARE(view->indexOfChild(scene), 0);
    // The button and the texts; the button's own text is not read again.
    QCOMPARE(childNames(scene),
             QStringList({"Démarrer", "a gras\nsuite", "Première ligne", "nommé"}));
    for (int i = 0; i < scene->childCount(); ++i) {
        QCOMPARE(scene->indexOfChild(scene->child(i)), i);
        QCOMPARE(scene->child(i)->parent(), scene);
    }
    QCOMPARE(scene->child(0)->role(), QAccessible::Button);
    QCOMPARE(scene->child(1)->role(), QAccessible::StaticText);

    // The program's windows leave the off-screen scene out.
    QAccessibleInterface* program = QAccessible::queryAccessibleInterface(qApp);
    QVERIFY(program);
    bool windowListed = false;
    for (int i = 0; i < program->childCount(); ++i) {
        QVERIFY(program->child(i)->object() != player->view()->quickWindow());
        windowListed |= program->child(i)->object() == &window;
    }
    QVERIFY(windowListed);

    // Hidden (the command panel behind the session's panel), the movie
    // leaves the tree; shown again, it is back.
    player->hide();
    QVERIFY(!window.isHidden());
    QCOMPARE(view->childCount(), 0);
    QCOMPARE(view->child(0), nullptr);
    player->show();
    QCOMPARE(view->childCount(), 1);
    QCOMPARE(view->child(0), scene);
}

void TestAccessibility::textsAreNamedByWhatTheyShow() {
    MoviePlayer player;
    player.setMovie(QStringLiteral(NOCI_TEST_DATA "/a11y/scene.qml"));
    QVERIFY(player.isLoaded());
    QAccessibleInterface* scene = QAccessible::queryAccessibleInterface(player.view())->child(0);
    // A text that changes is read as it now is.
    QVERIFY(player.SetVariable(QStringLiteral("legende"), QStringLiteral("Deuxième ligne")));
    QCOMPARE(scene->child(2)->text(QAccessible::Name), QStringLiteral("Deuxième ligne"));
    // Pressing the button through its accessible action runs the movie's handler.
    QAccessibleActionInterface* action = scene->child(0)->actionInterface();
    QVERIFY(action);
    QVERIFY(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
    action->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(player.GetVariable(QStringLiteral("legende")), QStringLiteral("appuyé"));
    QCOMPARE(scene->child(2)->text(QAccessible::Name), QStringLiteral("appuyé"));
}

void TestAccessibility::textsMadeLaterAreNamed_data() {
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("names");
    QTest::addRow("a Loader turns the page") << "page"
                                             << "1" << QStringList{"Page deux"};
    QTest::addRow("a Repeater's model grows")
        << "lignes"
        << "2" << QStringList{"Page un", "Ligne 1", "Ligne 2"};
    QTest::addRow("a script makes a text") << "ajout"
                                           << "Ajouté" << QStringList{"Page un", "Ajouté"};
}

// Pages a movie makes as they are turned to, and any text it makes after it
// loaded, are read as those it showed at first; once a reader has read the
// scene, they are named as they come, so that the reader is told of them.
void TestAccessibility::textsMadeLaterAreNamed() {
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QFETCH(QStringList, names);
    MoviePlayer player;
    player.setMovie(QStringLiteral(NOCI_TEST_DATA "/a11y/later.qml"));
    QVERIFY(player.isLoaded());
    QAccessibleInterface* scene = QAccessible::queryAccessibleInterface(player.view())->child(0);
    QCOMPARE(childNames(scene), QStringList{"Page un"});
    QVERIFY(player.SetVariable(variable, value));
    QTRY_COMPARE(namedTexts(player.rootItem()), names);
    QCOMPARE(childNames(scene), names);
    for (int i = 0; i < scene->childCount(); ++i)
        QCOMPARE(scene->child(i)->role(), QAccessible::StaticText);
}

void TestAccessibility::descriptionWords_data() {
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("rate");
    QTest::addColumn<QString>("words");
    QTest::addRow("silent") << 0 << 0 << "Fibre nociceptive\u00A0: 0 impulsion par seconde";
    QTest::addRow("one") << 1 << 1 << "Fibre somesthésique\u00A0: 1 impulsion par seconde";
    QTest::addRow("two") << 2 << 2
                         << "Neurone nociceptif médullaire\u00A0: 2 impulsions par seconde";
    QTest::addRow("strong heat") << 0 << 20 << "Fibre nociceptive\u00A0: 20 impulsions par seconde";
}

void TestAccessibility::descriptionWords() {
    QFETCH(int, channel);
    QFETCH(int, rate);
    QFETCH(QString, words);
    QCOMPARE(traceNodeDescription(TraceChannel(channel), rate), words);
}

void TestAccessibility::traceDescriptionsFollowTheRates() {
    MainScreenFixture fixture;
    TFormNoci form;
    QVERIFY(bringUp(form));
    const TraceNodes& nodes = form.traceNodes();
    for (TraceChannel c :
         {TraceChannel::Nociceptor, TraceChannel::Somesthetic, TraceChannel::Spinal}) {
        // Over its trace, named, read as a chart.
        QCOMPARE(nodes.node(c)->geometry().size(),
                 form.bench().traces().canvas[size_t(c)].image.size());
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(nodes.node(c));
        QCOMPARE(iface->role(), QAccessible::Chart);
        QCOMPARE(iface->text(QAccessible::Name), traceNodeName(c));
        QCOMPARE(iface->parent()->object(), form.clientArea());
    }

    // Heat: the nociceptor fibre's rate climbs along the curve; touch is steady.
    QVERIFY(form.FlashXP->SetVariable(QStringLiteral("feu"), QStringLiteral("2")));
    form.Timer1Timer();
    const QString touch = nodes.node(TraceChannel::Somesthetic)->accessibleDescription();
    QCOMPARE(touch, traceNodeDescription(TraceChannel::Somesthetic, 1));
    QStringList heard;
    for (int i = 0; i < 40; ++i) {
        form.Timer1Timer();
        const QString now = nodes.node(TraceChannel::Nociceptor)->accessibleDescription();
        QCOMPARE(now, traceNodeDescription(TraceChannel::Nociceptor,
                                           form.bench().rates().NociceptorRate));
        if (heard.isEmpty() || heard.back() != now)
            heard << now;
        QCOMPARE(nodes.node(TraceChannel::Somesthetic)->accessibleDescription(), touch);
    }
    QVERIFY(heard.size() > 2);
    QCOMPARE(heard.back(),
             traceNodeDescription(TraceChannel::Nociceptor, form.bench().curve()[MaxLevel]));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
