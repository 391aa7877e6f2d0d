#!/usr/bin/env python3
"""The question series' benchmarks (bench_series) against the sample content
server: the wait while one question plays, against a busy poll and the clip
alone, interleaved run by run; and a whole series of tiny questions.

Run on an X display (scripts/bench runs it under Xvfb):
    python3 bench/series.py --build build-bench [--runs 9] [--clip-seconds 10] [--from N] [wait|whole ...]
"""
import argparse
import os
import subprocess
import sys

from sampleserver import ROOT, start_server


def run(build, arguments, server_options):
    log = os.path.join(build, "bench-series-server.log")
    server, port = start_server(log, server_options)
    proxy = "http://127.0.0.1:%d" % port
    env = dict(os.environ, http_proxy=proxy, HTTP_PROXY=proxy, QT_QPA_PLATFORM="xcb")
    try:
        return subprocess.run([os.path.join(build, "bench", "bench_series")] + arguments, env=env).returncode
    finally:
        server.terminate()
        server.wait()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(ROOT, "build-bench"))
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("--clip-seconds", type=int, default=10, help="length of the question in the wait benchmark")
    parser.add_argument("--from", dest="first", type=int, default=0,
                        help="run the whole series from this number, typed into the box, instead of QAContPlay")
    parser.add_argument("which", nargs="*", default=["wait", "whole"])
    args = parser.parse_args()
    if "DISPLAY" not in os.environ:
        sys.exit("no X display: run under xvfb-run")
    failed = 0
    if "wait" in args.which:
        print("Question series, wait: %d interleaved runs, a %d s question" % (args.runs, args.clip_seconds))
        sys.stdout.flush()
        failed |= run(args.build, ["wait", str(args.runs)], ["--clip-seconds", str(args.clip_seconds)])
    if "whole" in args.which:
        print("\nQuestion series, whole: 1 s questions (the sample server's --tiny)")
        sys.stdout.flush()
        failed |= run(args.build, ["whole"] + ([str(args.first)] if args.first else []), ["--tiny", "*/vimora/q/*", "--tiny-seconds", "1"])
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
