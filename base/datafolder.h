// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the movies and the curve are found: the working folder. The program
// resolves it once at its start, as an absolute path, so that a working
// folder deleted or renamed meanwhile cannot turn "aide.swf" into "/aide.swf".

#include <QString>

namespace noci {

// Resolves the working folder now, for the rest of the run.
void fixDataFolder();

// The folder resolved by fixDataFolder; the working folder as it is now when
// it was never called (a screen tried on its own).
QString dataFolder();

} // namespace noci
