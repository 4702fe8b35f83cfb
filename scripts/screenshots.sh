#!/bin/bash

# SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Regenerates the README's screenshots under Xvfb, from the built program and
# the shipped movies: the bench recording with strong heat, and the help.
# Usage: scripts/screenshots.sh [program]   (default: build/app/nociception)
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/app/nociception}")
data=$(realpath build/data)
out=$(realpath docs)
# A home of its own: no earlier session's record to offer back at start.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home
unset XDG_CACHE_HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_STATE_HOME

shoot() { # display width height name keys...
  local display=$1 width=$2 height=$3 name=$4
  shift 4
  Xvfb ":$display" -screen 0 "${width}x${height}x24" -nolisten tcp >/dev/null 2>&1 &
  local xvfb=$!
  sleep 1
  # A home of each shot's own: a shot's killed program leaves its session's
  # journal behind, which the next one would offer back.
  mkdir -p "$home/$name"
  (cd "$data" && HOME="$home/$name" DISPLAY=":$display" exec "$program") >/dev/null 2>&1 &
  local app=$!
  sleep 4
  for key in "$@"; do
    if [[ $key == sleep:* ]]; then sleep "${key#sleep:}"; else DISPLAY=":$display" xdotool key "$key"; fi
  done
  DISPLAY=":$display" import -window root "$out/$name"
  kill "$app" "$xvfb" 2>/dev/null || true
  wait "$app" "$xvfb" 2>/dev/null || true
}

# Strong heat, recording, then the touch stimulation after five seconds: the
# spinal trace's spikes fall twice as far apart while the nociceptor keeps firing.
shoot 97 1920 1080 banc-1920x1080.png 2 Return sleep:5 t sleep:4
shoot 98 1024 768 aide-1024x768.png F1 sleep:2
echo "Captures écrites dans $out"
