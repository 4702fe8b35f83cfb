// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commandline.h"

#include "language.h"

#include <QCommandLineParser>
#include <QFile>
#include <QStringList>

#include <cstdio>
#include <memory>
#include <unistd.h>
#include <utility>

namespace noci {

namespace {

// Parses the arguments, then takes over Qt's messages while the display is being opened.
// readCommandLine comes first: it sets g_language, which the texts printed here and in holdMessage
// depend on. The DisplayCheck constructor then installs holdMessage, which queues messages in
// g_held. done(), or the destructor if done() was not called, runs release(), which puts the
// earlier handler back and prints the queue in order.
const char* const HelpText = QT_TRANSLATE_NOOP(
    "CommandLine", "Utilisation\u00a0: nociception [--dossier DOSSIER]\n"
                   "Simulation d’une expérience d’électrophysiologie sur la "
                   "nociception.\n"
                   "\n"
                   "Options\u00a0:\n"
                   "  --dossier DOSSIER  lit les films et la courbe dans DOSSIER au "
                   "lieu du\n"
                   "                     dossier courant\n"
                   "  -h, --help         affiche cette aide\n"
                   "  -v, --version      affiche la version\n"
                   "\n"
                   "Les options de Qt (-platform, -style…) sont aussi acceptées.\n");

// Qt's own options, which QApplication takes out of the command line: those
// followed by a value, then those alone.
const char* const QtValueOptions[] = {"platform",      "platformpluginpath",
                                      "platformtheme", "plugin",
                                      "qmljsdebugger", "qwindowgeometry",
                                      "geometry",      "qwindowicon",
                                      "icon",          "qwindowtitle",
                                      "title",         "display",
                                      "name",          "session",
                                      "style",         "stylesheet"};
const char* const QtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// Tells a badly written command line apart from the 1 returned when a folder or display cannot be
// used.
constexpr int UsageError = 2;

void say(FILE* to, const QString& text) {
    // The temporary byte array lives until the end of the whole expression, so the pointer stays
    // valid during the write.
    std::fputs(text.toUtf8().constData(), to);
}

// The program's texts before it has started: its language is the locale's,
// read with the command line, before anything changes the locale.
Language g_language = Language::French;

// `source` has to be marked with QT_TRANSLATE_NOOP under the same "CommandLine" context, or its
// translation is not found.
QString localText(const char* source) {
    return textBeforeStart(g_language, "CommandLine", source);
}

int usageError(const QString& what) {
    // Translated before %1 is filled in: the lookup needs the constant text, not the finished
    // sentence.
    say(stderr, localText(QT_TRANSLATE_NOOP(
                              "CommandLine",
                              "nociception\u00a0: %1\nEssayez «\u00a0nociception --help\u00a0».\n"))
                    .arg(what));
    return UsageError;
}

// What Qt said while the display was being opened.
struct HeldMessage {
    QtMsgType type;
    // Copies, because a QMessageLogContext only holds pointers, which need not outlive the
    // handler's call.
    QByteArray file, function, category;
    int line;
    QString text;
};

QtMessageHandler g_previous = nullptr;
// Not null only between the DisplayCheck constructor and release(), so one DisplayCheck may live
// at a time.
QList<HeldMessage>* g_held = nullptr;

// Says what was held back, as Qt would have, and gives Qt's messages back to
// where they went before.
void release() {
    // Put back before the loop: qt_message_output calls the installed handler, and the messages
    // would otherwise return to holdMessage, whose list is already gone.
    qInstallMessageHandler(g_previous);
    // Takes the list over and clears the global in one step; the list is freed when this function
    // returns.
    const std::unique_ptr<QList<HeldMessage>> held(std::exchange(g_held, nullptr));
    for (const HeldMessage& message : std::as_const(*held)) {
        const QMessageLogContext context(message.file.constData(), message.line,
                                         message.function.constData(),
                                         message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // This failure is recognised only by the words of Qt's message, so a change in that wording
    // would send it to the general fatal case below.
    if (type == QtFatalMsg && text.contains(QLatin1String("platform plugin"))) {
        const QByteArray display = qgetenv("DISPLAY");
        const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
        // With DISPLAY set to ":5" the sentence names ":5", even if WAYLAND_DISPLAY is set too;
        // the Wayland name is used only when DISPLAY is empty.
        const QString where =
            display.isEmpty() && wayland.isEmpty()
                ? localText(QT_TRANSLATE_NOOP(
                      "CommandLine", "aucun écran n’est désigné (ni DISPLAY ni WAYLAND_DISPLAY)"))
                : localText(
                      QT_TRANSLATE_NOOP("CommandLine", "l’écran «\u00a0%1\u00a0» ne répond pas"))
                      .arg(QString::fromLocal8Bit(display.isEmpty() ? wayland : display));
        say(stderr,
            localText(QT_TRANSLATE_NOOP("CommandLine",
                                        "Nociception ne peut pas ouvrir sa fenêtre\u00a0: %1. "
                                        "Lancez-le depuis une session graphique.\n"))
                .arg(where));
        // _exit writes out no buffered output, so it is flushed first. Returning instead would let
        // Qt go on to its own abort.
        std::fflush(nullptr);
        _exit(1);
    }
    if (type == QtFatalMsg) {
        // Another fatal error: said as Qt would, after what came before it.
        release();
        qt_message_output(type, context, text);
        return;
    }
    g_held->append({type, context.file, context.function, context.category, context.line, text});
}

} // namespace

std::optional<int> readCommandLine(int argc, char* argv[]) {
    // Set before parsing, since the error sentences below already need the language.
    g_language = languageOfEnvironment();
    QStringList arguments;
    // The program's own name stays in front: parse() skips the first entry as the program name.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    // "-platform xcb", as Qt writes its options, is one option, not eight.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption folder(QStringLiteral("dossier"), QString(),
                                    QStringLiteral("DOSSIER"));
    parser.addOptions({help, version, folder});
    // Declared so that the parser accepts them; their values are not used here. The value name
    // makes each take the next argument, so "fusion" in "-style fusion" is not counted as a stray
    // argument.
    for (const char* name : QtValueOptions)
        parser.addOption(
            QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("valeur")));
    for (const char* name : QtFlagOptions)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

    // parse() reports failure to the caller, whereas process() would print its own text and exit,
    // and needs an application object.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            // Only the first unknown option is named. The parser gives names without dashes, so
            // "-z" is shown as "-z" but "-zoom" as "--zoom".
            const QString& name = unknown.constFirst();
            return usageError(
                localText(QT_TRANSLATE_NOOP("CommandLine", "option inconnue «\u00a0%1%2\u00a0»."))
                    .arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name));
        }
        // The only other failure: the last option lacks its value.
        return usageError(
            localText(QT_TRANSLATE_NOOP("CommandLine", "«\u00a0%1\u00a0» attend une valeur."))
                .arg(arguments.constLast()));
    }
    if (!parser.positionalArguments().isEmpty())
        return usageError(
            localText(QT_TRANSLATE_NOOP("CommandLine", "argument inattendu «\u00a0%1\u00a0»."))
                .arg(parser.positionalArguments().constFirst()));
    // Reached only by a command line without errors: "--help toto" has already ended with
    // UsageError. Help wins when the version is asked for too.
    if (parser.isSet(help)) {
        say(stdout, localText(HelpText));
        return 0;
    }
    if (parser.isSet(version)) {
        std::fputs("Nociception " NOCI_VERSION "\n", stdout);
        return 0;
    }
    if (parser.isSet(folder)) {
        // The last one given counts: the launcher gives the installed
        // experiment's folder before what the user typed.
        const QString path = parser.value(folder);
        // An empty value, as in "--dossier=", is refused without trying chdir. A relative path is
        // taken from the folder the program was started in.
        if (path.isEmpty() || ::chdir(QFile::encodeName(path).constData()) != 0) {
            say(stderr,
                localText(QT_TRANSLATE_NOOP("CommandLine",
                                            "Nociception ne peut pas travailler dans le dossier "
                                            "«\u00a0%1\u00a0»\u00a0: il n’existe pas ou n’est pas "
                                            "accessible.\n"))
                    .arg(path));
            return 1;
        }
    }
    // No value means the program goes on; the 0 returned for the help or the version is a value
    // and ends it.
    return std::nullopt;
}

DisplayCheck::DisplayCheck() {
    // Made before the handler is installed, because holdMessage appends to it without testing for
    // null.
    g_held = new QList<HeldMessage>;
    g_previous = qInstallMessageHandler(holdMessage);
}

DisplayCheck::~DisplayCheck() {
    done();
}

void DisplayCheck::done() {
    if (m_done)
        return;
    // Makes the destructor's call after an explicit done() harmless: a second release() would find
    // no list to read.
    m_done = true;
    release();
}

} // namespace noci
