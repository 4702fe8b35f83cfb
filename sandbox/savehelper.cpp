// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "savehelper.h"

#include "filewrite.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace noci {

namespace {

// Larger than any export or report; keeps a malformed request from asking the
// helper for all the memory there is.
constexpr std::uint64_t MaxFileSize = std::uint64_t(1) << 30;
constexpr std::uint32_t MaxTextSize = 1 << 14;
constexpr std::uint32_t MaxFiles = 4;
// The helper's channel, as its program finds it.
constexpr int HelperChannel = 3;

struct RequestHeader {
    std::uint32_t kind;
    std::uint32_t folderSize;
    std::uint32_t nameSize;
    std::uint32_t files;
    std::uint32_t language;
    std::uint64_t window;
};

struct AnswerHeader {
    std::uint32_t outcome;
    std::uint32_t problemSize;
};

int g_helper = -1;

// The learner's keys and clicks on the program's windows while the dialog is
// open in the helper: the program's windows stay drawn and ticking, as under
// a modal dialog of its own, but take no input. They still close: Qt closes
// every window as the program quits (a SIGTERM, the panel's « quitter »),
// with the window system's own close events.
class HoldInput : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (!event->spontaneous())
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::ContextMenu:
            return true;
        default:
            return false;
        }
    }
};

bool sendText(int fd, const QByteArray& text) {
    return sendFully(fd, text.constData(), std::size_t(text.size()));
}

bool readText(int fd, std::uint32_t size, QByteArray* text) {
    if (size > MaxTextSize)
        return false;
    text->resize(size);
    return readFully(fd, text->data(), size);
}

SaveAnswer helperGone() {
    return {SaveAnswer::Outcome::Failed,
            QCoreApplication::translate("SaveHelper", "Impossible d’enregistrer\u00A0: la fenêtre "
                                                      "d’enregistrement ne répond plus.")};
}

} // namespace

void startSaveHelper(const QByteArray& program) {
    if (g_helper >= 0 || program.isEmpty())
        return;
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return;
    // Everything the child needs is made before the fork.
    char* const argv[] = {const_cast<char*>(program.constData()), nullptr};
    const pid_t pid = fork();
    if (pid < 0) {
        close(ends[0]);
        close(ends[1]);
        return;
    }
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL, 0, 0, 0);
        if (dup2(ends[1], HelperChannel) < 0)
            _exit(127);
        close_range(HelperChannel + 1, ~0U, 0);
        execv(program.constData(), argv);
        _exit(127);
    }
    close(ends[1]);
    g_helper = ends[0];
}

bool saveHelperRunning() {
    return g_helper >= 0;
}

SaveAnswer askSaveHelper(const SaveRequest& request) {
    if (g_helper < 0)
        return helperGone();
    if (!sendText(g_helper, encodeSaveRequest(request)))
        return helperGone();

    // Without an event loop (a program with no window), the answer is waited for.
    bool answered = true;
    if (QCoreApplication* app = QCoreApplication::instance()) {
        answered = false;
        QEventLoop loop;
        QSocketNotifier notifier(g_helper, QSocketNotifier::Read);
        QObject::connect(&notifier, &QSocketNotifier::activated, &loop, [&] {
            answered = true;
            loop.quit();
        });
        HoldInput hold;
        app->installEventFilter(&hold);
        loop.exec();
        app->removeEventFilter(&hold);
    }
    SaveAnswer answer;
    if (!answered || !readSaveAnswer(g_helper, &answer)) {
        // The program is ending (its event loops end), or the helper is gone:
        // its answer would come to the next request, so the channel goes.
        close(g_helper);
        g_helper = -1;
        return answered ? helperGone() : SaveAnswer{};
    }
    return answer;
}

QByteArray encodeSaveRequest(const SaveRequest& request) {
    const QByteArray folder = request.folder.toUtf8();
    const QByteArray name = request.name.toUtf8();
    const RequestHeader header{std::uint32_t(request.kind),     std::uint32_t(folder.size()),
                               std::uint32_t(name.size()),      std::uint32_t(request.files.size()),
                               std::uint32_t(request.language), request.window};
    QByteArray bytes(reinterpret_cast<const char*>(&header), sizeof header);
    bytes += folder + name;
    for (const QByteArray& file : request.files) {
        const std::uint64_t size = std::uint64_t(file.size());
        bytes.append(reinterpret_cast<const char*>(&size), sizeof size);
    }
    for (const QByteArray& file : request.files)
        bytes += file;
    return bytes;
}

bool readSaveRequest(int channel, SaveRequest* request) {
    RequestHeader header{};
    if (!readFully(channel, &header, sizeof header) ||
        header.kind > std::uint32_t(SavedKind::Report) || header.files > MaxFiles ||
        header.language > std::uint32_t(Language::English))
        return false;
    QByteArray folder;
    QByteArray name;
    if (!readText(channel, header.folderSize, &folder) ||
        !readText(channel, header.nameSize, &name))
        return false;
    std::uint64_t sizes[MaxFiles] = {};
    std::uint64_t total = 0;
    for (std::uint32_t i = 0; i < header.files; ++i) {
        if (!readFully(channel, &sizes[i], sizeof sizes[i]) || sizes[i] > MaxFileSize)
            return false;
        total += sizes[i];
    }
    if (total > MaxFileSize)
        return false;
    request->kind = SavedKind(header.kind);
    request->folder = QString::fromUtf8(folder);
    request->name = QString::fromUtf8(name);
    request->window = header.window;
    request->language = Language(header.language);
    request->files.clear();
    for (std::uint32_t i = 0; i < header.files; ++i) {
        QByteArray bytes(qsizetype(sizes[i]), Qt::Uninitialized);
        if (!readFully(channel, bytes.data(), std::size_t(sizes[i])))
            return false;
        request->files << bytes;
    }
    return true;
}

bool sendSaveAnswer(int channel, const SaveAnswer& answer) {
    const QByteArray problem = answer.problem.toUtf8().left(MaxTextSize);
    const AnswerHeader header{std::uint32_t(answer.outcome), std::uint32_t(problem.size())};
    return sendFully(channel, &header, sizeof header) && sendText(channel, problem);
}

bool readSaveAnswer(int channel, SaveAnswer* answer) {
    AnswerHeader header{};
    QByteArray problem;
    if (!readFully(channel, &header, sizeof header) ||
        header.outcome > std::uint32_t(SaveAnswer::Outcome::Failed) ||
        !readText(channel, header.problemSize, &problem))
        return false;
    *answer = {SaveAnswer::Outcome(header.outcome), QString::fromUtf8(problem)};
    return true;
}

} // namespace noci
