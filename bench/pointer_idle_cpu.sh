#!/usr/bin/env bash
# What the viewer costs while the pointer rests: away from every button, on a
# skinned button, and after the window hid with the pointer where a button was.
# Runs the real program on a virtual X display and moves the real pointer with
# xdotool; prints CPU time as a share of one core, and the GUI thread's
# wake-ups (context switches) a second, for each case.
#
#   bench/pointer_idle_cpu.sh [path/to/vimora] [seconds per case]
#
# Needs xvfb-run and xdotool. The player's start-up stream has no server here;
# its engine idles once the address has failed.
set -euo pipefail
cd "$(dirname "$0")/.."
binary="$(realpath "${1:-build/vimora}")"
seconds="${2:-10}"
source scripts/env.sh

if [ -z "${VIMORA_BENCH_INNER:-}" ]; then
  export VIMORA_BENCH_INNER=1
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$binary" "$seconds"
fi

export QT_QPA_PLATFORM=xcb
"$binary" >/dev/null 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

win=""
for _ in $(seq 100); do
  win="$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n1 || true)"
  [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || { echo "the window did not appear" >&2; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$win")"   # X, Y: the window's top left
sleep 3                                              # start-up and the stream's first try settle

ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
switches() { awk '/ctxt_switches/ {n += $2} END {print n}' "/proc/$pid/task/$pid/status"; }
hz="$(getconf CLK_TCK)"

# Moves the pointer to (x, y) of the window in two steps, so a button sees a
# first and a second move, then measures.
measure() {
  local name="$1" x="$2" y="$3"
  xdotool mousemove $((X + x - 1)) $((Y + y))
  sleep 0.2
  xdotool mousemove $((X + x)) $((Y + y))
  sleep 1
  local t0 s0 t1 s1
  t0="$(ticks)"; s0="$(switches)"
  sleep "$seconds"
  t1="$(ticks)"; s1="$(switches)"
  awk -v n="$name" -v t=$((t1 - t0)) -v s=$((s1 - s0)) -v hz="$hz" -v sec="$seconds" \
    'BEGIN {printf "%-34s %6.2f %% of a core   %7.1f GUI wake-ups/s\n", n, 100 * t / hz / sec, s / sec}'
}

echo "$(basename "$binary"), ${seconds} s per case"
measure "pointer away from the buttons" 600 300          # over the video area
measure "pointer on a button (Sarado)" 677 526
measure "pointer on MinimizeButton" 742 20
xdotool click 1                                          # hides the window; the pointer stays
sleep 1
measure "window hidden, pointer stays" 742 20
