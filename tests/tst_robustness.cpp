// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Bad inputs and failing handlers on the whole bench: each is told in French,
// the program runs on, and nothing of the earlier state is lost.
#include "curve.h"
#include "failonwarning.h"
#include "mainscreenfixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QQmlEngine>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace noci;

namespace {

QString robustnessFixture(const QString& name) {
    return QStringLiteral(NOCI_TEST_DATA "/robustness/") + name;
}

// Puts a test movie in the bench's folder under a program name.
bool replaceMovie(const MainScreenFixture& fx, const QString& programName, const QString& fixture) {
    const QString target = fx.folder + u'/' + programName;
    QFile::remove(target);
    return QFile::copy(robustnessFixture(fixture), target);
}

bool writeFile(const QString& path, const QByteArray& content) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

// Runs the bench's tick as its timer delivers it.
void tick(TFormNoci& form, int times = 1) {
    for (int i = 0; i < times; ++i)
        QMetaObject::invokeMethod(form.Timer1, "timeout");
}

// Watches the error boxes the program opens: what each shows, and a hook run
// as each one appears (to act while it is open and to close it).
class BoxWatcher : public QObject {
public:
    struct Box {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        int buttons;
    };
    QList<Box> shown;
    int closed = 0;
    std::function<void(QMessageBox*, int)> onShown;

    BoxWatcher() { qApp->installEventFilter(this); }
    ~BoxWatcher() override { qApp->removeEventFilter(this); }

    // Clicks the box's OK button, as the learner would, once `ready` holds
    // (checked every 10 ms); `before` runs just before the click.
    void closeWhen(QMessageBox* box, std::function<bool()> ready,
                   std::function<void()> before = {}) {
        auto* poll = new QTimer(box);
        poll->setInterval(10);
        connect(poll, &QTimer::timeout, box, [this, box, poll, ready, before] {
            if (!ready())
                return;
            poll->stop();
            if (before)
                before();
            ++closed;
            box->button(QMessageBox::Ok)->click();
        });
        poll->start();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Show)
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                shown << Box{box->windowTitle(), box->text(), box->icon(),
                             int(box->buttons().size())};
                if (onShown)
                    onShown(box, int(shown.size()) - 1);
            }
        return false;
    }
};

ResponseCurveTable identityCurve() {
    ResponseCurveTable c;
    for (std::size_t i = 0; i < c.size(); ++i)
        c[i] = qint32(i);
    return c;
}

QByteArray identityFile() {
    QByteArray out;
    for (int i = 0; i <= 100; ++i)
        out += QByteArray::number(i) + "\r\n";
    return out;
}

} // namespace

class TestRobustness : public QObject {
    Q_OBJECT
private slots:
    void init() { failOnAnyWarning(); }
    void initTestCase();
    void curveUnreadableByTheUser();
    void curveFaultsKeepTheBenchRunning_data();
    void curveFaultsKeepTheBenchRunning();
    void movieHandlerFailingAtEveryTurn();
    void commandFloodThroughTheDispatch();
    void megabyteCommands_data();
    void megabyteCommands();
    void hostileVariables();
    void movieDestroyingItself();
    void errorBoxHoldsBackRepeats();
    void failingHandlerReportedOnce_data();
    void failingHandlerReportedOnce();
};

void TestRobustness::initTestCase() {
    QCoreApplication::setApplicationName(QStringLiteral("Nociception"));
}

// Root reads every file, so the case runs as "nobody", in a child process;
// it comes first, before any movie engine has started a thread.
void TestRobustness::curveUnreadableByTheUser() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
    const QString path = dir.filePath(QStringLiteral("c1.crb"));
    QVERIFY(writeFile(path, identityFile()));
    QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));

    auto attempt = [&path]() -> QByteArray {
        ResponseCurveTable curve;
        curve.fill(5);
        try {
            loadResponseCurve(path, curve);
            return "pas d'erreur";
        } catch (const Error& e) {
            ResponseCurveTable five;
            five.fill(5);
            return (curve == five ? "" : "courbe modifiée: ") + e.message().toUtf8();
        }
    };

    QByteArray message;
    if (geteuid() != 0) {
        message = attempt();
    } else {
        int channel[2];
        QVERIFY(::pipe(channel) == 0);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            ::close(channel[0]);
            QByteArray out = "setuid impossible";
            if (::setgid(65534) == 0 && ::setuid(65534) == 0)
                out = attempt();
            const ssize_t written = ::write(channel[1], out.constData(), size_t(out.size()));
            ::_exit(written == out.size() ? 0 : 1);
        }
        ::close(channel[1]);
        char buffer[512];
        ssize_t n;
        while ((n = ::read(channel[0], buffer, sizeof buffer)) > 0)
            message.append(buffer, n);
        ::close(channel[0]);
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    QCOMPARE(QString::fromUtf8(message),
             QStringLiteral("Accès refusé au fichier de courbe «\u00a0c1.crb\u00a0»"));
}

void TestRobustness::curveFaultsKeepTheBenchRunning_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("report");
    QTest::addColumn<int>("entriesRead"); // entries that took new values before the error

    const QString badNumber = QStringLiteral("Saisie numérique incorrecte.");
    QTest::addRow("missing") << "missing" << QByteArray() << "Fichier introuvable." << 0;
    QTest::addRow("folder") << "folder" << QByteArray()
                            << "«\u00a0c1.crb\u00a0» est un dossier et non un fichier de courbe."
                            << 0;
    QTest::addRow("binary noise") << "file" << QByteArray("-4\n\x9c\xff\x01\x80\n", 9) << badNumber
                                  << 1;
    QTest::addRow("too large for 32 bits")
        << "file" << QByteArray("-4\n-3\n2147483648\n") << badNumber << 2;
    QTest::addRow("named pipe") << "fifo" << QByteArray()
                                << "«\u00a0c1.crb\u00a0» n’est pas un fichier ordinaire." << 0;
    QTest::addRow("endless device")
        << "device" << QByteArray() << "«\u00a0c1.crb\u00a0» n’est pas un fichier ordinaire." << 0;
}

// The curve goes bad while the bench records: the reload through the menu is
// reported and the recording, the scale and the curve read before all go on.
void TestRobustness::curveFaultsKeepTheBenchRunning() {
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);
    QFETCH(QString, report);
    QFETCH(int, entriesRead);
    MainScreenFixture fx;
    const QString curvePath = fx.folder + QStringLiteral("/c1.crb");
    QVERIFY(writeFile(curvePath, identityFile()));
    TFormNoci form;
    QVERIFY(bringUp(form));
    QVERIFY(fx.reports.isEmpty());
    QCOMPARE(form.bench().curve(), identityCurve());
    form.FlashXP->SetVariable(QStringLiteral("feu"), QStringLiteral("2"));
    form.timeScaleEntries[size_t(timeScaleNamed("large"))]->trigger();
    form.Demarrer1->trigger();
    tick(form, 40);
    QCOMPARE(form.bench().level(), 100);

    QVERIFY(QFile::remove(curvePath));
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(curvePath));
    else if (kind == QLatin1String("file"))
        QVERIFY(writeFile(curvePath, content));
    else if (kind == QLatin1String("fifo"))
        QVERIFY(::mkfifo(QFile::encodeName(curvePath).constData(), 0644) == 0);
    else if (kind == QLatin1String("device"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), curvePath));

    form.Charger1->trigger();
    QCOMPARE(fx.reports, QStringList{report});
    ResponseCurveTable expected = identityCurve();
    for (int i = 0; i < entriesRead; ++i)
        expected[std::size_t(i)] = i - 4;
    QCOMPARE(form.bench().curve(), expected);

    const qint32 before = form.bench().traces().SweepPos;
    tick(form);
    QCOMPARE(form.bench().recording(), true);
    QCOMPARE(form.bench().sweepStep(), 12);
    QCOMPARE(form.bench().traces().SweepPos, before + 12);
    QCOMPARE(form.bench().rates().NociceptorRate, 100);
    QVERIFY(form.FlashXP->isLoaded());
    QCOMPARE(fx.reports.size(), 1);
}

// A runtime error in one of the movie's handlers, a thousand times a second:
// the bench reads on, and the player's list of warnings stays bounded.
void TestRobustness::movieHandlerFailingAtEveryTurn() {
    MainScreenFixture fx;
    QVERIFY(replaceMovie(fx, QStringLiteral("pied.swf"), QStringLiteral("failing_handler.qml")));
    TFormNoci form;
    // Thousands of the same line on the test's output would only hide the rest.
    form.FlashXP->setWarningsToStandardError(false);
    QVERIFY(bringUp(form, Ticks::FromTimer));
    QVERIFY(form.FlashXP->isLoaded());
    QTRY_VERIFY_WITH_TIMEOUT(form.FlashXP->GetVariable(QStringLiteral("failures")).toInt() > 2000,
                             60000);
    QTRY_VERIFY(form.bench().level() > 41); // ticks ran and read feu = 2
    QVERIFY(fx.reports.isEmpty());
    const QStringList warnings = form.FlashXP->warnings();
    QVERIFY(!warnings.isEmpty());
    QVERIFY(warnings.first().contains(QStringLiteral("fonctionInconnue")));
    QVERIFY2(warnings.size() <= 100, qPrintable(QString::number(warnings.size())));
}

// A panel raising thousands of commands a second: each goes through the
// dispatch, in order, and the bench's ticks run between them all along.
void TestRobustness::commandFloodThroughTheDispatch() {
    MainScreenFixture fx;
    QVERIFY(replaceMovie(fx, QStringLiteral("menu_panel2.swf"), QStringLiteral("flood_panel.qml")));
    TFormNoci form;
    int delivered = 0;
    QList<int> deliveredAtTicks;
    connect(form.FlashMenu, &MoviePlayer::FSCommand, this,
            [&](const QString&, const QString&) { ++delivered; });
    connect(form.Timer1, &QTimer::timeout, this, [&] { deliveredAtTicks << delivered; });
    QElapsedTimer clock;
    clock.start();
    QVERIFY(bringUp(form, Ticks::FromTimer));
    form.FlashXP->SetVariable(QStringLiteral("feu"), QStringLiteral("2"));
    constexpr int Limit = 5000;
    QTRY_COMPARE_WITH_TIMEOUT(delivered, Limit, 120000);
    qInfo("%d commands in %lld ms, %d ticks meanwhile", Limit, clock.elapsed(),
          int(deliveredAtTicks.size()));
    QCOMPARE(form.FlashMenu->GetVariable(QStringLiteral("raised")).toInt(), Limit);
    const auto duringTheFlood = std::count_if(deliveredAtTicks.begin(), deliveredAtTicks.end(),
                                              [](int n) { return n > 0 && n < Limit; });
    QVERIFY2(duringTheFlood >= 2, qPrintable(QString::number(duringTheFlood)));
    QVERIFY(form.bench().level() > 20);
    // The last command of the flood sets the state.
    const QList<qint32> stepAfter{4, 4, 12, 12, 8, 8, 16, 16};
    QCOMPARE(form.bench().sweepStep(), stepAfter[(Limit - 1) % 8]);
    QVERIFY(fx.reports.isEmpty());
}

void TestRobustness::megabyteCommands_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("args");
    QTest::addColumn<int>("step");
    const QString mega(1 << 20, u'e');
    const TimeScale& narrowest = TimeScales.front();
    QTest::addRow("long unknown name") << mega << QString() << NormalSweepStep;
    QTest::addRow("known name, long tail")
        << narrowest.commandText() + mega << QString() << NormalSweepStep;
    QTest::addRow("long argument") << narrowest.commandText() << mega << narrowest.sweepStep;
}

// Through the dispatch handler itself, then raised by the panel movie.
void TestRobustness::megabyteCommands() {
    QFETCH(QString, command);
    QFETCH(QString, args);
    QFETCH(int, step);
    MainScreenFixture fx;
    TFormNoci form;
    QVERIFY(bringUp(form));
    form.FlashMenuFSCommand(command, args);
    QCOMPARE(form.bench().sweepStep(), step);
    form.timeScaleEntries[NormalTimeScale]->trigger();
    raise(form.FlashMenu, command, args);
    QTRY_COMPARE(form.bench().sweepStep(), step);
    QVERIFY(fx.reports.isEmpty());
}

// Variables whose reading throws, a megabyte of digits, an array, a failed
// binding: the ticks read them as text and the model stays in its bounds.
void TestRobustness::hostileVariables() {
    MainScreenFixture fx;
    QVERIFY(replaceMovie(fx, QStringLiteral("pied.swf"), QStringLiteral("hostile_variables.qml")));
    TFormNoci form;
    form.FlashXP->setWarningsToStandardError(false); // its bindings fail on purpose
    QVERIFY(bringUp(form));
    QVERIFY2(form.FlashXP->isLoaded(), qPrintable(form.FlashXP->failure()));
    form.Demarrer1->trigger();
    tick(form, 30);
    QCOMPARE(form.bench().level(), 20);
    QCOMPARE(form.bench().rates().SomestheticRate, std::numeric_limits<qint32>::max());
    QVERIFY(form.bench().rates().SpinalRate >= 0);
    QCOMPARE(form.bench().traces().SweepPos, 30 * 8);
    QVERIFY(fx.reports.isEmpty());
}

// A movie that tries to destroy its own root: the engine refuses, and the
// player and the ticks carry on with it.
void TestRobustness::movieDestroyingItself() {
    MainScreenFixture fx;
    QVERIFY(replaceMovie(fx, QStringLiteral("pied.swf"), QStringLiteral("self_destroying.qml")));
    TFormNoci form;
    form.FlashXP->setWarningsToStandardError(false); // its mistakes are checked, not printed
    QVERIFY(bringUp(form));
    QTRY_VERIFY(!form.FlashXP->warnings().isEmpty()); // the attempt was made
    QVERIFY(form.FlashXP->warnings().first().contains(QStringLiteral("destroy")));
    tick(form, 5);
    form.FlashXP->Play();
    form.FlashXP->focusMovie();
    tick(form, 5);
    QVERIFY(form.FlashXP->isLoaded());
    QCOMPARE(form.FlashXP->GetVariable(QStringLiteral("feu")), QStringLiteral("2"));
    QVERIFY(form.bench().level() > 20);
    QVERIFY(fx.reports.isEmpty());
}

// The activation throws on a bad curve, with the real error box: while it is
// open, the same error raised again is held back and a different one waits
// its turn; the ticks go on under the box and after it.
void TestRobustness::errorBoxHoldsBackRepeats() {
    MainScreenFixture fx;
    QVERIFY(writeFile(fx.folder + QStringLiteral("/c1.crb"), QByteArray("1\nabc\n")));
    setErrorSink({});
    TFormNoci form;
    BoxWatcher boxes;
    qint32 levelUnderTheBox = -1;
    bool triggered = false;
    boxes.onShown = [&](QMessageBox* box, int index) {
        if (index > 0) {
            boxes.closeWhen(box, [] { return true; });
            return;
        }
        form.FlashXP->SetVariable(QStringLiteral("feu"), QStringLiteral("2"));
        QTimer::singleShot(0, box, [&] { // in the box's own event loop
            for (int i = 0; i < 3; ++i)
                form.Charger1->trigger();
            QFile::remove(fx.folder + QStringLiteral("/c1.crb"));
            form.Charger1->trigger();
            form.Charger1->trigger();
            triggered = true;
        });
        // Open until the triggers have run and the timer has ticked under it.
        boxes.closeWhen(
            box, [&] { return triggered && form.bench().level() > 20; },
            [&] { levelUnderTheBox = form.bench().level(); });
    };
    QVERIFY(bringUp(form, Ticks::FromTimer));
    QTRY_COMPARE_WITH_TIMEOUT(boxes.closed, 2, 20000);
    QTRY_VERIFY(form.bench().level() > levelUnderTheBox); // and ticks on after it

    QCOMPARE(boxes.shown.size(), 2);
    QCOMPARE(boxes.shown[0].text, QStringLiteral("Saisie numérique incorrecte."));
    QCOMPARE(boxes.shown[1].text, QStringLiteral("Fichier introuvable."));
    for (const BoxWatcher::Box& b : boxes.shown) {
        QCOMPARE(b.title, QStringLiteral("Nociception"));
        QCOMPARE(b.icon, QMessageBox::Critical);
        QCOMPARE(b.buttons, 1);
    }
    QCOMPARE(form.bench().curve()[0], 1); // read before the bad token
    QVERIFY(form.FlashXP->isLoaded() && form.FlashMenu->isLoaded());
}

void TestRobustness::failingHandlerReportedOnce_data() {
    QTest::addColumn<bool>("fromMovie");
    QTest::addRow("timer tick") << false;
    QTest::addRow("movie command") << true;
}

// No real input makes the tick or a panel command throw (the model saturates,
// the drawing clips); this wires a failing handler the way the bench wires
// its own, through guarded(), to a real timer or a real player, and shows it
// with the real error box: one box for a failure that repeats while it is
// open, then the next events run normally.
void TestRobustness::failingHandlerReportedOnce() {
    QFETCH(bool, fromMovie);
    setErrorSink({});
    bool failing = true;
    int events = 0;
    int eventsAtClose = -1;
    auto handler = [&] {
        ++events;
        if (failing)
            throw Error(QStringLiteral("Division par zéro"));
    };

    QTimer timer;
    MoviePlayer player;
    if (fromMovie) {
        player.setMovie(QStringLiteral(NOCI_TEST_DATA "/player/commands.qml"));
        QVERIFY(player.isLoaded());
        connect(&player, &MoviePlayer::FSCommand, this,
                [&](const QString&, const QString&) { guarded(handler); });
    } else {
        timer.setInterval(10);
        connect(&timer, &QTimer::timeout, this, [&] { guarded(handler); });
    }

    BoxWatcher boxes;
    // A command movie goes on raising under the box; a timer cannot tick
    // again before its own tick has returned, while another timer as quick
    // ticks ten times under the box.
    QTimer other;
    other.setInterval(10);
    int otherTicks = 0;
    int otherTicksAtOpen = 0;
    connect(&other, &QTimer::timeout, this, [&] { ++otherTicks; });
    other.start();
    boxes.onShown = [&](QMessageBox* box, int) {
        otherTicksAtOpen = otherTicks;
        boxes.closeWhen(
            box, [&] { return fromMovie ? events > 6 : otherTicks > otherTicksAtOpen + 10; },
            [&] {
                failing = false;
                eventsAtClose = events;
            });
    };
    if (fromMovie)
        player.Play();
    else
        timer.start();
    QTRY_VERIFY(eventsAtClose >= 0 && events > eventsAtClose + 5);

    QCOMPARE(boxes.shown.size(), 1);
    QCOMPARE(boxes.shown[0].text, QStringLiteral("Division par zéro."));
    if (fromMovie) // the commands raised under the box failed too, and were held back
        QVERIFY2(eventsAtClose > 5, qPrintable(QString::number(eventsAtClose)));
    else // a timer is not re-entered while its own tick shows the box
        QCOMPARE(eventsAtClose, 1);
}

QTEST_MAIN(TestRobustness)
#include "tst_robustness.moc"
