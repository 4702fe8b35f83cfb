#!/bin/bash

# SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package (scripts/package.sh, which checks its Depends),
# checks its desktop entry and AppStream metadata, installs it, starts the
# installed program under Xvfb with LANG unset, with a UTF-8 locale and with a
# language the machine lacks, checks each time that it came up with its titles
# right and without an error box (scripts/check-window.sh), and removes it again.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test

sudo=()
if [[ $(id -u) -ne 0 ]]; then
  if ! command -v sudo >/dev/null; then
    echo "Installer le paquet demande les droits de root : lancez, depuis ce dossier," >&2
    echo "  su -c 'scripts/package-check.sh'" >&2
    exit 1
  fi
  sudo=(sudo)
fi

deb=$(scripts/package.sh | tail -1)
desktop-file-validate build-deb/packaging/fr.nociception.Nociception.desktop
appstreamcli validate --no-net packaging/fr.nociception.Nociception.metainfo.xml

apt=(env DEBIAN_FRONTEND=noninteractive apt-get -q -y -o DPkg::Lock::Timeout=600)
"${sudo[@]}" "${apt[@]}" install "./$deb" >/dev/null
trap '"${sudo[@]}" "${apt[@]}" remove nociception >/dev/null' EXIT

# From a folder without files of its own, the command opens the installed experiment.
check=$PWD/scripts/check-window.sh
for locale in "" C.UTF-8 fr_FR.UTF-8; do
  echo "== nociception, LANG=${locale:-(non définie)}"
  vars=(-u LANGUAGE -u LC_ALL -u LC_CTYPE -u LC_MESSAGES -u LANG)
  [[ -z $locale ]] || vars+=("LANG=$locale")
  (cd /tmp && env "${vars[@]}" xvfb-run -a -s "-screen 0 1280x800x24" \
    sh -c 'nociception 2>/dev/null & app=$!; "$1" $app; rc=$?; kill $app; wait $app; exit $rc' \
    sh "$check")
done
echo "Paquet $deb : installé, lancé sans erreur, retiré."
