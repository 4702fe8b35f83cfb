// SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What every movie engine is made with: no network but local addresses, no
// address handed to the desktop, the player's URL guard and WorkerScript, and
// the bench as `banc`. The player makes a fresh engine for each movie, so
// that nothing a movie leaves behind (a singleton's timer, an object it made
// without a parent) outlives it.

#include <memory>

class QQmlAbstractUrlInterceptor;
class QQmlEngine;
class QQmlNetworkAccessManagerFactory;

namespace noci {

// The root property the player drives: Play sets it true, Stop false.
inline constexpr char PlayingProperty[] = "playing";

// Once, before the first movie engine: the settings engines read as they are
// made, the program-wide handlers of external addresses, the workers' type.
void prepareMovieEngines();

// Loads the plugins of the modules movies may import (movieModules(),
// urlguard.h), in an engine of its own that goes at once. Before the
// program's confinement, after which no native code is loaded: a movie's
// engine, made later, finds them loaded.
void loadMovieModules();

// Refuses every request for anything but a local address; outlives the
// engines that borrow it.
std::unique_ptr<QQmlNetworkAccessManagerFactory> makeLocalOnlyNetwork();

// Sets up a fresh engine for a movie; `guard` and `network` are borrowed.
void setUpMovieEngine(QQmlEngine* engine, QQmlAbstractUrlInterceptor* guard,
                      QQmlNetworkAccessManagerFactory* network);

} // namespace noci
