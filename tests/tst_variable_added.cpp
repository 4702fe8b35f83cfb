// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The core and the session built again with one entry more in the table of
// the experiment's variables (testvariable.inc, its only C++): the new
// variable has its key, marker, spreadsheet column, journal slot,
// session-file key, hint and report words, and older journals still read.
#include "error.h"
#include "export.h"
#include "guidedsession.h"
#include "journal.h"
#include "markers.h"
#include "sessionscript.h"
#include "steplog.h"
#include "variables.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace noci;

namespace {

// Every test reaches the new variable through here, so its entry must stay the last of the table.
// The reference is to the table's own entry, which lets a test compare addresses.
const StimulusVariable& added() {
    return stimulusVariables().last();
}

// Takes the sample by value and sets the added variable to 1 in that copy: the caller's sample
// stays as it was, and without an argument everything else is at rest.
StimulusSample given(StimulusSample s = restSample()) {
    added().set(s, 1);
    return s;
}

} // namespace

class TestVariableAdded : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }
    void entryIsInTheTable();
    void keyMarkerAndReportWords();
    void spreadsheetColumn();
    void journalSlot();
    void firstVersionJournalReadsItAtRest();
    void sessionFileKeyAndHint();
};

void TestVariableAdded::entryIsInTheTable() {
    QCOMPARE(added().name, QStringLiteral("essai"));
    QCOMPARE(stimulusVariable(QStringLiteral("essai")), &added());
    // Holds only if the sample is made of qint32 fields alone, as many as the table has entries.
    QCOMPARE(sizeof(StimulusSample), stimulusVariables().size() * sizeof(qint32));
    // Its name, slot and keys are its own.
    for (qsizetype i = 0; i + 1 < stimulusVariables().size(); ++i) {
        // The loop stops one short of the end, or the added entry would be compared with itself
        // and fail.
        const StimulusVariable& v = stimulusVariables()[i];
        QVERIFY(v.name != added().name && v.journalSlot != added().journalSlot);
        for (const StimulusKey& k : v.keys)
            QVERIFY(k.key != Qt::Key_I);
    }
    // Equality sees it.
    QVERIFY(given() != restSample());
    QVERIFY(!atRest(given()));
}

void TestVariableAdded::keyMarkerAndReportWords() {
    QVERIFY(isStimulusKey(Qt::Key_I));
    QVERIFY(typedKeys().contains(Qt::Key_I));
    QCOMPARE(markerLabel(restSample(), given()), QStringLiteral("essai"));
    QCOMPARE(markerLabel(given(), restSample()), QStringLiteral("repos"));
    StimulusSample touched = restSample();
    touched.stim = 1;
    // Two changes at once share one marker, joined by a comma, the touch before the added
    // variable.
    QCOMPARE(markerLabel(restSample(), given(touched)), QStringLiteral("toucher 1, essai"));
    // The touch goes on, so the marker names what ended; just above, with everything back at rest,
    // it reads « repos » instead.
    QCOMPARE(markerLabel(given(touched), touched), QStringLiteral("fin de l’essai"));
    QCOMPARE(sampleLabel(given()), QStringLiteral("32\u00a0°C, essai"));
}

void TestVariableAdded::spreadsheetColumn() {
    SessionRecord r;
    TickEntry e;
    e.flags = TickRecorded;
    r.append(e);
    e.sample = given();
    r.append(e);
    // The first three bytes are dropped before the header. Splitting at the line feed leaves a
    // carriage return on each line, hence the one expected at the end of the row below.
    const QList<QByteArray> lines = recordCsv(r).mid(3).split('\n');
    QVERIFY(lines[0].contains(";naloxone;sérum physiologique;essai (dose);niveau;"));
    // Second tick: the time, 32 for the heat, five zeros, then the added variable's 1 in the
    // eighth field, just before the level, as in the header.
    QVERIFY2(lines[2].startsWith("\"0,1\";32;0;0;0;0;0;1;0;"), lines[2].constData());
    QVERIFY(lines[2].endsWith(";oui;essai\r"));
}

void TestVariableAdded::journalSlot() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("j"));
    SessionRecord r;
    TickEntry e;
    e.flags = TickRecorded;
    for (qint32 v : {0, 1, 1, 0}) {
        added().set(e.sample, v);
        r.append(e);
    }
    // Every variable a value of its own: two entries on one slot would mix them.
    for (qint32 tick = 0; tick < 3; ++tick) {
        // Entry i gets 10 * tick + i + 1: 1, 2, 3 and so on at tick 0, and from 21 at tick 2.
        // These go past the added variable's range of 0 to 1, and must still come back unchanged.
        for (qsizetype i = 0; i < stimulusVariables().size(); ++i)
            stimulusVariables()[i].set(e.sample, qint32(10 * tick + i + 1));
        r.append(e);
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(journalBytes(r));
    // Closing writes out what is buffered, before readJournal opens the same path.
    file.close();
    const JournalContents back = readJournal(path);
    QCOMPARE(back.state, JournalContents::State::Intact);
    QCOMPARE(back.record->size(), r.size());
    for (qint64 i = 0; i < r.size(); ++i)
        QVERIFY(back.record->at(i).sample == r.at(i).sample);
}

void TestVariableAdded::firstVersionJournalReadsItAtRest() {
    const JournalContents back =
        readJournal(QStringLiteral(NOCI_TEST_DATA "/journal/v1-closed.journal"));
    QCOMPARE(back.state, JournalContents::State::Intact);
    // An empty record would pass the loop below without a single check.
    QVERIFY(back.record->size() > 0);
    for (qint64 i = back.record->firstIndex(); i < back.record->endIndex(); ++i)
        QVERIFY(added().atRest(back.record->at(i).sample));
}

void TestVariableAdded::sessionFileKeyAndHint() {
    // Both measures ask for the same heat and differ only in « essai=1 », the one piece of text
    // the two failing parses below replace.
    const QString text = QStringLiteral("titre : Essai\n"
                                        "[expérience]\n"
                                        "titre : Chaleur\n"
                                        "prédire : Que se passe-t-il ?\n"
                                        "mesure : sans | feu=2 | 1 | Chauffez.\n"
                                        "mesure : avec | feu=2 essai=1 | 2 | Donnez l’essai.\n"
                                        "expliquer : Parce que.\n"
                                        "question : Pourquoi ?\n");
    const SessionScript s = parseSessionScript(text, QStringLiteral("seance.txt"));
    const SessionMeasure& without = s.experiments[0].measures[0];
    const SessionMeasure& with = s.experiments[0].measures[1];
    StimulusSample hot = restSample();
    hot.feu = 2;
    QVERIFY(added().atRest(with.condition) == false);
    // Optional: a condition that does not name it takes it either way.
    QVERIFY(conditionMet(hot, without) && conditionMet(given(hot), without));
    QVERIFY(conditionMet(given(hot), with) && !conditionMet(hot, with));
    QCOMPARE(mismatchText(hot, with), QStringLiteral("Il faut l’essai\u00a0: I donne l’essai."));
    QCOMPARE(mismatchText(given(hot), without), QString());
    QCOMPARE(pressed(hot, Qt::Key_I), given(hot));
    // The rest key brings back the heat too, not only the added variable.
    QCOMPARE(pressed(given(hot), RestKey), restSample());
    try {
        parseSessionScript(
            QString(text).replace(QStringLiteral("essai=1"), QStringLiteral("essai=2")),
            QStringLiteral("seance.txt"));
        // Reached only if the parser threw nothing: 2 is the first value above the entry's
        // maximum.
        QFAIL("a value out of the entry's range was taken");
    } catch (const Error& e) {
        QVERIFY2(e.message().contains(QStringLiteral("essai doit être un nombre entier de 0 à 1")),
                 qPrintable(e.message()));
    }
    try {
        parseSessionScript(
            QString(text).replace(QStringLiteral("essai=1"), QStringLiteral("sel=1")),
            QStringLiteral("seance.txt"));
        QFAIL("an unknown variable was taken");
    } catch (const Error& e) {
        // The message lists the known names, with the added one last, after « et ».
        QVERIFY2(
            e.message().contains(QStringLiteral("morphine, naloxone, serum, thermode et essai")),
            qPrintable(e.message()));
    }
}

QTEST_MAIN(TestVariableAdded)
#include "tst_variable_added.moc"
