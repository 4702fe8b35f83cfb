// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The session on the main screen: the export the learner takes home, the
// previous session offered back at start (and a damaged one set aside), the
// past sweeps, the cursor while paused and the live rates.
#include "failonwarning.h"
#include "mainscreenfixture.h"

#include "journal.h"
#include "language.h"
#include "markers.h"
#include "recordview.h"
#include "traceaccess.h"
#include "variables.h"

#include <QAction>
#include <QFile>
#include <QPainter>
#include <QScopeGuard>
#include <QTest>

using namespace noci;

namespace {

void ticks(TFormNoci& form, int n) {
    for (int i = 0; i < n; ++i)
        form.Timer1Timer();
}

void setHeat(TFormNoci& form, int feu) {
    form.FlashXP->SetVariable(QStringLiteral("feu"), QString::number(feu));
}

QList<QByteArray> csvRows(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> rows = f.readAll().split('\n');
    rows.removeLast();
    return rows;
}

// Fields of one row; fields in quotes may hold ";" and doubled quotes.
QStringList fieldsOf(const QByteArray& row) {
    QStringList fields;
    QString field;
    bool quoted = false;
    for (const QChar c : QString::fromUtf8(row.endsWith('\r') ? row.chopped(1) : row)) {
        if (c == u'"')
            quoted = !quoted;
        else if (c == u';' && !quoted)
            fields << std::exchange(field, QString());
        else
            field += c;
    }
    return fields << field;
}

} // namespace

class TestRecording : public QObject {
    Q_OBJECT
private slots:
    void init() { failOnAnyWarning(); }
    void exportWritesPictureAndSpreadsheet();
    void exportAsksBeforeReplacing_data();
    void exportAsksBeforeReplacing();
    void exportNeverThroughALink();
    void exportToAFolderThatCannotTakeIt_data();
    void exportToAFolderThatCannotTakeIt();
    void previousSessionOfferedBack_data();
    void previousSessionOfferedBack();
    void damagedJournalSetAside();
    void pastSweepsWhilePaused();
    void cursorWhilePaused();
    void overlayInEnglish();
    void liveRatesReadTheModel();
};

// Ctrl+S: a name with accents and spaces, the PNG and the CSV beside it, both
// as they stood at Ctrl+S though the sweep went on while the dialog was open;
// the spreadsheet's rates are the model's for its samples.
void TestRecording::exportWritesPictureAndSpreadsheet() {
    MainScreenFixture fx;
    TFormNoci form;
    QVERIFY(bringUp(form));
    QString offered;
    std::array<QImage, 3> shown;
    qint64 recorded = 0;
    form.recordView().chooseFile = [&](const QString& folder, const QString& name) {
        offered = QDir(folder).filePath(name);
        ticks(form, 30);
        return fx.root.filePath(QStringLiteral("tracés du 9 mars, groupe é.PNG"));
    };
    form.Demarrer1->trigger();
    ticks(form, 2);
    setHeat(form, 2);
    ticks(form, 40);
    form.FlashXP->SetVariable(QStringLiteral("stim"), QStringLiteral("1"));
    ticks(form, 10);
    for (size_t c = 0; c < shown.size(); ++c)
        shown[c] = form.bench().traces().canvas[c].image.copy();
    recorded = form.recordView().recorder().record().size();
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(fx.reports.isEmpty());
    QVERIFY(offered.startsWith(form.recordView().exportFolder + QStringLiteral("/tracés ")));

    const QImage png(fx.root.filePath(QStringLiteral("tracés du 9 mars, groupe é.png")));
    const TraceSet& traces = form.bench().traces();
    QVERIFY(png.height() > traces.canvas[2].topLeft.y() + traces.canvas[2].image.height());
    for (size_t c = 0; c < shown.size(); ++c) {
        const TraceCanvas& canvas = traces.canvas[c];
        QVERIFY(canvas.image != shown[c]); // drawn over while the dialog was open
        QCOMPARE(png.copy(QRect(canvas.topLeft - traces.canvas[0].topLeft, canvas.image.size()))
                     .convertToFormat(QImage::Format_RGB32),
                 shown[c]);
    }

    const QList<QByteArray> rows =
        csvRows(fx.root.filePath(QStringLiteral("tracés du 9 mars, groupe é.csv")));
    const SessionRecord& record = form.recordView().recorder().record();
    QCOMPARE(record.size(), recorded + 30);
    QCOMPARE(rows.size(), 1 + recorded);
    int markers = 0;
    // The time, a column a variable (a finer setting in the column of the
    // variable it refines), then the level, the three rates, whether
    // recorded, the marker.
    int level = 1;
    for (const StimulusVariable& v : stimulusVariables())
        level += !readThroughOther(v);
    for (qsizetype i = 1; i < rows.size(); ++i) {
        const QStringList f = fieldsOf(rows[i]);
        QCOMPARE(f.size(), level + 6);
        const qint32 feu = QStringList{"32", "45", "52"}.indexOf(f[1]);
        QVERIFY(feu >= 0);
        const StimulusSample s{feu, f[2].toInt(), f[3].toInt(), f[4].toInt(), f[5].toInt()};
        const NerveRates model = nerveRates(f[level].toInt(), s, form.bench().curve());
        QCOMPARE(f[level + 1].toInt(), model.NociceptorRate);
        QCOMPARE(f[level + 2].toInt(), model.SomestheticRate);
        QCOMPARE(f[level + 3].toInt(), model.SpinalRate);
        markers += !f[level + 5].isEmpty();
    }
    QCOMPARE(markers, 3); // the recording's opening, the heat, the touch
    QCOMPARE(fieldsOf(rows.last())[level + 4], QStringLiteral("oui"));
}

// The file dialog knows of the name chosen; the question names every file
// the export would replace, and "non" leaves them as they were.
void TestRecording::exportAsksBeforeReplacing_data() {
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QString>("question");
    QTest::addRow("the spreadsheet only, kept")
        << QStringList{"csv"} << false
        << QStringLiteral("«\u00a0essai.csv\u00a0» existe déjà. Le remplacer\u00a0?");
    QTest::addRow("both, replaced") << QStringList{"png", "csv"} << true
                                    << QStringLiteral("«\u00a0essai.png\u00a0» et "
                                                      "«\u00a0essai.csv\u00a0» existent déjà. "
                                                      "Les remplacer\u00a0?");
    QTest::addRow("none: no question") << QStringList{} << true << QString();
}

void TestRecording::exportAsksBeforeReplacing() {
    QFETCH(QStringList, present);
    QFETCH(bool, replace);
    QFETCH(QString, question);
    MainScreenFixture fx;
    for (const QString& suffix : present) {
        QFile f(fx.root.filePath(QStringLiteral("essai.") + suffix));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("ancien");
    }
    TFormNoci form;
    QVERIFY(bringUp(form));
    QStringList asked;
    form.recordView().ask = [&](const QString& q) {
        asked << q;
        return replace;
    };
    form.recordView().chooseFile = [&](const QString&, const QString&) {
        return fx.root.filePath(QStringLiteral("essai.png"));
    };
    form.Demarrer1->trigger();
    ticks(form, 3);
    form.Enregistrertraces1Click();
    QCOMPARE(asked, question.isEmpty() ? QStringList() : QStringList{question});
    for (const QString& suffix : {QStringLiteral("png"), QStringLiteral("csv")}) {
        QFile f(fx.root.filePath(QStringLiteral("essai.") + suffix));
        const bool kept = !replace && present.contains(suffix);
        QCOMPARE(f.open(QIODevice::ReadOnly) && f.readAll() == "ancien", kept);
        if (!replace)
            QCOMPARE(f.exists(), present.contains(suffix));
    }
    QVERIFY(fx.reports.isEmpty());
}

// A link planted under the next export's name: no question names it, nothing
// is written, what it leads to stays as it was.
void TestRecording::exportNeverThroughALink() {
    MainScreenFixture fx;
    const QString target = fx.root.filePath(QStringLiteral("cible"));
    {
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("ancien");
    }
    QVERIFY(QFile::link(target, fx.root.filePath(QStringLiteral("essai.png"))));
    TFormNoci form;
    QVERIFY(bringUp(form));
    QStringList asked;
    form.recordView().ask = [&](const QString& q) {
        asked << q;
        return true;
    };
    form.recordView().chooseFile = [&](const QString&, const QString&) {
        return fx.root.filePath(QStringLiteral("essai.png"));
    };
    form.Demarrer1->trigger();
    ticks(form, 3);
    form.recordView().saveEntry->trigger();
    QCOMPARE(asked, QStringList());
    QCOMPARE(fx.reports.size(), 1);
    QVERIFY2(fx.reports[0].contains(QStringLiteral("est un lien symbolique")),
             qPrintable(fx.reports[0]));
    QFile f(target);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("ancien"));
    QVERIFY(!QFile::exists(fx.root.filePath(QStringLiteral("essai.csv"))));
}

void TestRecording::exportToAFolderThatCannotTakeIt_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("says");
    QTest::addRow("missing folder")
        << QStringLiteral("absent/dossier") << QStringLiteral("dossier introuvable");
    QTest::addRow("read-only folder")
        << QStringLiteral("protégé") << QStringLiteral("accès refusé");
}

// A French message, nothing written, and the record untouched.
void TestRecording::exportToAFolderThatCannotTakeIt() {
    QFETCH(QString, folder);
    QFETCH(QString, says);
    MainScreenFixture fx;
    const QString target = fx.root.filePath(folder);
    if (folder == QStringLiteral("protégé")) {
        QDir().mkpath(target);
        QFile::setPermissions(target, QFile::ReadOwner | QFile::ExeOwner);
        QFile probe(target + QStringLiteral("/essai"));
        if (probe.open(QIODevice::WriteOnly))
            QSKIP("this account writes in read-only folders (root)");
    }
    TFormNoci form;
    QVERIFY(bringUp(form));
    form.recordView().chooseFile = [&](const QString&, const QString&) {
        return target + QStringLiteral("/tracés.png");
    };
    form.Demarrer1->trigger();
    ticks(form, 12);
    const qint64 before = form.recordView().recorder().record().size();
    form.recordView().saveEntry->trigger();
    QCOMPARE(fx.reports.size(), 1);
    QVERIFY2(fx.reports[0].contains(says), qPrintable(fx.reports[0]));
    QVERIFY(fx.reports[0].startsWith(QStringLiteral("Impossible d’enregistrer")));
    QVERIFY(fx.reports[0].contains(QStringLiteral("tracés.png")));
    QVERIFY(fx.reports[0].contains(QStringLiteral("L’enregistrement de la séance est intact")));
    QVERIFY(!QFile::exists(target + QStringLiteral("/tracés.png")));
    QCOMPARE(form.recordView().recorder().record().size(), before);
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestRecording::previousSessionOfferedBack_data() {
    QTest::addColumn<bool>("crashed");
    QTest::addColumn<bool>("accept");
    QTest::addRow("crashed, taken back") << true << true;
    QTest::addRow("crashed, refused") << true << false;
    QTest::addRow("closed by the program: not offered") << false << false;
}

// The journal of a session that ended without a word (its file as it stood
// while the program ran) is offered at the next start; taken back, its ticks
// are the record's past and its sweeps can be looked at again.
void TestRecording::previousSessionOfferedBack() {
    QFETCH(bool, crashed);
    QFETCH(bool, accept);
    MainScreenFixture fx;
    const QString cache = fx.root.filePath(QStringLiteral("cache"));
    const QString journal = cache + QStringLiteral("/seance.journal");
    const QString atTheKill = fx.root.filePath(QStringLiteral("au moment de l’arrêt"));
    qint64 ticksBefore = 0;
    {
        TFormNoci form;
        form.recordView().setJournalFolder(cache);
        QVERIFY(bringUp(form));
        QTRY_VERIFY(QFile::exists(journal));
        form.Demarrer1->trigger();
        setHeat(form, 2);
        ticks(form, 137);
        ticksBefore = form.recordView().recorder().record().size();
        QVERIFY(QFile::copy(journal, atTheKill));
    }
    if (crashed) {
        QVERIFY(QFile::remove(journal));
        QVERIFY(QFile::rename(atTheKill, journal));
    }

    TFormNoci form;
    form.recordView().setJournalFolder(cache);
    QString question;
    form.recordView().ask = [&](const QString& q) {
        question = q;
        return accept;
    };
    QVERIFY(bringUp(form));
    if (!crashed) {
        // The program closed that session itself: a fresh one, nothing asked.
        QTRY_VERIFY([&] {
            const JournalContents fresh = readJournal(journal);
            return fresh.record && fresh.record->size() < 10;
        }());
        QVERIFY(question.isEmpty());
        return;
    }
    QTRY_VERIFY(!question.isEmpty());
    QVERIFY(question.startsWith(QStringLiteral("Reprendre la séance précédente\u00a0?")));
    QVERIFY(fx.reports.isEmpty());
    const SessionRecord& record = form.recordView().recorder().record();
    if (!accept) {
        QVERIFY(record.size() < 10);
        return;
    }
    // Every tick but the last unfinished write, less than a second.
    QVERIFY2(record.size() > ticksBefore - JournalWriter::FlushTicks,
             qPrintable(QString::number(record.size())));
    form.Timer1Timer();
    form.recordView().previousEntry->trigger();
    QVERIFY(form.recordView().reviewing());
    // The journal goes on with the restored session in it.
    const JournalContents now = readJournal(journal);
    QCOMPARE(now.state, JournalContents::State::Intact);
    QVERIFY(now.record->size() >= record.size() - JournalWriter::FlushTicks);
}

void TestRecording::damagedJournalSetAside() {
    MainScreenFixture fx;
    const QString cache = fx.root.filePath(QStringLiteral("cache"));
    QDir().mkpath(cache);
    QFile bad(cache + QStringLiteral("/seance.journal"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("NOCIJRN1 mais la suite est abîmée");
    bad.close();
    TFormNoci form;
    form.recordView().setJournalFolder(cache);
    bool asked = false;
    form.recordView().ask = [&](const QString&) { return asked = true; };
    QVERIFY(bringUp(form));
    QTRY_COMPARE(fx.reports.size(), 1);
    QVERIFY2(
        fx.reports[0].startsWith(QStringLiteral("Le journal de la séance précédente est abîmé")),
        qPrintable(fx.reports[0]));
    QVERIFY(fx.reports[0].contains(QStringLiteral("une nouvelle séance commence")));
    QVERIFY(!asked);
    const QStringList aside =
        QDir(cache).entryList({QStringLiteral("seance-abime-*.journal")}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    QVERIFY(fx.reports[0].contains(aside[0]));
    QTRY_COMPARE(readJournal(cache + QStringLiteral("/seance.journal")).state,
                 JournalContents::State::Intact);
}

// Page Up while paused shows the sweeps before, as drawn live; Page Down
// comes back; resuming returns to the live sweep where it stood.
void TestRecording::pastSweepsWhilePaused() {
    MainScreenFixture fx;
    TFormNoci form;
    QVERIFY(bringUp(form));
    QVector<std::array<QImage, 3>> ends; // each sweep's images at its last tick
    QObject::connect(&form.bench(), &Bench::ticked, [&](const TickResult& t) {
        if (t.restarted || ends.isEmpty())
            ends.append(std::array<QImage, 3>());
        for (size_t c = 0; c < 3; ++c)
            ends.last()[c] = form.bench().traces().canvas[c].image.copy();
    });
    form.Demarrer1->trigger();
    const int width = form.bench().traces().canvas[2].image.width();
    const int perSweep = (width - SweepMargin) / form.bench().sweepStep() + 1;
    for (int sweep = 0; sweep < 3; ++sweep) {
        setHeat(form, sweep % 3);
        ticks(form, perSweep);
    }
    ticks(form, 7);
    QCOMPARE(ends.size(), 4);
    form.Reprendrelenregistrement1->trigger();
    const QImage live = form.bench().traces().canvas[0].image;

    QTest::keyClick(&form, Qt::Key_PageUp);
    QVERIFY(form.recordView().reviewing());
    QCOMPARE(form.recordView().shownTraces().canvas[1].image, ends[2][1]);
    QTest::keyClick(&form, Qt::Key_PageUp);
    QTest::keyClick(&form, Qt::Key_PageUp);
    QTest::keyClick(&form, Qt::Key_PageUp); // the first: stays there
    for (size_t c = 0; c < 3; ++c)
        QCOMPARE(form.recordView().shownTraces().canvas[c].image, ends[0][c]);
    QTest::keyClick(&form, Qt::Key_PageDown);
    QCOMPARE(form.recordView().viewedSweep(), 1);
    // The sweep's tag, in the title's row, leaves the markers' band whole.
    {
        const TraceCanvas& top = form.recordView().shownTraces().canvas[0];
        QImage over(form.centralWidget()->size(), QImage::Format_ARGB32_Premultiplied);
        over.fill(Qt::transparent);
        QPainter p(&over);
        form.recordView().paintOver(p, over.rect());
        p.end();
        const MarkerBand band = markerBand(top.image);
        const QRect bandArea(top.topLeft + QPoint(0, band.top),
                             QSize(top.image.width(), band.bottom - band.top + 1));
        const auto painted = [&](const QRect& area) {
            int n = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    n += qAlpha(over.pixel(x, y)) != 0;
            return n;
        };
        QVERIFY(!bandArea.isEmpty());
        QCOMPARE(painted(bandArea), 0);
        QVERIFY(painted(QRect(top.topLeft, QSize(top.image.width(), band.top))) > 100);
    }
    // Resuming: the live sweep, where it stood.
    form.Reprendrelenregistrement1->trigger();
    QVERIFY(!form.recordView().reviewing());
    QCOMPARE(form.recordView().shownTraces().canvas[0].image, live);
    form.Timer1Timer();
    QVERIFY(form.bench().traces().SweepPos > 7 * form.bench().sweepStep());
    // While recording, the keys do nothing.
    QTest::keyClick(&form, Qt::Key_PageUp);
    QVERIFY(!form.recordView().reviewing());
}

// The cursor follows the arrow keys while paused, tells the time since the
// sweep began and counts the spikes within the second around it; resuming
// takes it away.
void TestRecording::cursorWhilePaused() {
    MainScreenFixture fx;
    TFormNoci form;
    QVERIFY(bringUp(form));
    // Before anything was recorded the arrows are left to the movies.
    QTest::keyClick(&form, Qt::Key_Right);
    QVERIFY(!form.recordView().cursorShown());
    form.Demarrer1->trigger();
    setHeat(form, 2);
    ticks(form, 60);
    QTest::keyClick(&form, Qt::Key_Right);
    QVERIFY(!form.recordView().cursorShown()); // not while recording
    form.Reprendrelenregistrement1->trigger();
    QTest::keyClick(&form, Qt::Key_Right);
    QVERIFY(form.recordView().cursorShown());
    // A tick a press; with Shift, a second.
    const int step = form.bench().sweepStep();
    const int shown = form.recordView().cursorColumn();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&form, Qt::Key_Right);
    QCOMPARE(form.recordView().cursorColumn(), shown + 3 * step);
    QTest::keyClick(&form, Qt::Key_Left);
    QTest::keyClick(&form, Qt::Key_Left);
    QTest::keyClick(&form, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&form, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(form.recordView().cursorColumn(), shown + step + 20 * step);
    QTest::keyClick(&form, Qt::Key_Left);
    QCOMPARE(form.recordView().cursorColumn(), SweepMargin + 20 * step);
    const QStringList texts = form.recordView().cursorTexts();
    QCOMPARE(texts[0], QStringLiteral("2,0\u00a0s"));
    // The somesthetic fibre's one impulse a second: one spike in any second.
    QCOMPARE(texts[2], QStringLiteral("1\u00a0imp/s"));
    const int level = form.bench().level();
    QVERIFY(level > 60);
    QVERIFY(!texts[1].startsWith(u'0'));
    form.Reprendrelenregistrement1->trigger();
    QVERIFY(!form.recordView().cursorShown());
}

// In English the cursor's seconds have a decimal point, one spike a second is
// "1 spike/s", and a screen reader hears the counts in English's plural.
void TestRecording::overlayInEnglish() {
    startLanguage(QString(), Language::English);
    const auto french = qScopeGuard([] { setLanguage(Language::French); });
    MainScreenFixture fx;
    TFormNoci form;
    QVERIFY(bringUp(form));
    form.Demarrer1->trigger();
    setHeat(form, 2);
    ticks(form, 60);
    form.Reprendrelenregistrement1->trigger();
    form.recordView().moveCursor(1); // shows it where the sweep begins
    form.recordView().moveCursor(20 * form.bench().sweepStep());
    const QStringList texts = form.recordView().cursorTexts();
    QCOMPARE(texts[0], QStringLiteral("2.0\u00a0s"));
    QCOMPARE(texts[2], QStringLiteral("1\u00a0spike/s"));
    QVERIFY(texts[1].endsWith(QStringLiteral("\u00a0spikes/s")));
    QCOMPARE(traceNodeDescription(TraceChannel::Nociceptor, 0),
             QStringLiteral("C nociceptive fibre: 0 spikes per second"));
    QCOMPARE(traceNodeDescription(TraceChannel::Somesthetic, 1),
             QStringLiteral("Aβ touch fibre: 1 spike per second"));
    QCOMPARE(traceNodeDescription(TraceChannel::Spinal, 2),
             QStringLiteral("Spinal nociceptive neuron: 2 spikes per second"));
}

// Shown on request; with the shipped curve at strong heat the nociceptor's
// readout is the curve's value at level 100 within one spike.
void TestRecording::liveRatesReadTheModel() {
    MainScreenFixture fx;
    QFile::remove(QStringLiteral("c1.crb"));
    QVERIFY(QFile::copy(QStringLiteral(NOCI_DATA_DIR "/c1.crb"), QStringLiteral("c1.crb")));
    TFormNoci form;
    QVERIFY(bringUp(form));
    QVERIFY(!form.recordView().showsRates());
    QTest::keyClick(&form, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(form.recordView().showsRates());
    form.Demarrer1->trigger();
    setHeat(form, 2);
    ticks(form, 60);
    QCOMPARE(form.bench().level(), MaxLevel);
    const NerveRates counted = form.recordView().recorder().liveRates().rates();
    QVERIFY2(qAbs(counted.NociceptorRate - form.bench().curve()[MaxLevel]) <= 1,
             qPrintable(QString::number(counted.NociceptorRate)));
    QCOMPARE(counted.SomestheticRate, 1);
    form.recordView().ratesEntry->trigger();
    QVERIFY(!form.recordView().showsRates());
}

QTEST_MAIN(TestRecording)
#include "tst_recording.moc"
