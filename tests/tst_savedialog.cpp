// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The save dialog: where it starts, and one at a time whoever asks for more.
#include "failonwarning.h"
#include "savedialog.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace noci;

class TestSaveDialog : public QObject {
    Q_OBJECT
private slots:
    void init() { failOnAnyWarning(); }
    void startsWhereTheLearnerKeepsDocuments_data();
    void startsWhereTheLearnerKeepsDocuments();
    void oneDialogAtATime();
};

// A fresh account has no Documents folder: the home folder then.
void TestSaveDialog::startsWhereTheLearnerKeepsDocuments_data() {
    QTest::addColumn<bool>("documents");
    QTest::addRow("with Documents") << true;
    QTest::addRow("a fresh account") << false;
}

void TestSaveDialog::startsWhereTheLearnerKeepsDocuments() {
    QFETCH(bool, documents);
    QTemporaryDir home;
    const QByteArray before = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    qunsetenv("XDG_CONFIG_HOME");
    if (documents)
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Documents")));
    const QString folder = learnerFolder();
    qputenv("HOME", before);
    QCOMPARE(folder, documents ? home.filePath(QStringLiteral("Documents")) : home.path());
}

// A movie's timer sending « enregistrertraces » every few hundred
// milliseconds stacked dialogs: while one is open, the next asks nothing.
void TestSaveDialog::oneDialogAtATime() {
    QTemporaryDir folder;
    int dialogs = 0;
    QString second = QStringLiteral("unset");
    QTimer::singleShot(0, this, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<QFileDialog*>(widget) && widget->isVisible())
                ++dialogs;
        second = askSaveFileName(nullptr, QStringLiteral("Encore"), folder.filePath("b.png"),
                                 QStringLiteral("*.png"), QFileDialog::DontUseNativeDialog);
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(widget))
                dialog->reject();
    });
    const QString first =
        askSaveFileName(nullptr, QStringLiteral("Enregistrer"), folder.filePath("a.png"),
                        QStringLiteral("*.png"), QFileDialog::DontUseNativeDialog);
    QCOMPARE(first, QString());
    QCOMPARE(second, QString());
    QCOMPARE(dialogs, 1);
    // Once it is closed, the next one opens.
    QTimer::singleShot(0, this, [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible())
                dialog->reject();
    });
    askSaveFileName(nullptr, QStringLiteral("Enregistrer"), folder.filePath("a.png"),
                    QStringLiteral("*.png"), QFileDialog::DontUseNativeDialog);
}

QTEST_MAIN(TestSaveDialog)

#include "tst_savedialog.moc"
