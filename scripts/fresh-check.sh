#!/bin/bash

# SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Tries Nociception on fresh minimal Debian 12 roots, made with mmdebstrap
# (priority "important": no sudo, git or file) from the release archive
# (scripts/archive.sh), in a shell with LANG unset, as a newcomer would. Each
# root runs what only a fresh machine can show (every package the scripts need
# installed by scripts/deps.sh, a fresh machine's fonts and locale, a tree
# without git); what would be the same there, the host's scripts/test.sh has
# run:
#   test     as root in a fresh root: scripts/test.sh, with the fuzzers for ten
#            seconds each in place of the hardening checks (the sanitizer
#            suite is the host's), and without the package check (the
#            package root runs it);
#   package  in a fresh root, an ordinary user's scripts/run.sh (without sudo it
#            must say what to run as root, and fail), then as root only
#            scripts/deps.sh build and scripts/package.sh, then
#            scripts/package-check.sh on that package;
#            the package made there is installed in a second fresh root with
#            nothing else, and started there by an ordinary user on this
#            machine's Xvfb, then checked by scripts/check-window.sh.
# Usage: scripts/fresh-check.sh [package|test|all]   (all by default), as root.
# Logs and a screenshot of the started package go to build-fresh/. The roots
# come from this machine's Debian mirror (/etc/apt), or from NOCI_MIRROR.
set -euo pipefail
cd "$(dirname "$0")/.."
here=$PWD

# Run by the last root's hook, on this machine: starts the installed program
# in ROOT as the user "eleve" on DISPLAY and checks its windows.
if [[ ${1:-} == --start-in ]]; then
  root=$2 display=$3 shot=$4
  chroot "$root" setpriv --reuid=eleve --regid=eleve --init-groups \
    env -i HOME=/home/eleve PATH=/usr/local/bin:/usr/bin:/bin DISPLAY="$display" \
    sh -c 'cd && exec nociception' >"$(dirname "$shot")/installed-output.log" 2>&1 &
  app=$!
  rc=0
  DISPLAY=$display scripts/check-window.sh "$app" "$shot" || rc=$?
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  [[ $rc -eq 0 ]] || cat "$(dirname "$shot")/installed-output.log" >&2
  exit $rc
fi

# Run by the roots' hooks, on this machine: COMMANDS in ROOT, in a root shell
# as a newcomer has it (LANG unset). Processes they leave running there (a
# sound server of a failed test, say) are ended, or the root could not be
# taken down.
if [[ ${1:-} == --in-root ]]; then
  root=$2
  rc=0
  chroot "$root" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root sh -ec "$3" || rc=$?
  for proc in /proc/[0-9]*; do
    [[ $(readlink "$proc/root" 2>/dev/null) == "$(realpath "$root")" ]] &&
      kill -KILL "${proc#/proc/}" 2>/dev/null
  done
  exit $rc
fi

# Run by the package root's hook, on this machine: in ROOT, where packages are
# missing and there is no sudo, the user "eleve" starts scripts/run.sh from
# the unpacked ARCHIVE; it must say what to run as root, and fail.
if [[ ${1:-} == --run-as-user ]]; then
  root=$2 archive=$3 log=$4
  name=$(basename "$archive" .tar.gz)
  chroot "$root" useradd -m eleve
  cp "$archive" "$root/home/eleve/"
  chroot "$root" chown eleve: "/home/eleve/$name.tar.gz"
  rc=0
  chroot "$root" setpriv --reuid=eleve --regid=eleve --init-groups \
    env -i HOME=/home/eleve PATH=/usr/local/bin:/usr/bin:/bin \
    sh -c "cd && tar xzf $name.tar.gz && cd $name && scripts/run.sh" >"$log" 2>&1 || rc=$?
  cat "$log"
  if [[ $rc -ne 1 ]] || ! grep -q "su -c 'scripts/deps.sh build'" "$log"; then
    echo "ÉCHEC : sans sudo, scripts/run.sh doit dire quoi lancer en root et sortir avec 1 (sorti avec $rc)." >&2
    exit 1
  fi
  exit 0
fi

what=${1:-all}
case $what in package | test | all) ;; *)
  echo "Usage : scripts/fresh-check.sh [package|test|all]" >&2
  exit 2
  ;;
esac
if [[ $(id -u) -ne 0 ]]; then
  echo "Les racines neuves se font en root : lancez, depuis ce dossier," >&2
  echo "  su -c 'scripts/fresh-check.sh $what'" >&2
  exit 1
fi
scripts/deps.sh fresh

# This machine's mirror, for the main archive and for the security updates.
uris=$(sed -n 's/^URIs:[[:space:]]*//p' /etc/apt/sources.list.d/*.sources 2>/dev/null
  awk '$1 == "deb" {print $2}' /etc/apt/sources.list 2>/dev/null || true)
mirror=${NOCI_MIRROR:-$(tr ' ' '\n' <<<"$uris" | grep -v security | head -1 || true)}
mirror=${mirror:-http://deb.debian.org/debian}
security=$(tr ' ' '\n' <<<"$uris" | grep security | head -1 || true)
security=${security:-http://deb.debian.org/debian-security}
sources=("deb $mirror bookworm main" "deb $mirror bookworm-updates main"
  "deb $security bookworm-security main")

out=$here/build-fresh
rm -rf "$out"
mkdir -p "$out"
archive=$here/$(scripts/archive.sh)
name=$(basename "$archive" .tar.gz)
in_root="$here/scripts/fresh-check.sh --in-root \"\$1\""
unpack="cd /root && tar xzf $name.tar.gz && cd $name"

# Each root is tried even when an earlier one failed; the check fails at the end.
failed=()
fresh_root() { # title, log, hooks...
  local title=$1 log=$2
  shift 2
  local start=$SECONDS
  echo "== $title"
  if ! mmdebstrap --variant=important --mode=root "$@" bookworm /dev/null "${sources[@]}" \
    >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "ÉCHEC en $((SECONDS - start)) s : $title (journal complet : $log)" >&2
    failed+=("$title")
    return 1
  fi
  echo "   réussi en $((SECONDS - start)) s (journal : $log)"
}

# The package made in the package root, alone in a second fresh root, started
# there by an ordinary user.
install_package() {
  local deb display
  deb=$(ls "$out"/nociception_*.deb)
  # The server picks a free display number itself (-displayfd), as the
  # tests' servers do: two checks at once do not take the same one.
  exec 3< <(exec Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp -noreset 2>"$out/xvfb.log")
  xvfb=$!
  trap 'kill $xvfb 2>/dev/null || true' EXIT
  read -r display <&3 || {
    echo "ÉCHEC : Xvfb n'a pas démarré (journal : $out/xvfb.log)" >&2
    failed+=("Xvfb")
    return 1
  }
  exec 3<&-
  # The root reaches this X server through its abstract socket: the roots
  # share this machine's network.
  fresh_root "le paquet seul, installé dans une seconde racine neuve et lancé par un élève" \
    "$out/install.log" \
    --customize-hook="copy-in $deb /root" \
    --customize-hook="$in_root 'apt-get update -q && apt-get install -y -q /root/$(basename "$deb") && useradd -m eleve'" \
    --customize-hook="$here/scripts/fresh-check.sh --start-in \"\$1\" :$display $out/installed.png"
}

if [[ $what != package ]]; then
  fresh_root "scripts/test.sh, en root, dans une racine neuve" "$out/test.log" \
    --customize-hook="copy-in $archive /root" \
    --customize-hook="$in_root '$unpack && NOCI_HARDENING=fuzzers NOCI_FUZZ_SECONDS=10 NOCI_PACKAGE_CHECK=no scripts/test.sh'" || true
fi

if [[ $what != test ]]; then
  if fresh_root "scripts/deps.sh build puis scripts/package.sh, dans une racine neuve" \
    "$out/package.log" \
    --customize-hook="copy-in $archive /root" \
    --customize-hook="$here/scripts/fresh-check.sh --run-as-user \"\$1\" $archive $out/run-as-user.log" \
    --customize-hook="$in_root '$unpack && scripts/deps.sh build && scripts/package.sh && scripts/package-check.sh'" \
    --customize-hook="cp \"\$1\"/root/$name/build-deb/nociception_*.deb $out/"; then
    install_package || true
  fi
fi
if [[ ${#failed[@]} -gt 0 ]]; then
  printf 'ÉCHEC : %s\n' "${failed[@]}" >&2
  exit 1
fi
echo "Racines neuves : tout a réussi."
