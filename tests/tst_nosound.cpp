// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Without any sound server: the bench starts, records, and says once that
// sound is unavailable when the learner turns it on, however often.
#include "failonwarning.h"
#include "mainscreenfixture.h"
#include "soundmonitor.h"
#include "soundserver.h"

#include <QSignalSpy>
#include <QTest>

using namespace noci;

class TestNoSound : public QObject {
    Q_OBJECT
private slots:
    void init() { failOnAnyWarning(); }
    void initTestCase();
    void recordsAndReportsOnce();

private:
    QTemporaryDir folder;
};

void TestNoSound::initTestCase() {
    // A socket nobody listens on, and no server started on demand.
    soundserver::pointAudioAt(folder.path(), folder.filePath(QStringLiteral("absent")));
}

void TestNoSound::recordsAndReportsOnce() {
    MainScreenFixture fixture;
    TFormNoci form;
    QVERIFY(bringUp(form));
    form.Demarrer1Click();
    // The sound's key, while the experiment movie has the keyboard.
    QVERIFY(form.FlashXP->view()->hasFocus());
    QTest::keyClick(form.FlashXP->view(), Qt::Key_S);
    QVERIFY(form.Ecouter1->isChecked());
    QTRY_COMPARE_WITH_TIMEOUT(fixture.reports.size(), 1, 10000);
    QVERIFY2(fixture.reports.first().startsWith(QStringLiteral("Son indisponible")),
             qPrintable(fixture.reports.first()));
    QVERIFY(!form.soundMonitor()->isOpen());

    // Ticks go on drawing, and turning the sound off and on says nothing more.
    QSignalSpy ticks(&form.bench(), &Bench::ticked);
    for (int i = 0; i < 5; ++i) {
        form.Ecouter1Click();
        form.Timer1Timer();
    }
    QCOMPARE(ticks.count(), 5);
    QVERIFY(form.bench().recording());
    QCOMPARE(form.bench().traces().SweepPos, 5 * form.bench().sweepStep());
    QCOMPARE(fixture.reports.size(), 1);
}

QTEST_MAIN(TestNoSound)
#include "tst_nosound.moc"
