// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The movie player's, the confinement's and the save's messages in the
// English edition: each reads as a whole English sentence, the movie's name
// and the refused address in their place, the other refusals counted in the
// plural English needs, and nothing of the French left.
#include "chosenfile.h"
#include "failonwarning.h"
#include "language.h"
#include "movieplayer.h"
#include "sandbox.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace noci;

namespace {

// French words and typography no English message holds.
const QRegularExpression FrenchMarks(QStringLiteral("[«»\u00A0]|\\b(le|la|les|du|film|été)\\b"));

// A failed QVERIFY returns from this helper alone: the failure is recorded, and the calling test
// goes on to its next line. The file closes when the function ends, so its bytes are on disk
// before a player opens it.
void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Takes the first label, in findChildren order, that is both shown and filled, so the player must
// have been shown first. The empty string stands for "no notice yet", which lets a QTRY_ macro
// call this again until one appears.
QString visibleNotice(const MoviePlayer& player) {
    for (QLabel* label : player.findChildren<QLabel*>())
        if (label->isVisible() && !label->text().isEmpty())
            return label->text();
    return {};
}

} // namespace

// The language is set once for the whole run, while init runs again before each row of each table.
// A test that changes the language must put English back before it ends, since saveRefused comes
// after failureFollowsTheLanguage and expects English.
class TestPlayerEnglish : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        startLanguage(QString(), Language::English);
        QCOMPARE(currentLanguage(), Language::English);
    }
    void init() { failOnAnyWarning(); }
    void failures_data();
    void failures();
    void refusalsCounted_data();
    void refusalsCounted();
    void confinementSummary_data();
    void confinementSummary();
    void failureFollowsTheLanguage();
    void saveRefused_data();
    void saveRefused();
};

// Two values of the document column are not contents: an empty one means that no file is made at
// all, and the word "sparse" asks for a file with a size but no data. Any other value is written
// as it stands.
void TestPlayerEnglish::failures_data() {
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("reason");
    QTest::addRow("missing file") << QByteArray() << "file not found";
    QTest::addRow("root not an Item") << QByteArray("import QtQml\nQtObject {}\n")
                                      << "the document’s root is not a graphical element (Item)";
    QTest::addRow("module refused")
        << QByteArray("import QtQuick\nimport Qt.labs.settings\nItem {}\n")
        << "the module “Qt.labs.settings” is not one a movie may import";
    // Sparse: the size is all there is of it.
    QTest::addRow("far too large")
        << QByteArray("sparse") << "the file is far too large (64 MB, 16 MB at most)";
}

void TestPlayerEnglish::failures() {
    // The reason is only the end of the message; the beginning, with the movie's name, is the same
    // for each row and is added in the comparison.
    QFETCH(QByteArray, document);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("movie.swf"));
    if (document == "sparse") {
        QFile sparse(path);
        QVERIFY(sparse.open(QIODevice::WriteOnly));
        // Sets the length without writing any data: 64 × 1,048,576 = 67,108,864 bytes, the 64 MB
        // quoted in the expected message. The file closes at the end of this branch, before the
        // player is given its path.
        QVERIFY(sparse.resize(qint64(64) << 20));
    } else if (!document.isEmpty()) {
        write(path, document);
    }
    MoviePlayer player;
    player.setWarningsToStandardError(false);
    player.resize(300, 200);
    player.show();
    player.setMovie(path);
    QVERIFY(!player.isLoaded());
    QCOMPARE(player.failure(),
             QStringLiteral("The movie “movie.swf” could not be loaded: ") + reason);
    // The comparison above already fixes the whole sentence. This check also guards the table: a
    // French word left in both the program and an expected reason would pass the comparison and
    // fail here.
    QVERIFY2(!player.failure().contains(FrenchMarks), qPrintable(player.failure()));
}

// The notice names one refused address and counts the rest, so the number in brackets is the
// images minus one: 1 gives no bracket, 2 gives "1 other address", 3 gives "2 other addresses".
void TestPlayerEnglish::refusalsCounted_data() {
    QTest::addColumn<int>("images");
    QTest::addColumn<QString>("ending");
    QTest::addRow("one") << 1 << "a movie opens only the files in its folder.";
    QTest::addRow("two") << 2
                         << "a movie opens only the files in its folder (and 1 other address).";
    QTest::addRow("three") << 3
                           << "a movie opens only the files in its folder (and 2 other addresses).";
}

void TestPlayerEnglish::refusalsCounted() {
    QFETCH(int, images);
    QFETCH(QString, ending);
    QTemporaryDir dir;
    // The movie gets a folder of its own below the temporary one, so that the images written
    // beside that folder are outside it.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("movie")));
    QByteArray document("import QtQuick\nItem {\n    width: 100\n    height: 100\n");
    for (int i = 0; i < images; ++i) {
        const QString outside = dir.filePath(QStringLiteral("photo%1.png").arg(i));
        write(outside, "not a picture");
        document += "    Image { source: \"file://" + outside.toUtf8() + "\" }\n";
    }
    // The root Item is closed only here, after the loop has added its images.
    write(dir.filePath(QStringLiteral("movie/movie.swf")), document + "}\n");
    MoviePlayer player;
    player.setWarningsToStandardError(false);
    player.resize(300, 200);
    player.show();
    player.setMovie(dir.filePath(QStringLiteral("movie/movie.swf")));
    // A refused image does not make the movie fail: it loads, and the refusals are told in a
    // notice.
    QVERIFY2(player.isLoaded(), qPrintable(player.failure()));
    // The refusals may come in after setMovie returns, so both the count and the label's text are
    // polled. The last refusal has to be counted before the ending can match.
    QTRY_COMPARE(player.notices().size(), images);
    QTRY_VERIFY(visibleNotice(player).endsWith(ending));
    const QString notice = visibleNotice(player);
    // Only the start is anchored, since the ending was checked above. Any digit is accepted
    // because the order in which the images are refused is not fixed. The folder's path is escaped
    // so that a dot or a plus sign in it is matched literally.
    const QRegularExpression whole(
        QStringLiteral(
            "^The movie “movie\\.swf” could not open what it asked for: “%1/photo\\d\\.png” "
            "is outside the movie’s folder: ")
            .arg(QRegularExpression::escape(dir.path())));
    QVERIFY2(whole.match(notice).hasMatch(), qPrintable(notice));
    QVERIFY2(!notice.contains(FrenchMarks), qPrintable(notice));
}

void TestPlayerEnglish::confinementSummary_data() {
    QTest::addColumn<bool>("landlock");
    QTest::addColumn<bool>("reads");
    QTest::addColumn<bool>("seccomp");
    QTest::addColumn<QString>("summary");
    QTest::addRow("all of it")
        << true << true << true
        << "Confinement by the system (Landlock, version 3): the program itself writes only in "
           "its printing folder, its journal and the learner’s files go through a separate "
           "process, and outside the system it reads only its movies’ files. It can start no "
           "program, load no new code and open no internet connection (seccomp).";
    QTest::addRow("writes only")
        << true << false << true
        << "Confinement by the system (Landlock, version 3): the program itself writes only in "
           "its printing folder; its journal and the learner’s files go through a separate "
           "process. It can start no program, load no new code and open no internet connection "
           "(seccomp).";
    QTest::addRow("neither")
        << false << false << false
        << "Without Landlock: writes are not confined by the system; only the movie player’s "
           "protections apply. The filter on programs, code and connections (seccomp) is "
           "missing. (seccomp filter unavailable.)";
}

void TestPlayerEnglish::confinementSummary() {
    QFETCH(bool, landlock);
    QFETCH(bool, reads);
    QFETCH(bool, seccomp);
    QFETCH(QString, summary);
    // The status is filled in by hand, not taken from the running system, so each combination can
    // be tested whatever the machine offers. The version is 3 with Landlock and 0 without, and the
    // summary quotes it.
    SandboxStatus status;
    status.applied = true;
    status.landlockAbi = landlock ? 3 : 0;
    status.landlock = landlock;
    status.reads = reads;
    status.seccomp = seccomp;
    // The problem is given only when seccomp is absent; its text reappears in brackets at the end
    // of the "neither" summary.
    if (!seccomp)
        status.problem = QStringLiteral("seccomp filter unavailable");
    QCOMPARE(sandboxSummary(status), summary);
    // A status left at its defaults gives one short sentence instead of the details. This does not
    // depend on the row.
    QCOMPARE(sandboxSummary(SandboxStatus{}),
             QStringLiteral("Confinement by the system: not applied."));
}

// A document that failed to load says so again in the language chosen; the
// player keeps its document.
void TestPlayerEnglish::failureFollowsTheLanguage() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("absent.swf"));
    // French must be chosen before the movie is set, so that the first failure is worded in
    // French. No file is ever written at this path.
    setLanguage(Language::French);
    MoviePlayer player;
    player.resize(300, 200);
    player.show();
    player.setMovie(path);
    QCOMPARE(
        player.failure(),
        QStringLiteral("Le film «\u00A0absent.swf\u00A0» n’a pas pu être chargé\u00A0: fichier "
                       "introuvable"));
    // setMovie is not called a second time: the change of language alone must reword the failure,
    // and the polling below leaves the event loop time to deliver it.
    setLanguage(Language::English);
    QTRY_COMPARE(player.failure(),
                 QStringLiteral("The movie “absent.swf” could not be loaded: file not found"));
    QCOMPARE(player.movie(), path);
    // failure() could be right while the screen still shows the old sentence, so the label itself
    // is compared too. If several labels are visible, the last one found is taken.
    QLabel* shown = nullptr;
    for (QLabel* label : player.findChildren<QLabel*>())
        if (label->isVisible())
            shown = label;
    QVERIFY(shown);
    QCOMPARE(shown->text(), player.failure());
}

// Without the writing helper the program writes itself, with the same rules.
void TestPlayerEnglish::saveRefused_data() {
    // Each row breaks one rule only: notes.txt is in a folder that exists, and traces.png is of an
    // accepted kind, so its missing folder is what gets reported.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::addRow("not a chosen kind") << "notes.txt"
                                       << "only .png, .csv or .pdf files, not hidden, can be saved";
    QTest::addRow("no such folder") << "absent/traces.png"
                                    << "folder not found";
}

void TestPlayerEnglish::saveRefused() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QString error;
    QVERIFY(!saveChosenFile(path, "data", &error));
    // The message quotes the full path, not just the name. Both arguments are replaced in a single
    // pass, so a percent sign in the path would not be taken for a placeholder.
    QCOMPARE(error, QStringLiteral("Could not save “%1”: %2").arg(path, reason));
}

QTEST_MAIN(TestPlayerEnglish)
#include "tst_playerenglish.moc"
