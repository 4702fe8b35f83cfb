// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "language.h"
#include "frenchtexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <unistd.h>
#include <vector>

namespace noci {

namespace {

struct Text {
    const char* context;
    const char* source;
    const char* shown;
};

// What Qt's own French translations say otherwise, or do not say: the names
// of the bench's keys in the menus, and the types the file dialog gives its
// entries, whose texts moved to a context of their own that Debian 12's
// translations do not have yet.
const Text FrenchGaps[] = {
    {"QShortcut", "Return", "Entrée"},
    {"QShortcut", "Enter", "Entrée"},
    {"QShortcut", "Esc", "Échap"},
    {"QShortcut", "Space", "Espace"},
    {"QAbstractFileIconProvider", "Folder", "Dossier"},
    {"QAbstractFileIconProvider", "Drive", "Lecteur"},
    {"QAbstractFileIconProvider", "Shortcut", "Raccourci"},
    {"QAbstractFileIconProvider", "Unknown", "Inconnu"},
};

// The start key as its button names it in English, not Qt's "Return".
const Text EnglishGaps[] = {
    {"QShortcut", "Return", "Enter"},
};

// Answers only for the texts of its table; every other text goes on to the
// other translators. Installed last, it is asked first.
class QtTextGaps : public QTranslator {
public:
    template <std::size_t N>
    explicit QtTextGaps(const Text (&table)[N]) : m_begin(table), m_end(table + N) {}

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (!context || !source)
            return {};
        for (const Text* t = m_begin; t != m_end; ++t)
            if (std::strcmp(context, t->context) == 0 && std::strcmp(source, t->source) == 0)
                return QString::fromUtf8(t->shown);
        return {};
    }

private:
    const Text* m_begin;
    const Text* m_end;
};

// A translation file read whole: QTranslator::load(data) uses the bytes in
// place, so they live as long as the translator.
struct LoadedFile {
    QByteArray bytes;
    std::unique_ptr<QTranslator> translator;
};

struct State {
    bool read = false;
    // Qt's own French texts, then the gaps (installed last, asked first).
    std::vector<std::unique_ptr<LoadedFile>> french;
    std::unique_ptr<QtTextGaps> gaps;
    // The program's English texts (or the pseudo-language's), then Qt's gaps.
    std::vector<std::unique_ptr<LoadedFile>> english;
    std::unique_ptr<QtTextGaps> englishGaps;
    bool pseudo = false;
    bool installed = false;
    Language language = Language::French;
    int choiceFd = -1;
};

State& state() {
    static State s;
    return s;
}

std::unique_ptr<LoadedFile> readTranslation(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    auto loaded = std::make_unique<LoadedFile>();
    loaded->bytes = file.readAll();
    loaded->translator = std::make_unique<QTranslator>();
    if (!loaded->translator->load(reinterpret_cast<const uchar*>(loaded->bytes.constData()),
                                  int(loaded->bytes.size())))
        return nullptr;
    return loaded;
}

void readTranslations() {
    State& s = state();
    if (s.read)
        return;
    s.read = true;
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (auto qt = readTranslation(QDir(qtFolder).filePath(QStringLiteral("qtbase_fr.qm"))))
        s.french.push_back(std::move(qt));
    s.gaps = std::make_unique<QtTextGaps>(FrenchGaps);
    s.englishGaps = std::make_unique<QtTextGaps>(EnglishGaps);
    const QString folder = translationsFolder();
    if (folder.isEmpty())
        return;
    const QByteArray pseudo = qgetenv("NOCI_PSEUDO_LANGUAGE");
    const QString name = pseudo.isEmpty()
                             ? QStringLiteral("en.qm")
                             : QStringLiteral("pseudo-%1.qm").arg(QString::fromLatin1(pseudo));
    if (auto english = readTranslation(QDir(folder).filePath(name))) {
        s.english.push_back(std::move(english));
        s.pseudo = !pseudo.isEmpty();
    }
}

void uninstall(const std::vector<std::unique_ptr<LoadedFile>>& files) {
    for (const auto& file : files)
        QCoreApplication::removeTranslator(file->translator.get());
}

void install(const std::vector<std::unique_ptr<LoadedFile>>& files) {
    for (const auto& file : files)
        QCoreApplication::installTranslator(file->translator.get());
}

void installLanguage(Language language) {
    State& s = state();
    if (s.installed && s.language == language)
        return;
    if (s.installed) {
        uninstall(s.french);
        QCoreApplication::removeTranslator(s.gaps.get());
        uninstall(s.english);
        QCoreApplication::removeTranslator(s.englishGaps.get());
    }
    if (language == Language::French) {
        install(s.french);
        QCoreApplication::installTranslator(s.gaps.get());
    } else {
        install(s.english);
        QCoreApplication::installTranslator(s.englishGaps.get());
    }
    s.installed = true;
    s.language = language;
    QLocale::setDefault(languageLocale());
}

// The remembered choice: "fr" or "en" on the file's first line.
std::optional<Language> readChoice(int fd) {
    char bytes[16] = {};
    const ssize_t n = ::pread(fd, bytes, sizeof bytes - 1, 0);
    if (n <= 0)
        return std::nullopt;
    const QString code =
        QString::fromLatin1(bytes, int(n)).section(QLatin1Char('\n'), 0, 0).trimmed();
    if (code == languageCode(Language::French))
        return Language::French;
    if (code == languageCode(Language::English))
        return Language::English;
    return std::nullopt;
}

void writeChoice(int fd, Language language) {
    const QByteArray line = languageCode(language).toLatin1() + '\n';
    if (::ftruncate(fd, 0) == 0) [[maybe_unused]]
        const ssize_t n = ::pwrite(fd, line.constData(), size_t(line.size()), 0);
}

} // namespace

QString languageCode(Language language) {
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("fr");
}

Language languageOfLocaleName(const QString& name) {
    const QString language = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    if (language == QLatin1String("en") || language.startsWith(QLatin1String("en_")))
        return Language::English;
    return Language::French;
}

Language languageOfEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return languageOfLocaleName(value);
    }
    return Language::French;
}

QString translationsFolder() {
    // Before the application exists, the program's folder as the system has it.
    const QString program =
        QCoreApplication::instance()
            ? QCoreApplication::applicationDirPath()
            : QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).path();
    // The build tree (build/app, build/tests), then the installed program's
    // data (/usr/libexec/nociception beside /usr/share/nociception).
    for (const QString& relative : {QStringLiteral("../translations"),
                                    QStringLiteral("../../share/nociception/translations")}) {
        const QFileInfo folder(QDir(program).filePath(relative));
        if (folder.isDir())
            return folder.canonicalFilePath();
    }
    return {};
}

void startLanguage(const QString& choiceFile, Language asked) {
    State& s = state();
    readTranslations();
    std::optional<Language> chosen;
    if (!choiceFile.isEmpty() && s.choiceFd < 0) {
        QDir().mkpath(QFileInfo(choiceFile).absolutePath());
        s.choiceFd = ::open(QFile::encodeName(choiceFile).constData(),
                            O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (s.choiceFd >= 0)
            chosen = readChoice(s.choiceFd);
    }
    // The checks' pseudo-language speaks whatever the remembered choice.
    installLanguage(s.pseudo ? Language::English : chosen.value_or(asked));
}

void setLanguage(Language language) {
    State& s = state();
    readTranslations();
    installLanguage(language);
    if (s.choiceFd >= 0)
        writeChoice(s.choiceFd, language);
}

Language currentLanguage() {
    return state().language;
}

QLocale languageLocale() {
    return currentLanguage() == Language::English
               ? QLocale(QLocale::English, QLocale::UnitedKingdom)
               : QLocale(QLocale::French, QLocale::France);
}

QString languageMenuTitle() {
    return QCoreApplication::translate("Language", "Langue");
}

QString languageName(Language language) {
    return language == Language::English ? QCoreApplication::translate("Language", "English")
                                         : QCoreApplication::translate("Language", "Français");
}

QString textBeforeStart(Language language, const char* context, const char* source) {
    if (language == Language::English) {
        static const std::unique_ptr<LoadedFile> english =
            readTranslation(QDir(translationsFolder()).filePath(QStringLiteral("en.qm")));
        const QString text = english ? english->translator->translate(context, source) : QString();
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf8(source);
}

bool pseudoLanguage() {
    return state().pseudo;
}

void installFrenchQtTexts() {
    readTranslations();
    installLanguage(Language::French);
}

} // namespace noci
