// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The language the program speaks: French, the texts as the sources write
// them, or English, from the translation files built into
// build/translations (installed beside the movies' data). Every file either
// language needs, the program's and Qt's own, is read at the start, before
// the confinement: a switch later reads no file. The learner's choice is
// remembered in a file opened at the start too, as the confined program
// opens no file to write.

#include <QLocale>
#include <QString>

namespace noci {

enum class Language { French, English };

// "fr" or "en".
QString languageCode(Language language);

// The language a locale's name asks for: English for "en" and "en_*" (with
// any character set or variant), French for anything else, none included.
Language languageOfLocaleName(const QString& name);

// The locale's language as the C library reads it: LC_ALL, else LC_MESSAGES,
// else LANG, the first that is set and not empty.
Language languageOfEnvironment();

// Where the built translations are: beside the program in the build tree,
// else in the installed data; empty when neither exists.
QString translationsFolder();

// Reads every translation of both languages now (and, when the environment
// names one, NOCI_PSEUDO_LANGUAGE=marked or long, that checks' language in
// English's place), opens the file that remembers the learner's choice and
// installs the language it names, else `asked` (the environment's, read
// before anything changed it). Once, after the application exists and before
// the confinement. `choiceFile` empty: nothing is remembered.
void startLanguage(const QString& choiceFile, Language asked);

// Installs `language`'s translators in place of the others (Qt then tells
// every widget, QEvent::LanguageChange), makes its locale the default one,
// and remembers the choice in the file startLanguage opened. Reads no file.
void setLanguage(Language language);

// The language installed; French before startLanguage.
Language currentLanguage();

// The locale of the language installed, for numbers and dates.
QLocale languageLocale();

// The menu's texts: the entry that holds the languages, and each language's
// name as it names itself.
QString languageMenuTitle();
QString languageName(Language language);

// A text of `context` in `language`, before the application exists (the
// command line's messages): read from the English translation the first time
// English needs it.
QString textBeforeStart(Language language, const char* context, const char* source);

// Whether the checks' pseudo-language stands in for English.
bool pseudoLanguage();

} // namespace noci
