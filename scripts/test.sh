#!/bin/bash

# SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds, and runs the whole test suite headless:
# the Qt tests (soak included), the hardening checks (scripts/hardening.sh:
# the fuzzers and the sanitizer build of the suite) unless no file changed
# since they last passed here, then the Debian package check (built,
# installed, started, removed).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
scripts/build.sh
QT_QPA_PLATFORM=offscreen scripts/ctest.sh build -j"$(nproc)"

# The hardening checks take minutes (two of them fuzzing); what they passed on
# is every file of the tree but the build folders. NOCI_HARDENING=always runs
# them whatever the tree.
stamp=build/hardening-passed
tree=$(find . \( -path './build*' -o -path ./.git \) -prune -o -type f -print0 | sort -z |
  xargs -0 sha256sum | sha256sum | cut -d' ' -f1)
if [[ ${NOCI_HARDENING:-} != always && -f $stamp && $(cat "$stamp") == "$tree" ]]; then
  echo "== Hardening checks: no file changed since they last passed (NOCI_HARDENING=always runs them again)"
else
  rm -f "$stamp"
  scripts/hardening.sh
  echo "$tree" >"$stamp"
fi
scripts/package-check.sh
