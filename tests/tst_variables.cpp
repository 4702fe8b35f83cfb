// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of the experiment's variables: every field of the sample has
// exactly one entry, and what the consumers rely on holds for each entry.
#include "variables.h"

#include <QSet>
#include <QTest>

using namespace noci;

class TestVariables : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }
    void eachFieldHasOneEntry();
    void entriesAreWhole();
    void words_data();
    void words();
    void sampleOfValuesFillsInTableOrder();
};

// A field without an entry would be compared but never read, recorded or
// checked; two entries on one field would overwrite each other.
void TestVariables::eachFieldHasOneEntry() {
    const QVector<StimulusVariable>& table = stimulusVariables();
    QCOMPARE(sizeof(StimulusSample), table.size() * sizeof(qint32));
    QSet<QString> names;
    QSet<int> places;
    for (const StimulusVariable& v : table) {
        QVERIFY2(!names.contains(v.name), qPrintable(v.name));
        QVERIFY2(!places.contains(v.journalSlot), qPrintable(v.name));
        names << v.name;
        places << v.journalSlot;
        QCOMPARE(stimulusVariable(v.name), &v);
        // Setting it changes it alone, and equality sees it.
        StimulusSample s = restSample();
        v.set(s, v.rest + 1);
        QVERIFY(s != restSample());
        for (const StimulusVariable& other : table)
            QCOMPARE(other.of(s), &other == &v ? v.rest + 1 : other.rest);
    }
    QCOMPARE(stimulusVariable(QStringLiteral("absente")), nullptr);
}

void TestVariables::entriesAreWhole() {
    QSet<int> keys{RestKey};
    for (const StimulusVariable& v : stimulusVariables()) {
        const char* name = qPrintable(v.name);
        QVERIFY2(v.journalSlot >= 0 && v.min <= v.rest && v.rest <= v.max, name);
        QVERIFY2(!v.keys.isEmpty() && !v.screenName.isEmpty() && !v.csvHeader.isEmpty(), name);
        for (const StimulusKey& k : v.keys) {
            QVERIFY2(!keys.contains(k.key), name);
            keys << k.key;
            QVERIFY(isStimulusKey(k.key));
        }
        QVERIFY2(!v.keyWords.isEmpty(), name);
        QVERIFY2(!v.markerSet.isEmpty(), name);
        QVERIFY2(v.hintSet.isEmpty() == v.hintEnd.isEmpty(), name);
        QVERIFY2(!v.hintSet.isEmpty() || v.hint.contains(QLatin1String("%3")), name);
    }
    QVERIFY(!isStimulusKey(Qt::Key_F5));
}

void TestVariables::words_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("cell");
    QTest::addRow("heat at rest") << "feu" << 0 << "32\u00a0°C"
                                  << "32\u00a0°C"
                                  << "32";
    QTest::addRow("strongest heat") << "feu" << 2 << "52\u00a0°C"
                                    << "52\u00a0°C"
                                    << "52";
    QTest::addRow("heat past the temperatures") << "feu" << 3 << "chaleur 3"
                                                << "chaleur 3" << QString();
    QTest::addRow("heat below them") << "feu" << -1 << "chaleur -1"
                                     << "chaleur -1" << QString();
    QTest::addRow("touch") << "stim" << 2 << "toucher 2"
                           << "2"
                           << "2";
    QTest::addRow("touch ended") << "stim" << 0 << "fin du toucher"
                                 << "0"
                                 << "0";
    QTest::addRow("scratching") << "gratte" << 1 << "grattage"
                                << "1"
                                << "1";
    QTest::addRow("scratching harder") << "gratte" << 2 << "grattage 2"
                                       << "2"
                                       << "2";
    QTest::addRow("morphine") << "morphine" << 3 << "morphine 3"
                              << "3"
                              << "3";
    QTest::addRow("antagonist") << "naloxone" << 1 << "naloxone"
                                << "1"
                                << "1";
    QTest::addRow("antagonist ended") << "naloxone" << 0 << "fin de la naloxone"
                                      << "0"
                                      << "0";
}

void TestVariables::words() {
    QFETCH(QString, name);
    QFETCH(int, value);
    const StimulusVariable* v = stimulusVariable(name);
    QVERIFY(v);
    QTEST(markerWord(*v, value), "marker");
    QTEST(valueText(*v, value), "shown");
    QTEST(csvText(*v, value), "cell");
}

void TestVariables::sampleOfValuesFillsInTableOrder() {
    const StimulusSample s = sampleOfValues({2, 1});
    const QVector<StimulusVariable>& table = stimulusVariables();
    QCOMPARE(table[0].of(s), 2);
    QCOMPARE(table[1].of(s), 1);
    for (qsizetype i = 2; i < table.size(); ++i)
        QVERIFY(table[i].atRest(s));
    QVERIFY(atRest(sampleOfValues({})));
    QCOMPARE(stimulusNames().count(QStringLiteral(" et ")), 1);
}

QTEST_MAIN(TestVariables)
#include "tst_variables.moc"
