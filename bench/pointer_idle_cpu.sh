#!/usr/bin/env bash
# What the viewer costs while the pointer rests: away from every button, on a
# skinned button, and after the window was minimised with the pointer where a
# button was. Runs the real program on a virtual X display under a window
# manager (Openbox, as it comes), so that MinimizeButton really takes the window
# off the screen as on a desktop, and moves the real pointer with xdotool; prints CPU
# time as a share of one core (the whole process and its GUI thread), and the
# GUI thread's wake-ups (context switches) a second.
#
#   bench/pointer_idle_cpu.sh [path/to/vimora] [seconds per case]
#
# Needs xvfb-run, xdotool, xwininfo and openbox. The player's start-up stream has no
# server here; its engine idles once the address has failed.
set -euo pipefail
cd "$(dirname "$0")/.."
binary="$(realpath "${1:-build/vimora}")"
seconds="${2:-30}"
source scripts/env.sh

if [ -z "${VIMORA_BENCH_INNER:-}" ]; then
  export VIMORA_BENCH_INNER=1
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$binary" "$seconds"
fi

export QT_QPA_PLATFORM=xcb
# Without a window manager nothing answers the window's request to be minimised,
# and it stays on the screen.
command -v openbox >/dev/null || { echo "openbox is not installed (scripts/setup --bench)" >&2; exit 1; }
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
# The window comes only once the manager has taken the screen.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done
"$binary" >/dev/null 2>&1 &
pid=$!
trap 'kill "$pid" "$wm" 2>/dev/null || true' EXIT

win=""
for _ in $(seq 300); do
  win="$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n1 || true)"
  [ -n "$win" ] && break
  sleep 0.1
done
if [ -z "$win" ]; then
  echo "the window did not appear; the display's windows and the program:" >&2
  xwininfo -root -tree >&2 || true
  ps -o pid,stat,etime,wchan,cmd -p "$pid" >&2 || true
  exit 1
fi
eval "$(xdotool getwindowgeometry --shell "$win")"   # X, Y: the window's top left
sleep 3                                              # start-up and the stream's first try settle

# Time on a CPU in nanoseconds (the scheduler's own count, exact for short
# wake-ups where the clock-tick count of /proc/PID/stat is not).
cpu_ns() { cat /proc/"$pid"/task/*/schedstat 2>/dev/null | awk '{n += $1} END {printf "%.0f", n}'; }
gui_cpu_ns() { awk '{printf "%.0f", $1}' "/proc/$pid/task/$pid/schedstat"; }
switches() { awk '/ctxt_switches/ {n += $2} END {print n}' "/proc/$pid/task/$pid/status"; }

# Moves the pointer to (x, y) of the window in two steps, so a button sees a
# first and a second move, then measures.
measure() {
  local name="$1" x="$2" y="$3"
  xdotool mousemove $((X + x - 1)) $((Y + y))
  sleep 0.2
  xdotool mousemove $((X + x)) $((Y + y))
  sleep 1
  local t0 g0 s0 t1 g1 s1
  t0="$(cpu_ns)"; g0="$(gui_cpu_ns)"; s0="$(switches)"
  sleep "$seconds"
  t1="$(cpu_ns)"; g1="$(gui_cpu_ns)"; s1="$(switches)"
  awk -v n="$name" -v t=$((t1 - t0)) -v g=$((g1 - g0)) -v s=$((s1 - s0)) -v sec="$seconds" \
    'BEGIN {printf "%-32s %6.2f %%  %6.2f %%  %8.1f\n", n, 100 * t / 1e9 / sec, 100 * g / 1e9 / sec, s / sec}'
}

echo "$(basename "$binary"), ${seconds} s per case; CPU time as a share of one core"
printf "%-32s %8s  %8s  %8s\n" "" "process" "GUI" "GUI wake-ups/s"
measure "pointer away from the buttons" 600 300          # over the video area
measure "pointer on a button (Sarado)" 677 526
measure "pointer on MinimizeButton" 742 20
xdotool click 1                                          # minimises the window; the pointer stays
sleep 1
xwininfo -id "$win" | grep -q "IsUnMapped" || { echo "the window was not minimised" >&2; exit 1; }
measure "window minimised, pointer stays" 742 20
