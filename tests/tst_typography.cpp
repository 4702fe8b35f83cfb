// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// French typography in every text the program shows: the string literals of
// its C++ sources and of its movies, and the shipped session. A no-break
// space before « : ; ? ! » and inside « », and ’ for the apostrophe. The
// texts the program re-creates as they always stood are kept as they are.
#include "failonwarning.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

// The program's own texts of old, kept letter for letter: the menu entries
// and the traces' titles; and a date pattern, which is no text.
const QStringList AsTheyStood = {
    QStringLiteral("Couleur de l'écran"),
    QStringLiteral("Demarrer l'enregistrement"),
    QStringLiteral("Arrêter l'enregistrement"),
    QStringLiteral("Obtenir de l'aide"),
    QStringLiteral("Electroneurogramme (fibre issue d'un récepteur nociceptif)"),
    QStringLiteral("Electroneurogramme (fibre issue d'un neurone nociceptif médullaire)"),
    QStringLiteral("yyyy-MM-dd HH'h'mm"),
};

struct Literal {
    int line;
    QString text;
};

// The string literals of C++ source, comments and character literals left out.
QVector<Literal> cppLiterals(const QString& source) {
    QVector<Literal> out;
    int line = 1;
    for (qsizetype i = 0; i < source.size();) {
        const QChar c = source[i];
        if (c == u'\n') {
            ++line;
            ++i;
        } else if (source.mid(i, 2) == QLatin1String("//")) {
            i = source.indexOf(u'\n', i);
            if (i < 0)
                break;
        } else if (source.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype end = source.indexOf(QLatin1String("*/"), i);
            line += int(source.mid(i, end - i).count(u'\n'));
            i = end < 0 ? source.size() : end + 2;
        } else if (c == u'\'') {
            for (++i; i < source.size() && source[i] != u'\''; ++i)
                if (source[i] == u'\\')
                    ++i;
            ++i;
        } else if (c == u'"') {
            QString text;
            for (++i; i < source.size() && source[i] != u'"'; ++i) {
                if (source[i] == u'\\')
                    text += source[i++];
                text += source[i];
            }
            out.append({line, text});
            ++i;
        } else {
            ++i;
        }
    }
    return out;
}

// The double-quoted strings of a movie, line by line, comment lines left out.
QVector<Literal> qmlLiterals(const QString& source) {
    static const QRegularExpression quoted(QString::fromUtf8(R"re("((?:[^"\\]|\\.)*)")re"));
    QVector<Literal> out;
    const QStringList lines = source.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed().startsWith(QLatin1String("//")))
            continue;
        for (auto it = quoted.globalMatch(lines[i]); it.hasNext();)
            out.append({i + 1, it.next().captured(1)});
    }
    return out;
}

// What is wrong with a text's typography, or nothing. Escaped no-break
// spaces count as such; markup and entities are left out.
QStringList mistakes(const QString& literal) {
    static const QRegularExpression nbspEscape(QString::fromUtf8(R"(\\u00[aA]0|\\u202[fF])"));
    static const QRegularExpression markup(QStringLiteral("<[^>]*>|&[a-z]+;"));
    static const QRegularExpression words(QString::fromUtf8(R"(\p{L}{2})"));
    static const QRegularExpression spaceBefore(QString::fromUtf8(R"( [:;?!](\s|$|\\n|<|»|\)))"));
    static const QRegularExpression noSpaceBefore(QString::fromUtf8(R"([\p{L})][?!](\s|$))"));
    static const QRegularExpression inGuillemets(
        QStringLiteral("« |[^\u00a0\u202f]»|«[^\u00a0\u202f]"));
    static const QRegularExpression apostrophe(QString::fromUtf8(R"(\p{L}'\p{L})"));
    QString text = literal;
    text.replace(nbspEscape, QStringLiteral("\u00a0")).remove(markup);
    if (AsTheyStood.contains(text) || !text.contains(words))
        return {};
    QStringList out;
    if (text.contains(spaceBefore))
        out << QStringLiteral("a plain space before « : ; ? ! »");
    if (text.contains(noSpaceBefore))
        out << QStringLiteral("no space before « ? ! »");
    if (text.contains(inGuillemets))
        out << QStringLiteral("no no-break space inside « »");
    if (text.contains(apostrophe))
        out << QStringLiteral("a straight apostrophe");
    return out;
}

} // namespace

class TestTypography : public QObject {
    Q_OBJECT
private slots:
    void init() { failOnAnyWarning(); }
    void rules_data();
    void rules();
    void programTexts_data();
    void programTexts();
    void shippedSession();
};

void TestTypography::rules_data() {
    QTest::addColumn<QString>("literal");
    QTest::addColumn<bool>("right");
    QTest::addRow("no-break space before a colon") << QStringLiteral("Nom\u00a0: %1") << true;
    QTest::addRow("escaped no-break space") << QString::fromUtf8(R"(Nom\u00a0: %1)") << true;
    QTest::addRow("plain space before a colon") << QStringLiteral("Nom : %1") << false;
    QTest::addRow("plain space before a semicolon") << QStringLiteral("chaud ; froid") << false;
    QTest::addRow("no space before a question mark") << QStringLiteral("Pourquoi?") << false;
    QTest::addRow("plain space inside guillemets") << QStringLiteral("le « repos »") << false;
    QTest::addRow("guillemets with no space") << QStringLiteral("le «repos»") << false;
    QTest::addRow("guillemets with no-break spaces")
        << QStringLiteral("le «\u00a0repos\u00a0»") << true;
    QTest::addRow("straight apostrophe") << QStringLiteral("l'écran") << false;
    QTest::addRow("typographic apostrophe") << QStringLiteral("l’écran") << true;
    QTest::addRow("markup's quotes")
        << QStringLiteral("<font color='#9fb0c4'>Texte</font>") << true;
    QTest::addRow("no words") << QStringLiteral(" : ") << true;
    QTest::addRow("a menu entry of old") << QStringLiteral("Couleur de l'écran") << true;
}

void TestTypography::rules() {
    QFETCH(QString, literal);
    QFETCH(bool, right);
    QCOMPARE(mistakes(literal).isEmpty(), right);
}

void TestTypography::programTexts_data() {
    QTest::addColumn<QString>("path");
    const QString root = QStringLiteral(NOCI_SOURCE_DIR);
    for (const char* folder : {"app", "base", "core", "mainscreen", "movies", "player", "sandbox",
                               "screens", "session", "sessionui", "sound"}) {
        QDirIterator files(
            root + u'/' + QLatin1String(folder),
            {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.qml")}, QDir::Files,
            QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QTest::newRow(qPrintable(path.mid(root.size() + 1))) << path;
        }
    }
}

void TestTypography::programTexts() {
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString source = QString::fromUtf8(file.readAll());
    const QVector<Literal> literals =
        path.endsWith(QLatin1String(".qml")) ? qmlLiterals(source) : cppLiterals(source);
    QStringList found;
    for (const Literal& l : literals)
        for (const QString& m : mistakes(l.text))
            found << QStringLiteral("line %1, %2: %3").arg(l.line).arg(m, l.text);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

// The session file's texts are typeset as they are read, all but the
// apostrophe, which is the file's own.
void TestTypography::shippedSession() {
    QFile file(QStringLiteral(NOCI_SOURCE_DIR "/movies/seance.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    static const QRegularExpression apostrophe(QString::fromUtf8(R"(\p{L}'\p{L})"));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (int i = 0; i < lines.size(); ++i)
        QVERIFY2(!lines[i].contains(apostrophe),
                 qPrintable(QStringLiteral("line %1: %2").arg(i + 1).arg(lines[i])));
}

QTEST_MAIN(TestTypography)
#include "tst_typography.moc"
