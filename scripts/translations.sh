#!/bin/bash

# SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The translation files of translations/<language>/, one an area: updates them
# from their sources with lupdate (French the source language, messages no
# longer in the sources dropped), or, with --check, changes nothing and fails
# when one of them is not what lupdate would make of its sources or holds an
# English text left unfinished (lrelease says so); --report says the same and
# succeeds, while the areas' files are being written.
# Usage: scripts/translations.sh [--check|--report] [AREA...]
#   with no area, every area that has a file in some language; an area named
#   that has none gets its English file (translations/en/AREA.ts).
# LUPDATE and LRELEASE name the tools where they are not in Qt's folder.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
lrelease=${LRELEASE:-/usr/lib/qt6/bin/lrelease}
check=no
if [[ ${1:-} == --check || ${1:-} == --report ]]; then
  check=${1#--}
  shift
fi

# The areas and their sources: each C++ folder is its own area; the help and
# the model limits are one, and every other movie file another.
cpp_areas=(app base core mainscreen player sandbox screens session sessionui sound)
sources() {
  case $1 in
    movies-help) echo movies/aide.qml movies/limites.qml ;;
    movies) find -L movies -name '*.qml' ! -path movies/aide.qml ! -path movies/limites.qml | sort ;;
    *) echo "$1" ;;
  esac
}
areas_all=("${cpp_areas[@]}" movies-help movies)
target_language() {
  case $1 in
    en) echo en_GB ;;
    *) echo "$1" ;;
  esac
}

areas=("$@")
for area in "${areas[@]}"; do
  [[ " ${areas_all[*]} " == *" $area "* ]] || {
    echo "Zone inconnue : $area (zones : ${areas_all[*]})" >&2
    exit 2
  }
done
if [[ ${#areas[@]} -eq 0 ]]; then
  for area in "${areas_all[@]}"; do
    compgen -G "translations/*/$area.ts" >/dev/null && areas+=("$area")
  done
fi

licence='<!--
SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception

SPDX-License-Identifier: GPL-3.0-or-later
-->'

# Updates ROOT/translations/*/AREA.ts (the English one made if missing), the
# licence lines put back after the XML declaration (lupdate drops comments).
update() {
  local root=$1 area=$2 file
  local files=()
  for file in "$root"/translations/*/"$area.ts"; do
    [[ -e $file ]] && files+=("$file")
  done
  [[ ${#files[@]} -gt 0 ]] || files=("$root/translations/en/$area.ts")
  for file in "${files[@]}"; do
    local language
    language=$(basename "$(dirname "$file")")
    mkdir -p "$(dirname "$file")"
    # shellcheck disable=SC2046 # the sources are file names without spaces
    (cd "$root" && "$lupdate" -silent $(sources "$area") -ts "${file#"$root"/}" \
      -source-language fr_FR -target-language "$(target_language "$language")" \
      -no-obsolete -locations relative)
    if ! grep -q 'SPDX-License-Identifier' "$file"; then
      { head -n 1 "$file"; echo "$licence"; tail -n +2 "$file"; } >"$file.new"
      mv "$file.new" "$file"
    fi
  done
}

if [[ $check == no ]]; then
  for area in "${areas[@]}"; do
    update . "$area"
  done
  exit 0
fi

# The check: lupdate on a copy, its sources reached through links, so that the
# copy's relative locations are the files' own.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for folder in "${cpp_areas[@]}" movies; do
  ln -s "$PWD/$folder" "$work/$folder"
done
cp -r translations "$work/translations"
failed=0
for area in "${areas[@]}"; do
  update "$work" "$area"
  for file in translations/*/"$area.ts"; do
    [[ -e $file ]] || continue
    if ! cmp -s "$file" "$work/$file"; then
      echo "ÉCHEC : $file n’est pas à jour de ses sources (scripts/translations.sh $area) :" >&2
      diff -u "$file" "$work/$file" | head -n 40 >&2 || true
      failed=1
    fi
    said=$("$lrelease" "$file" -qm "$work/check.qm" 2>&1)
    unfinished=$(sed -n 's/.*finished and \([0-9]*\) unfinished.*/\1/p' <<<"$said")
    untranslated=$(sed -n 's/.*Ignored \([0-9]*\) untranslated.*/\1/p' <<<"$said")
    if [[ ${unfinished:-0} -ne 0 || ${untranslated:-0} -ne 0 ]]; then
      echo "ÉCHEC : $file a des textes inachevés :" >&2
      echo "$said" >&2
      failed=1
    fi
  done
done
missing=()
for area in "${areas_all[@]}"; do
  [[ -e translations/en/$area.ts ]] || missing+=("$area")
done
[[ ${#missing[@]} -eq 0 ]] || echo "Sans fichier de traduction anglais : ${missing[*]}"
[[ $check == report ]] || exit $failed
