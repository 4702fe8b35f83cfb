#!/bin/bash
# Installs what is missing, builds, and runs the whole test suite headless:
# the Qt tests (soak included), the fuzzers and the sanitizer build of the
# suite, then the Debian package check (built, installed, started, removed).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
scripts/build.sh
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")
scripts/hardening.sh
scripts/package-check.sh
