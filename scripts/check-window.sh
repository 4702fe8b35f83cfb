#!/bin/bash

# SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Usage: scripts/check-window.sh PID [SCREENSHOT]   (DISPLAY set)
# Checks that the program of process PID came up: waits for its main window,
# finds it by the process whatever the locale, checks its title both in the
# current property and in the old-style one, gives the activation a few
# seconds, then fails if any other window of the process is shown (the error
# box). Writes a screenshot of the screen to SCREENSHOT if given. The title
# is the French edition's, or the English one's with NOCI_CHECK_LANGUAGE=en.
set -euo pipefail
pid=$1
shot=${2:-}

# xprop in the C locale writes each byte past ASCII as an octal escape, so the
# titles read the same whatever locale this runs in.
title() { # window property
  LC_ALL=C xprop -id "$1" -notype "$2" 2>/dev/null | sed -n 's/^[^=]*= //p'
}
main_title='"Mod\303\250le pour la nociception"' # UTF-8
old_title='"Mod\350le pour la nociception"'      # Latin-1, as the old property is defined
if [[ ${NOCI_CHECK_LANGUAGE:-fr} == en ]]; then
  main_title='"A model of nociception"'
  old_title=$main_title
fi

fail() {
  echo "ÉCHEC : $*" >&2
  for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    echo "  fenêtre $w : $(title "$w" _NET_WM_NAME) / $(title "$w" WM_NAME)" >&2
  done
  exit 1
}

main=""
for _ in $(seq 120); do
  kill -0 "$pid" 2>/dev/null || fail "le programme s'est arrêté avant d'ouvrir sa fenêtre."
  for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    [[ $(title "$w" _NET_WM_NAME) == "$main_title" ]] && main=$w
  done
  [[ -n $main ]] && break
  sleep 0.5
done
[[ -n $main ]] || fail "la fenêtre principale n'est pas apparue en 60 s."
[[ $(title "$main" WM_NAME) == "$old_title" ]] ||
  fail "le titre de l'ancienne propriété (WM_NAME) est faux : $(title "$main" WM_NAME)."

# The movies load and the curve is read just after the window is shown; an
# error box comes up within that time.
sleep 4
kill -0 "$pid" 2>/dev/null || fail "le programme s'est arrêté après avoir ouvert sa fenêtre."
[[ -n $shot ]] && import -window root "$shot"
others=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "$main" || true)
[[ -z $others ]] || fail "le programme a affiché une autre fenêtre (boîte d'erreur ?)."
echo "Fenêtre principale $main : titres justes, aucune boîte d'erreur."
