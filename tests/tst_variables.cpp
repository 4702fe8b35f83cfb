// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of the experiment's variables: every field of the sample has
// exactly one entry, and what the consumers rely on holds for each entry.
#include "variables.h"

#include <QSet>
#include <QTest>
#include <algorithm>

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
    void finerSettingStandsInForTheHeat();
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
        QVERIFY2(!v.keys.isEmpty() && !v.screenName.isEmpty(), name);
        // A finer setting is read in the column and words of what it refines.
        QVERIFY2(readThroughOther(v) || !v.csvHeader.isEmpty(), name);
        QVERIFY2(!readThroughOther(v) || !v.finerWhy.isEmpty(), name);
        for (const StimulusKey& k : v.keys) {
            QVERIFY2(!keys.contains(k.key), name);
            keys << k.key;
            QVERIFY(isStimulusKey(k.key));
        }
        QVERIFY2(!v.keyWords.isEmpty(), name);
        QVERIFY2(v.valuesInDegrees || !v.markerSet.isEmpty(), name);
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
    QTest::addRow("finer thermode") << "thermode" << 43 << "43\u00a0°C"
                                    << "43\u00a0°C"
                                    << "43";
    QTest::addRow("finer thermode not in use") << "thermode" << 0 << "0"
                                               << "0" << QString();
}

// The thermode's finer settings and the heat's three levels set one
// temperature: a key of either brings the other back to rest, the learner
// reads the one given, and a session file asks only the settings the keys give.
void TestVariables::finerSettingStandsInForTheHeat() {
    const StimulusVariable& heat = *stimulusVariable(QStringLiteral("feu"));
    const StimulusVariable& thermode = *stimulusVariable(QStringLiteral("thermode"));
    QCOMPARE(finerSetting(heat), &thermode);
    QCOMPARE(finerSetting(thermode), nullptr);
    QVERIFY(readThroughOther(thermode) && !readThroughOther(heat));

    StimulusSample s = sampleOfValues({2, 1});
    QCOMPARE(&shownIn(heat, s), &heat);
    s = pressed(s, Qt::Key_5);
    QCOMPARE(s.thermode, 43);
    QCOMPARE(s.feu, 0);
    QCOMPARE(s.stim, 1); // the rest as it was
    QCOMPARE(&shownIn(heat, s), &thermode);
    QCOMPARE(targetLevel(s), degreesLevel(43));
    QVERIFY(!readsSame(heat, s, sampleOfValues({0, 1})));
    // The AZERTY row's key does the same, and another setting replaces it.
    QCOMPARE(pressed(s, Qt::Key_Minus).thermode, 47);
    QCOMPARE(pressed(s, Qt::Key_ParenLeft), s);
    // A key of the heat, even to its rest, ends the finer setting.
    for (const auto& [key, feu] : {std::pair{Qt::Key_0, 0}, {Qt::Key_2, 2}, {Qt::Key_C, 1}}) {
        const StimulusSample after = pressed(s, key);
        QCOMPARE(after.thermode, 0);
        QCOMPARE(after.feu, feu);
        QCOMPARE(&shownIn(heat, after), &heat);
    }
    QVERIFY(pressed(s, RestKey) == restSample());

    // Each finer setting lies between the heat's, with a key shown and its
    // key on the AZERTY row.
    QList<qint32> settings;
    for (const StimulusKey& k : thermode.keys) {
        QCOMPARE(k.does, StimulusKey::Does::Set);
        if (!k.typed.isNull())
            settings << k.value;
        QVERIFY(isSetting(thermode, k.value));
        QVERIFY(k.value > HeatDegrees.front() && k.value < HeatDegrees.back());
        QVERIFY(!std::count(HeatDegrees.begin(), HeatDegrees.end(), k.value));
    }
    QCOMPARE(settings, (QList<qint32>{38, 41, 43, 47, 50}));
    QCOMPARE(thermode.keys.size(), 2 * settings.size());
    QVERIFY(isSetting(thermode, 0));
    for (qint32 other : {39, 45, -1, 60})
        QVERIFY2(!isSetting(thermode, other), qPrintable(QString::number(other)));
    QVERIFY(isSetting(heat, 2) && !isSetting(heat, 3));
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
