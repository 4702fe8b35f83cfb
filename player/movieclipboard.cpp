// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The movies' clipboard, apart from the learner's. Qt Quick's text boxes
// (TextEdit, TextInput) reach the application's clipboard directly, by their
// methods (copy(), cut(), paste(), which a script calls) and by the keys and
// the mouse selection they take: a movie could read what the learner copied
// elsewhere, or replace it. Qt 6.4 has no clipboard of an engine's own, so the
// entry points of QClipboard that Qt Quick calls are defined again here, in
// the program: the dynamic linker binds Qt Quick's calls to these (a program's
// definitions come before its libraries'). A call from Qt Quick's library,
// which only the movies use, gets the movies' own clipboard; any other (the
// program's widgets, the session panel's free text) goes on to Qt's.
#include "movieclipboard.h"

#include <QClipboard>
#include <QMimeData>
#include <QQuickItem>

#include <dlfcn.h>
#include <memory>

namespace noci {

namespace {

// Where Qt Quick's library is loaded.
const void* quickLibrary() {
    static const void* base = [] {
        Dl_info info{};
        return dladdr(reinterpret_cast<const void*>(&QQuickItem::staticMetaObject), &info)
                   ? info.dli_fbase
                   : nullptr;
    }();
    return base;
}

bool calledByTheMovies(const void* returnAddress) {
    Dl_info info{};
    return quickLibrary() && dladdr(returnAddress, &info) && info.dli_fbase == quickLibrary();
}

// One for each mode (clipboard, selection, find buffer), never empty.
std::unique_ptr<QMimeData>& movieData(QClipboard::Mode mode) {
    static std::unique_ptr<QMimeData> data[3];
    std::unique_ptr<QMimeData>& slot = data[qBound(0, int(mode), 2)];
    if (!slot)
        slot = std::make_unique<QMimeData>();
    return slot;
}

// Qt's own definition of `name`, the one the program's stands in front of.
template <typename Function> Function qtOwn(const char* name) {
    void* found = dlvsym(RTLD_NEXT, name, "Qt_6");
    if (!found)
        found = dlsym(RTLD_NEXT, name);
    return reinterpret_cast<Function>(found);
}

using SetMimeData = void (*)(QClipboard*, QMimeData*, QClipboard::Mode);
using SetText = void (*)(QClipboard*, const QString&, QClipboard::Mode);
using MimeData = const QMimeData* (*)(const QClipboard*, QClipboard::Mode);
using Text = QString (*)(const QClipboard*, QClipboard::Mode);

} // namespace

bool movieClipboardApart() {
    return quickLibrary() &&
           qtOwn<SetMimeData>("_ZN10QClipboard11setMimeDataEP9QMimeDataNS_4ModeE");
}

} // namespace noci

using namespace noci;

void QClipboard::setMimeData(QMimeData* data, Mode mode) {
    if (calledByTheMovies(__builtin_return_address(0))) {
        movieData(mode).reset(data ? data : new QMimeData);
        return;
    }
    static const auto own = qtOwn<SetMimeData>("_ZN10QClipboard11setMimeDataEP9QMimeDataNS_4ModeE");
    if (own)
        own(this, data, mode);
    else
        delete data;
}

void QClipboard::setText(const QString& text, Mode mode) {
    if (calledByTheMovies(__builtin_return_address(0))) {
        auto data = std::make_unique<QMimeData>();
        data->setText(text);
        movieData(mode) = std::move(data);
        return;
    }
    static const auto own = qtOwn<SetText>("_ZN10QClipboard7setTextERK7QStringNS_4ModeE");
    if (own)
        own(this, text, mode);
}

const QMimeData* QClipboard::mimeData(Mode mode) const {
    if (calledByTheMovies(__builtin_return_address(0)))
        return movieData(mode).get();
    static const auto own = qtOwn<MimeData>("_ZNK10QClipboard8mimeDataENS_4ModeE");
    return own ? own(this, mode) : nullptr;
}

QString QClipboard::text(Mode mode) const {
    if (calledByTheMovies(__builtin_return_address(0)))
        return movieData(mode)->text();
    static const auto own = qtOwn<Text>("_ZNK10QClipboard4textENS_4ModeE");
    return own ? own(this, mode) : QString();
}
