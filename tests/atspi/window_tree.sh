#!/usr/bin/env bash
# The real window's accessible tree as a screen reader reads it: the program
# runs on an X display (xvfb-run) with the sample content server as its proxy,
# inside a session bus of its own (dbus-run-session), on which the desktop's
# accessibility bus starts when asked for; window_tree.py reads the tree over it.
#
#   window_tree.sh PROGRAM SOURCE_DIR
# Exit 77 (skipped) when the accessibility bus or pyatspi is missing, unless
# VIMORA_NO_SKIPS is set.
set -uo pipefail
program="$1" source="$2"

missing=
[ -x /usr/libexec/at-spi-bus-launcher ] || missing="at-spi2-core"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing="$missing python3-pyatspi"
if [ -n "$missing" ]; then
  echo "missing:$missing"
  [ -n "${VIMORA_NO_SKIPS:-}" ] && exit 1
  exit 77
fi

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

# The stream of the channel the reader presses answers after a pause, so that
# the status line says "Connecting…" for a while (window_tree.py).
python3 "$source/tools/sample_server.py" --port 0 --log "$work/requests.log" \
  --slow '*/livecontent/s3n2.wmv' --slow-seconds 3 >"$work/server.out" 2>/dev/null &
pids+=($!)
port=
for _ in $(seq 100); do
  port=$(sed -n 's/^PORT //p' "$work/server.out")
  [ -n "$port" ] && break
  sleep 0.1
done
[ -n "$port" ] || { echo "FAIL: the sample content server did not start" >&2; exit 1; }

# The accessibility bus and its registry, started by the session bus on demand.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.out" 2>&1 &
pids+=($!)

# The reader listens before the program starts (window_tree.py says why).
/usr/bin/python3 "$source/tests/atspi/window_tree.py" --requests "$work/requests.log" --ready "$work/ready" &
reader=$!
for _ in $(seq 600); do
  [ -s "$work/ready" ] && break
  kill -0 $reader 2>/dev/null || break
  sleep 0.1
done

# Accessibility on, as a desktop with a screen reader turns it on.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 http_proxy="http://127.0.0.1:$port" HTTP_PROXY="http://127.0.0.1:$port" \
  "$program" >"$work/program.out" 2>&1 &
pids+=($!)

wait $reader
status=$?
[ $status -eq 0 ] || { echo "--- program output:"; tail -n 30 "$work/program.out"; }
exit $status
