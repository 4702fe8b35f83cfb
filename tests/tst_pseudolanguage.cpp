// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text a screen shows comes from the translation files: under the
// pseudo-language "marked" (each translation the French source between ⟦ ⟧),
// a text of the accessible tree, of the menus or of a movie's items with
// words outside the markers was never marked for translation, or is missing
// from the files. Under "long" (the same, 40 % longer), no text of a screen
// at 1024 × 768 is cut off.
#include "failonwarning.h"
#include "language.h"
#include "pseudoscreens.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace noci;

namespace {

// The text with its marked parts taken out (markers nest where a translated
// text is an argument of another).
QString unmarkedPart(const QString& text) {
    // Keeps only the characters met at depth zero. "⟦Touche : ⟦Entrée⟧.⟧" goes through depths 1,
    // 2, 1, 0 and leaves nothing; "⟦Chaleur⟧ seule" leaves " seule".
    QString rest;
    // The depth never goes below zero. In "⟧ fin ⟦x⟧" the stray end marker would otherwise take it
    // to -1, "fin" would be dropped as if it were marked, and the untranslated word would be
    // missed.
    int depth = 0;
    for (const QChar c : text) {
        if (c == u'⟦')
            ++depth;
        else if (c == u'⟧')
            depth = qMax(0, depth - 1);
        else if (depth == 0)
            rest += c;
    }
    return rest;
}

// Words (three letters or more) outside the markers: numbers, units, key
// letters and symbols are no words.
bool hasUnmarkedWords(const QString& text) {
    // Letters of any alphabet count, but three must follow each other: "imp" in "12 imp/s" is a
    // word, while "Aβ", "F1" and the C of "°C" are not. Being static, the expression is built once
    // for all the calls.
    static const QRegularExpression word(QStringLiteral("\\p{L}{3,}"));
    return unmarkedPart(text).contains(word);
}

// The shipped sessions' files: their texts are the teacher's, not the
// program's, and come in their own files.
QString sessionFiles() {
    // The files are joined into one string, to be searched as a whole. A file that cannot be
    // opened adds nothing and raises no error; its texts would then be reported like any others.
    QString all;
    for (const char* name : {"seance.txt", "seance-en.txt"}) {
        QFile file(QStringLiteral(NOCI_DATA_DIR "/") + QLatin1String(name));
        if (file.open(QIODevice::ReadOnly))
            all += QString::fromUtf8(file.readAll());
    }
    return all;
}

// Gathers what all the walkers find on all the screens, so that a test fails once with the full
// list. The lines keep the order of discovery, and the set drops repeats, such as a menu entry met
// again on a later visit to the same screen. The session files are read once, when the object is
// made.
struct Findings {
    QStringList lines;
    QSet<QString> seen;
    const QString sessions = sessionFiles();
    void add(const QString& screen, const QString& where, const QString& text) {
        // A text passes if it occurs anywhere in the session files, even as part of a longer line.
        // The checks for cut texts go through here as well, so the exemption holds for them too.
        if (sessions.contains(text))
            return;
        // The three arguments are replaced in one pass, so a text that itself contains "%1" is
        // reported unchanged.
        const QString line = QStringLiteral("%1, %2: %3").arg(screen, where, text);
        if (!seen.contains(line)) {
            seen.insert(line);
            lines << line;
        }
    }
};

// The filter for the marker checks only. The checks for cut texts call add directly, because a
// text can be cut whether it is marked or not.
void checkText(Findings& f, const QString& screen, const QString& where, const QString& text) {
    if (!text.isEmpty() && hasUnmarkedWords(text))
        f.add(screen, where, text);
}

// An invisible element ends the walk for everything below it. The window is depth 0 and nothing
// deeper than 40 is visited, which bounds the recursion even if the tree leads back to itself.
void walkAccessible(Findings& f, const QString& screen, QAccessibleInterface* iface, int depth) {
    if (!iface || depth > 40 || iface->state().invisible)
        return;
    checkText(f, screen, QStringLiteral("accessible name"), iface->text(QAccessible::Name));
    checkText(f, screen, QStringLiteral("accessible description"),
              iface->text(QAccessible::Description));
    for (int i = 0; i < iface->childCount(); ++i)
        walkAccessible(f, screen, iface->child(i), depth + 1);
}

// Looks for a property called "text" instead of a given type: an item without one gives an invalid
// QVariant and is passed over, but its children are still walked.
void walkItems(Findings& f, const QString& screen, const QQuickItem* item) {
    const QVariant text = item->property("text");
    if (text.isValid() && item->isVisible())
        checkText(f, screen, QStringLiteral("movie text"), text.toString());
    for (const QQuickItem* child : item->childItems())
        walkItems(f, screen, child);
}

void walkWindow(Findings& f, const QString& screen, QWidget* window) {
    checkText(f, screen, QStringLiteral("window title"), window->windowTitle());
    // Menus are read without being opened, so a menu's own visibility is not tested, only that of
    // its entries. Separators are left out.
    for (const QMenu* menu : window->findChildren<QMenu*>()) {
        checkText(f, screen, QStringLiteral("menu"), menu->title());
        for (const QAction* a : menu->actions())
            if (a->isVisible() && !a->isSeparator())
                checkText(f, screen, QStringLiteral("menu entry"), a->text());
    }
    // Tooltips are read from the widgets' property, with no need to hover over anything.
    for (const QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisible() && !w->toolTip().isEmpty())
            checkText(f, screen, QStringLiteral("tooltip"), w->toolTip());
    walkAccessible(f, screen, QAccessible::queryAccessibleInterface(window), 0);
}

// Where a text is cut off: a movie's text elided or truncated, or drawn out
// of its scene; a widget's text wider or taller than the widget; a menu
// that no longer fits its bar.
void cutTexts(Findings& f, const QString& screen, const QQuickItem* item, const QRectF& scene) {
    // A hidden or fully transparent item hides its children as well, so the whole branch is left
    // out.
    if (!item->isVisible() || item->opacity() == 0)
        return;
    const QVariant text = item->property("text");
    if (text.isValid() && !text.toString().isEmpty()) {
        const QString shown = text.toString();
        if (item->property("truncated").toBool())
            f.add(screen, QStringLiteral("movie text truncated"), shown);
        // The contents can be larger than the item, as when a width is set and the text runs past
        // it, so the larger size is used. An item without these properties gives 0 here and keeps
        // its own size.
        const qreal width = qMax(item->width(), item->property("contentWidth").toReal());
        const qreal height = qMax(item->height(), item->property("contentHeight").toReal());
        const QRectF drawn = item->mapRectToScene(QRectF(0, 0, width, height));
        // One pixel is tolerated on each side, for rounding: in a 200 × 100 scene a text may reach
        // from -1 to 201 across and from -1 to 101 down.
        if (!scene.adjusted(-1, -1, 1, 1).contains(drawn))
            f.add(screen, QStringLiteral("movie text out of its scene"), shown);
    }
    for (const QQuickItem* child : item->childItems())
        cutTexts(f, screen, child, scene);
}

void cutWidgets(Findings& f, const QString& screen, QWidget* window) {
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const QRect room = label->contentsRect();
        // A wrapped label can always add lines, so its height is what decides; for the others it
        // is the width of the text. A label whose margins leave no room at all is reported in
        // either case.
        const bool cut = label->wordWrap() ? label->heightForWidth(label->width()) > label->height()
                                           : label->sizeHint().width() > label->width();
        if (cut || room.isEmpty())
            f.add(screen, QStringLiteral("label cut off"), label->text());
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isVisible() && !button->text().isEmpty() &&
            button->sizeHint().width() > button->width())
            f.add(screen, QStringLiteral("button cut off"), button->text());
    // The bar's rectangle and the action's geometry are both in the bar's own coordinates, so they
    // compare directly.
    for (QMenuBar* bar : window->findChildren<QMenuBar*>())
        if (bar->isVisible())
            for (QAction* a : bar->actions())
                if (a->isVisible() && !bar->rect().contains(bar->actionGeometry(a)))
                    f.add(screen, QStringLiteral("menu out of its bar"), a->text());
}

} // namespace

// One run covers one pseudo-language: of the two tests that visit the screens, the one meant for
// the other language skips itself. The two table-driven tests check the detectors themselves and
// run under both.
class TestPseudoLanguage : public QObject {
    Q_OBJECT
private slots:
    void init() { failOnAnyWarning(); }
    void markersFoundAndNot_data();
    void markersFoundAndNot();
    void everyShownTextIsTranslated();
    void noTextCutOff();
    // Last: a plain engine made before the players' would take their modules.
    void cutOffFound_data();
    void cutOffFound();
};

void TestPseudoLanguage::markersFoundAndNot_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("unmarked");
    QTest::addRow("marked") << "⟦Démarrer⟧" << false;
    QTest::addRow("a marked argument") << "⟦Touche : ⟦Entrée⟧.⟧" << false;
    QTest::addRow("numbers and symbols") << "32 °C · 12,5 %" << false;
    QTest::addRow("a unit to translate") << "12 imp/s" << true;
    QTest::addRow("key letters") << "S · F1 · Aβ" << false;
    QTest::addRow("a French word") << "Démarrer" << true;
    QTest::addRow("a glued fragment") << "⟦Chaleur⟧ seule" << true;
    QTest::addRow("after an unbalanced end") << "⟧ fin ⟦x⟧" << true;
}

void TestPseudoLanguage::markersFoundAndNot() {
    QFETCH(QString, text);
    QFETCH(bool, unmarked);
    QCOMPARE(hasUnmarkedWords(text), unmarked);
}

void TestPseudoLanguage::everyShownTextIsTranslated() {
    if (qgetenv("NOCI_PSEUDO_LANGUAGE") != "marked")
        QSKIP("under the marked pseudo-language (tst_pseudolanguage)");
    QVERIFY(pseudoLanguage());
    // Proves that the pseudo-translations are really in force before any screen is judged.
    QCOMPARE(languageMenuTitle(), QStringLiteral("⟦Langue⟧"));
    Findings found;
    // A screen may come without a movie, or with one that has no root item; only its widgets are
    // walked then.
    QVERIFY(visitEveryScreen(QSize(1024, 768),
                             [&](const QString& screen, QWidget* window, MoviePlayer* movie) {
                                 walkWindow(found, screen, window);
                                 if (movie && movie->rootItem())
                                     walkItems(found, screen, movie->rootItem());
                             }));
    QVERIFY2(found.lines.isEmpty(), qPrintable(QStringLiteral("not from the translation files:\n") +
                                               found.lines.join(u'\n')));
}

// What the check of cut texts finds, on small widgets and scenes.
void TestPseudoLanguage::cutOffFound_data() {
    QTest::addColumn<QString>("qml");
    QTest::addColumn<int>("labelWidth");
    QTest::addColumn<int>("found");
    // An empty document column leaves the scene without text, so that the label alone is tested.
    // Each row expects one finding at most, which also shows that no other check reacts to the
    // same defect.
    QTest::addRow("all fits") << "Text { text: \"abc\" }" << 400 << 0;
    QTest::addRow("a label too narrow") << "" << 10 << 1;
    QTest::addRow("an elided text")
        << "Text { width: 20; elide: Text.ElideRight; text: \"un texte bien trop long\" }" << 400
        << 1;
    // The text starts 190 pixels into a scene 200 wide, so with the tolerated pixel it has 11
    // left. In the row below it, two lines starting at 85 have 16 pixels down to the limit of 101.
    QTest::addRow("a text out of the scene")
        << "Text { x: 190; text: \"au bord de la scène\" }" << 400 << 1;
    QTest::addRow("a text of two lines, the second out of the scene")
        << "Text { y: 85; text: \"une ligne\\nune autre\" }" << 400 << 1;
}

void TestPseudoLanguage::cutOffFound() {
    QFETCH(QString, qml);
    QFETCH(int, labelWidth);
    QFETCH(int, found);
    QWidget window;
    window.resize(400, 100);
    auto* label = new QLabel(QStringLiteral("Une étiquette"), &window);
    label->setGeometry(0, 0, labelWidth, 30);
    window.show();
    // The scene a movie of the player's makes, 200 × 100, holding the text.
    QTemporaryDir folder;
    QFile movie(folder.filePath(QStringLiteral("texte.qml")));
    QVERIFY(movie.open(QIODevice::WriteOnly));
    movie.write("import QtQuick\nItem { width: 200; height: 100\n" + qml.toUtf8() + "\n}\n");
    // Closed before the player opens it, so that the buffered text is in the file.
    movie.close();
    auto* player = new MoviePlayer(&window);
    player->setGeometry(0, 40, 200, 100);
    player->setMovie(movie.fileName());
    QVERIFY2(player->isLoaded(), qPrintable(player->failure()));
    QQuickItem* item = player->rootItem();
    Findings f;
    cutWidgets(f, QStringLiteral("fixture"), &window);
    // Lets pending events run before the sizes and the truncated property of the items are read.
    QCoreApplication::processEvents();
    cutTexts(f, QStringLiteral("fixture"), item,
             QRectF(QPointF(0, 0), QSizeF(player->view()->size())));
    // Written as a condition with a message, so that a wrong count prints the findings themselves
    // and not just two numbers.
    QVERIFY2(f.lines.size() == found, qPrintable(f.lines.join(u'\n')));
}

void TestPseudoLanguage::noTextCutOff() {
    if (qgetenv("NOCI_PSEUDO_LANGUAGE") != "long")
        QSKIP("under the longer pseudo-language (tst_pseudolanguage_long)");
    QVERIFY(pseudoLanguage());
    // The longer language repeats the start of the source: 40 % more than the 6 letters of
    // "Langue" is 8.4, hence 8 letters, "LangueLa".
    QCOMPARE(languageMenuTitle(), QStringLiteral("⟦LangueLa⟧"));
    Findings found;
    QVERIFY(visitEveryScreen(QSize(1024, 768),
                             [&](const QString& screen, QWidget* window, MoviePlayer* movie) {
                                 cutWidgets(found, screen, window);
                                 if (movie && movie->rootItem())
                                     cutTexts(found, screen, movie->rootItem(),
                                              QRectF(QPointF(0, 0), QSizeF(movie->view()->size())));
                             }));
    QVERIFY2(found.lines.isEmpty(),
             qPrintable(QStringLiteral("cut off at 1024 × 768:\n") + found.lines.join(u'\n')));
}

// Written by hand in place of QTEST_MAIN because the environment has to be settled before the
// application and the language start. The tests read the same variable to decide whether to skip:
// anything but "long" is overwritten with "marked", so one of the two screen tests always has its
// language.
int main(int argc, char* argv[]) {
    // "marked" unless the run asks for "long".
    if (qgetenv("NOCI_PSEUDO_LANGUAGE") != "long")
        qputenv("NOCI_PSEUDO_LANGUAGE", "marked");
    QApplication app(argc, argv);
    // French is the language started because the pseudo-translations wrap the French source, as
    // the expected menu titles show.
    startLanguage(QString(), Language::French);
    TestPseudoLanguage test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pseudolanguage.moc"
