// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound monitor heard for real: the main screen plays through a private
// PulseAudio server whose only sink is a null sink, the sink's monitor is
// recorded, and the clicks in the recording are counted. These tests run in
// real time: the bench's own timer ticks and the sound takes seconds to play.
#include "clickcount.h"
#include "failonwarning.h"
#include "mainscreenfixture.h"
#include "soundmonitor.h"
#include "soundserver.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

using namespace noci;

namespace {

// Spikes the sweep draws per second for `rate` at `step` pixels per tick:
// the rate, up to a spike on every column.
double drawnRate(qint32 step, qint32 rate) {
    return std::clamp<qint64>(rate, 0, 10 * qint64(step));
}

} // namespace

class TestSound : public QObject {
    Q_OBJECT
private slots:
    void init() { failOnAnyWarning(); }
    void initTestCase();
    void cleanupTestCase();
    void clicksFollowTheRates_data();
    void clicksFollowTheRates();
    void openOnlyWhileRecording();
    void offIsSilent();
    void closesWhilePlaying();
    void frozenServerDoesNotHoldUpQuitting();
    void serverGoneIsReportedOnce();

private:
    // Records `seconds` of what the program plays, after half a second.
    QVector<qint16> record(double seconds);

    soundserver::Server server; // before any sound is played
    MainScreenFixture* fixture = nullptr;
    TFormNoci* form = nullptr;
};

void TestSound::initTestCase() {
    if (!server.start())
        QSKIP("PulseAudio is not installed or does not start");
    fixture = new MainScreenFixture;
    // The shipped curve, so that the rates are those the learner hears.
    QFile::remove(fixture->folder + QStringLiteral("/c1.crb"));
    QVERIFY(QFile::copy(QStringLiteral(NOCI_DATA_DIR "/c1.crb"),
                        fixture->folder + QStringLiteral("/c1.crb")));
    form = new TFormNoci;
    QVERIFY(bringUp(*form, Ticks::FromTimer));
    QVERIFY(!form->soundMonitor()->isEnabled()); // off at start
    // The strongest heat, until Level has reached it.
    QVERIFY(form->FlashXP->SetVariable(QStringLiteral("feu"), QStringLiteral("2")));
    QTRY_COMPARE_WITH_TIMEOUT(form->bench().level(), MaxLevel, 10000);
    // The scale whose drawing comes closest to the curve's rate.
    const qint32 rate = form->bench().curve()[MaxLevel];
    QVERIFY(rate > 0);
    QAction* best = nullptr;
    double bestError = 0;
    // The normal scale first: it is kept when another does no better.
    for (std::size_t i = 0; i < TimeScales.size(); ++i) {
        const std::size_t scale = (NormalTimeScale + i) % TimeScales.size();
        const double error = std::abs(drawnRate(TimeScales[scale].sweepStep, rate) - rate);
        if (!best || error < bestError) {
            best = form->timeScaleEntries[scale];
            bestError = error;
        }
    }
    best->trigger();
    form->Demarrer1Click();
    form->Ecouter1Click();
    QVERIFY(form->Ecouter1->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(form->soundMonitor()->isOpen(), 10000);
}

void TestSound::cleanupTestCase() {
    delete form;
    delete fixture;
    server.stop();
}

QVector<qint16> TestSound::record(double seconds) {
    server.clearRecording();
    if (!server.startRecording())
        return {};
    const bool done = QTest::qWaitFor([&] { return server.recordedSeconds() >= seconds + 1; },
                                      int(seconds * 4000));
    server.stopRecording();
    const QVector<qint16> sound = server.sound();
    const qsizetype from = soundserver::Rate / 2;
    const qsizetype count = qsizetype(seconds * soundserver::Rate);
    return done && sound.size() >= from + count ? sound.mid(from, count) : QVector<qint16>();
}

void TestSound::clicksFollowTheRates_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QVector<bool>>("heard"); // per trace
    QTest::addRow("nociceptor fibre alone") << "SonNoci1" << QVector<bool>{true, false, false};
    QTest::addRow("the three mixed") << "SonTous1" << QVector<bool>{true, true, true};
}

void TestSound::clicksFollowTheRates() {
    QFETCH(QString, entry);
    QFETCH(QVector<bool>, heard);
    const std::map<QString, QAction*> entries{{"SonNoci1", form->SonNoci1},
                                              {"SonTous1", form->SonTous1}};
    entries.at(entry)->trigger();
    const double seconds = 5;
    const qint64 droppedBefore = form->soundMonitor()->droppedSamples();
    const QVector<qint16> sound = record(seconds);
    QVERIFY2(!sound.isEmpty(), "nothing was recorded");
    const auto found = findClicks(sound);

    const NerveRates rates = form->bench().rates();
    const qint32 step = form->bench().sweepStep();
    const std::array<qint32, 3> model{rates.NociceptorRate, rates.SomestheticRate,
                                      rates.SpinalRate};
    for (int c = 0; c < 3; ++c) {
        const double clicks = found[c].size() / seconds;
        const double expected = heard[c] ? drawnRate(step, model[c]) : 0;
        QVERIFY2(std::abs(clicks - expected) <= 1,
                 qPrintable(QStringLiteral("trace %1: %2 clicks per second, %3 drawn")
                                .arg(c)
                                .arg(clicks)
                                .arg(expected)));
    }
    // The nociceptor fibre's clicks are the curve's rate.
    QVERIFY(std::abs(found[0].size() / seconds - form->bench().curve()[MaxLevel]) <= 1);
    QCOMPARE(form->soundMonitor()->droppedSamples(), droppedBefore);
    qInfo("sound waits %d ms in the queue and the output's buffer",
          form->soundMonitor()->backlogMs());
    QVERIFY(fixture->reports.isEmpty());
}

// The output stays closed while nothing is recorded, sound on or not.
void TestSound::openOnlyWhileRecording() {
    QVERIFY(form->Ecouter1->isChecked());
    form->Reprendrelenregistrement1Click(); // pause
    QTRY_VERIFY_WITH_TIMEOUT(!form->soundMonitor()->isOpen(), 10000);
    form->Reprendrelenregistrement1Click(); // resume
    QTRY_VERIFY_WITH_TIMEOUT(form->soundMonitor()->isOpen(), 10000);
    QVERIFY(fixture->reports.isEmpty());
}

void TestSound::offIsSilent() {
    form->Ecouter1Click();
    QVERIFY(!form->Ecouter1->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(!form->soundMonitor()->isOpen(), 10000);
    const QVector<qint16> sound = record(2);
    QVERIFY(!sound.isEmpty());
    QVERIFY(std::all_of(sound.begin(), sound.end(), [](qint16 s) { return s == 0; }));
    QVERIFY(form->bench().recording());
}

// A monitor that goes while its output plays (the program quitting with the
// sound on) takes its output with it.
void TestSound::closesWhilePlaying() {
    auto monitor = std::make_unique<SoundMonitor>();
    monitor->setEnabled(true);
    QTRY_VERIFY_WITH_TIMEOUT(monitor->isOpen(), 10000);
    monitor->play(QVector<qint16>(TickSamples, 1000));
    monitor.reset();
    QVERIFY(fixture->reports.isEmpty());
}

// A server that stops answering once its stream is full holds the sound
// thread in PulseAudio; a monitor that goes then (the program quitting) does
// not wait for it.
void TestSound::frozenServerDoesNotHoldUpQuitting() {
    auto monitor = std::make_unique<SoundMonitor>();
    monitor->setEnabled(true);
    QTRY_VERIFY_WITH_TIMEOUT(monitor->isOpen(), 10000);
    server.freeze(true);
    const QVector<qint16> tick(TickSamples, 1000);
    // The queue overflows only while the sound thread is held.
    QTRY_VERIFY_WITH_TIMEOUT((monitor->play(tick), monitor->droppedSamples() > 0), 10000);
    monitor.reset();
    server.freeze(false);
    QVERIFY(fixture->reports.isEmpty());
}

void TestSound::serverGoneIsReportedOnce() {
    form->Ecouter1->trigger(); // the menu entry, on again
    QVERIFY(form->Ecouter1->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(form->soundMonitor()->isOpen(), 10000);
    server.stop();
    QTRY_VERIFY_WITH_TIMEOUT(!form->soundMonitor()->isOpen(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(fixture->reports.size(), 1, 10000);
    QVERIFY2(fixture->reports.first().startsWith(QStringLiteral("Son")),
             qPrintable(fixture->reports.first()));
    // The bench goes on recording; turning the sound on again fails silently.
    QSignalSpy ticks(&form->bench(), &Bench::ticked);
    form->Ecouter1Click();
    form->Ecouter1Click();
    QVERIFY(QTest::qWaitFor([&] { return ticks.count() >= 10; }, 10000));
    QVERIFY(form->bench().recording());
    QCOMPARE(fixture->reports.size(), 1);
}

QTEST_MAIN(TestSound)
#include "tst_sound.moc"
