// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main screen: activation, the tick, the traces on the window, closing.
#include "failonwarning.h"
#include "mainscreenfixture.h"

#include <QMenuBar>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTimer>
#if defined(__SANITIZE_ADDRESS__)
#define NOCI_ASAN 1
#include <sanitizer/lsan_interface.h>
#endif

using namespace noci;

namespace {

// Counts the window's repaints and the movie view's paints within them.
struct Paints : QObject {
    Paints(QWidget* window, QWidget* view) : m_window(window), m_view(view) {
        window->installEventFilter(this);
        view->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window && event->type() == QEvent::UpdateRequest)
            ++windowPaints;
        if (watched == m_view && event->type() == QEvent::Paint)
            ++viewPaints;
        return false;
    }
    QWidget* m_window;
    QWidget* m_view;
    int windowPaints = 0;
    int viewPaints = 0;
};

} // namespace

class TestMainScreen : public QObject {
    Q_OBJECT
private slots:
    void init() { failOnAnyWarning(); }
    void activationBringsTheBenchToItsStart();
    void activationRunsOnce();
    void missingCurve();
    void missingMovies();
    void tickFollowsTheHeat();
    void tickReadsAnyText_data();
    void tickReadsAnyText();
    void recordingDrawsOnTheWindow();
    void sweepPositionShownInTheMenuBar();
    void onePaintPerTick();
    void closingShrinksTheWindow();
};

void TestMainScreen::activationBringsTheBenchToItsStart() {
    MainScreenFixture fx;
    TFormNoci form;
    // A state the activation must undo.
    form.bench().setScale(12);
    form.bench().setRecording(true);
    form.bench().setLevel(77);
    QVERIFY(bringUp(form));
    QVERIFY(fx.reports.isEmpty());

    QCOMPARE(form.DataFolder, fx.folder);
    QCOMPARE(form.bench().recording(), false);
    QCOMPARE(form.bench().sweepStep(), 8);
    QCOMPARE(form.bench().level(), 20);
    QCOMPARE(form.bench().traces().SweepPos, 0);
    QCOMPARE(form.bench().traces().PenState, -1);
    QCOMPARE(form.bench().curve()[99], 33);

    const QSize client = form.clientArea()->size();
    const BenchLayout expected = benchLayout(client.width(), client.height());
    QCOMPARE(form.Panel1->geometry(), expected.Panel1);
    QCOMPARE(form.Panel2->geometry(), expected.Panel2);
    QCOMPARE(form.bench().traces().canvas[0].image.size(), expected.ImageOscilloN.size());
    QCOMPARE(form.bench().traces().canvas[2].topLeft, expected.ImageOscilloN3.topLeft());
    QCOMPARE(form.FlashXP->size(), expected.Panel1.size());

    QCOMPARE(form.FlashMenu->movie(), fx.folder + QStringLiteral("/menu_panel2.swf"));
    QCOMPARE(form.FlashXP->movie(), fx.folder + QStringLiteral("/pied.swf"));
    QVERIFY(form.FlashXP->isLoaded());
    QVERIFY(form.FlashMenu->isLoaded());
    QVERIFY(form.FlashXP->isPlaying());
    QVERIFY(form.FlashXP->view()->hasFocus());
}

void TestMainScreen::activationRunsOnce() {
    MainScreenFixture fx;
    TFormNoci form;
    QVERIFY(bringUp(form));
    form.DataFolder = QStringLiteral("marque");
    form.bench().setLevel(77);
    form.bench().setRecording(true);

    // Another program takes the focus and gives it back.
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&form, &deactivate);
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&form, &activate);
    // A modal screen shown and closed over it.
    TFormSchema schema(&form);
    whenReady(
        &schema, [&] { return explanationUp(schema); }, [&] { schema.close(); });
    schema.exec();
    QCoreApplication::sendEvent(&form, &activate); // the focus handed back

    QCOMPARE(form.DataFolder, QStringLiteral("marque"));
    QCOMPARE(form.bench().recording(), true);
    form.Timer1Timer(); // moving back to rest, tick by tick, not reset
    QCOMPARE(form.bench().level(), smoothLevel(77, RestLevel));
}

void TestMainScreen::missingCurve() {
    MainScreenFixture fx({QStringLiteral("c1.crb")});
    TFormNoci form;
    QVERIFY(bringUp(form));
    QCOMPARE(fx.reports, QStringList{QStringLiteral("Fichier introuvable.")});
    QVERIFY(form.FlashXP->isLoaded());
    QVERIFY(form.FlashMenu->isLoaded());
    QVERIFY(!form.bench().traces().canvas[2].image.isNull());

    form.FlashXP->SetVariable(QStringLiteral("feu"), QStringLiteral("2"));
    for (int i = 0; i < 40; ++i)
        form.Timer1Timer();
    QCOMPARE(form.bench().level(), 100);
    QCOMPARE(form.bench().rates().NociceptorRate, 0);
    QCOMPARE(form.bench().rates().SpinalRate, 0);
}

void TestMainScreen::missingMovies() {
    MainScreenFixture fx({QStringLiteral("pied.swf"), QStringLiteral("menu_panel2.swf")});
    TFormNoci form;
    QVERIFY(bringUp(form));
    // Each player tells what it is missing; the activation still reads the curve.
    QVERIFY(form.FlashXP->failure().contains(QStringLiteral("pied.swf")));
    QVERIFY(form.FlashMenu->failure().contains(QStringLiteral("menu_panel2.swf")));
    QCOMPARE(form.bench().curve()[99], 33);
    QVERIFY(fx.reports.isEmpty());
    form.Timer1Timer(); // no movie: every variable reads as 0
    QCOMPARE(form.bench().rates().SomestheticRate, 1);
}

void TestMainScreen::tickFollowsTheHeat() {
    MainScreenFixture fx;
    TFormNoci form;
    QVERIFY(bringUp(form));
    QVERIFY(form.FlashXP->SetVariable(QStringLiteral("feu"), QStringLiteral("2")));
    const QList<int> rising{28, 35, 41, 46};
    for (int expected : rising) {
        form.Timer1Timer();
        QCOMPARE(form.bench().level(), expected);
    }
    QCOMPARE(form.bench().rates().NociceptorRate, 46 / 3);
    QCOMPARE(form.bench().recording(), false); // the model runs while nothing is recorded
    QCOMPARE(form.bench().traces().SweepPos, 0);

    form.FlashXP->SetVariable(QStringLiteral("stim"), QStringLiteral("1"));
    form.FlashXP->SetVariable(QStringLiteral("morphine"), QStringLiteral("1"));
    form.Timer1Timer(); // level 51: the gate acts, then morphine
    QCOMPARE(form.bench().level(), 51);
    QCOMPARE(form.bench().rates().SomestheticRate, 21);
    QCOMPARE(form.bench().rates().SpinalRate, (17 - 10) / 2 - 1);
}

void TestMainScreen::tickReadsAnyText_data() {
    QTest::addColumn<QString>("feu");
    QTest::addColumn<QString>("morphine");
    QTest::addColumn<int>("level");
    QTest::addRow("blanks and sign") << " +2"
                                     << "0" << 28;
    QTest::addRow("decimal cut") << "1.9"
                                 << "0" << 24;
    QTest::addRow("empty") << ""
                           << "" << 20;
    QTest::addRow("huge") << "99999999999999999999"
                          << "99999999999999999999" << 28;
    QTest::addRow("below int32") << "-2147483649"
                                 << "-2147483649" << 18;
    QTest::addRow("morphine -1") << "2"
                                 << "-1" << 28;
    QTest::addRow("non-ascii digits") << QString::fromUtf8("٢") << QString::fromUtf8("٣") << 20;
    QTest::addRow("nul") << QString(QChar(0)) + u'2' << QString(QChar(0)) << 20;
    QTest::addRow("hexadecimal") << "$2"
                                 << "0x1" << 28;
}

void TestMainScreen::tickReadsAnyText() {
    QFETCH(QString, feu);
    QFETCH(QString, morphine);
    MainScreenFixture fx;
    TFormNoci form;
    QVERIFY(bringUp(form));
    form.FlashXP->SetVariable(QStringLiteral("feu"), feu);
    form.FlashXP->SetVariable(QStringLiteral("morphine"), morphine);
    form.Timer1Timer();
    QTEST(form.bench().level(), "level");
    QVERIFY(form.bench().rates().SpinalRate >= 0);
    QVERIFY(fx.reports.isEmpty());
}

void TestMainScreen::recordingDrawsOnTheWindow() {
    MainScreenFixture fx;
    TFormNoci form;
    QVERIFY(bringUp(form));
    form.FlashXP->SetVariable(QStringLiteral("feu"), QStringLiteral("2"));
    form.Demarrer1Click();
    for (int i = 0; i < 60; ++i)
        form.Timer1Timer();
    QCOMPARE(form.bench().traces().SweepPos, 60 * 8);
    QCOMPARE(form.temps1->text(), QStringLiteral("480"));

    // What the window shows is what the images held at the last copy.
    const QImage window = form.clientArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const TraceCanvas& c : form.bench().traces().canvas) {
        const QImage onWindow = window.copy(QRect(c.topLeft, c.image.size()));
        QCOMPARE(onWindow, c.image);
    }
    // Spikes on the spinal trace: the heat is on and nothing holds it back.
    const TraceCanvas& spinal = form.bench().traces().canvas[int(TraceChannel::Spinal)];
    const int spikeY = form.bench().traces().canvas[0].image.height() / 4 + 1;
    int spikes = 0;
    for (int x = 0; x < spinal.image.width(); ++x)
        spikes += spinal.image.pixel(x, spikeY) == qRgb(255, 0, 0);
    QVERIFY2(spikes > 5, qPrintable(QString::number(spikes)));
}

void TestMainScreen::sweepPositionShownInTheMenuBar() {
    // The caption changes at every recorded tick; what the screen shows of
    // the menu bar must follow it: in the first sweep, where each caption is
    // drawn from the digits' glyphs; in the next ones, where the captions come back and are
    // shown from what it painted; and after the bar's colours change.
    MainScreenFixture fx;
    TFormNoci form;
    QVERIFY(bringUp(form));
    form.Demarrer1Click();
    QMenuBar* bar = form.menuBar();
    // A tick, then whether the screen shows the caption as the bar paints it.
    const auto tickShowsCaption = [&] {
        form.Timer1Timer();
        QCoreApplication::processEvents();
        const QRect item = bar->actionGeometry(form.temps1);
        const QImage shown = form.screen()
                                 ->grabWindow(form.winId())
                                 .toImage()
                                 .copy(item.translated(bar->mapTo(&form, QPoint(0, 0))))
                                 .convertToFormat(QImage::Format_RGB32);
        const QImage fresh = bar->grab(item).toImage().convertToFormat(QImage::Format_RGB32);
        return form.temps1->text() == QString::number(form.bench().traces().SweepPos) &&
               shown == fresh;
    };
    const int sweep = (form.bench().traces().canvas[2].image.width() - 8) / 8 + 1;
    for (int tick = 0; tick < sweep + 14; ++tick)
        QVERIFY2(
            tickShowsCaption(),
            qPrintable(
                QStringLiteral("stale caption %1 at tick %2").arg(form.temps1->text()).arg(tick)));
    QVERIFY(form.keptCaptions().bytes() > 0);
    QVERIFY(form.keptCaptions().composed() > 0);
    QVERIFY(form.keptCaptions().fromCells() > 0);
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, Qt::darkCyan);
    palette.setColor(QPalette::ButtonText, Qt::yellow);
    bar->setPalette(palette);
    for (int tick = 0; tick < 14; ++tick)
        QVERIFY2(tickShowsCaption(), qPrintable(QStringLiteral("stale caption %1 after the colours "
                                                               "changed")
                                                    .arg(form.temps1->text())));
}

// While recording with the experiment's waves moving, a tick is one repaint
// of the window: the movie steps with the tick, and its frame is painted
// with the traces and the caption, not a moment later in a paint of its own.
void TestMainScreen::onePaintPerTick() {
    MainScreenFixture fx;
    TFormNoci form;
    QVERIFY(bringUp(form));
    MoviePlayer* experiment = form.FlashXP;
    {
#ifdef NOCI_ASAN
        // Qt 6.4's software scene graph does not free the copy it makes of
        // the movie's still picture when the view goes: Qt's, not ours.
        __lsan::ScopedDisabler qtKeepsThePicture;
#endif
        experiment->showMovie(QStringLiteral(NOCI_DATA_DIR "/pied.swf"));
        QVERIFY2(experiment->isLoaded(), qPrintable(experiment->failure()));
        QVERIFY(experiment->SetVariable(QStringLiteral("feu"), QStringLiteral("2")));
        form.Demarrer1Click();
        // The still parts of the scene are painted again for the heat first.
        const QObject* still =
            experiment->rootItem()->findChild<QObject*>(QStringLiteral("cliche"));
        QVERIFY(still);
        QTRY_VERIFY(still->property("pret").toBool());
        experiment->drawPendingFrame();
        QCoreApplication::sendPostedEvents();
    }

    QSignalSpy drawn(experiment->view()->quickWindow(), &QQuickWindow::afterRendering);
    const Paints paints(&form, experiment->view());
    QList<int> steps;
    for (int tick = 1; tick <= 8; ++tick) {
        const qsizetype frames = drawn.size();
        const int viewPaints = paints.viewPaints;
        form.Timer1Timer();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(paints.windowPaints, tick);
        const int stepped = int(drawn.size() - frames);
        steps << stepped;
        QCOMPARE(paints.viewPaints - viewPaints, stepped);
        // Nothing is left for the movie to draw later.
        experiment->drawPendingFrame();
        QCOMPARE(drawn.size(), frames + stepped);
    }
    // The waves rise every other tick.
    QCOMPARE(steps.count(1), 4);
    QCOMPARE(steps.count(0), 4);
    QVERIFY(steps.at(0) != steps.at(1));
}

void TestMainScreen::closingShrinksTheWindow() {
    MainScreenFixture fx;
    TFormNoci form;
    QVERIFY(bringUp(form));
    form.Quitter1Click();
    QVERIFY(!form.isVisible());
    QCOMPARE(form.size(), QSize(50, 50));
}

QTEST_MAIN(TestMainScreen)
#include "tst_mainscreen.moc"
