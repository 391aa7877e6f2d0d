#!/usr/bin/env bash
# The soak (bench/soak.py): the real program driven by real X input for a long
# time while the sample server fails a share of its requests, on a virtual X
# display under a desktop (Openbox, trayer and a session bus of its own), on a
# bare one, or on both at once, each on a display of its own.
#
#   scripts/bench soak [minutes] [--seed N] [--wm|--bare|--both]    (30, 1, --both)
#
# Builds the program into build-bench/ (Release) unless VIMORA_SOAK_BUILD names
# a build folder to use as it is. VIMORA_SOAK_DISPLAYS="61 62" chooses the
# displays (by default Xvfb takes free ones). Writes its tables and logs into
# BUILD/soak-<time>/ and prints the tables; ends non-zero when a check failed.
set -euo pipefail
cd "$(dirname "$0")/.."
# The system's Python, which has the Debian package python3-xlib.
python=/usr/bin/python3

if [ "${1:-}" = "--inner" ]; then
  # On the display, under dbus-run-session: the desktop, then the driver.
  shift
  out="$1"
  shift
  openbox --sm-disable >"$out/openbox.log" 2>&1 &
  wm=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
  done
  trayer --edge bottom --align right --widthtype pixel --width 120 --height 24 >"$out/trayer.log" 2>&1 &
  tray=$!
  # The area is there once it owns the tray selection.
  for _ in $(seq 100); do
    "$python" -c 'from Xlib import display; d = display.Display()
raise SystemExit(d.get_selection_owner(d.intern_atom("_NET_SYSTEM_TRAY_S0")) == 0)' && break
    sleep 0.1
  done
  status=0
  "$python" bench/soak.py "$@" --out "$out" --variant wm --wm-pid "$wm" --tray-pid "$tray" || status=$?
  kill "$tray" "$wm" 2>/dev/null || true
  wait "$tray" "$wm" 2>/dev/null || true
  exit "$status"
fi

minutes=30
seed=1
variants=(wm bare)
while [ $# -gt 0 ]; do
  case "$1" in
    --seed) seed="$2"; shift ;;
    --seed=*) seed="${1#--seed=}" ;;
    --wm) variants=(wm) ;;
    --bare) variants=(bare) ;;
    --both) variants=(wm bare) ;;
    [0-9]*) minutes="$1" ;;
    *) echo "usage: scripts/bench soak [minutes] [--seed N] [--wm|--bare|--both]" >&2; exit 2 ;;
  esac
  shift
done

build="${VIMORA_SOAK_BUILD:-build-bench}"
if [ -z "${VIMORA_SOAK_BUILD:-}" ]; then
  scripts/setup --bench
  cmake -S . -B build-bench -G Ninja -DVIMORA_BENCH=ON -DVIMORA_TESTS=OFF -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build-bench -j"$(nproc)" --target vimora vimora_webengine
fi
build="$(realpath "$build")"
source scripts/env.sh
unset DBUS_SESSION_BUS_ADDRESS   # each variant has its own bus, or none
run="$build/soak-$(date -u +%Y%m%d-%H%M%S)"
mkdir -p "$run"
read -r -a displays <<<"${VIMORA_SOAK_DISPLAYS:-}"

# Starts Xvfb on the next chosen display, or a free one; sets `display` and `xvfb`.
start_display() {
  local wanted="$1"
  if [ -n "$wanted" ]; then
    Xvfb ":$wanted" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    display="$wanted"
    for _ in $(seq 100); do [ -S "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
  else
    local file
    file="$(mktemp)"
    Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp >"$file" 2>/dev/null &
    xvfb=$!
    for _ in $(seq 100); do [ -s "$file" ] && break; sleep 0.1; done
    display="$(head -n1 "$file")"
    rm -f "$file"
  fi
  kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb did not start on :$display" >&2; exit 1; }
}

pids=()
xvfbs=()
trap 'kill "${pids[@]}" 2>/dev/null || true; kill "${xvfbs[@]}" 2>/dev/null || true' EXIT
i=0
for variant in "${variants[@]}"; do
  start_display "${displays[$i]:-}"
  xvfbs+=("$xvfb")
  out="$run/$variant"
  mkdir -p "$out"
  echo "soak $variant on :$display, $minutes minutes, seed $seed: $out" >&2
  if [ "$variant" = wm ]; then
    DISPLAY=":$display" dbus-run-session -- bash bench/soak.sh --inner "$out" \
      --build "$build" --minutes "$minutes" --seed "$seed" >"$out/driver.log" 2>&1 &
  else
    DISPLAY=":$display" "$python" bench/soak.py --build "$build" --minutes "$minutes" --seed "$seed" \
      --variant bare --out "$out" >"$out/driver.log" 2>&1 &
  fi
  pids+=($!)
  i=$((i + 1))
done

status=0
for pid in "${pids[@]}"; do
  wait "$pid" || status=1
done
pids=()
for variant in "${variants[@]}"; do
  if [ -f "$run/$variant/result.md" ]; then
    cat "$run/$variant/result.md"
  else
    echo "The $variant soak wrote no result; its log:" && tail -n 20 "$run/$variant/driver.log"
  fi
  echo
done | tee "$run/result.md"
exit "$status"
