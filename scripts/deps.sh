#!/bin/bash

# SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages that Nociception needs and that are missing.
# Usage: scripts/deps.sh [build|package|check|test|fresh]
#   build    to build and run the program (the default);
#   package  build, and what scripts/package.sh needs to make the Debian package;
#   check    package, and what scripts/package-check.sh needs to check it;
#   test     check, and what the headless tests and the hardening checks use;
#   fresh    what scripts/fresh-check.sh needs on this machine.
# As root it installs them; otherwise through sudo; without sudo it says, in
# French, what to run as root, and fails.
set -euo pipefail
cd "$(dirname "$0")/.."
list=${1:-build}

build=(
  cmake ninja-build g++ libxcb1-dev
  qt6-base-dev qt6-declarative-dev
  # The movie view draws through Qt Quick's private software renderer.
  qt6-declarative-private-dev
  qml6-module-qtquick-controls qml6-module-qtquick-templates qml6-module-qtquick-layouts
  # The translations: lrelease builds them, lupdate checks them against the
  # sources, Qt6LinguistTools hands both to CMake.
  qt6-l10n-tools qt6-tools-dev
  pkg-config libseccomp-dev
  libpulse-dev
  # dpkg-buildflags: Debian's hardening flags for every build.
  dpkg-dev
)
# What the installed program needs at run time is also what the build tree
# needs to run: one list, shared with the package's Depends.
mapfile -t runtime < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' packaging/depends)
build+=("${runtime[@]}")
package=("${build[@]}" file)
# scripts/package-check.sh: Debian's checks of the package, the desktop
# entry's and the metadata's validators, the packaged program started on an X
# server of its own and its windows looked at.
check=("${package[@]}"
  lintian desktop-file-utils appstream
  xvfb xauth xdotool x11-utils imagemagick
)
# Installed without the packages they recommend: devscripts for
# hardening-check alone (its recommendations are hundreds of megabytes).
check_bare=(devscripts)
test=("${check[@]}"
  x11-apps qt6-declarative-dev-tools
  # The lab report's tests read the PDF back.
  poppler-utils
  # The sound monitor's tests play into a private PulseAudio null sink and
  # record it; the accessibility tests read the program through AT-SPI on a
  # private session bus.
  pulseaudio pulseaudio-utils dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0
  # scripts/hardening.sh: libFuzzer and the sanitizer runtimes with clang, its symbolizer.
  clang-14 libclang-rt-14-dev llvm-14
  # scripts/test.sh: each file's licence.
  reuse
)
# scripts/fresh-check.sh builds in roots of its own; this machine only runs
# the X server, looks at the windows and makes the roots.
fresh=(mmdebstrap xvfb xdotool x11-utils imagemagick)

bare=()
case $list in
  build) packages=("${build[@]}") ;;
  package) packages=("${package[@]}") ;;
  check)
    packages=("${check[@]}")
    bare=("${check_bare[@]}")
    ;;
  test)
    packages=("${test[@]}")
    bare=("${check_bare[@]}")
    ;;
  fresh) packages=("${fresh[@]}") ;;
  *)
    echo "Usage : scripts/deps.sh [build|package|check|test|fresh]" >&2
    exit 2
    ;;
esac

# What is installed, as apt sees it: each installed package, and each package
# it provides (qt6-base-abi is no package of its own, libqt6gui6 provides it).
installed=$(dpkg-query -W -f='${db:Status-Abbrev}\t${Package}\t${Provides}\n' 2>/dev/null |
  awk -F '\t' 'substr($1, 2, 1) == "i" {
    print $2
    n = split($3, provided, ",")
    for (i = 1; i <= n; i++) {
      name = provided[i]
      sub(/\(.*/, "", name)
      gsub(/[[:space:]]/, "", name)
      if (name != "") print name
    }
  }')
missing=()
for p in "${packages[@]}" "${bare[@]}"; do
  grep -qxF "$p" <<<"$installed" || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

as_root() {
  cat >&2 <<MSG
Il manque des paquets Debian : ${missing[*]}.
Installez-les en tant que root, depuis ce dossier :
  su -c 'scripts/deps.sh $list'
ou directement :
  su -c 'apt-get install ${missing[*]}'
puis relancez la commande.
MSG
  exit 1
}

sudo=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || as_root
  sudo=(sudo)
fi
echo "Installation des paquets manquants : ${missing[*]}" >&2
# Waits for another apt-get or dpkg to finish rather than failing at once.
apt=(env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=600)
with=() without=()
for p in "${missing[@]}"; do
  if [[ " ${bare[*]} " == *" $p "* ]]; then without+=("$p"); else with+=("$p"); fi
done
run_apt() {
  if [[ ${#sudo[@]} -eq 0 ]]; then
    "${apt[@]}" "$@" >&2
  else
    # sudo refused (no right to it, or no password given): the same advice.
    "${sudo[@]}" "${apt[@]}" "$@" >&2 || as_root
  fi
}
run_apt update
[[ ${#with[@]} -eq 0 ]] || run_apt install -y "${with[@]}"
[[ ${#without[@]} -eq 0 ]] || run_apt install -y --no-install-recommends "${without[@]}"
