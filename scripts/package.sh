#!/bin/bash

# SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package of Nociception in build-deb/ (installed under /usr;
# NOCI_MAINTAINER="Name <address>" sets its Maintainer) and refuses it,
# removed, when its Depends miss a package the program needs:
# each one named in packaging/depends, each library package dpkg-shlibdeps finds
# for the program, and the package of each QML module the shipped movies import.
# Prints the package's path on its standard output, everything else on errors.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh package >&2
# Without them CPack still makes a package, with the libraries left out of its
# Depends or not at all.
for tool in dpkg-shlibdeps file; do
  if ! command -v "$tool" >/dev/null; then
    echo "ÉCHEC : $tool est introuvable ; lancez scripts/deps.sh package." >&2
    exit 1
  fi
done

generator=()
[[ -f build-deb/CMakeCache.txt ]] || generator=(-G Ninja)
{
  # Optimised, with the debug symbols that go to build-deb/packaging/nociception.debug;
  # NOCI_MAINTAINER="Name <address>" names who answers for the package.
  cmake -S . -B build-deb "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_INSTALL_PREFIX=/usr -DNOCI_MAINTAINER="${NOCI_MAINTAINER:-}"
  cmake --build build-deb -j"$(nproc)" --target nociception noci_movies
  (cd build-deb && rm -f nociception_*.deb && cpack -G DEB)
} >&2
deb=$(ls build-deb/nociception_*.deb)

refuse() {
  echo "ÉCHEC : $deb refusé, retiré : $*" >&2
  rm -f "$deb"
  exit 1
}
names() { # a Depends field on its standard input: one package name a line
  tr ',|' '\n\n' | sed -e 's/(.*)//' -e 's/:.*//' -e 's/[[:space:]]//g' -e '/^$/d' | sort -u
}

declared=$(dpkg-deb -f "$deb" Depends | names)
listed=$(sed -e 's/#.*//' packaging/depends | names)
for p in $listed; do
  grep -qx "$p" <<<"$declared" || refuse "Depends ne cite pas $p (packaging/depends)."
done

# The libraries the program links, as dpkg-shlibdeps sees them.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/debian"
touch "$work/debian/control"
program=$PWD/build-deb/app/nociception
linked=$(cd "$work" && dpkg-shlibdeps -O "$program" 2>/dev/null | sed 's/^shlibs:Depends=//' | names)
[[ -n $linked ]] || refuse "dpkg-shlibdeps ne trouve aucune bibliothèque pour $program."
for p in $linked; do
  grep -qx "$p" <<<"$declared" || refuse "Depends ne cite pas $p, que le programme lie."
  grep -qx "$p" <<<"$listed" || refuse "le programme lie $p : ajoutez-le à packaging/depends."
done

# The QML modules the shipped movies import, and the modules those import in
# turn; QtQml is part of the QML library itself.
modules=$(grep -rhoE '^[[:space:]]*import[[:space:]]+[A-Za-z][A-Za-z0-9_.]*' build-deb/data |
  awk '{print $2}' | sort -u)
seen=" "
while [[ -n $modules ]]; do
  next=""
  for m in $modules; do
    [[ $seen == *" $m "* || $m == QtQml ]] && continue
    seen+="$m "
    owner=$(dpkg -S "*/qt6/qml/${m//.//}/qmldir" 2>/dev/null | head -1) ||
      refuse "aucun paquet installé ne fournit le module QML $m, qu'un film importe."
    p=${owner%%:*}
    grep -qx "$p" <<<"$listed" || refuse "les films importent $m : ajoutez $p à packaging/depends."
    qmldir=${owner#*: }
    next+=" $(awk '$1 == "import" || $1 == "depends" {print $2}' "$qmldir")"
  done
  modules=$next
done
echo "$deb"
