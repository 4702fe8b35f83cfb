#!/bin/bash

# SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on an X server of its own. The server picks its display
# number itself (-displayfd): `xvfb-run -a` probes for a free number first,
# and two of them started at the same moment can take the same one, so that
# tests run side by side would reach each other's server or none. It never
# resets: by default it would each time its last client left, dropping those
# that were connecting at that moment.
# Usage: own-display.sh WIDTHxHEIGHTxDEPTH command [argument...]
set -uo pipefail
screen=$1
shift
command -v Xvfb >/dev/null || { echo "own-display.sh: Xvfb is missing" >&2; exit 77; }

exec 3< <(exec Xvfb -displayfd 1 -screen 0 "$screen" -nolisten tcp -noreset 2>/dev/null)
server=$!
if ! read -r number <&3; then
    echo "own-display.sh: Xvfb did not start" >&2
    exit 1
fi
exec 3<&-

child=
stop() {
    [[ -z $child ]] || kill "$child" 2>/dev/null
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
}
trap stop EXIT
trap 'exit 143' TERM INT HUP

DISPLAY=":$number" "$@" &
child=$!
wait "$child"
status=$?
child=
exit "$status"
