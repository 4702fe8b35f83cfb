#!/bin/bash

# SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds, and runs the whole test suite headless:
# the Qt tests (soak included), the hardening checks (scripts/hardening.sh:
# the fuzzers and the sanitizer build of the suite) unless no file changed
# since they last passed here, then the Debian package check (built, checked
# by lintian and hardening-check, started from where it was unpacked) unless
# NOCI_PACKAGE_CHECK=no.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
# Each file names its licence and copyright (a new file without its header
# fails here).
# reuse leaves out what git ignores; without git (an unpacked archive) it
# reads a copy of the tree without the build folders.
licences=.
if [[ ! -e .git ]] || ! command -v git >/dev/null; then
  licences=$(mktemp -d)
  trap 'rm -rf "$licences"' EXIT
  tar -c --exclude='./build*' . | tar -x -C "$licences"
fi
reuse --root "$licences" lint --quiet || { reuse --root "$licences" lint | tail -n 30; exit 1; }
scripts/build.sh
# Many tests wait (on a display, a sound server, a timer of the program)
# more than they compute: eight at least side by side, even on two cores.
jobs=$(($(nproc) > 8 ? $(nproc) : 8))
QT_QPA_PLATFORM=offscreen scripts/ctest.sh build -j"$jobs"

# The hardening checks take minutes (two of them fuzzing); what they passed on
# is every file of the tree but the build folders. NOCI_HARDENING=always runs
# them whatever the tree, NOCI_HARDENING=fuzzers the fuzzers alone (a fresh
# root, whose sanitizer suite would be the host's again).
stamp=build/hardening-passed
tree=$(find . \( -path './build*' -o -path ./.git \) -prune -o -type f -print0 | sort -z |
  xargs -0 sha256sum | sha256sum | cut -d' ' -f1)
if [[ ${NOCI_HARDENING:-} == fuzzers ]]; then
  echo "== Hardening checks: the fuzzers alone (NOCI_HARDENING=fuzzers)"
  scripts/hardening.sh fuzzers
elif [[ ${NOCI_HARDENING:-} != always && -f $stamp && $(cat "$stamp") == "$tree" ]]; then
  echo "== Hardening checks: no file changed since they last passed (NOCI_HARDENING=always runs them again)"
else
  rm -f "$stamp"
  scripts/hardening.sh
  echo "$tree" >"$stamp"
fi
if [[ ${NOCI_PACKAGE_CHECK:-} == no ]]; then
  echo "== Package check left out (NOCI_PACKAGE_CHECK=no)"
else
  scripts/package-check.sh
fi
