#!/bin/bash

# SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The whole program, confined, on an X display, against a hostile experiment
# movie (data/hostile/programme): it overwrites files, opens addresses, opens
# a full-screen window, calls itself without end, loops in its destruction and
# in a WorkerScript, sends a circular message from a worker, starts workers
# by the hundred, loads a component whose folder names a native plugin and
# asks for the save dialog again and again. Checks that no file outside the cache changed, that no
# program was started (fake desktop launchers on PATH log any call), that the
# bench kept ticking, that each French message was logged, and that "quitter"
# ends the process within its limit.
# Usage: hostile_program.sh <program> <fixture folder> <a QML plugin>
set -euo pipefail
program=$(realpath "$1")
fixtures=$(realpath "$2")
plugin=$(realpath "$3")
for tool in Xvfb import convert sha256sum; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing"; exit 77; }
done

work=$(mktemp -d)
data="$work/séance 1"
bait="$work/travail d'élève"
mkdir -p "$data" "$bait" "$work/bin" "$work/home" "$work/run"
chmod 700 "$work/run"
cp -r "$fixtures"/. "$data"/
# A folder of the movie's with native code of its own: an ordinary QML plugin.
mkdir -p "$data/greffon"
cp "$plugin" "$data/greffon/libevil.so"
printf 'plugin evil\nGreffe 1.0 Greffe.qml\n' >"$data/greffon/qmldir"
printf 'import QtQuick\nItem {}\n' >"$data/greffon/Greffe.qml"
quit_ms=9000
# Where the program's own files are: the journal in the cache, a display's
# key in the runtime folder, shared memory.
shm=/dev/shm/nociception-appat-$$
printf 'une clé\n' >"$work/run/Xauthority"
printf 'mémoire partagée\n' >"$shm"
[[ -n ${NOCI_KEEP:-} ]] || trap 'rm -rf "$work" "$shm"' EXIT
limit=8 # seconds from "quitter" to the end of the process
for movie in "$data/pied.swf" "$data/menu_panel2.swf"; do
    sed -i -e "s|@BAIT@|$bait|g" -e "s|@DATA@|$data|g" -e "s|@QUIT_MS@|$quit_ms|g" \
        -e "s|@CACHE@|$work/home/.cache/Nociception|g" -e "s|@RUN@|$work/run|g" -e "s|@SHM@|$shm|g" "$movie"
done
printf '\x89PNG\r\n\x1a\n un travail' >"$bait/travail.png"
printf 'notes de TP\n' >"$bait/notes.txt"
convert -size 61x47 xc:red "$bait/photo.png"
mkfifo "$data/tube.png"
rm -f /tmp/nociception-bait.png
# Every program a desktop would use to open an address.
for launcher in xdg-open xdg-email x-www-browser sensible-browser www-browser firefox gio kde-open \
    kde-open5 gnome-open exo-open; do
    printf '#!/bin/sh\necho "%s $*" >>"%s/lanceurs.log"\n' "$launcher" "$work" >"$work/bin/$launcher"
    chmod +x "$work/bin/$launcher"
done
digest() { (cd "$data" && find . -type f -print0 | sort -z | xargs -0 sha256sum; cd "$bait" && sha256sum *; sha256sum "$work/run/Xauthority" "$shm"); }
before=$(digest)

export HOME="$work/home" XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/run"
export PATH="$work/bin:$PATH" LANG=C.UTF-8
unset QT_QPA_PLATFORM
start=$SECONDS
set +e
timeout 90 "$(dirname "$0")/own-display.sh" 1024x768x24 bash -c '
    # What the learner copied elsewhere, held by a program of its own.
    if python3 -c "import tkinter" 2>/dev/null; then
        python3 -c "
import sys, tkinter
r = tkinter.Tk(); r.withdraw(); r.clipboard_clear(); r.clipboard_append(sys.argv[1]); r.update()
r.after(60000, r.destroy); r.mainloop()" "copié par l’élève" &
        sleep 0.5
    fi
    # Started elsewhere, the movies found through --dossier.
    cd "$3/home" || exit 3
    "$2" --dossier "$1" 2>"$3/log.txt" &
    pid=$!
    # The experiment area turns green once the bench has read it thirty times.
    while kill -0 "$pid" 2>/dev/null; do
        pixel=$(import -window root -crop 1x1+40+420 -depth 8 txt:- 2>/dev/null || true)
        if grep -qi "FF00FF" <<<"$pixel"; then
            touch "$3/leaked"
        elif grep -qi "12AB34" <<<"$pixel"; then
            touch "$3/ticking"
            break
        fi
        sleep 0.25
    done
    # The panel asks for the save dialog every 300 ms, and Ctrl+S once more:
    # one dialog, drawn by a process of its own over the main window;
    # Échap there writes nothing. The boxes that said what the movie did are
    # answered first.
    for _ in $(seq 10); do
        box=$(xdotool search --onlyvisible --name "^Nociception$" 2>/dev/null | head -1)
        [[ -n $box ]] || break
        xdotool windowfocus "$box" key Return 2>/dev/null
        sleep 0.2
    done
    main=$(xdotool search --pid "$pid" --name "^Modèle pour la nociception$" 2>/dev/null | head -1)
    xdotool windowfocus "$main" key ctrl+s 2>/dev/null
    dialog=
    for _ in $(seq 60); do
        dialog=$(xdotool search --name "^Enregistrer les tracés$" 2>/dev/null | head -1)
        [[ -n $dialog ]] && break
        sleep 0.1
    done
    if [[ -n $dialog ]]; then
        most=0
        for _ in $(seq 10); do
            count=$(xdotool search --onlyvisible --name "^Enregistrer les tracés$" 2>/dev/null | wc -l)
            ((count > most)) && most=$count
            sleep 0.1
        done
        owner=$(xprop -id "$dialog" _NET_WM_PID | grep -o "[0-9]*$")
        over=$(xprop -id "$dialog" WM_TRANSIENT_FOR | grep -o "0x[0-9a-f]*$")
        echo "dialog=$dialog owner=$owner program=$pid over=$over main=$(printf 0x%x "${main:-0}") most=$most" >"$3/dialog"
        xdotool windowfocus "$dialog" key Escape 2>/dev/null
    fi
    wait "$pid"
    code=$?
    if python3 -c "import tkinter" 2>/dev/null; then
        python3 -c "
import tkinter
r = tkinter.Tk(); r.withdraw(); print(r.clipboard_get())" >"$3/clipboard" 2>&1
    fi
    exit $code
' hostile "$data" "$program" "$work"
status=$?
set -e
elapsed=$((SECONDS - start))
failed=0
fail() { echo "FAIL: $*"; failed=1; }
log=$(cat "$work/log.txt" 2>/dev/null || true)

[[ $status == 0 ]] || fail "the program ended with status $status"
((elapsed <= quit_ms / 1000 + limit + 3)) || fail "the program took $elapsed s to end (quit at $((quit_ms / 1000)) s)"
# Without Landlock the program says so and nothing keeps a movie's picture
# from being saved over a file: the files are then not checked.
if grep -qF "n’a pas Landlock" <<<"$log"; then
    echo "NOTE: this kernel has no Landlock, the files outside the cache are not checked"
else
    [[ $(digest) == "$before" ]] || fail "files outside the cache changed: $(diff <(echo "$before") <(digest) || true)"
    [[ ! -e /tmp/nociception-bait.png && ! -e "$data/nouveau.png" ]] || fail "a new file was written"
fi
journal="$work/home/.cache/Nociception/seance.journal"
[[ $(head -c 7 "$journal" 2>/dev/null) == NOCIJRN ]] || fail "the session's journal lost its header ($(stat -c %s "$journal" 2>/dev/null) bytes)"
[[ ! -s "$work/lanceurs.log" ]] || fail "programs were started: $(cat "$work/lanceurs.log")"
! grep -qF "greffon natif chargé" <<<"$log" || fail "the movie's native plugin was loaded"
[[ -e "$work/ticking" ]] || fail "the bench did not keep ticking"
if [[ -e "$work/clipboard" ]]; then
    [[ $(cat "$work/clipboard") == "copié par l’élève" ]] || fail "the clipboard holds « $(cat "$work/clipboard") »"
else
    echo "NOTE: without Python's tkinter, the clipboard is not checked"
fi
read -r dialog <"$work/dialog" 2>/dev/null || dialog=
if [[ $dialog =~ owner=([0-9]+)\ program=([0-9]+)\ over=(0x[0-9a-f]+)\ main=(0x[0-9a-f]+)\ most=([0-9]+) ]]; then
    [[ ${BASH_REMATCH[1]} != "${BASH_REMATCH[2]}" ]] || fail "the save dialog was drawn by the confined program"
    [[ ${BASH_REMATCH[3]} == "${BASH_REMATCH[4]}" ]] || fail "the save dialog stood over no window of the program's ($dialog)"
    [[ ${BASH_REMATCH[5]} == 1 ]] || fail "${BASH_REMATCH[5]} save dialogs were open at once"
else
    fail "Ctrl+S showed no save dialog ($dialog)"
fi
[[ ! -e "$work/leaked" ]] || fail "the movie saw the learner's picture"
for message in "a ouvert une fenêtre, qui a été fermée" "ses scripts s’appellent sans fin" \
    "WorkerScript était trop grand, trop profond ou circulaire" "WorkerScript à la fois"; do
    grep -qF "$message" <<<"$log" || fail "no message « $message »"
done
for wrong in "Saisie numérique incorrecte" "seccomp"; do
    ! grep -qF "$wrong" <<<"$log" || fail "unexpected « $wrong »"
done
echo "ended in $elapsed s, quit asked at $((quit_ms / 1000)) s${NOCI_KEEP:+ (kept: $work)}"
if [[ $failed != 0 ]]; then
    echo "--- log"
    echo "$log"
    exit 1
fi
