#!/bin/bash
# Builds the Debian package of Nociception in build-deb/ (installed under /usr).
set -euo pipefail
cd "$(dirname "$0")/.."
generator=()
[[ -f build-deb/CMakeCache.txt ]] || generator=(-G Ninja)
cmake -S . -B build-deb "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build build-deb -j"$(nproc)" --target nociception noci_movies
(cd build-deb && rm -f nociception_*.deb && cpack -G DEB >/dev/null)
ls build-deb/nociception_*.deb
