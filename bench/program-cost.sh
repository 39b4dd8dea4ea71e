#!/usr/bin/env bash
# What a real program costs as a player runs it: on its own Xvfb screen
# (1024x768x24), from exec to the first frame on screen, on the title screen,
# in play (Return, then a click every 2 s) and paused (Space). Prints each
# run and the medians:
#   start-up ms (exec to the first present) and the CPU ms the program spent
#   on it, title CPU ms per second, play CPU
#   ms per frame of the program and of the X server, frames per second,
#   resident MiB and threads after play, paused CPU ms per second; then the
#   start-up of a bare SDL window (program/bare_window.c) on the same server,
#   the floor for any program on this SDL, machine and display.
#
#   bench/program-cost.sh [-s PLAY_SECONDS] [-r RUNS] [-b BUILD_FOLDER] [PROGRAM]
#   (defaults: 20 s, 3 runs, build, kelvarion)
#
# Presents are counted by a probe preloaded into the program
# (program/present_probe.c, built as BUILD_FOLDER/bench/kelvarion_present_probe.so).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(dirname "$here")

play_seconds=20
runs=3
build=$source_dir/build
while getopts "s:r:b:" option; do
  case $option in
    s) play_seconds=$OPTARG ;;
    r) runs=$OPTARG ;;
    b) build=$OPTARG ;;
    *) sed -n '2,13p' "$0" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
program=${1:-kelvarion}
binary=$build/bin/$program
probe=$build/bench/kelvarion_present_probe.so
bare=$build/bench/kelvarion_bare_window
title_seconds=5
paused_seconds=5

# A folder without a build (a saved copy of bin/ and bench/) is used as it is.
if [ -f "$build/CMakeCache.txt" ]; then
  cmake --build "$build" --target "$program" kelvarion_present_probe kelvarion_bare_window -j4 >/dev/null
fi
[ -x "$binary" ] || { echo "program-cost: no program $binary" >&2; exit 1; }

work=$(mktemp -d)
server=""
child=""
cleanup() {
  [ -n "$child" ] && kill "$child" 2>/dev/null || true
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# CPU time of a process so far, in ms to the microsecond: the run time the
# scheduler counts in ns for each of its living threads (the programs measured
# keep their threads), not the clock ticks of /proc/PID/stat.
cpu_ms() {
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ ns += $1 } END { printf "%.3f\n", ns / 1e6 }'
}
# The program's CPU ms per second over the next $1 seconds.
cpu_per_second() {
  local c0 c1
  c0=$(cpu_ms "$child")
  sleep "$1"
  c1=$(cpu_ms "$child")
  awk -v a="$c0" -v b="$c1" -v s="$1" 'BEGIN { printf "%.1f\n", (b - a) / s }'
}
status_field() { awk -v f="$2:" '$1 == f { print $2 }' "/proc/$1/status"; }
presents() { awk '{ n = $1 } END { print n + 0 }' "$work/presents" 2>/dev/null || echo 0; }
now_ns() { date +%s%N; }
xdo() { DISPLAY=$display xdotool "$@" >/dev/null 2>&1; }
tap() {
  xdo windowfocus --sync "$window"
  xdo keydown "$1"
  sleep 0.1
  xdo keyup "$1"
}
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

start_server() {
  local n
  for n in $(seq 150 250); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
    server=$!
    display=:$n
    for _ in $(seq 100); do
      DISPLAY=$display xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
      kill -0 "$server" 2>/dev/null || break
      sleep 0.1
    done
    kill "$server" 2>/dev/null || true
    server=""
  done
  echo "program-cost: cannot start Xvfb" >&2
  exit 1
}

stop_server() {
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  server=""
}

format='%-6s %9s %9s %10s %10s %10s %7s %8s %8s %10s %8s %8s\n'
printf "$format" run start_ms start_cpu title_ms/s play_ms/fr xsrv_ms/fr fps rss_MiB threads pause_ms/s bare_ms bare_cpu
for run in $(seq "$runs"); do
  start_server
  rm -f "$work/presents"
  started=$(now_ns)
  DISPLAY=$display LD_PRELOAD=$probe KELVARION_PRESENT_LOG=$work/presents "$binary" >/dev/null 2>"$work/stderr" &
  child=$!
  for _ in $(seq 500); do
    [ "$(presents)" -gt 0 ] && break
    kill -0 "$child" 2>/dev/null || { cat "$work/stderr" >&2; exit 1; }
    sleep 0.01
  done
  first=$(awk '{ print $2 }' "$work/presents")
  start_ms=$(awk -v a="$started" -v b="$first" 'BEGIN { printf "%.1f\n", (b - a) / 1e6 }')
  start_cpu=$(awk '{ printf "%.1f\n", $4 / 1e6 }' "$work/presents")
  window=$(DISPLAY=$display timeout 10 xdotool search --sync --onlyvisible --pid "$child" | head -n 1)

  # The title screen (or the program's first frames, for one without).
  sleep 0.5
  title=$(cpu_per_second "$title_seconds")

  # Play.
  tap Return
  sleep 1
  c0=$(cpu_ms "$child")
  x0=$(cpu_ms "$server")
  f0=$(presents)
  t0=$(now_ns)
  for _ in $(seq $((play_seconds / 2))); do
    xdo mousemove --window "$window" 512 600 click 1
    sleep 2
  done
  c1=$(cpu_ms "$child")
  x1=$(cpu_ms "$server")
  f1=$(presents)
  t1=$(now_ns)
  rss=$(status_field "$child" VmRSS)
  threads=$(status_field "$child" Threads)
  read -r play xsrv fps < <(awk -v c0="$c0" -v c1="$c1" -v x0="$x0" -v x1="$x1" -v f="$((f1 - f0))" -v ns="$((t1 - t0))" \
    'BEGIN { f = f > 0 ? f : 1; printf "%.2f %.2f %.1f\n", (c1 - c0) / f, (x1 - x0) / f, f / (ns / 1e9) }')

  # Paused.
  tap space
  sleep 1
  paused=$(cpu_per_second "$paused_seconds")

  tap Escape
  for _ in $(seq 30); do kill -0 "$child" 2>/dev/null || break; sleep 0.1; done
  kill "$child" 2>/dev/null || true
  wait "$child" 2>/dev/null || true
  child=""

  stop_server

  # The bare window on a server as fresh as the program's was, with the
  # environment our programs give themselves.
  start_server
  rm -f "$work/presents"
  started=$(now_ns)
  DISPLAY=$display LD_PRELOAD=$probe KELVARION_PRESENT_LOG=$work/presents DBUS_SESSION_BUS_ADDRESS=disabled: \
    XCOMPOSEFILE=/dev/null "$bare" || { echo "program-cost: the bare window failed" >&2; exit 1; }
  bare_ms=$(awk -v a="$started" '{ printf "%.1f\n", ($2 - a) / 1e6 }' "$work/presents")
  bare_cpu=$(awk '{ printf "%.1f\n", $4 / 1e6 }' "$work/presents")
  stop_server

  rss_mib=$(awk -v k="$rss" 'BEGIN { printf "%.1f\n", k / 1024 }')
  printf "$format" "$run" "$start_ms" "$start_cpu" "$title" "$play" "$xsrv" "$fps" "$rss_mib" "$threads" "$paused" "$bare_ms" "$bare_cpu" |
    tee -a "$work/runs"
done

medians=()
for column in 2 3 4 5 6 7 8 9 10 11 12; do
  medians+=("$(awk -v c=$column '{ print $c }' "$work/runs" | median)")
done
printf "$format" median "${medians[@]}"
