#!/bin/bash

# SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Hardening checks, after scripts/test.sh:
#  1. fuzzes the text-to-integer conversion and the curve reader with libFuzzer
#     (clang), about a minute each, side by side;
#  2. builds the whole tree with AddressSanitizer and UndefinedBehaviorSanitizer
#     in build-asan and runs the test suite there, the soak included, offscreen
#     and then once more on X displays (each test under its own Xvfb), where
#     the display's and D-Bus's libraries run too.
# Any crash, hang, leak or sanitizer report fails the run.
# Budgets: NOCI_FUZZ_SECONDS (60 by default) for each fuzzer, NOCI_SOAK_TICKS_ASAN
# (300000 by default) for the soak in the sanitizer build.
# Usage: scripts/hardening.sh [fuzzers]   (fuzzers: the first step alone)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=$(nproc)
# The tests wait more than they compute, sanitized too: eight at least side
# by side (on two cores, half the time of two).
test_jobs=$((jobs > 8 ? jobs : 8))
fuzz_seconds=${NOCI_FUZZ_SECONDS:-60}
start=$SECONDS

scripts/deps.sh test

configure() { # folder, then cmake options
  local dir=$1
  shift
  local generator=()
  [[ -f $dir/CMakeCache.txt ]] || generator=(-G Ninja)
  cmake -S . -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
}

echo "== Fuzzers (${fuzz_seconds} s each)"
configure build-fuzz -DCMAKE_CXX_COMPILER=clang++-14 -DNOCI_FUZZ=ON -DNOCI_SANITIZE=OFF
cmake --build build-fuzz -j"$jobs" --target fuzz_convert fuzz_curve
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"
pids=()
for target in convert curve; do
  work=build-fuzz/run/$target
  mkdir -p "$work/corpus" "$work/artifacts"
  # New inputs go to the work corpus; the seeds in fuzz/corpus are only read.
  build-fuzz/fuzz/fuzz_$target -max_total_time="$fuzz_seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -print_final_stats=1 -artifact_prefix="$work/artifacts/" \
    "$work/corpus" "fuzz/corpus/$target" >"$work/log.txt" 2>&1 &
  pids+=($!)
done
failed=0
for i in 0 1; do
  target=$([[ $i == 0 ]] && echo convert || echo curve)
  if wait "${pids[$i]}"; then
    grep -E '^(Done|stat::number_of_executed_units)' "build-fuzz/run/$target/log.txt" |
      sed "s/^/fuzz_$target: /"
  else
    failed=1
    echo "fuzz_$target a échoué ; entrée fautive dans build-fuzz/run/$target/artifacts/ :"
    tail -n 60 "build-fuzz/run/$target/log.txt"
  fi
done
[[ $failed == 0 ]] || exit 1
if [[ ${1:-} == fuzzers ]]; then
  echo "== Fuzzers passed in $((SECONDS - start)) s"
  exit 0
fi

echo "== Sanitizer build (AddressSanitizer, UndefinedBehaviorSanitizer) in build-asan"
configure build-asan -DNOCI_SANITIZE=ON
cmake --build build-asan -j"$jobs"
supp=$root/tests/sanitizers
# intercept_tls_get_addr=0: GCC 12's leak checker follows the dynamic thread
# storage of libraries loaded at run time (the sound and platform plugins),
# and with Debian 12's glibc it reads a freed block's bounds there and
# crashes at exit (about one run in two of the session panel's test); the
# program's own thread storage is static and is still scanned.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:strict_string_checks=1:check_initialization_order=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0:suppressions=$supp/asan.supp"
# The leak checker takes tests/sanitizers/lsan.supp from the programs
# themselves (built in): a confined program cannot read the file as it ends.
export LSAN_OPTIONS="print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1:suppressions=$supp/ubsan.supp"
# The sanitizers find a fault the first time a path runs; a third of the
# normal build's million ticks visits every command and kind of text
# thousands of times, in about half a minute.
export NOCI_SOAK_TICKS=${NOCI_SOAK_TICKS_ASAN:-300000}
export QTEST_DISABLE_STACK_DUMP=1
QT_QPA_PLATFORM=offscreen scripts/ctest.sh build-asan -j"$test_jobs"

echo "== The sanitizer suite on X displays (Xvfb)"
configure build-asan -DNOCI_SANITIZE=ON -DNOCI_TEST_DISPLAY=ON
status=0
scripts/ctest.sh build-asan -j"$test_jobs" || status=$?
configure build-asan -DNOCI_SANITIZE=ON -DNOCI_TEST_DISPLAY=OFF
[[ $status == 0 ]] || exit "$status"

echo "== Hardening checks passed in $((SECONDS - start)) s"
