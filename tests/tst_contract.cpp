// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The commands each screen answers are those the movies' contract lists
// (movies/CONTRAT.md), so that the two cannot drift apart; the guided
// session's panel, which sends the bench's commands too, with them.
#include "failonwarning.h"
#include "moviecommands.h"
#include "sessionpanel.h"
#include "unoci.h"
#include "upresxp.h"
#include "uschema.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace noci;

namespace {

struct ContractRow {
    QStringList movies;   // the file names in the first cell
    QStringList commands; // what the movies send, ranges "`x1` à `x4`" spelt out
};

// `a1` à `a4` stands for a1, a2, a3, a4.
QStringList spellOut(const QString& cell) {
    // The back reference asks for the same prefix on both sides, so `echelle1` à `echelle4`
    // matches with "echelle", 1 and 4, while two different names joined by « à » stay single
    // names.
    static const QRegularExpression range(QStringLiteral("`([^`\\d]+)(\\d+)` à `\\1(\\d+)`"));
    static const QRegularExpression name(QStringLiteral("`([^`]+)`"));
    QString rest = cell;
    QStringList out;
    for (auto it = range.globalMatch(cell); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        for (int i = m.captured(2).toInt(); i <= m.captured(3).toInt(); ++i)
            out << m.captured(1) + QString::number(i);
        // The range is taken out of the copy, or its two ends would be found again as single
        // names. The matches run over the untouched cell, so changing the copy does not disturb
        // them. Ranges thus come first in the result, whatever their place in the cell.
        rest.replace(m.captured(0), QString());
    }
    for (auto it = name.globalMatch(rest); it.hasNext();)
        out << it.next().captured(1);
    return out;
}

// The rows of the table of variables and commands.
QList<ContractRow> contractRows(QString* problem) {
    QFile file(QStringLiteral(NOCI_MOVIES_SOURCE "/CONTRAT.md"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *problem = file.errorString();
        return {};
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    int header = -1;
    for (int i = 0; i < lines.size() && header < 0; ++i)
        if (lines[i].startsWith(u'|') && lines[i].contains(QStringLiteral("Commandes")))
            header = i;
    if (header < 0) {
        *problem = QStringLiteral("no table with a column « Commandes »");
        return {};
    }
    const QStringList titles = lines[header].split(u'|');
    qsizetype commandColumn = 0;
    // Ends without a bound check because the header line was chosen for containing this very word.
    // The line starts with a bar, so title 0 is empty and the column is at least 1.
    while (!titles[commandColumn].contains(QStringLiteral("Commandes")))
        ++commandColumn;
    QList<ContractRow> rows;
    // Skips the header and the rule under it. The first line without a leading bar ends the table.
    for (int i = header + 2; i < lines.size() && lines[i].startsWith(u'|'); ++i) {
        const QStringList cells = lines[i].split(u'|');
        // A short row is passed over. Having the command column also guarantees that cells[1]
        // exists.
        if (cells.size() <= commandColumn)
            continue;
        rows.append({spellOut(cells[1]), spellOut(cells[commandColumn])});
    }
    return rows;
}

QStringList sorted(QStringList names) {
    names.sort();
    return names;
}

} // namespace

class TestContract : public QObject {
    Q_OBJECT
private slots:
    void init() { failOnAnyWarning(); }
    void initTestCase();
    void screensAnswerTheContractsCommands_data();
    void screensAnswerTheContractsCommands();
    void sessionPanelsCommandsAreAnswered();
    void rangesAreSpeltOut();

private:
    QList<ContractRow> m_rows;
};

// Qt Test runs this first and skips the other tests if it fails, so they can count on rows being
// there.
void TestContract::initTestCase() {
    QString problem;
    m_rows = contractRows(&problem);
    QVERIFY2(!m_rows.isEmpty(), qPrintable(problem));
}

void TestContract::screensAnswerTheContractsCommands_data() {
    QTest::addColumn<QString>("movie");
    QTest::addColumn<QStringList>("handled");
    QTest::addRow("command panel") << "menu_panel2.swf" << commandNames(TFormNoci::panelCommands());
    // The explanation screen's player shows all four in turn.
    for (const char* movie : {"aide.swf", "limites.swf", "velmor_schema.swf", "velmor_photo.swf"})
        QTest::addRow("%s", movie) << movie << commandNames(TFormSchema::movieCommands());
    QTest::addRow("presentation") << "velmor_xp.swf"
                                  << commandNames(TFormPresentationXP::movieCommands());
    QTest::addRow("experiment (its commands are not handled)") << "pied.swf" << QStringList();
    QTest::addRow("guided session's panel") << "SessionPanel" << SessionPanel::benchCommands();
}

void TestContract::screensAnswerTheContractsCommands() {
    QFETCH(QString, movie);
    QFETCH(QStringList, handled);
    const auto row = std::find_if(m_rows.cbegin(), m_rows.cend(),
                                  [&](const ContractRow& r) { return r.movies.contains(movie); });
    QVERIFY2(row != m_rows.cend(), qPrintable(movie + QStringLiteral(" is not in the contract")));
    // removeDuplicates returns how many it removed, so a command listed twice by a screen fails
    // here.
    QCOMPARE(handled.removeDuplicates(), 0);
    // Order does not matter, but a command repeated in the contract's cell would still make the
    // lists differ.
    QCOMPARE(sorted(handled), sorted(row->commands));
}

// The guided session's panel sends its commands through the command panel's
// dispatch: each is one the main screen answers.
void TestContract::sessionPanelsCommandsAreAnswered() {
    const QStringList answered = commandNames(TFormNoci::panelCommands());
    const QStringList sent = SessionPanel::benchCommands();
    QVERIFY(!sent.isEmpty());
    for (const QString& command : sent)
        QVERIFY2(answered.contains(command), qPrintable(command));
}

void TestContract::rangesAreSpeltOut() {
    QCOMPARE(spellOut(QStringLiteral(" `echelle1` à `echelle4`, `startrecord`, `aide` ")),
             QStringList({"echelle1", "echelle2", "echelle3", "echelle4", "startrecord", "aide"}));
    // A cell without backquotes, such as a lone dash, means no commands.
    QCOMPARE(spellOut(QStringLiteral(" — ")), QStringList());
}

QTEST_MAIN(TestContract)
#include "tst_contract.moc"
