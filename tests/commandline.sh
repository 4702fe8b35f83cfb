#!/bin/bash

# SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program's command line, on the built program, with no display at all:
# the help and the version print and end, a mistake is said in French (in
# English under an English locale) with
# the code 2, a folder that cannot be entered and a missing or silent display
# each with a French sentence and the code 1, and nothing else on either output
# (no Qt message, no abort).
# Usage: commandline.sh <program> <version>
set -uo pipefail
program=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A display number no server has: the test servers take the first free ones.
silent=:64999
failures=0

# case: name, expected code, expected standard output (a grep -x pattern, or
# empty for none), expected error output (likewise), environment, arguments...
case_() {
    local name=$1 code=$2 out=$3 err=$4 env=$5
    shift 5
    local rc=0
    # shellcheck disable=SC2086 # the environment's words
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work" $env \
        "$program" "$@" >"$work/out" 2>"$work/err" </dev/null || rc=$?
    local wrong=()
    [[ $rc == "$code" ]] || wrong+=("code $rc, not $code")
    if [[ -z $out ]]; then
        [[ ! -s $work/out ]] || wrong+=("unexpected standard output")
    else
        grep -qxE -- "$out" "$work/out" || wrong+=("standard output lacks: $out")
    fi
    if [[ -z $err ]]; then
        [[ ! -s $work/err ]] || wrong+=("unexpected error output")
    else
        grep -qxE -- "$err" "$work/err" || wrong+=("error output lacks: $err")
        # The French sentence, and Qt's English nowhere.
        ! grep -qiE 'qt\.|qpa|plugin|abort|usage:|unknown' "$work/err" ||
            wrong+=("error output has Qt's own words")
    fi
    if ((${#wrong[@]})); then
        failures=$((failures + 1))
        echo "FAIL: $name: $(printf '%s; ' "${wrong[@]}")"
        sed 's/^/    out: /' "$work/out"
        sed 's/^/    err: /' "$work/err"
    else
        echo "PASS: $name"
    fi
}

# The bytes themselves: $'\u00a0' needs a UTF-8 locale, and LANG may be unset.
nbsp=$'\xc2\xa0'
case_ "--help" 0 "Utilisation${nbsp}: nociception \[--dossier DOSSIER\]" "" "" --help
case_ "-h, with a folder that does not exist" 0 "  -h, --help +affiche cette aide" "" "" \
    -h --dossier "$work/absent"
case_ "--version" 0 "Nociception $version" "" "" --version
case_ "-v" 0 "Nociception $version" "" "" -v
case_ "an unknown option" 2 "" "nociception${nbsp}: option inconnue «${nbsp}--aide${nbsp}»\." "" --aide
case_ "an unknown short option" 2 "" "Essayez «${nbsp}nociception --help${nbsp}»\." "" -x
case_ "--dossier without its folder" 2 "" \
    "nociception${nbsp}: «${nbsp}--dossier${nbsp}» attend une valeur\." "" --dossier
case_ "an argument" 2 "" "nociception${nbsp}: argument inattendu «${nbsp}c1\.crb${nbsp}»\." "" c1.crb
case_ "a folder that does not exist" 1 "" \
    "Nociception ne peut pas travailler dans le dossier «${nbsp}$work/absent${nbsp}».*" "" \
    --dossier "$work/absent"
case_ "an empty folder name" 1 "" "Nociception ne peut pas travailler dans le dossier.*" "" \
    --dossier ""
# Of two folders, the last counts: the launcher gives its own before the user's.
case_ "the last of two folders, absent" 1 "" \
    "Nociception ne peut pas travailler dans le dossier «${nbsp}$work/absent${nbsp}».*" "" \
    --dossier "$work" --dossier "$work/absent"
case_ "the last of two folders, there" 1 "" "Nociception ne peut pas ouvrir sa fenêtre.*" "" \
    --dossier "$work/absent" --dossier "$work"
case_ "no display" 1 "" \
    "Nociception ne peut pas ouvrir sa fenêtre${nbsp}: aucun écran n’est désigné.*" "" \
    --dossier "$work"
case_ "a display no server answers" 1 "" \
    "Nociception ne peut pas ouvrir sa fenêtre${nbsp}: l’écran «${nbsp}$silent${nbsp}» ne répond pas\..*" \
    "DISPLAY=$silent" --dossier "$work"
case_ "Qt's own option, no display" 1 "" "Nociception ne peut pas ouvrir sa fenêtre.*" "" \
    -platform xcb --dossier "$work"
# In English where the locale is English; French for any other.
en="LC_ALL= LC_MESSAGES= LANG=en_GB.UTF-8"
case_ "--help in English" 0 "Usage: nociception \[--dossier FOLDER\]" "" "$en" --help
case_ "a mistake in English" 2 "" "Try “nociception --help”\." "$en" -x
case_ "no display in English" 1 "" \
    "Nociception cannot open its window: no display is named .*" "$en" --dossier "$work"
case_ "another language, French" 0 "Utilisation${nbsp}: nociception \[--dossier DOSSIER\]" "" \
    "LC_ALL= LC_MESSAGES= LANG=de_DE.UTF-8" --help

((failures == 0)) || { echo "$failures case(s) failed"; exit 1; }
