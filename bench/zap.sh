#!/usr/bin/env bash
# Zapping against VLC's Qt interface (bench/zap.py), on a virtual X display with
# a small window manager. Run as `scripts/bench zap [zap.py options]`, e.g.
#   scripts/bench zap --rounds 3 --stall-seconds 60     a quicker run
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup --bench
cmake -S . -B build-bench -G Ninja -DVIMORA_BENCH=ON -DVIMORA_TESTS=OFF -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench -j"$(nproc)" --target vimora bench_zap_probe engine_stream_out
source scripts/env.sh
# VLC refuses to run as root: it runs as an ordinary user, made if missing.
if [ "$(id -u)" -eq 0 ] && ! id tester >/dev/null 2>&1; then
  useradd --create-home tester
fi

xvfb-run -a -s "-screen 0 1280x800x24 -ac" bash -c '
  openbox >/dev/null 2>&1 &
  wm=$!
  sleep 1
  python3 bench/zap.py --build build-bench "$@"
  status=$?
  kill "$wm"
  exit $status
' zap "$@"
