#!/bin/bash
# Builds the Debian package of Nociception in build-deb/ (installed under /usr).
# Prints the package's path on its standard output, everything else on errors.
set -euo pipefail
cd "$(dirname "$0")/.."
generator=()
[[ -f build-deb/CMakeCache.txt ]] || generator=(-G Ninja)
{
  cmake -S . -B build-deb "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr
  cmake --build build-deb -j"$(nproc)" --target nociception noci_movies
  (cd build-deb && rm -f nociception_*.deb && cpack -G DEB)
} >&2
ls build-deb/nociception_*.deb
