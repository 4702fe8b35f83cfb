// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The texts of the shipped movies in French and in English (their
// translations installed on the application, as the program installs them
// before any engine starts): English runs longer than French, and in both
// every text stays inside the movie and inside its button, clear of the key
// the button shows. Under the marked pseudo-language, every text a learner
// meets, shown or said to a screen reader, comes from the translation files.
#include "failonwarning.h"
#include "moviefixture.h"
#include "movieplayer.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <memory>

using namespace noci;

namespace {

const QSize Area(1024, 740);

// The attached Accessible object of `item`, when the movie gave it one.
QObject* accessible(QQuickItem* item) {
    for (QObject* child : item->children())
        if (child->inherits("QQuickAccessibleAttached"))
            return child;
    return nullptr;
}

bool isButton(QQuickItem* item) {
    QObject* a = accessible(item);
    return a && a->property("role").toInt() == QAccessible::Button;
}

bool shown(QQuickItem* item) {
    return item->isVisible() && item->opacity() > 0;
}

bool isText(QQuickItem* item) {
    return item->inherits("QQuickText") && !item->property("text").toString().isEmpty();
}

QString describe(QQuickItem* text, QQuickItem* root) {
    const QRectF r = text->mapRectToItem(root, text->boundingRect());
    return QStringLiteral("«\u00A0%1\u00A0» at %2,%3 to %4,%5")
        .arg(text->property("text").toString().replace(u'\n', u' '))
        .arg(r.left())
        .arg(r.top())
        .arg(r.right())
        .arg(r.bottom());
}

// What a text of a button takes: the text itself, or the key chip it is the
// letter of (a small box of its own in the button).
QRectF footprint(QQuickItem* text, QQuickItem* button, QQuickItem* root) {
    QQuickItem* parent = text->parentItem();
    const bool chip = parent != button && parent->inherits("QQuickRectangle") &&
                      parent->width() < button->width() / 2;
    QQuickItem* box = chip ? parent : text;
    return box->mapRectToItem(root, box->boundingRect());
}

void shownTexts(QQuickItem* item, QList<QQuickItem*>& out) {
    if (!shown(item))
        return;
    if (isText(item))
        out << item;
    for (QQuickItem* child : item->childItems())
        shownTexts(child, out);
}

void buttons(QQuickItem* item, QList<QQuickItem*>& out) {
    if (!shown(item))
        return;
    if (isButton(item))
        out << item;
    for (QQuickItem* child : item->childItems())
        buttons(child, out);
}

// The texts that reach out of the movie, or out of their button (a pixel or
// two over its border, as the French « Fréquences » always has, is allowed),
// or over another text or key of their button.
QStringList misplaced(QQuickItem* root) {
    QStringList out;
    const QRectF area = QRectF(QPointF(0, 0), root->size()).adjusted(2, 2, -2, -2);
    QList<QQuickItem*> texts;
    shownTexts(root, texts);
    for (QQuickItem* text : texts)
        if (!area.contains(text->mapRectToItem(root, text->boundingRect())))
            out << QStringLiteral("outside the movie: ") + describe(text, root);
    QList<QQuickItem*> all;
    buttons(root, all);
    for (QQuickItem* button : all) {
        const QRectF inside =
            button->mapRectToItem(root, button->boundingRect()).adjusted(-2, -2, 2, 2);
        QList<QQuickItem*> own;
        shownTexts(button, own);
        for (int i = 0; i < own.size(); ++i) {
            const QRectF mine = footprint(own[i], button, root);
            if (!inside.contains(mine))
                out << QStringLiteral("outside its button: ") + describe(own[i], root);
            for (int j = i + 1; j < own.size(); ++j) {
                const QRectF other = footprint(own[j], button, root);
                if (mine != other && mine.intersects(other))
                    out << QStringLiteral("over ") + describe(own[j], root) + QStringLiteral(": ") +
                               describe(own[i], root);
            }
        }
    }
    return out;
}

// What a learner meets of `item`'s tree: the shown texts, and what its items
// say to a screen reader.
void learnerTexts(QQuickItem* item, QStringList& out) {
    if (!shown(item))
        return;
    if (isText(item))
        out << item->property("text").toString();
    if (QObject* a = accessible(item))
        out << a->property("name").toString() << a->property("description").toString();
    for (QQuickItem* child : item->childItems())
        learnerTexts(child, out);
}

// The texts that hold words outside the marked pseudo-language's markers
// ⟦ ⟧: texts the translation files do not have.
QStringList unmarked(QQuickItem* root) {
    static const QRegularExpression translated(QStringLiteral("⟦[^⟦⟧]*⟧"));
    static const QRegularExpression word(QStringLiteral("\\p{L}{2}"));
    QStringList texts;
    learnerTexts(root, texts);
    QStringList out;
    for (const QString& text : texts) {
        QString rest = text;
        while (rest.contains(translated))
            rest.replace(translated, QStringLiteral(" "));
        if (rest.contains(word))
            out << QStringLiteral("«\u00A0%1\u00A0»").arg(text);
    }
    out.removeDuplicates();
    return out;
}

// The shipped movies and their states (variables set before the texts are
// read); the movies with pages are read on each.
struct Shown {
    const char* label;
    const char* movie;
    QVariantMap state;
};
const Shown Movies[] = {
    {"panel", "menu_panel2", {}},
    {"experiment at rest", "pied", {}},
    {"experiment, everything on",
     "pied",
     {{"feu", 2}, {"stim", 2}, {"gratte", 1}, {"morphine", 3}, {"serum", 1}}},
    {"experiment, weak touch", "pied", {{"feu", 1}, {"stim", 1}}},
    {"experiment, naloxone", "pied", {{"morphine", 2}, {"naloxone", 1}}},
    {"experiment, a finer setting and saline",
     "pied",
     {{"thermode", 38}, {"serum", 1}, {"gratte", 1}}},
    {"diagram", "velmor_schema", {}},
    {"set-up view", "velmor_photo", {}},
    {"presentation", "velmor_xp", {}},
};

// Rows of `movie`, `language` (a translation file's name, or "" for French)
// and `state`.
void addMovies(const QStringList& languages) {
    QTest::addColumn<QString>("movie");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QVariantMap>("state");
    for (const QString& language : languages)
        for (const Shown& shown : Movies)
            QTest::addRow("%s, %s", shown.label, language.isEmpty() ? "fr" : qPrintable(language))
                << QString::fromLatin1(shown.movie) + QStringLiteral(".swf") << language
                << shown.state;
}

// The movie of the running row, in its language and state, and what `faults`
// finds on each of its pages.
void checkEachPage(const std::function<QStringList(QQuickItem*)>& faults) {
    QFETCH(QString, movie);
    QFETCH(QString, language);
    QFETCH(QVariantMap, state);
    QTranslator translator;
    if (!language.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral(NOCI_TRANSLATIONS_DIR "/%1.qm").arg(language)));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    auto stage = openStage(movie, Area, true);
    MoviePlayer* player = stage->player;
    QQuickItem* root = player->rootItem();
    QVERIFY(root);
    for (auto it = state.cbegin(); it != state.cend(); ++it)
        QVERIFY(player->SetVariable(it.key(), it.value().toString()));
    const bool paged = root->property("pageCount").isValid();
    const int pages = paged ? root->property("pageCount").toInt() : 1;
    for (int p = 0; p < pages; ++p) {
        if (paged)
            QVERIFY(root->setProperty("page", p));
        const QStringList wrong = faults(root);
        QVERIFY2(wrong.isEmpty(),
                 qPrintable(QStringLiteral("page %1: ").arg(p) + wrong.join(QStringLiteral("; "))));
    }
    QCOMPARE(player->warnings(), QStringList());
}

} // namespace

class TestMoviesEnglish : public QObject {
    Q_OBJECT
private slots:
    void init() { failOnAnyWarning(); }
    void textsFit_data() {
        addMovies({QString(), QStringLiteral("en"), QStringLiteral("pseudo-long")});
    }
    void textsFit() { checkEachPage(misplaced); }
    void everyTextTranslated_data() { addMovies({QStringLiteral("pseudo-marked")}); }
    void everyTextTranslated() { checkEachPage(unmarked); }
    void panelButtonsInEnglish();
};

// What a screen reader says of the panel's buttons in English.
void TestMoviesEnglish::panelButtonsInEnglish() {
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(NOCI_TRANSLATIONS_DIR "/en.qm")));
    QVERIFY(QCoreApplication::installTranslator(&english));
    auto stage = openStage(QStringLiteral("menu_panel2.swf"), Area, true);
    QQuickItem* root = stage->player->rootItem();
    QVERIFY(root);
    const std::pair<const char*, const char*> buttons[] = {
        {"startrecord", "Start"}, {"pauserecord", "Pause / Resume"}, {"stoprecord", "Stop"},
        {"aide", "Help"},         {"limites", "Model limits"},       {"seance", "Guided session"},
        {"quitter", "Quit"},
    };
    for (const auto& [name, caption] : buttons) {
        QQuickItem* button = findItem(root, QString::fromLatin1(name));
        QVERIFY2(button, name);
        QObject* a = accessible(button);
        QVERIFY2(a, name);
        QCOMPARE(a->property("name").toString(), QString::fromLatin1(caption));
    }
    QCOMPARE(stage->player->warnings(), QStringList());
}

QTEST_MAIN(TestMoviesEnglish)
#include "tst_movies_english.moc"
