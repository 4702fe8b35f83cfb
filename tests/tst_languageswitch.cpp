// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The language's menu on the real bench: choosing English names the window's
// entries and the panel movie's buttons in English at once, in place, with
// the recording going on, and French names them again as before.
#include "failonwarning.h"
#include "language.h"
#include "mainscreenfixture.h"
#include "recorder.h"
#include "recordview.h"

#include <QMenuBar>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace noci;

namespace {

// The texts the movie's items show, every item of the scene.
QStringList shownTexts(const QQuickItem* item) {
    QStringList texts;
    const QVariant text = item->property("text");
    if (text.isValid() && !text.toString().isEmpty())
        texts << text.toString();
    for (const QQuickItem* child : item->childItems())
        texts << shownTexts(child);
    return texts;
}

QAction* languageEntry(TFormNoci& form, const QString& name) {
    for (QAction* a : form.Langue1->actions())
        if (a->text() == name)
            return a;
    return nullptr;
}

} // namespace

class TestLanguageSwitch : public QObject {
    Q_OBJECT
private slots:
    void init() { failOnAnyWarning(); }
    void menuSwitchesEverythingInPlace();
};

void TestLanguageSwitch::menuSwitchesEverythingInPlace() {
    QTemporaryDir home;
    const QString choice = home.filePath(QStringLiteral("langue"));
    startLanguage(choice, Language::French);
    const QString previous = QDir::currentPath();
    QDir::setCurrent(QStringLiteral(NOCI_DATA_DIR));
    const auto back = qScopeGuard([&] { QDir::setCurrent(previous); });
    TFormNoci form;
    QVERIFY(bringUp(form));
    QTRY_VERIFY(form.FlashMenu->rootItem() && form.FlashXP->rootItem());
    QCOMPARE(form.Ecran1->title(), QStringLiteral("Ecran"));
    QCOMPARE(form.Langue1->title(), QStringLiteral("Langue"));
    QVERIFY(shownTexts(form.FlashMenu->rootItem()).contains(QStringLiteral("Démarrer")));
    QVERIFY(form.FlashXP->SetVariable(QStringLiteral("feu"), QStringLiteral("2")));

    // Blank traces take the new language's labels at once; traces with a
    // sweep on them keep theirs until their next Clear.
    const QImage frenchTraces = form.bench().traces().canvas[0].image.copy();
    setLanguage(Language::English);
    QTRY_COMPARE(form.Ecran1->title(), QStringLiteral("Screen"));
    QVERIFY(form.bench().traces().canvas[0].image != frenchTraces);
    setLanguage(Language::French);
    QTRY_COMPARE(form.Ecran1->title(), QStringLiteral("Ecran"));
    QCOMPARE(form.bench().traces().canvas[0].image, frenchTraces);

    form.Demarrer1Click();
    for (int tick = 0; tick < 5; ++tick)
        form.Timer1Timer();
    const qint64 recorded = form.recordView().recorder().record().size();
    QVERIFY(recorded > 0);
    const QImage sweptTraces = form.bench().traces().canvas[0].image.copy();
    // The experiment's still picture of its texts is drawn again in English.
    QObject* still = form.FlashXP->rootItem()->findChild<QObject*>(QStringLiteral("cliche"));
    QVERIFY(still);
    QTRY_VERIFY(still->property("pret").toBool());
    QSignalSpy redrawn(still, SIGNAL(pretChanged()));
    QAction* english = languageEntry(form, QStringLiteral("English"));
    QVERIFY(english);
    english->trigger();
    QTRY_COMPARE(form.Ecran1->title(), QStringLiteral("Screen"));
    QCOMPARE(form.Langue1->title(), QStringLiteral("Language"));
    QVERIFY(english->isChecked());
    QTRY_VERIFY(shownTexts(form.FlashMenu->rootItem()).contains(QStringLiteral("Start")));
    QVERIFY(!shownTexts(form.FlashMenu->rootItem()).contains(QStringLiteral("Démarrer")));
    QTRY_VERIFY(redrawn.size() >= 2 && still->property("pret").toBool());
    QCOMPARE(form.bench().traces().canvas[0].image, sweptTraces);
    // The experiment's settings and the recording are as they were.
    QCOMPARE(form.FlashXP->GetVariable(QStringLiteral("feu")), QStringLiteral("2"));
    QVERIFY(form.bench().recording());
    form.Timer1Timer();
    QCOMPARE(form.recordView().recorder().record().size(), recorded + 1);
    QFile remembered(choice);
    QVERIFY(remembered.open(QIODevice::ReadOnly));
    QCOMPARE(remembered.readAll(), QByteArray("en\n"));

    QAction* french = languageEntry(form, QStringLiteral("Français"));
    QVERIFY(french);
    french->trigger();
    QTRY_COMPARE(form.Ecran1->title(), QStringLiteral("Ecran"));
    QTRY_VERIFY(shownTexts(form.FlashMenu->rootItem()).contains(QStringLiteral("Démarrer")));
    QVERIFY(french->isChecked() && !english->isChecked());
}

QTEST_MAIN(TestLanguageSwitch)
#include "tst_languageswitch.moc"
