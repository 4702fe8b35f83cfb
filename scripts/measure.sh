#!/bin/bash

# SPDX-FileCopyrightText: 2026 Les contributeurs de Nociception
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Measures what Nociception costs on a machine with no graphics card, against
# the floor: a program that does only what the job needs (three one-pixel
# traces, benchmarks/floor.cpp). The floor runs beside the program, in the
# same minutes, each under a fresh Xvfb of its own of the same size, so that
# each figure can be read as a ratio to the floor measured over the same
# seconds, whatever else loads the machine; and the ticks each did over those
# seconds are counted (the program's from its session journal, the floor's
# from its output), so that a program that dropped ticks cannot look cheaper.
# For each screen size and scene graph path this prints, per run and as
# medians over the runs:
#   - the time from start to the first frame (menu bar, then movies), timed by
#     benchmarks/xpoll reading single pixels of the screen;
#   - the processor time (all threads, from /proc/<pid>/task/*/schedstat) over
#     D seconds: the program stopped and idle; recording with the strongest
#     heat; recording with that heat, strong touch stimulation and scratching;
#     each beside the floor's over the same seconds, and as a ratio to it;
#   - the ticks the program and the floor did over the two recording measures;
#   - the peak resident memory (VmHWM) while recording, and after the help
#     was opened and closed again, with the resident memory left then;
# and the X server's processor time meanwhile.
#
# Usage: scripts/measure.sh [-n runs] [-d seconds] [-b "software opengl"]
#                           [-s "1920x1080 3840x2160"] [-p program] [-D data folder]
#                           [-B benchmarks folder] [-k "keys"] [-a]
# -b: software, the default, is the program's scene graph; "opengl" sets
# QSG_RHI_BACKEND=opengl, for builds from before the movie views drew straight
# into their window's buffer (the program now keeps the software one).
# -k: keys sent to the program once it is up, before the measures (for instance
# "ctrl+f", which shows the live rates on the traces).
# -a: the sound on (the key S before recording), played into a private
# PulseAudio null sink started for the measures (pulseaudio, pulseaudio-utils).
# Needs Xvfb, xdotool, xwd (x11-apps) and awk, and the build's benchmarks/floor,
# benchmarks/xpoll and benchmarks/journalticks.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=3
duration=60
backends=software
sizes=1920x1080
program=build/app/nociception
data=build/data
tools=build/benchmarks
settle=5 # seconds left to the start-up before a measure begins
extra_keys=
sound=

while getopts "n:d:b:s:p:D:B:k:ah" opt; do
    case $opt in
    n) runs=$OPTARG ;;
    d) duration=$OPTARG ;;
    b) backends=$OPTARG ;;
    s) sizes=$OPTARG ;;
    p) program=$OPTARG ;;
    D) data=$OPTARG ;;
    B) tools=$OPTARG ;;
    k) extra_keys=$OPTARG ;;
    a) sound=on ;;
    *)
        sed -n '2,39p' "$0"
        exit 2
        ;;
    esac
done
program=$(realpath "$program")
data=$(realpath "$data")
floor=$(realpath "$tools/floor")
xpoll=$(realpath "$tools/xpoll")
journalticks=$(realpath "$tools/journalticks")
for tool in Xvfb xdotool xwd awk; do
    command -v "$tool" >/dev/null || {
        echo "measure.sh: $tool is missing" >&2
        exit 1
    }
done
for exe in "$program" "$floor" "$xpoll" "$journalticks"; do
    [[ -x $exe ]] || {
        echo "measure.sh: no program at $exe (build it first)" >&2
        exit 1
    }
done
work=$(mktemp -d)
xpid=
npid=
apid=
fpid=
fxpid=
cleanup() {
    [[ -n $npid ]] && kill "$npid" 2>/dev/null || true
    [[ -n $fpid ]] && kill "$fpid" 2>/dev/null || true
    [[ -n $xpid ]] && kill "$xpid" 2>/dev/null || true
    [[ -n $fxpid ]] && kill "$fxpid" 2>/dev/null || true
    [[ -n $apid ]] && kill "$apid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

now_ms() { date +%s%3N; }
# Processor time of all the threads of a process, in ns (the first field of
# schedstat is the time spent running).
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f\n", s }'; }
# Share of one core used between two cpu_ns readings d seconds apart.
percent() { awk -v a="$1" -v b="$2" -v d="$3" 'BEGIN { printf "%.3f\n", 100 * (b - a) / 1e9 / d }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f\n", a / b; else print "-" }'; }
mem_mb() { awk -v k="$2" '$1 == k ":" { printf "%.1f\n", $2 / 1024 }' "/proc/$1/status"; }
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else printf "%.4g\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# A fingerprint of the screen's top eighth (the menu bar's sweep position and
# the top trace, which change only while recording).
top_sum() {
    (
        set +o pipefail # head ends xwd's output early
        DISPLAY=":$display" xwd -root -silent 2>/dev/null | head -c $((width * 4 * height / 8)) |
            md5sum | cut -d' ' -f1
    )
}
keys() { DISPLAY=":$display" xdotool key --delay 150 "$@"; }
visible_windows() { DISPLAY=":$display" xdotool search --onlyvisible --pid "$npid" 2>/dev/null | wc -l; }
# The ticks the program has journaled, and those the floor has done.
program_ticks() {
    local journal
    journal=$(find "$work/cache" -name seance.journal -print -quit 2>/dev/null)
    if [[ -n $journal ]]; then
        "$journalticks" "$journal" || true
    else
        echo -
    fi
}
floor_ticks() { grep -c '^t$' "$work/floor.log" || true; }
difference() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "-" || b == "-") print "-"; else print b - a }'; }
# Processor time and ticks of the program, the floor and their servers over
# the window; sets $cpu (program, % of one core), $cpu_x (its server),
# $floor_cpu, $floor_x, $ticks and $floor_tick_count.
measure_window() {
    local a b x y fa fb fx fy t0 t1 f0 f1
    t0=$(program_ticks)
    f0=$(floor_ticks)
    a=$(cpu_ns "$npid")
    x=$(cpu_ns "$xpid")
    fa=$(cpu_ns "$fpid")
    fx=$(cpu_ns "$fxpid")
    sleep "$duration"
    b=$(cpu_ns "$npid")
    y=$(cpu_ns "$xpid")
    fb=$(cpu_ns "$fpid")
    fy=$(cpu_ns "$fxpid")
    t1=$(program_ticks)
    f1=$(floor_ticks)
    cpu=$(percent "$a" "$b" "$duration")
    cpu_x=$(percent "$x" "$y" "$duration")
    floor_cpu=$(percent "$fa" "$fb" "$duration")
    floor_x=$(percent "$fx" "$fy" "$duration")
    ticks=$(difference "$t0" "$t1")
    floor_tick_count=$(difference "$f0" "$f1")
}

# A fresh Xvfb of the run's size; sets $started_pid and $started_display.
start_xvfb() {
    local fd_file="$work/display-$1"
    rm -f "$fd_file"
    Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -br -nolisten tcp \
        3>"$fd_file" >"$work/xvfb-$1.log" 2>&1 &
    started_pid=$!
    for _ in $(seq 100); do
        [[ -s $fd_file ]] && break
        sleep 0.05
    done
    started_display=$(head -1 "$fd_file")
    [[ -n $started_display ]] || {
        echo "measure.sh: Xvfb did not start" >&2
        exit 1
    }
}

start_server() {
    start_xvfb program
    xpid=$started_pid
    display=$started_display
}

stop_program() {
    kill "$npid" 2>/dev/null || true
    wait "$npid" 2>/dev/null || true
    npid=
}

stop_server() {
    kill "$xpid" 2>/dev/null || true
    wait "$xpid" 2>/dev/null || true
    xpid=
}

# The floor, beside the program for the whole run, under its own server.
start_floor() {
    start_xvfb floor
    fxpid=$started_pid
    (cd "$data" && exec env DISPLAY=":$started_display" "$floor") >"$work/floor.log" 2>&1 &
    fpid=$!
}

stop_floor() {
    kill "$fpid" 2>/dev/null || true
    wait "$fpid" 2>/dev/null || true
    fpid=
    kill "$fxpid" 2>/dev/null || true
    wait "$fxpid" 2>/dev/null || true
    fxpid=
}

# Says so when the program did fewer ticks than the floor over a measure.
check_ticks() {
    awk -v p="$1" -v f="$2" 'BEGIN { exit !(p != "-" && f != "-" && f > 0 && p < 0.98 * f) }' &&
        echo "measure.sh: warning, the program did $1 ticks to the floor's $2 ($3)" >&2 || true
}

# One run of the program under the server of this run; appends to $work/<size>-<backend>.
one_run() {
    local backend=$1 run=$2 out="$work/$size-$1"
    # A cache folder of its own: the program's session journal stays out of the user's.
    local env=(DISPLAY=":$display" QSG_INFO=1 XDG_CACHE_HOME="$work/cache")
    case $backend in
    software) env+=(QT_QUICK_BACKEND=software) ;;
    opengl) env+=(QSG_RHI_BACKEND=opengl) ;;
    esac
    local log="$work/$size-$backend-$run.log" t0 times t_window t_movie
    t0=$(now_ms)
    (cd "$data" && exec env "${env[@]}" "$program") >"$log" 2>&1 &
    npid=$!
    # Xvfb's root is black with -br: the menu bar is the first thing not
    # black at its place, then the experiment movie's background shows at
    # the left edge of its panel, below the traces.
    times=$(DISPLAY=":$display" "$xpoll" "$t0" 30000 "4,4,!000000" "4,$((height * 3 / 4)),$movie_colour" || true)
    t_window=$(sed -n 1p <<<"$times")
    t_movie=$(sed -n 2p <<<"$times")
    kill -0 "$npid" 2>/dev/null || {
        echo "measure.sh: the program ended during start-up, see below" >&2
        cat "$log" >&2
        exit 1
    }
    sleep "$settle"

    measure_window
    local idle=$cpu idle_x=$cpu_x idle_floor=$floor_cpu

    # The experiment movie has the keyboard after start-up: "2" sets the
    # strongest heat, Enter (the program's shortcut) starts recording.
    local win
    win=$(DISPLAY=":$display" xdotool search --onlyvisible --pid "$npid" | head -1)
    DISPLAY=":$display" xdotool windowfocus --sync "$win"
    if [[ -n $extra_keys ]]; then
        # shellcheck disable=SC2086 # one key per word
        keys $extra_keys
    fi
    keys 2 Return
    sleep 2
    # The traces must be moving, or the figures would be those of idling.
    local s1 s2
    s1=$(top_sum)
    sleep 1
    s2=$(top_sum)
    [[ $s1 != "$s2" ]] || echo "measure.sh: warning, the traces do not move ($size $backend, run $run)" >&2
    if [[ -n $sound ]] && (($(pactl list short sink-inputs | wc -l) == 0)); then
        echo "measure.sh: warning, no sound is playing ($size $backend, run $run)" >&2
    fi
    measure_window
    local heat=$cpu heat_x=$cpu_x heat_floor=$floor_cpu heat_floor_x=$floor_x
    local heat_ticks=$ticks heat_floor_ticks=$floor_tick_count
    check_ticks "$heat_ticks" "$heat_floor_ticks" "heat, $size $backend, run $run"

    # Strong touch stimulation ("t" twice) and scratching ("g") on top of the heat.
    keys t t g
    sleep 2
    measure_window
    local all=$cpu all_x=$cpu_x all_floor=$floor_cpu
    local all_ticks=$ticks all_floor_ticks=$floor_tick_count
    check_ticks "$all_ticks" "$all_floor_ticks" "heat+touch+scratch, $size $backend, run $run"
    local hwm_rec
    hwm_rec=$(mem_mb "$npid" VmHWM)

    # The help (F1) over the bench, then closed again (Esc).
    local n0 help=
    n0=$(visible_windows)
    keys F1
    for _ in $(seq 100); do
        (($(visible_windows) > n0)) && help=shown && break
        sleep 0.1
    done
    [[ -n $help ]] || echo "measure.sh: warning, the help did not show ($size $backend, run $run)" >&2
    sleep 3
    keys Escape
    for _ in $(seq 100); do
        (($(visible_windows) <= n0)) && break
        sleep 0.1
    done
    sleep 2
    local hwm_help rss_help
    hwm_help=$(mem_mb "$npid" VmHWM)
    rss_help=$(mem_mb "$npid" VmRSS)
    stop_program

    local renderer
    # QSG_INFO tells which path ran: the OpenGL one names its renderer.
    renderer=$(grep -m1 -o "RENDERER: [^(]*" "$log" || echo "software scene graph")
    local r_heat r_all
    r_heat=$(ratio "$heat" "$heat_floor")
    r_all=$(ratio "$all" "$all_floor")
    echo "${t_window:--} ${t_movie:--} $heat_floor $idle $heat $r_heat $all $r_all $heat_floor_x $heat_x $all_x $hwm_rec $hwm_help $rss_help $heat_ticks $heat_floor_ticks $all_ticks $all_floor_ticks" >>"$out"
    printf '  %s %-8s run %d: window %s ms, movies %s ms; idle %s %% (X %s %%; floor %s %%), heat %s %% = %s x floor %s %% (X %s %%, floor'"'"'s X %s %%; ticks %s, floor %s), heat+touch+scratch %s %% = %s x floor %s %% (X %s %%; ticks %s, floor %s); VmHWM %s MB recording, %s MB after the help (VmRSS %s MB)  [%s]\n' \
        "$size" "$backend" "$run" "${t_window:--}" "${t_movie:--}" "$idle" "$idle_x" "$idle_floor" \
        "$heat" "$r_heat" "$heat_floor" "$heat_x" "$heat_floor_x" "$heat_ticks" "$heat_floor_ticks" \
        "$all" "$r_all" "$all_floor" "$all_x" "$all_ticks" "$all_floor_ticks" \
        "$hwm_rec" "$hwm_help" "$rss_help" "$renderer"
}

# The sound server: the program's only output, a null sink, in a runtime
# folder of the measures' own; no client starts another.
if [[ -n $sound ]]; then
    command -v pulseaudio >/dev/null && command -v pactl >/dev/null || {
        echo "measure.sh: -a needs pulseaudio and pactl (pulseaudio-utils)" >&2
        exit 1
    }
    mkdir "$work/pulse"
    echo "autospawn = no" >"$work/pulse/client.conf"
    export PULSE_CLIENTCONFIG="$work/pulse/client.conf" PULSE_SERVER="unix:$work/pulse/native" \
        XDG_RUNTIME_DIR="$work/pulse"
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes \
        --log-level=error -L "module-null-sink sink_name=noci rate=22050 channels=1" \
        -L "module-native-protocol-unix socket=$work/pulse/native auth-anonymous=1" \
        >"$work/pulse.log" 2>&1 &
    apid=$!
    for _ in $(seq 100); do
        pactl info >/dev/null 2>&1 && break
        sleep 0.05
    done
    pactl info >/dev/null 2>&1 || {
        echo "measure.sh: PulseAudio did not start" >&2
        exit 1
    }
    extra_keys="$extra_keys s"
fi

# The experiment movie's background, the colour of the margins of its panel.
movie_colour=$(grep -m1 -oE 'color: "#[0-9a-fA-F]{6}"' "$data/pied.swf" | grep -oE '[0-9a-fA-F]{6}' | tr 'A-F' 'a-f')

echo "Nociception under Xvfb, sizes $sizes, $runs runs of ${duration} s per state; $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "program: $program${sound:+, sound on into a private null sink}"
for run in $(seq "$runs"); do
    for size in $sizes; do
        width=${size%x*}
        height=${size#*x}
        for backend in $backends; do
            start_server
            start_floor
            one_run "$backend" "$run"
            stop_floor
            stop_server
        done
    done
done

col() { awk -v c="$2" '{ print $c }' "$work/$1" | grep -v '^-$' | median; }
echo
echo "Medians over $runs runs (processor time in % of one core, x = ratio to the floor over the same seconds; X = the X server's share; floor% and flX% over the heat's measure; ticks over the heat's and the whole stimulation's, the program's / the floor's)"
printf '%-9s %-8s %7s %7s %7s %7s %7s %6s %7s %6s %6s %6s %6s %8s %8s %8s %11s %11s\n' size path "win ms" "mov ms" \
    "floor%" "idle%" "heat%" "x" "all%" "x" "flX%" "htX%" "alX%" "HWM rec" "HWM hlp" "RSS hlp" "ticks ht" "ticks all"
for size in $sizes; do
    for backend in $backends; do
        f="$size-$backend"
        [[ -s $work/$f ]] || continue
        printf '%-9s %-8s %7s %7s %7s %7s %7s %6s %7s %6s %6s %6s %6s %8s %8s %8s %11s %11s\n' "$size" "$backend" \
            "$(col "$f" 1)" "$(col "$f" 2)" "$(col "$f" 3)" "$(col "$f" 4)" "$(col "$f" 5)" "$(col "$f" 6)" \
            "$(col "$f" 7)" "$(col "$f" 8)" "$(col "$f" 9)" "$(col "$f" 10)" "$(col "$f" 11)" \
            "$(col "$f" 12)" "$(col "$f" 13)" "$(col "$f" 14)" \
            "$(col "$f" 15)/$(col "$f" 16)" "$(col "$f" 17)/$(col "$f" 18)"
    done
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
