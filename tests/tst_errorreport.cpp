// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The standard error report.
#include "errorreport.h"
#include "failonwarning.h"
#include "patience.h"

#include <QTest>
#include <QTimer>

using namespace noci;

// Covers the text of a report and the way guarded() turns an exception into one without letting it
// out. Tests that record reports install a sink holding a reference to a local list, so they hand
// over an empty one before that list goes away.
class TestErrorReport : public QObject {
    Q_OBJECT
private slots:
    void init() { failOnAnyWarning(); }
    void fullStop_data();
    void fullStop();
    void guardedReportsAndGoesOn();
    void failingTimerTickIsReportedOnce();
};

// A full stop is added after a letter, digit, closing guillemet or slash, but not after a full
// stop, comma or blank, nor to an empty message.
void TestErrorReport::fullStop_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");
    QTest::addRow("added") << "Fichier introuvable"
                           << "Fichier introuvable.";
    QTest::addRow("already there") << "Fin."
                                   << "Fin.";
    QTest::addRow("after a comma") << "a,"
                                   << "a,";
    QTest::addRow("after a blank") << "a "
                                   << "a ";
    QTest::addRow("after a closing guillemet") << "« c1.crb »"
                                               << "« c1.crb ».";
    QTest::addRow("after a slash") << "chemin/"
                                   << "chemin/.";
    QTest::addRow("after a digit") << "12"
                                   << "12.";
    QTest::addRow("empty") << ""
                           << "";
}

void TestErrorReport::fullStop() {
    QFETCH(QString, message);
    QTEST(errorReportText(message), "text");
}

void TestErrorReport::guardedReportsAndGoesOn() {
    QStringList reports;
    setErrorSink([&](const QString& text) { reports << text; });
    int ran = 0;
    // Three kinds of throw: an Error and a standard exception report their own message, while a
    // thrown int carries none and gets a fixed text.
    guarded([&] { throw Error(QStringLiteral("Fichier introuvable")); });
    guarded([&] { throw std::runtime_error("panne"); });
    guarded([&] { throw 42; });
    guarded([&] { ++ran; });
    setErrorSink({});
    QCOMPARE(reports, QStringList({QStringLiteral("Fichier introuvable."), QStringLiteral("panne."),
                                   QStringLiteral("Erreur inattendue.")}));
    QCOMPARE(ran, 1);
}

void TestErrorReport::failingTimerTickIsReportedOnce() {
    // A timer tick wired as the bench wires its own: the failing tick is
    // reported once and the next ticks run normally.
    QStringList reports;
    setErrorSink([&](const QString& text) { reports << text; });
    int ticks = 0;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        // The guard sits inside the slot, since an exception must not travel through Qt's event
        // loop. The count rises before the throw, so only the second tick can fail.
        guarded([&] {
            ++ticks;
            if (ticks == 2)
                throw Error(QStringLiteral("Division par zéro"));
        });
    });
    timer.start();
    // Runs the event loop until five ticks have passed, which leaves at least three after the
    // failure.
    QTRY_VERIFY(ticks >= 5);
    timer.stop();
    setErrorSink({});
    QCOMPARE(reports, QStringList{QStringLiteral("Division par zéro.")});
}

QTEST_GUILESS_MAIN(TestErrorReport)
#include "tst_errorreport.moc"
