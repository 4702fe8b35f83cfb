#!/bin/bash

# SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package (scripts/package.sh, which checks its Depends) and
# checks it as Debian would: lintian (no error, no warning, no information
# but those the package's overrides give a reason for), hardening-check on
# the program, its desktop entry and AppStream metadata, and apt able to
# install it here with nothing more. Then, unpacked in a folder of its own
# (nothing is installed: any account can run the check, and two runs at once
# do not meet), the command answers --version without a display, and opens
# the packaged experiment from a folder without files of its own, on an X
# server of its own, with LANG unset, with a UTF-8 locale, with a language
# the machine lacks and in English: each time its titles are right (the
# English edition's in English) and no error box shows
# (scripts/check-window.sh). scripts/fresh-check.sh installs the package in a
# fresh root and starts it there.
set -euo pipefail
cd "$(dirname "$0")/.."
here=$PWD
scripts/deps.sh check

deb=$(scripts/package.sh | tail -1)
version=$(dpkg-deb -f "$deb" Version)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "== lintian $deb"
# --fail-on info: an information that stands needs its reason in
# packaging/lintian-overrides; an override no longer used is one too.
rc=0
lintian --info --pedantic --fail-on error,warning,info "$deb" >"$work/lintian.log" 2>&1 || rc=$?
grep -v '^running with root' "$work/lintian.log" || true
[[ $rc -eq 0 ]] || { echo "ÉCHEC : lintian refuse $deb." >&2; exit 1; }

root=$work/racine
dpkg-deb -x "$deb" "$root"
program=$root/usr/libexec/nociception/nociception
echo "== hardening-check"
# Control-flow protection is left out: Debian 12's C library and its start
# files are built without it, so that no program of Debian 12 has it.
hardening-check --nocfprotection "$program"

desktop-file-validate "$root/usr/share/applications/fr.nociception.Nociception.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/fr.nociception.Nociception.metainfo.xml"

# What apt would do to install the package here: install it alone, every
# package it depends on being here in a version that satisfies it.
plan=$(apt-get -s -q install "./$deb" 2>&1) || { echo "$plan" >&2; exit 1; }
others=$(awk '$1 == "Inst" && $2 != "nociception" {print $2}' <<<"$plan")
if [[ -n $others ]]; then
  echo "ÉCHEC : pour installer $deb, apt installerait aussi : $others" >&2
  exit 1
fi

# The packaged command, pointed at the unpacked folder instead of /usr.
command=$root/usr/bin/nociception
sed -i -e "s|/usr/libexec/nociception/|$root&|g" -e "s|/usr/share/nociception|$root&|g" "$command"
said=$(env -u DISPLAY -u WAYLAND_DISPLAY "$command" --version)
[[ $said == "Nociception ${version%-*}" ]] || {
  echo "ÉCHEC : nociception --version a écrit « $said »." >&2
  exit 1
}
echo "nociception --version : $said"

# From a folder without files of its own, the command opens the packaged
# experiment; a home of its own keeps the session's journal out of the user's.
check=$here/scripts/check-window.sh
mkdir "$work/ailleurs" "$work/maison"
for locale in "" C.UTF-8 fr_FR.UTF-8 en_GB.UTF-8; do
  echo "== nociception, LANG=${locale:-(non définie)}"
  vars=(-u LANGUAGE -u LC_ALL -u LC_CTYPE -u LC_MESSAGES -u LANG -u QT_QPA_PLATFORM
    -u XDG_CACHE_HOME -u XDG_CONFIG_HOME HOME="$work/maison" NOCI_CHECK_LANGUAGE="${locale:0:2}")
  [[ -z $locale ]] || vars+=("LANG=$locale")
  (cd "$work/ailleurs" && env "${vars[@]}" "$here/tests/own-display.sh" 1280x800x24 \
    sh -c '"$1" 2>/dev/null & app=$!; "$2" $app; rc=$?; kill $app; wait $app; exit $rc' \
    sh "$command" "$check")
done
echo "Paquet $deb : accepté par lintian et hardening-check, lancé sans erreur."
