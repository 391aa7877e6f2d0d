#!/usr/bin/env bash
# The real program's start-up under ThreadSanitizer, many times over: start-up
# races (the read-ahead threads, the engine made off the GUI thread, its first
# callbacks) show only in some runs. Each run starts the ThreadSanitizer build
# on a virtual X display with a session bus of its own, waits for its window to
# be mapped and for the engine to ask the sample server for the start-up stream,
# then asks it to quit over its media-player bus interface and waits for its
# end. Fails on any report (the suppressions of scripts/test --tsan apply), and
# on a run that does not get that far or does not end.
#
#   scripts/bench tsan-startup [runs]     200 by default
#
# Reports are kept in build-tsan/tsan-startup/.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-200}"

if [ -z "${VIMORA_BENCH_INNER:-}" ]; then
  scripts/setup >/dev/null
  scripts/build --tsan vimora
  export VIMORA_BENCH_INNER=1
  exec xvfb-run -a -s "-screen 0 1280x800x24" dbus-run-session -- "$0" "$runs"
fi

source scripts/env.sh
export QT_QPA_PLATFORM=xcb
binary="$PWD/build-tsan/vimora"
out="$PWD/build-tsan/tsan-startup"
rm -rf "$out"
mkdir -p "$out"
export TSAN_OPTIONS="suppressions=$PWD/tests/sanitize/tsan.supp:log_path=$out/report:second_deadlock_stack=1:ignore_noninstrumented_modules=1:die_after_fork=0"

server_log="$out/server.log"
: >"$server_log"
coproc server { exec python3 tools/sample_server.py --port 0 --log "$server_log" 2>/dev/null; }
server_pid=$server_PID
read -r word port <&"${server[0]}"
[ "$word" = PORT ] || { echo "the sample server did not start" >&2; exit 1; }
export http_proxy="http://127.0.0.1:$port"
pid=
trap 'kill $pid $server_pid 2>/dev/null || true' EXIT

# Waits up to a minute for a command to succeed.
within_a_minute() {
  for _ in $(seq 600); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
program_ended() { ! kill -0 "$pid" 2>/dev/null; }
# The engine asked for a clip (the start-up stream) after this run began.
engine_asked() { tail -n +"$((requests_before + 1))" "$server_log" | grep -q '\.wmv'; }

failed=0
for run in $(seq "$runs"); do
  requests_before=$(wc -l <"$server_log")
  "$binary" >"$out/program.log" 2>&1 &
  pid=$!
  problem=
  if ! timeout 60 xdotool search --sync --onlyvisible --pid "$pid" --class Vimora >/dev/null 2>&1; then
    problem="no window mapped"
  elif ! within_a_minute engine_asked; then
    problem="the engine asked for no clip"
  else
    dbus-send --session --type=method_call --dest=org.mpris.MediaPlayer2.vimora /org/mpris/MediaPlayer2 \
      org.mpris.MediaPlayer2.Quit >/dev/null 2>&1 || problem="Quit was not taken"
    [ -n "$problem" ] || within_a_minute program_ended || problem="did not end after Quit"
  fi
  if [ -n "$problem" ]; then
    kill "$pid" 2>/dev/null || true
    cp "$out/program.log" "$out/program-run$run.log"
  fi
  wait "$pid" 2>/dev/null || true
  pid=
  if compgen -G "$out/report.*" >/dev/null; then
    for report in "$out"/report.*; do
      mv "$report" "$out/run$run-$(basename "$report")"
    done
    problem="${problem:+$problem, }ThreadSanitizer reported"
  fi
  if [ -n "$problem" ]; then
    echo "run $run: $problem" >&2
    failed=$((failed + 1))
  fi
done

echo "tsan-startup: $runs runs, $failed failed"
if [ "$failed" -gt 0 ]; then
  cat "$out"/run*-report.* 2>/dev/null | head -200 >&2 || true
  exit 1
fi
