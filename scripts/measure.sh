#!/bin/bash
# Measures what Nociception costs on a machine with no graphics card: the
# program runs under Xvfb with the shipped movies, and for each scene graph
# path (software, OpenGL through Mesa's software rasteriser) this prints the
# medians over several runs of
#   - the time from start to the first shown frame (window, then movies),
#   - the processor time over a window of D seconds while stopped and idle,
#   - the same while recording with the strongest heat on,
#   - the peak resident memory (VmHWM),
# and the processor time the X server spent for it meanwhile.
#
# Usage: scripts/measure.sh [-n runs] [-d seconds] [-b "software opengl"]
#                           [-s 1920x1080] [-p program] [-D data folder]
# Needs Xvfb, xdotool, ImageMagick's import and awk.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=3
duration=60
backends="software opengl"
size=1920x1080
program=build/app/nociception
data=build/data
settle=5 # seconds left to the start-up before a measure begins

while getopts "n:d:b:s:p:D:h" opt; do
    case $opt in
    n) runs=$OPTARG ;;
    d) duration=$OPTARG ;;
    b) backends=$OPTARG ;;
    s) size=$OPTARG ;;
    p) program=$OPTARG ;;
    D) data=$OPTARG ;;
    *)
        sed -n '2,15p' "$0"
        exit 2
        ;;
    esac
done
program=$(realpath "$program")
data=$(realpath "$data")
for tool in Xvfb xdotool import awk; do
    command -v "$tool" >/dev/null || {
        echo "measure.sh: $tool is missing" >&2
        exit 1
    }
done
[[ -x $program ]] || {
    echo "measure.sh: no program at $program (build it first)" >&2
    exit 1
}
width=${size%x*}
height=${size#*x}
hz=$(getconf CLK_TCK)
work=$(mktemp -d)
xpid=
npid=
cleanup() {
    [[ -n $npid ]] && kill "$npid" 2>/dev/null || true
    [[ -n $xpid ]] && kill "$xpid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

now_ms() { echo $(($(date +%s%N) / 1000000)); }
# utime + stime of a process, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# The colour of one pixel of the screen, as rrggbb.
pixel() {
    import -display ":$display" -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
        awk 'NR == 2 { sub(/^#/, "", $3); print tolower(substr($3, 1, 6)) }'
}
# A fingerprint of a screen area (w h x y).
area_sum() {
    import -display ":$display" -window root -crop "$1x$2+$3+$4" -depth 8 rgb:- 2>/dev/null |
        md5sum | cut -d' ' -f1
}
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else printf "%.4g\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
percent() { awk -v t="$1" -v hz="$hz" -v d="$2" 'BEGIN { printf "%.2f\n", 100 * t / hz / d }'; }

# Points that tell the start-up apart (Xvfb's root is black with -br): the
# menu bar is light grey; the experiment movie's background (#1b2330) shows
# at the left edge of its panel, below the traces.
menu_x=4
menu_y=4
movie_x=4
movie_y=$((height * 3 / 4))

start_server() {
    local fd_file="$work/display"
    Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -br -nolisten tcp \
        3>"$fd_file" >"$work/xvfb.log" 2>&1 &
    xpid=$!
    for _ in $(seq 100); do
        [[ -s $fd_file ]] && break
        sleep 0.05
    done
    display=$(head -1 "$fd_file")
    [[ -n $display ]] || {
        echo "measure.sh: Xvfb did not start" >&2
        exit 1
    }
}

stop_all() {
    kill "$npid" 2>/dev/null || true
    wait "$npid" 2>/dev/null || true
    npid=
    kill "$xpid" 2>/dev/null || true
    wait "$xpid" 2>/dev/null || true
    xpid=
}

# One run: start-up, idle window, recording window; appends to $work/<backend>.
one_run() {
    local backend=$1 run=$2 out="$work/$1"
    start_server
    local env=(DISPLAY=":$display" QSG_INFO=1)
    case $backend in
    software) env+=(QT_QUICK_BACKEND=software) ;;
    opengl) env+=(QSG_RHI_BACKEND=opengl) ;;
    esac
    local t0 t_window= t_movie= log="$work/$backend-$run.log"
    t0=$(now_ms)
    (cd "$data" && exec env "${env[@]}" "$program") >"$log" 2>&1 &
    npid=$!
    while [[ -z $t_movie ]] && (($(now_ms) - t0 < 30000)); do
        kill -0 "$npid" 2>/dev/null || break
        if [[ -z $t_window ]]; then
            local p
            p=$(pixel $menu_x $menu_y)
            [[ -n $p && $p != 000000 ]] && t_window=$(($(now_ms) - t0))
        else
            [[ $(pixel $movie_x $movie_y) == 1b2330 ]] && t_movie=$(($(now_ms) - t0))
        fi
    done
    kill -0 "$npid" 2>/dev/null || {
        echo "measure.sh: the program ended during start-up, see below" >&2
        cat "$log" >&2
        exit 1
    }
    sleep "$settle"

    local a b x y
    a=$(cpu_ticks "$npid")
    x=$(cpu_ticks "$xpid")
    sleep "$duration"
    b=$(cpu_ticks "$npid")
    y=$(cpu_ticks "$xpid")
    local idle idle_x
    idle=$(percent $((b - a)) "$duration")
    idle_x=$(percent $((y - x)) "$duration")

    # The experiment movie has the keyboard after start-up: "2" sets the
    # strongest heat, Enter (the program's shortcut) starts recording.
    local win
    win=$(DISPLAY=":$display" xdotool search --name "Modèle pour la nociception" | head -1)
    DISPLAY=":$display" xdotool windowfocus --sync "$win" key 2
    sleep 0.3
    DISPLAY=":$display" xdotool key Return
    sleep 2
    # The top trace must be moving, or the figures would be those of idling.
    local s1 s2
    s1=$(area_sum $((width / 2)) $((height / 8)) 1 20)
    sleep 1
    s2=$(area_sum $((width / 2)) $((height / 8)) 1 20)
    [[ $s1 != "$s2" ]] || echo "measure.sh: warning, the traces do not move ($backend, run $run)" >&2

    a=$(cpu_ticks "$npid")
    x=$(cpu_ticks "$xpid")
    sleep "$duration"
    b=$(cpu_ticks "$npid")
    y=$(cpu_ticks "$xpid")
    local rec rec_x hwm
    rec=$(percent $((b - a)) "$duration")
    rec_x=$(percent $((y - x)) "$duration")
    hwm=$(awk '/^VmHWM:/ { printf "%.1f\n", $2 / 1024 }' "/proc/$npid/status")
    stop_all

    local renderer
    # QSG_INFO tells which path ran: the OpenGL one names its renderer.
    renderer=$(grep -m1 -o "RENDERER: [^(]*" "$log" || echo "software scene graph")
    echo "$t_window ${t_movie:--} $idle $idle_x $rec $rec_x $hwm" >>"$out"
    printf '  %-8s run %d: window %s ms, movies %s ms, idle %s %% (X %s %%), recording %s %% (X %s %%), VmHWM %s MB  [%s]\n' \
        "$backend" "$run" "$t_window" "${t_movie:--}" "$idle" "$idle_x" "$rec" "$rec_x" "$hwm" "$renderer"
}

echo "Nociception, ${width}x${height} under Xvfb, $runs runs of ${duration} s per state; $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "program: $program"
for run in $(seq "$runs"); do
    for backend in $backends; do
        one_run "$backend" "$run"
    done
done

col() { awk -v c="$2" '{ print $c }' "$work/$1" | grep -v '^-$' | median; }
echo
echo "Medians over $runs runs (processor time in % of one core; X = the X server's share)"
printf '%-9s %11s %11s %9s %7s %10s %7s %10s\n' path "window ms" "movies ms" "idle %" "X %" "record %" "X %" "VmHWM MB"
for backend in $backends; do
    [[ -s $work/$backend ]] || continue
    printf '%-9s %11s %11s %9s %7s %10s %7s %10s\n' "$backend" "$(col "$backend" 1)" "$(col "$backend" 2)" \
        "$(col "$backend" 3)" "$(col "$backend" 4)" "$(col "$backend" 5)" "$(col "$backend" 6)" "$(col "$backend" 7)"
done
if [[ -s $work/software && -s $work/opengl ]]; then
    ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.1f\n", a / b; else print "-" }'; }
    echo "OpenGL / software: idle $(ratio "$(col opengl 3)" "$(col software 3)"), recording with heat $(ratio "$(col opengl 5)" "$(col software 5)")"
fi
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
