// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "filewrite.h"

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace noci {

namespace {

// Replaces a file by way of a temporary one, checks the names that may be saved, and moves exact
// byte counts through a socket. The three transfer loops share one shape: a short transfer
// advances the pointer and goes on, and EINTR retries. In replaceFileAtomically, each step after
// the temporary file is made runs only while `error` is 0, so the first failure is the one
// returned. sendFully and readFully carry the helper's requests, whose parts must be read in the
// order they were sent.
int writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += n;
        size -= std::size_t(n);
    }
    return 0;
}

} // namespace

int replaceFileAtomically(const std::string& path, const char* data, std::size_t size) {
    if (path.empty() || path[0] != '/')
        return EINVAL;
    const std::size_t slash = path.rfind('/');
    // "/a/b.csv" gives "/a" and "b.csv"; for "/b.csv" the slash is at 0 and substr would give an
    // empty folder, hence "/".
    const std::string folder = slash == 0 ? std::string("/") : path.substr(0, slash);
    const std::string name = path.substr(slash + 1);
    if (name.empty() || name == "." || name == "..")
        return EISDIR;
    const int dir = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return errno;
    struct stat existing {};
    const bool exists = fstatat(dir, name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0;
    int error = 0;
    if (exists) {
        if (S_ISLNK(existing.st_mode))
            error = ELOOP;
        else if (S_ISDIR(existing.st_mode))
            error = EISDIR;
        else if (!S_ISREG(existing.st_mode))
            error = EINVAL;
    } else if (errno != ENOENT) {
        error = errno;
    }
    if (error) {
        close(dir);
        return error;
    }

    // A name no one else uses, made in the same folder so that the rename
    // stays on one file system.
    static std::atomic<unsigned> counter{0};
    std::string temporary;
    int fd = -1;
    // O_EXCL refuses a name already taken, and the next turn tries a new number: "b.csv" in
    // process 412 gives ".b.csv.412.0.tmp", then ".b.csv.412.1.tmp".
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = "." + name + "." + std::to_string(getpid()) + "." +
                    std::to_string(counter.fetch_add(1)) + ".tmp";
        fd = openat(dir, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                    0666);
        if (fd < 0 && errno != EEXIST) {
            error = errno;
            close(dir);
            return error;
        }
    }
    if (fd < 0) {
        close(dir);
        return EEXIST;
    }
    error = writeAll(fd, data, size);
    // Set before the rename, so the target never shows other permissions; fchmod, unlike the mode
    // given to openat, ignores the umask.
    if (!error && exists && fchmod(fd, existing.st_mode & 07777) != 0)
        error = errno;
    // Must come before the rename, or a crash could leave the name on a file whose bytes never
    // reached the disk.
    if (!error && fsync(fd) != 0)
        error = errno;
    if (close(fd) != 0 && !error)
        error = errno;
    if (!error && renameat(dir, temporary.c_str(), dir, name.c_str()) != 0)
        error = errno;
    if (error)
        unlinkat(dir, temporary.c_str(), 0);
    close(dir);
    return error;
}

bool isChosenFileName(const std::string& path) {
    const std::string name = path.substr(path.rfind('/') + 1);
    // Five characters is the shortest name with something before its suffix, as "a.csv"; this also
    // keeps size() - 4 from wrapping around.
    if (name.empty() || name[0] == '.' || name.size() < 5)
        return false;
    std::string suffix = name.substr(name.size() - 4);
    for (char& c : suffix)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return suffix == ".png" || suffix == ".csv" || suffix == ".pdf";
}

// A size of 0 succeeds without touching the descriptor, as for a request with no path. After
// false, the buffer may be partly filled.
bool readFully(int fd, void* buffer, std::size_t size) {
    auto* p = static_cast<char*>(buffer);
    while (size > 0) {
        const ssize_t n = read(fd, p, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        size -= std::size_t(n);
    }
    return true;
}

bool sendFully(int fd, const void* buffer, std::size_t size) {
    const auto* p = static_cast<const char*>(buffer);
    while (size > 0) {
        // With MSG_NOSIGNAL, a closed peer gives an error here instead of a SIGPIPE that would end
        // the process.
        const ssize_t n = send(fd, p, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        size -= std::size_t(n);
    }
    return true;
}

} // namespace noci
