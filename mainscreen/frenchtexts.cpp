// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frenchtexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <cstring>

namespace noci {

namespace {

struct Text {
    const char* context;
    const char* source;
    const char* french;
};

// What Qt's own French translations say otherwise, or do not say: the names
// of the bench's keys in the menus, and the types the file dialog gives its
// entries, whose texts moved to a context of their own that Debian 12's
// translations do not have yet.
const Text Gaps[] = {
    {"QShortcut", "Return", "Entrée"},
    {"QShortcut", "Enter", "Entrée"},
    {"QShortcut", "Esc", "Échap"},
    {"QShortcut", "Space", "Espace"},
    {"QAbstractFileIconProvider", "Folder", "Dossier"},
    {"QAbstractFileIconProvider", "Drive", "Lecteur"},
    {"QAbstractFileIconProvider", "Shortcut", "Raccourci"},
    {"QAbstractFileIconProvider", "Unknown", "Inconnu"},
};

// Answers only for the texts above; every other text goes on to the other
// translators. Installed last, it is asked first.
class FrenchGaps : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (!context || !source)
            return {};
        for (const Text& t : Gaps)
            if (std::strcmp(context, t.context) == 0 && std::strcmp(source, t.source) == 0)
                return QString::fromUtf8(t.french);
        return {};
    }
};

} // namespace

void installFrenchQtTexts() {
    static QPointer<FrenchGaps> gaps;
    if (gaps)
        return;
    QCoreApplication* app = QCoreApplication::instance();
    auto* qt = new QTranslator(app);
    if (qt->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    gaps = new FrenchGaps(app);
    QCoreApplication::installTranslator(gaps);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
}

} // namespace noci
