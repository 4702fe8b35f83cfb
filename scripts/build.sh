#!/bin/bash

# SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Configures and builds Nociception in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
generator=()
[[ -f build/CMakeCache.txt ]] || generator=(-G Ninja)
cmake -S . -B build "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
