// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "savedialog.h"

#include <QDir>

#include <QFileInfo>
#include <QHeaderView>
#include <QScopeGuard>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeView>
#include <QWindow>

#include <algorithm>

namespace noci {

namespace {

// Qt's own size leaves "Dernière modification" and the dates cut short.
constexpr QSize Roomy(800, 520);

// Qt's own widths are made for English headings: each column gets at least
// the width its French one needs. Only Qt's own dialog has the columns, made
// once it is shown when the desktop offers no dialog of its own.
void fitColumns(QFileDialog& dialog) {
    const auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!tree)
        return;
    QHeaderView* header = tree->header();
    for (int i = 0; i < header->count(); ++i)
        header->resizeSection(i, std::max(header->sectionSize(i), header->sectionSizeHint(i)));
}

} // namespace

void prepareSaveDialog(QFileDialog& dialog, const QString& path) {
    const QFileInfo info(path);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDirectory(info.absolutePath());
    dialog.selectFile(info.fileName());
    QSize size = dialog.sizeHint().expandedTo(Roomy);
    if (const QScreen* screen = dialog.screen())
        size = size.boundedTo(screen->availableGeometry().size() * 0.9);
    dialog.resize(size);
    fitColumns(dialog);
}

QString learnerFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

void standOver(QWidget& widget, QWindow* over) {
    if (!over)
        return;
    widget.setWindowModality(Qt::ApplicationModal);
    widget.winId();
    if (QWindow* handle = widget.windowHandle())
        handle->setTransientParent(over);
}

QString askSaveFileName(QWidget* parent, const QString& title, const QString& path,
                        const QString& filter, QFileDialog::Options options, QWindow* over) {
    static bool open = false;
    if (open)
        return {};
    open = true;
    const auto closed = qScopeGuard([] { open = false; });
    QFileDialog dialog(parent, title, QString(), filter);
    dialog.setOptions(options);
    prepareSaveDialog(dialog, path);
    standOver(dialog, over);
    QTimer::singleShot(0, &dialog, [&dialog] { fitColumns(dialog); });
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

} // namespace noci
