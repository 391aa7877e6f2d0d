#!/usr/bin/env bash
# The real program's window on an X display (run under xvfb-run) carries the
# WM_CLASS that its menu entry names as StartupWMClass, so that docks and task
# switchers show it under the entry's icon.
#
#   window_identity.sh PROGRAM DESKTOP_ENTRY
set -uo pipefail
program="$1" entry="$2"
expected=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$expected" ] || { echo "FAIL: $entry has no StartupWMClass" >&2; exit 1; }

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null' EXIT
window=$(timeout 60 xdotool search --sync --all --onlyvisible --pid "$pid" --class "$expected" | head -n 1)
[ -n "$window" ] || { echo "FAIL: no window of class $expected appeared" >&2; exit 1; }
wm_class=$(xprop -id "$window" WM_CLASS)
echo "$wm_class"
# WM_CLASS(STRING) = "vimora", "Vimora": the instance is the program's name.
[ "$wm_class" = "WM_CLASS(STRING) = \"$(basename "$program")\", \"$expected\"" ] \
  || { echo "FAIL: the window's class is not $expected" >&2; exit 1; }
echo "window identity: passed"
