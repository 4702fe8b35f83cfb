// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A system call's failure in the learner's words: Qt's own texts for a file's
// errors are English, and say « Unknown error » for a full disk.

#include <QString>

namespace noci {

// « le disque est plein » for ENOSPC, and so on; a number for the rare others.
QString systemErrorText(int error);

} // namespace noci
