#!/bin/bash

# SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a build folder's test suite with ctest. When tests fail, the output
# ends with what names the fault, since a CI log is often read from its tail:
# each failed test run once more, alone and verbose, then the first run's
# failing functions with their places, and the last lines of any test that
# did not end by itself (a hang, a crash). The status is the first run's.
# Usage: scripts/ctest.sh FOLDER [ctest options]
set -uo pipefail
dir=$1
shift
cd "$dir" || exit 2
ctest --output-on-failure "$@"
status=$?
[[ $status -eq 0 ]] && exit 0

log=Testing/Temporary/LastTest.log
# A failed test's block: its name, how it ended, the lines that name the
# failing function and place, and its last lines.
summary=$(awk '
  /^[0-9]+\/[0-9]+ Test: / { name = $3; n = 0; kept = ""; inout = 0; next }
  /^Output:$/ { inout = 1; next }
  /^<end of output>$/ { inout = 0; next }
  inout && /^-+$/ { next }
  inout {
    if ($0 ~ /^(FAIL!|XPASS|QFATAL|   Loc:|   Actual|   Expected)|Sanitizer|Timeout|timed out/)
      kept = kept "    " $0 "\n"
    tail[n % 6] = $0; n++
    next
  }
  /^Test time/ { next }
  /^"[^"]*" end time:/ {
    if (status != "" && status !~ /^Test Passed/) {
      printf "-- %s: %s\n%s", name, status, kept
      printf "    (last lines)\n"
      for (i = (n > 6 ? n - 6 : 0); i < n; i++) printf "    %s\n", tail[i % 6]
    }
    status = ""; next
  }
  /^Test / { status = $0 }
' "$log" 2>/dev/null)

echo "== Failed tests, run once more alone and verbose (the first run's failure stands):"
ctest --rerun-failed -V "$@" || true
echo "== The first run's failures:"
if [[ -n $summary ]]; then
  echo "$summary"
else
  grep -E '^[0-9]+/[0-9]+ Test' "$log" | tail -n 5
fi
exit "$status"
