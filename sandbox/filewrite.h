// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Writing one whole file in place of another, the only thing the writing
// helper process does. Plain system calls, no Qt: the helper is a fork taken
// before Qt starts, and must not rely on anything Qt holds.

#include <cstddef>
#include <string>

namespace noci {

// Writes `size` bytes into a temporary file beside `path`, flushes it to the
// disk and renames it over `path`, so that a reader sees the old file or the
// new one, never half of one. An existing target keeps its permissions. The
// file itself is never reached through a symbolic link (ELOOP): the folder is
// opened once, and the file is looked at, made and renamed in that folder.
// `path` must be absolute and name a plain file or nothing yet. Returns 0 or
// the errno of the failure (EINVAL for a target that is not a plain file); the
// target is then as it was.
int replaceFileAtomically(const std::string& path, const char* data, std::size_t size);

// Whether `path` names a file the learner may save: a picture, a table or a
// report (.png, .csv, .pdf), not a hidden file.
bool isChosenFileName(const std::string& path);

// Reads or sends exactly `size` bytes on a descriptor, going on after a
// signal; false at the end of the stream or on an error.
bool readFully(int fd, void* buffer, std::size_t size);
bool sendFully(int fd, const void* buffer, std::size_t size);

} // namespace noci
