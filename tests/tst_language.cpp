// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's language: which one the locale asks for, the switch between
// them (texts, Qt's own, the default locale, the remembered choice), and what
// a new start makes of the remembered choice and of the checks' pseudo-languages.
#include "failonwarning.h"
#include "language.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace noci;

namespace {

// A file that can't be opened gives "(absent)" and an empty one gives "", so comparing the result
// with QString() proves that the file exists and holds nothing.
QString fileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll())
                                          : QStringLiteral("(absent)");
}

// Counts the application's language changes, as a widget's changeEvent sees them.
class LanguageChanges : public QObject {
public:
    // Installed on qApp, the filter sees the events of the application's objects too, so one
    // switch may add more than one; compare counts with a value taken before the switch, not with
    // an exact number.
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::LanguageChange)
            ++count;
        // Returning false lets every event go on to its receiver, so counting doesn't disturb the
        // switch being watched.
        return false;
    }
};

} // namespace

class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    // QTest calls this before each test function and again before each data row.
    void init() { failOnAnyWarning(); }
    void localeNames_data();
    void localeNames();
    void environmentOrder_data();
    void environmentOrder();
    void switchingChangesEverythingAndRemembers();
    void newStart_data();
    void newStart();
    void newStartChild();
};

void TestLanguage::localeNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("english");
    QTest::addRow("British, UTF-8") << "en_GB.UTF-8" << true;
    QTest::addRow("American") << "en_US" << true;
    QTest::addRow("the language alone") << "en" << true;
    QTest::addRow("with a variant") << "en_IE@euro" << true;
    QTest::addRow("French") << "fr_FR.UTF-8" << false;
    QTest::addRow("another language") << "de_DE.UTF-8" << false;
    QTest::addRow("the C locale") << "C.UTF-8" << false;
    QTest::addRow("POSIX") << "POSIX" << false;
    QTest::addRow("none") << "" << false;
    // This row and the next keep the match from being too loose: "eo_XX" shares only its first
    // letter with "en", while "eng" begins with "en" but goes on with another letter instead of
    // ending or meeting a separator.
    QTest::addRow("a language starting like English") << "eo_XX" << false;
    QTest::addRow("three letters") << "eng" << false;
}

void TestLanguage::localeNames() {
    QFETCH(QString, name);
    QFETCH(bool, english);
    // A false row says only that the name doesn't lead to English.
    QCOMPARE(languageOfLocaleName(name) == Language::English, english);
}

void TestLanguage::environmentOrder_data() {
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<bool>("english");
    QTest::addRow("LANG alone") << ""
                                << ""
                                << "en_GB.UTF-8" << true;
    QTest::addRow("LC_MESSAGES over LANG") << ""
                                           << "fr_FR.UTF-8"
                                           << "en_GB.UTF-8" << false;
    QTest::addRow("LC_ALL over both") << "en_US.UTF-8"
                                      << "fr_FR.UTF-8"
                                      << "fr_FR.UTF-8" << true;
    // LC_ALL is set but empty, so the search goes on to LC_MESSAGES, whose en_GB wins over the
    // French LANG.
    QTest::addRow("an empty LC_ALL counts as unset") << ""
                                                     << "en_GB.UTF-8"
                                                     << "fr_FR" << true;
    QTest::addRow("none set") << ""
                              << ""
                              << "" << false;
}

void TestLanguage::environmentOrder() {
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(bool, english);
    const QByteArray saved[] = {qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG")};
    qputenv("LC_ALL", lcAll.toUtf8());
    qputenv("LC_MESSAGES", lcMessages.toUtf8());
    qputenv("LANG", lang.toUtf8());
    // The result is kept and the three variables are put back before the comparison, because a
    // failing QCOMPARE returns at once and would leave this row's values to the tests that follow.
    const Language found = languageOfEnvironment();
    qputenv("LC_ALL", saved[0]);
    qputenv("LC_MESSAGES", saved[1]);
    qputenv("LANG", saved[2]);
    QCOMPARE(found == Language::English, english);
}

void TestLanguage::switchingChangesEverythingAndRemembers() {
    QTemporaryDir dir;
    // The folder "configuration" doesn't exist yet in the temporary directory, so the start has to
    // create it along with the file.
    const QString choice = dir.filePath(QStringLiteral("configuration/langue"));
    LanguageChanges changes;
    qApp->installEventFilter(&changes);
    startLanguage(choice, Language::French);
    QVERIFY(QFile::exists(choice));
    QCOMPARE(currentLanguage(), Language::French);
    QCOMPARE(languageMenuTitle(), QStringLiteral("Langue"));
    // A default-constructed QLocale takes the application's default locale, so the decimal comma
    // shows that the start changed that default and not only the texts.
    QCOMPARE(QLocale().toString(43.5, 'f', 1), QStringLiteral("43,5"));
    QCOMPARE(QCoreApplication::translate("QShortcut", "Return"), QStringLiteral("Entrée"));
    // Starting creates the file but writes no language in it; only setLanguage records a choice.
    QCOMPARE(fileText(choice), QString());

    // The start may already have sent language changes, so only those after this point count for
    // the switch.
    const int before = changes.count;
    setLanguage(Language::English);
    QCOMPARE(currentLanguage(), Language::English);
    QVERIFY(changes.count > before);
    QCOMPARE(languageMenuTitle(), QStringLiteral("Language"));
    // A language is named in its own words whatever the current one is, so French stays "Français"
    // in the English interface.
    QCOMPARE(languageName(Language::French), QStringLiteral("Français"));
    QCOMPARE(QLocale().toString(43.5, 'f', 1), QStringLiteral("43.5"));
    // Qt's own texts are English too, the start key named as its button.
    QCOMPARE(QCoreApplication::translate("QShortcut", "Esc"), QStringLiteral("Esc"));
    // With no translation at all, translate() would hand back its source text "Return"; "Enter"
    // therefore shows that English has a text of its own here.
    QCOMPARE(QCoreApplication::translate("QShortcut", "Return"), QStringLiteral("Enter"));
    QCOMPARE(fileText(choice), QStringLiteral("en\n"));

    setLanguage(Language::French);
    QCOMPARE(languageMenuTitle(), QStringLiteral("Langue"));
    QCOMPARE(QCoreApplication::translate("QShortcut", "Esc"), QStringLiteral("Échap"));
    QCOMPARE(QLocale().toString(43.5, 'f', 1), QStringLiteral("43,5"));
    // The whole content is compared, so the new choice must replace "en\n" and not be added after
    // it.
    QCOMPARE(fileText(choice), QStringLiteral("fr\n"));
    qApp->removeEventFilter(&changes);
}

// A new start, in a process of its own: the remembered choice over the
// locale, the locale where nothing readable is remembered, the checks'
// pseudo-languages over both.
void TestLanguage::newStart_data() {
    // An empty "remembered" means that no file exists before the start; "after" holds the exact
    // bytes expected in it once the child has ended.
    QTest::addColumn<QByteArray>("remembered");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("pseudo");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QByteArray>("after");
    QTest::addRow("English remembered, French asked") << QByteArray("en\n") << "fr_FR.UTF-8"
                                                      << ""
                                                      << "Language" << QByteArray("en\n");
    QTest::addRow("French remembered, English asked") << QByteArray("fr\n") << "en_GB.UTF-8"
                                                      << ""
                                                      << "Langue" << QByteArray("fr\n");
    QTest::addRow("nothing remembered") << QByteArray() << "en_US.UTF-8"
                                        << ""
                                        << "Language" << QByteArray();
    // An unknown word falls back to the locale, here C and so French, and the start leaves the
    // file's bytes as they were.
    QTest::addRow("something unreadable") << QByteArray("klingon\n") << "C.UTF-8"
                                          << ""
                                          << "Langue" << QByteArray("klingon\n");
    // The pseudo-language changes the title but not the file, which still says "fr\n".
    QTest::addRow("marked pseudo-language") << QByteArray("fr\n") << "fr_FR.UTF-8"
                                            << "marked"
                                            << "⟦Langue⟧" << QByteArray("fr\n");
    // The six letters of "Langue" are followed by its first two again, making eight between the
    // brackets.
    QTest::addRow("long pseudo-language") << QByteArray() << ""
                                          << "long"
                                          << "⟦LangueLa⟧" << QByteArray();
}

void TestLanguage::newStart() {
    QFETCH(QByteArray, remembered);
    QFETCH(QString, lang);
    QFETCH(QString, pseudo);
    QFETCH(QString, title);
    QFETCH(QByteArray, after);
    QTemporaryDir dir;
    const QString choice = dir.filePath(QStringLiteral("langue"));
    // The block closes the file at its end, so the bytes are on disk before the child reads them.
    if (!remembered.isEmpty()) {
        QFile file(choice);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(remembered);
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Either of these would win over LANG, as environmentOrder shows, and the row's locale would
    // go untested.
    env.remove(QStringLiteral("LC_ALL"));
    env.remove(QStringLiteral("LC_MESSAGES"));
    env.insert(QStringLiteral("LANG"), lang);
    // Set even when empty, so that a value inherited from the surrounding environment can't reach
    // the child.
    env.insert(QStringLiteral("NOCI_PSEUDO_LANGUAGE"), pseudo);
    env.insert(QStringLiteral("TST_LANGUAGE_CHOICE"), choice);
    child.setProcessEnvironment(env);
    // The child is this same program; the function name as its argument makes QTest run that one
    // slot alone.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("newStartChild")});
    QVERIFY(child.waitForFinished());
    // QTest's exit code counts the failed tests, so 0 means that the child's start passed.
    QCOMPARE(child.exitCode(), 0);
    const QString said = QString::fromUtf8(child.readAllStandardOutput());
    // QTest's own log shares this output, hence the search. The brackets fix both ends of the
    // title: "TITLE[Langue]" isn't found in "TITLE[⟦Langue⟧]".
    QVERIFY2(said.contains(QStringLiteral("TITLE[%1]").arg(title)), qPrintable(said));
    QCOMPARE(fileText(choice).toUtf8(), after);
}

// The start newStart runs; on its own (no choice file named) it has nothing to do.
void TestLanguage::newStartChild() {
    const QString choice = qEnvironmentVariable("TST_LANGUAGE_CHOICE");
    if (choice.isEmpty())
        QSKIP("run by newStart in a process of its own");
    // The locale's language is only the fallback; a readable choice in the file goes before it.
    startLanguage(choice, languageOfEnvironment());
    std::printf("TITLE[%s]\n", languageMenuTitle().toUtf8().constData());
    std::fflush(stdout);
}

// Gives the tests a QCoreApplication, which the event filter and applicationFilePath need, without
// requiring a display.
QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
