// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu, its shortcuts, the command panel's dispatch and the links to help.
#include "failonwarning.h"
#include "mainscreenfixture.h"

#include "coveredwindow.h"
#include "frenchtexts.h"
#include "movieview.h"
#include "savedialog.h"

#include <QActionGroup>
#include <QApplication>
#include <QBackingStore>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

using namespace noci;

namespace {

// The areas of a widget that it repainted.
class RepaintSpy : public QObject {
public:
    // The spy is a plain object with no parent, so the test that declares it keeps it alive. Qt
    // takes a destroyed filter off the widget by itself.
    explicit RepaintSpy(QWidget* widget) { widget->installEventFilter(this); }
    // The union of all paint regions since the spy was installed, in the widget's own coordinates.
    // It is not cleared between paints, so a test installs the spy only once earlier repaints are
    // done.
    QRegion painted;

protected:
    // Returning false lets the event go on to the widget: the spy notes the area and the painting
    // happens as usual.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

// What the window holds to show: its buffer, as the screen gets it.
QImage windowBuffer(QWidget& window) {
    // A window that has not been given a buffer yet yields a null image, which callers must tell
    // apart from a drawn one. The cast holds only while the buffer's paint device is a QImage, as
    // with raster drawing. The copy is deep, so later paints do not change a picture already
    // taken.
    QBackingStore* store = window.backingStore();
    return store ? static_cast<QImage*>(store->paintDevice())->copy() : QImage();
}

// Captions in menu order, ampersands kept. A separator has no text and appears as an empty string,
// and a hidden entry gets a suffix, so one list comparison checks order, grouping and visibility
// together.
QStringList captions(const QList<QAction*>& actions) {
    QStringList out;
    for (QAction* a : actions)
        out << a->text() + (a->isVisible() ? QString() : QStringLiteral(" (caché)"));
    return out;
}

// Looks for the translation file on disk, not for a loaded translator, so that tests can choose
// what to expect on machines that lack the package.
bool qtFrenchInstalled() {
    return QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                         QStringLiteral("/qtbase_fr.qm"));
}

} // namespace

// Qt Test runs init before each test function and again before each data row, so a failure on
// warnings is set up afresh every time. A slot whose name ends in _data fills the table for the
// slot of the same name. The tests share no members: each builds what it needs as locals.
class TestControls : public QObject {
    Q_OBJECT
private slots:
    void init() { failOnAnyWarning(); }
    void menuStructure();
    void shortcutNamesShown();
    void qtDialogsInFrench();
    void saveDialogShowsItsColumns();
    void checkMarks();
    void commands_data();
    void commands();
    void unknownCommandsDoNothing();
    void experimentCommandsAreNotHandled();
    void spaceAndEnter();
    void colours();
    void shortcutsWithThePlayerFocused_data();
    void shortcutsWithThePlayerFocused();
    void experimentKeysWhateverHasTheKeyboard_data();
    void experimentKeysWhateverHasTheKeyboard();
    void keyboardBackAfterADialog_data();
    void keyboardBackAfterADialog();
    void helpWhileRecording();
    void coveredBenchPaintedAsBefore_data();
    void coveredBenchPaintedAsBefore();
    void modelLimits();
};

void TestControls::menuStructure() {
    // Declared before the form here and in the other tests, so it is destroyed after it and
    // outlives everything the form does while closing.
    MainScreenFixture fx;
    TFormNoci form;
    const QList<QAction*> top = form.menuBar()->actions();
    QCOMPARE(captions(top), QStringList({"&Fichier", "Ecran", "&Aide", "temps", "&Son"}));
    // The guided session's entries and the record's come after the bench's own.
    QCOMPARE(captions(form.Fichier1->actions()),
             QStringList({"Charger (caché)", "&Quitter", "", "Séance &guidée…",
                          "&Imprimer le compte rendu…", "Enregistrer les tracés…"}));
    QCOMPARE(form.Imprimer1->shortcut(), QKeySequence(QKeySequence::Print));
    QCOMPARE(
        captions(form.Ecran1->actions()),
        QStringList({"Reset (caché)", "EffacerEcran (caché)", "Couleur de l'écran",
                     "Echelle temporelle", "Tampon (caché)", "Demarrer l'enregistrement",
                     "Arrêter l'enregistrement", "Pause / Reprendre", "", "Afficher les fréquences",
                     "Balayage précédent", "Balayage suivant", "", "Langue"}));
    QCOMPARE(captions(form.Langue1->actions()), QStringList({"Français", "English"}));
    QCOMPARE(captions(form.Fonddelcran1->actions()), QStringList({"blanc", "noir"}));
    // The time scales, widest first.
    QStringList scales;
    // Prepending reverses the table, so this expects the menu to list the scales in the opposite
    // order to TimeScales.
    for (const TimeScale& scale : TimeScales)
        scales.prepend(scale.captionText());
    QCOMPARE(captions(form.Echelletemporelle1->actions()), scales);
    QCOMPARE(captions(form.Aide1->actions()),
             QStringList({"Obtenir de l'aide", "En savoir plus", "À propos"}));
    QCOMPARE(captions(form.Ensavoirplus1->actions()), QStringList({"limites de ce modèle"}));
    QCOMPARE(captions(form.Son1->actions()),
             QStringList({"Écouter les impulsions", "", "Fibre nociceptive seule",
                          "Fibre somesthésique seule", "Neurone nociceptif médullaire seul",
                          "Les trois tracés mélangés"}));
    QVERIFY(!form.Ecouter1->isChecked()); // sound off at start
    QVERIFY(form.SonTous1->isChecked());
    QCOMPARE(form.Ecouter1->shortcut(), QKeySequence(Qt::Key_S));

    QCOMPARE(form.Demarrer1->shortcut(), QKeySequence(Qt::Key_Return));
    QCOMPARE(form.stop1->shortcut(), QKeySequence(Qt::Key_Escape));
    QCOMPARE(form.Reprendrelenregistrement1->shortcut(), QKeySequence(Qt::Key_Space));
    QCOMPARE(form.Obtenirdelaide1->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(form.Tampon1->shortcut(), QKeySequence(Qt::Key_F5));
    QCOMPARE(form.windowTitle(), QStringLiteral("Modèle pour la nociception"));
    QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
}

// The names the Ecran menu shows beside its entries, as a menu appends them
// to the caption, with Qt's own French texts where they are installed.
void TestControls::shortcutNamesShown() {
    installFrenchQtTexts();
    MainScreenFixture fx;
    TFormNoci form;
    QStringList shown;
    for (QAction* a :
         {form.Demarrer1, form.stop1, form.Reprendrelenregistrement1, form.Obtenirdelaide1})
        shown << a->shortcut().toString(QKeySequence::NativeText);
    // These names are expected whether or not Qt's French file is installed. Only the Home key
    // below depends on it.
    QCOMPARE(shown, QStringList({"Entrée", "Échap", "Espace", "F1"}));
    // The keypad's Enter is a different key code from Return, yet must be shown under the same
    // name.
    QCOMPARE(QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText),
             QStringLiteral("Entrée"));
    QCOMPARE(QKeySequence(Qt::Key_Home).toString(QKeySequence::NativeText),
             qtFrenchInstalled() ? QStringLiteral("Début") : QStringLiteral("Home"));
}

// Qt's own dialogs speak French too: their buttons, the file dialog's texts,
// and the types it gives its entries, which Qt's translations leave in English.
void TestControls::qtDialogsInFrench() {
    installFrenchQtTexts();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The model describes what is on disk, so a real folder has to exist before it can be asked
    // for its type.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("séance")));
    QFileSystemModel model;
    const QModelIndex folder = model.index(dir.filePath(QStringLiteral("séance")));
    QVERIFY(folder.isValid());
    QCOMPARE(model.type(folder), QStringLiteral("Dossier"));
    QCOMPARE(QLocale().language(), QLocale::French);
    // The skip comes after the checks on the entry type and the locale, which hold without Qt's
    // translation file. Everything below needs it.
    if (!qtFrenchInstalled())
        QSKIP("Qt's French translations are not installed (qt6-translations-l10n)");
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                             QDialogButtonBox::Yes);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Annuler"));
    QCOMPARE(buttons.button(QDialogButtonBox::Yes)->text(), QStringLiteral("&Oui"));
    QFileDialog dialog(nullptr, QStringLiteral("Enregistrer les tracés"), dir.path());
    // The system's own dialog would have no Qt labels or buttons for findChildren to return.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList labels;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        labels << label->text();
    // The failure message joins the labels actually found, which shows at once whether a text is
    // untranslated or merely worded differently.
    QVERIFY2(labels.contains(QStringLiteral("Voir dans :")), qPrintable(labels.join(u'|')));
    QVERIFY2(labels.contains(QStringLiteral("&Nom de fichier :")), qPrintable(labels.join(u'|')));
    const auto* box = dialog.findChild<QDialogButtonBox*>();
    QVERIFY(box);
    QCOMPARE(box->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Annuler"));
}

// On a 1024 × 768 screen the save dialog shows every column's heading whole,
// and the file name it offers.
void TestControls::saveDialogShowsItsColumns() {
    installFrenchQtTexts();
    // Qt's dialog keeps its column widths in the user's settings: a test's own
    // settings, without them, so that no earlier dialog's widths show here.
    QStandardPaths::setTestModeEnabled(true);
    // A failed QVERIFY returns from the function at once, so only a scope guard is sure to leave
    // test mode. It is declared before the dialog and therefore runs after the dialog's
    // destructor: whatever the dialog saves as it goes still lands in the test's settings.
    const auto back = qScopeGuard([] { QStandardPaths::setTestModeEnabled(false); });
    QSettings(QSettings::UserScope, QStringLiteral("QtProject"))
        .remove(QStringLiteral("FileDialog"));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFileDialog dialog(nullptr, QStringLiteral("Enregistrer les tracés"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // One full path goes in. The checks below expect it split, its folder as the dialog's
    // directory and its last part in the name field.
    prepareSaveDialog(dialog, dir.filePath(QStringLiteral("tracés.png")));
    QVERIFY(dialog.width() <= 1024 && dialog.height() <= 768);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, Patience));
    QCOMPARE(dialog.directory().absolutePath(), QDir(dir.path()).absolutePath());
    // The names fileNameEdit and treeView are those Qt gives the children of its own dialog.
    // Should they change, the null checks fail the test instead of letting it dereference nothing.
    const auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    QCOMPARE(name->text(), QStringLiteral("tracés.png"));
    const auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    QVERIFY(tree);
    const QHeaderView* header = tree->header();
    for (int i = 0; i < header->count(); ++i) {
        const QString heading = header->model()->headerData(i, Qt::Horizontal).toString();
        // The heading's text needs its own width plus 8 pixels of margin, measured in the header's
        // font.
        QVERIFY2(header->sectionSize(i) >= header->fontMetrics().horizontalAdvance(heading) + 8,
                 qPrintable(heading));
        // The right edge of each section must fall within the viewport, so no column is reached
        // only by scrolling sideways.
        QVERIFY2(header->sectionViewportPosition(i) + header->sectionSize(i) <=
                     header->viewport()->width(),
                 qPrintable(heading));
    }
}

void TestControls::checkMarks() {
    MainScreenFixture fx;
    TFormNoci form;
    QVERIFY(form.noir1->isChecked());
    QVERIFY(!form.blanc1->isChecked());
    QVERIFY(form.timeScaleEntries[NormalTimeScale]->isChecked());
    QVERIFY(form.timeScales->isExclusive());
    // The entries are indexed like TimeScales while the group holds them in menu order, hence the
    // reversed copy. Its element 0 is the last entry of timeScaleEntries.
    QList<QAction*> widestFirst(form.timeScaleEntries.rbegin(), form.timeScaleEntries.rend());
    QCOMPARE(form.timeScales->actions(), widestFirst);
    // Through the menu, as the learner picks them.
    form.blanc1->trigger();
    QVERIFY(form.blanc1->isChecked());
    QVERIFY(!form.noir1->isChecked());
    // In a group that allows one choice, triggering the checked entry must not uncheck it, or no
    // colour would be marked.
    form.blanc1->trigger(); // choosing it again keeps it checked
    QVERIFY(form.blanc1->isChecked());
    form.noir1->trigger();
    QVERIFY(form.noir1->isChecked());
    QVERIFY(!form.blanc1->isChecked());
    widestFirst[0]->trigger();
    QVERIFY(widestFirst[0]->isChecked());
    QVERIFY(!form.timeScaleEntries[NormalTimeScale]->isChecked());
    // The mark alone would not prove much: the choice must also have reached the bench.
    QCOMPARE(form.bench().sweepStep(), WidestSweepStep);
}

// Each row gives the command, the recording state before and after it, the sweep step then in
// force and whether the traces were cleared. The step stays 8 in the rows that do not choose a
// scale.
void TestControls::commands_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("recordingBefore");
    QTest::addColumn<bool>("recordingAfter");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("cleared");

    // Each scale's command sets it, recording or not, and clears.
    for (const TimeScale& scale : TimeScales) {
        // Two rows per scale, one recording and one stopped, because choosing a scale must leave
        // the recording state as it found it.
        QTest::addRow("%s", scale.command)
            << scale.command << true << true << scale.sweepStep << true;
        QTest::addRow("%s while stopped", scale.command)
            << scale.command << false << false << scale.sweepStep << true;
    }
    QTest::addRow("startrecord") << "startrecord" << false << true << 8 << true;
    // Starting while already recording is not ignored: the recording goes on but the traces are
    // cleared.
    QTest::addRow("startrecord while recording") << "startrecord" << true << true << 8 << true;
    QTest::addRow("stoprecord") << "stoprecord" << true << false << 8 << true;
    // One command does both jobs, depending on the state it finds. Neither direction clears, which
    // sets it apart from startrecord and stoprecord.
    QTest::addRow("pauserecord pauses") << "pauserecord" << true << false << 8 << false;
    QTest::addRow("pauserecord resumes") << "pauserecord" << false << true << 8 << false;
}

void TestControls::commands() {
    QFETCH(QString, command);
    QFETCH(bool, recordingBefore);
    QFETCH(bool, recordingAfter);
    QFETCH(int, step);
    QFETCH(bool, cleared);
    MainScreenFixture fx;
    TFormNoci form;
    QVERIFY(bringUp(form));
    // Recording is switched on first whatever the row says, so that the ticks move the sweep to a
    // known place away from zero. Otherwise a command that clears could not be told from one that
    // does nothing.
    form.bench().setRecording(true);
    for (int i = 0; i < 5; ++i)
        form.Timer1Timer();
    // Five ticks at the starting step of 8 give 5 × 8 = 40.
    QCOMPARE(form.bench().traces().SweepPos, 40);
    // Setting the state directly leaves the sweep at 40, unlike the commands that start or stop a
    // recording.
    form.bench().setRecording(recordingBefore);

    // The argument is never used.
    raise(form.FlashMenu, command, QStringLiteral("argument quelconque"));
    QCOMPARE(form.bench().recording(), recordingAfter);
    QCOMPARE(form.bench().sweepStep(), step);
    QCOMPARE(form.bench().traces().SweepPos, cleared ? 0 : 40);
    // A cleared trace has a pen state of -1; one that has been drawn and not cleared has 1.
    QCOMPARE(form.bench().traces().PenState, cleared ? -1 : 1);
    // Checks every entry, not just the chosen one, so a mark left behind on the former scale is
    // caught as well.
    for (std::size_t i = 0; i < TimeScales.size(); ++i)
        QCOMPARE(form.timeScaleEntries[i]->isChecked(), TimeScales[i].sweepStep == step);
}

void TestControls::unknownCommandsDoNothing() {
    MainScreenFixture fx;
    TFormNoci form;
    QVERIFY(bringUp(form));
    form.bench().setRecording(true);
    form.Timer1Timer();
    // Names must match exactly: another case, a trailing space or a number one past the last scale
    // is not a command. The text of 100000 characters checks that length does no harm either.
    for (const QString& command :
         {QStringLiteral("StartRecord"), QStringLiteral("startrecord "),
          QStringLiteral("echelle%1").arg(TimeScales.size() + 1), QStringLiteral(""),
          QStringLiteral("fermer_xp"), QString(100000, u'x')})
        raise(form.FlashMenu, command);
    QCOMPARE(form.bench().recording(), true);
    QCOMPARE(form.bench().sweepStep(), 8);
    // One tick at step 8 was recorded before the commands, so a position still at 8 shows that
    // none of them cleared the traces.
    QCOMPARE(form.bench().traces().SweepPos, 8);
    QVERIFY(form.isVisible());
}

void TestControls::experimentCommandsAreNotHandled() {
    MainScreenFixture fx;
    TFormNoci form;
    QVERIFY(bringUp(form));
    // These two names do something when the command panel sends them. Coming from the experiment
    // they must neither start a recording nor close the window.
    raise(form.FlashXP, QStringLiteral("startrecord"));
    raise(form.FlashXP, QStringLiteral("quitter"));
    QCOMPARE(form.bench().recording(), false);
    QVERIFY(form.isVisible());
}

void TestControls::spaceAndEnter() {
    MainScreenFixture fx;
    TFormNoci form;
    QVERIFY(bringUp(form));
    form.bench().setRecording(true);
    for (int i = 0; i < 3; ++i)
        form.Timer1Timer();
    // Three ticks had brought the sweep to 24, so the zero below comes from Stop and not from a
    // sweep that never moved.
    form.stop1Click();
    QCOMPARE(form.bench().traces().SweepPos, 0);
    form.Reprendrelenregistrement1Click(); // after Stop: records on the cleared traces
    QCOMPARE(form.bench().recording(), true);
    form.Timer1Timer();
    form.Timer1Timer();
    QCOMPARE(form.bench().traces().SweepPos, 16);
    // The same call pauses or resumes according to the state. From 16, the tick during the pause
    // adds nothing, and the one after resuming gives 24.
    form.Reprendrelenregistrement1Click(); // pause keeps the sweep where it is
    form.Timer1Timer();
    QCOMPARE(form.bench().traces().SweepPos, 16);
    form.Reprendrelenregistrement1Click();
    form.Timer1Timer();
    QCOMPARE(form.bench().traces().SweepPos, 24);
    QCOMPARE(form.bench().traces().PenState, 1); // resumed where it stopped
    form.Demarrer1Click();                       // Start always clears first
    QCOMPARE(form.bench().traces().SweepPos, 0);
    QCOMPARE(form.bench().traces().PenState, -1);
    form.timeScaleClick(NormalTimeScale); // the scale already in force still clears
    QCOMPARE(form.bench().traces().PenState, -1);
}

void TestControls::colours() {
    MainScreenFixture fx;
    TFormNoci form;
    QVERIFY(bringUp(form));
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    // The pixel at 300, 40 of the first trace stands for the background, as nothing has been
    // recorded in this test.
    QCOMPARE(form.bench().traces().canvas[0].image.pixel(300, 40), black);
    // The two colours differ on purpose here: white repaints the canvas at once, while black only
    // takes effect at the next clearing.
    form.blanc1Click(); // white shows at once
    QCOMPARE(form.bench().traces().canvas[0].image.pixel(300, 40), white);
    form.noir1Click(); // black waits for the next Clear
    QCOMPARE(form.bench().traces().canvas[0].image.pixel(300, 40), white);
    // Copying the buffer to the window is not a clearing, so the pixel stays white.
    form.Tampon1Click();
    QCOMPARE(form.bench().traces().canvas[0].image.pixel(300, 40), white);
    // Choosing a time scale clears the traces, and that is when the black asked for earlier
    // appears.
    form.timeScaleClick(0);
    QCOMPARE(form.bench().traces().canvas[0].image.pixel(300, 40), black);
}

void TestControls::shortcutsWithThePlayerFocused_data() {
    QTest::addColumn<int>("key");
    QTest::addRow("Enter") << int(Qt::Key_Return);
    QTest::addRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::addRow("Space") << int(Qt::Key_Space);
    QTest::addRow("Esc") << int(Qt::Key_Escape);
    QTest::addRow("F5") << int(Qt::Key_F5);
    QTest::addRow("F1") << int(Qt::Key_F1);
}

void TestControls::shortcutsWithThePlayerFocused() {
    QFETCH(int, key);
    MainScreenFixture fx;
    TFormNoci form;
    TFormSchema schema(&form);
    // F1 opens the explanation screen, so the form must know it before the key is pressed.
    form.setSchemaScreen(&schema);
    QVERIFY(bringUp(form));
    QVERIFY(form.FlashXP->view()->hasFocus());

    form.bench().setRecording(true);
    for (int i = 0; i < 3; ++i)
        form.Timer1Timer();
    // A change the window has not been given yet, for F5 to copy.
    TraceCanvas& top = form.bench().traces().canvas[0];
    // Written straight into the canvas with its dirty area set by hand, so the window is not told.
    // If this point gets repainted later, the key under test brought it about.
    top.image.setPixel(5, 5, qRgb(1, 2, 3));
    top.dirty = QRect(5, 5, 1, 1);
    // Paints still waiting from the start are let through before the spy is installed, or they
    // would be counted as the key's doing.
    QCoreApplication::processEvents();
    RepaintSpy repaints(form.clientArea());
    // Repaints are delivered by the event loop, so it runs first. The point is then moved from the
    // canvas's coordinates to the client area's by the canvas's top left corner.
    const auto repainted = [&] {
        QCoreApplication::processEvents();
        return repaints.painted.contains(top.topLeft + QPoint(5, 5));
    };

    bool helpShown = false;
    // Set up before the key press, because the help is modal: the press returns only once the help
    // has closed, and this callback is what closes it.
    if (key == Qt::Key_F1)
        whenReady(
            &schema, [&] { return explanationUp(schema); },
            [&] {
                helpShown = schema.MovieName == QStringLiteral("aide.swf");
                schema.close();
            });
    QTest::keyClick(form.FlashXP->view(), Qt::Key(key));

    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Recording was already on, so the proof that Enter started afresh is the sweep going from
        // 24 back to 0.
        QCOMPARE(form.bench().recording(), true);
        QCOMPARE(form.bench().traces().SweepPos, 0);
        break;
    case Qt::Key_Space:
        QCOMPARE(form.bench().recording(), false);
        // Space pauses without clearing: three ticks of 8 are still there.
        QCOMPARE(form.bench().traces().SweepPos, 24);
        break;
    case Qt::Key_Escape:
        QCOMPARE(form.bench().recording(), false);
        QCOMPARE(form.bench().traces().SweepPos, 0);
        break;
    case Qt::Key_F5:
        QVERIFY(repainted());
        QCOMPARE(form.bench().recording(), true);
        break;
    case Qt::Key_F1:
        QVERIFY(helpShown);
        QVERIFY(repainted()); // copied when help closed
        break;
    }
    QVERIFY(fx.reports.isEmpty());
}

// Where the keyboard may be on the bench when the learner presses T.
enum class KeyboardAt { Panel, Window, ExperimentUnfocusedInside, BackFromHelp };

void TestControls::experimentKeysWhateverHasTheKeyboard_data() {
    QTest::addColumn<KeyboardAt>("at");
    QTest::addRow("after a click on a panel button") << KeyboardAt::Panel;
    QTest::addRow("on the window itself") << KeyboardAt::Window;
    QTest::addRow("on the experiment, whose item lost it") << KeyboardAt::ExperimentUnfocusedInside;
    QTest::addRow("back from help") << KeyboardAt::BackFromHelp;
}

void TestControls::experimentKeysWhateverHasTheKeyboard() {
    QFETCH(KeyboardAt, at);
    MainScreenFixture fx;
    TFormNoci form;
    TFormSchema schema(&form);
    form.setSchemaScreen(&schema);
    QVERIFY(bringUp(form));
    // No tick comes between the key presses, so the experiment's variables change only through the
    // keys.
    form.Timer1->stop();
    switch (at) {
    case KeyboardAt::Panel:
        form.FlashMenu->focusMovie();
        break;
    case KeyboardAt::Window:
        // There may be no focused widget at all, which already is the state wanted.
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        break;
    case KeyboardAt::ExperimentUnfocusedInside:
        // The view keeps the keyboard but the movie's root item inside it does not, so a check of
        // the widget's focus alone would not notice.
        form.FlashXP->rootItem()->setFocus(false);
        break;
    case KeyboardAt::BackFromHelp: {
        // The help closes from its own button once it is up and has the keyboard.
        QTimer closer;
        // Polls on each turn of the event loop, since the call that opens the help does not return
        // until it closes. The timer stops before sending the command, so that it is sent once
        // only. The screen serves as context object, which ends the connection with it.
        QObject::connect(&closer, &QTimer::timeout, &schema, [&] {
            if (schema.isActiveWindow() && schema.Flash->isLoaded()) {
                closer.stop();
                raise(schema.Flash, QStringLiteral("quitter"));
            }
        });
        closer.start(0);
        form.Obtenirdelaide1Click();
        form.activateWindow(); // as the window manager hands the focus back
        QVERIFY(QTest::qWaitForWindowActive(&form, Patience));
    } break;
    }
    // (Back from help, where the keyboard lands depends on the window system.)
    if (at != KeyboardAt::BackFromHelp)
        QVERIFY(!form.FlashXP->rootItem()->hasActiveFocus() || !form.FlashXP->view()->hasFocus());
    // Sends the key where the window system would, to the widget that has the focus, or to the
    // window when none has.
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target ? target : &form, key, modifiers);
    };
    press(Qt::Key_T);
    // One press must count once: 1 means the key reached the experiment and was not delivered
    // twice on the way.
    QCOMPARE(form.FlashXP->GetVariable(QStringLiteral("stim")), QStringLiteral("1"));
    // The experiment has the keyboard again: the next key goes straight to it.
    QCOMPARE(form.focusWidget(), form.FlashXP->view());
    press(Qt::Key_T);
    QCOMPARE(form.FlashXP->GetVariable(QStringLiteral("stim")), QStringLiteral("2"));
    // Chords are not the experiment's, and the program's shortcuts keep their meaning.
    press(Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(form.FlashXP->GetVariable(QStringLiteral("stim")), QStringLiteral("2"));
    // Recording is turned off and the keyboard given to the panel, so that Return has something
    // visible to change from a place other than the experiment.
    form.bench().setRecording(false);
    form.FlashMenu->focusMovie();
    press(Qt::Key_Return);
    QCOMPARE(form.bench().recording(), true);
    QCOMPARE(form.FlashXP->GetVariable(QStringLiteral("stim")), QStringLiteral("2"));
    QVERIFY(fx.reports.isEmpty());
}

// Without a window manager (as here and in a bare X session) nothing gives
// the keyboard back to the main window when a dialog closes.
void TestControls::keyboardBackAfterADialog_data() {
    QTest::addColumn<QString>("entry");
    QTest::addRow("À propos") << QStringLiteral("À propos");
    QTest::addRow("the export's file dialog") << QStringLiteral("Enregistrer les tracés…");
}

void TestControls::keyboardBackAfterADialog() {
    QFETCH(QString, entry);
    MainScreenFixture fx;
    TFormNoci form;
    QVERIFY(bringUp(form));
    form.Timer1->stop();
    // The focus may arrive some time after the window is up, so it is waited for rather than read
    // once.
    QTRY_COMPARE(QApplication::focusWidget(), form.FlashXP->view());
    QAction* action = nullptr;
    // Captions may carry an ampersand for their mnemonic, which the table's names leave out. It is
    // removed from a copy of the text, so the entry itself is unchanged.
    for (QAction* a : form.findChildren<QAction*>())
        if (a->text().remove(u'&') == entry)
            action = a;
    QVERIFY(action);
    bool shown = false;
    // Must be in place before the entry is triggered, as the trigger returns only when the dialog
    // is gone. Waiting for the dialog to be the active window makes sure it really took the
    // keyboard from the bench.
    whenReady(
        &form,
        [] {
            QWidget* modal = QApplication::activeModalWidget();
            return modal && modal->isVisible() && QApplication::activeWindow() == modal;
        },
        [&] {
            shown = true;
            QApplication::activeModalWidget()->close();
        });
    action->trigger();
    QVERIFY(shown);
    QTRY_COMPARE(QApplication::activeWindow(), &form);
    // The key goes to whatever widget has the focus, without choosing the experiment, so this
    // tests that the keyboard came back by itself.
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target);
    QTest::keyClick(target, Qt::Key_T);
    QCOMPARE(form.FlashXP->GetVariable(QStringLiteral("stim")), QStringLiteral("1"));
    QVERIFY(fx.reports.isEmpty());
}

void TestControls::helpWhileRecording() {
    MainScreenFixture fx;
    TFormNoci form;
    TFormSchema schema(&form);
    form.setSchemaScreen(&schema);
    // The real timer: it must keep ticking under the modal screen.
    QVERIFY(bringUp(form, Ticks::FromTimer));
    // Set before the recording starts, so every recorded tick runs with it and the level checked
    // at the end has time to rise above 20.
    form.FlashXP->SetVariable(QStringLiteral("feu"), QStringLiteral("2"));
    form.Demarrer1Click();

    // Both start at -1, so if the callbacks never run the strict comparison at the end fails.
    int sweepWhenShown = -1;
    int sweepBeforeClose = -1;
    QString movieShown;
    const auto sweepPos = [&] { return form.bench().traces().SweepPos; };
    whenReady(
        &schema, [&] { return explanationUp(schema); },
        [&] {
            // The position is noted first because the inner wait measures from it: with a normal
            // step of 8, a help shown at 24 is closed once the sweep reaches 40. The locals
            // captured by reference stay valid, since the call that opens the help is still
            // running.
            sweepWhenShown = sweepPos();
            // Two ticks recorded under the help, then its movie closes it.
            whenReady(
                &schema, [&] { return sweepPos() >= sweepWhenShown + 2 * NormalSweepStep; },
                [&] {
                    sweepBeforeClose = sweepPos();
                    movieShown = schema.Flash->GetVariable(QStringLiteral("name"));
                    raise(schema.Flash, QStringLiteral("quitter"));
                });
        });
    form.Obtenirdelaide1Click(); // returns when the help closes

    QCOMPARE(movieShown, QStringLiteral("aide"));
    QVERIFY2(sweepBeforeClose > sweepWhenShown,
             qPrintable(QStringLiteral("%1 %2").arg(sweepWhenShown).arg(sweepBeforeClose)));
    QCOMPARE(form.bench().recording(), true);
    QVERIFY(form.bench().level() > 20);
    // The folder is checked only if the form was activated during the test; otherwise there is
    // nothing to compare.
    QVERIFY(!form.activated() || form.DataFolder == fx.folder);
    QVERIFY(fx.reports.isEmpty());
}

// How the bench comes to be painted again: after the help closes, by an expose while it is still
// up, or with a repaint already waiting when it opens.
enum class Uncovered { HelpCloses, WindowExposed, RepaintPending };

void TestControls::coveredBenchPaintedAsBefore_data() {
    QTest::addColumn<Uncovered>("how");
    QTest::addRow("the help closes") << Uncovered::HelpCloses;
    QTest::addRow("the window shows under the help") << Uncovered::WindowExposed;
    QTest::addRow("a repaint was asked for as the help opened") << Uncovered::RepaintPending;
}

// Under the help the bench gives back its buffer and its movies' pictures;
// its first paint after shows exactly what it showed before.
void TestControls::coveredBenchPaintedAsBefore() {
    QFETCH(Uncovered, how);
    MainScreenFixture fx;
    TFormNoci form;
    TFormSchema schema(&form);
    form.setSchemaScreen(&schema);
    QVERIFY(bringUp(form));
    // Both movies drawn: the experiment's background at the bottom left of its area.
    const QPoint experiment = form.FlashXP->mapTo(&form, QPoint(2, form.FlashXP->height() - 3));
    // The movies draw in their own time. A pixel that no longer has the plain button colour shows
    // that the experiment's picture has reached the buffer, so the reference is not taken too
    // early.
    QTRY_VERIFY(windowBuffer(form).pixel(experiment) != form.palette().button().color().rgb());
    QCoreApplication::processEvents();
    const QImage before = windowBuffer(form);
    QVERIFY(!before.isNull());

    QSize sizeUnder;
    QImage exposedUnder;
    whenReady(
        &schema, [&] { return explanationUp(schema); },
        [&] {
            sizeUnder = form.backingStore()->size();
            if (how == Uncovered::WindowExposed) {
                // Painted at once, before the expose goes on to the window.
                QExposeEvent expose(QRegion(form.rect()));
                // Sent rather than posted, so it is handled before the call returns and the copy
                // on the next line already holds the result.
                QCoreApplication::sendEvent(form.windowHandle(), &expose);
                exposedUnder = windowBuffer(form);
            }
            schema.close();
        });
    // This only asks for a paint; none happens until the event loop runs, which is inside the
    // help's own loop.
    if (how == Uncovered::RepaintPending)
        form.clientArea()->update();
    form.Obtenirdelaide1Click();
    QVERIFY2(sizeUnder.width() * sizeUnder.height() <= 1,
             qPrintable(QString::number(sizeUnder.width())));
    // The exposed case compares the copy taken while the help was still up. The others wait,
    // because their paint comes after the help has closed.
    if (how == Uncovered::WindowExposed) {
        QCOMPARE(exposedUnder, before);
    } else {
        // The first paint after the help makes the buffer whole again.
        QTRY_COMPARE(form.backingStore()->size(), before.size());
        QCOMPARE(windowBuffer(form), before);
    }

    // A screen that leaves part of the window in view releases nothing.
    QWidget beside;
    // One pixel narrower than the window, leaving its rightmost column in view: the smallest gap
    // that must keep the buffer from being released.
    beside.setGeometry(form.geometry().adjusted(0, 0, -1, 0));
    QVERIFY(!CoveredWindow(&form, &beside).released());
}

void TestControls::modelLimits() {
    MainScreenFixture fx;
    TFormNoci form;
    TFormSchema schema(&form);
    form.setSchemaScreen(&schema);
    QVERIFY(bringUp(form));
    QString movieShown;
    whenReady(
        &schema, [&] { return explanationUp(schema); },
        [&] {
            movieShown = schema.Flash->GetVariable(QStringLiteral("name"));
            schema.close();
        });
    // The command goes through the panel's dispatch and opens a modal screen, so this returns only
    // after the callback above has closed it. The movie's name is read there, while the screen is
    // still up.
    raise(form.FlashMenu, QStringLiteral("limites"));
    QCOMPARE(movieShown, QStringLiteral("limites"));
    QVERIFY(!schema.isVisible());
}

// Creates the application object that widgets need before any of them is built, then runs the
// slots. The moc file is included after it because a class with Q_OBJECT declared in a source file
// needs its generated code in that same file.
QTEST_MAIN(TestControls)
#include "tst_controls.moc"
