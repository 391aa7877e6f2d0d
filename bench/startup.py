#!/usr/bin/env python3
"""Start-up benchmark: time from exec to the window mapped on an X display,
resident memory and CPU time 3 s later, for Vimora playing its start-up stream
from the sample content server, a bare Qt window of the same size as the floor,
and, where it is installed, VLC's own Qt interface playing the same clip over
http. The programs run interleaved, run by run; the table gives medians and
ranges.

Run on an X display (scripts/bench runs it under Xvfb):
    python3 bench/startup.py --build build-bench [--runs 9]
"""
import argparse
import os
import pwd
import shutil
import statistics
import subprocess
import sys
import time

from sampleserver import ROOT, start_server


def vlc_command(proxy):
    """VLC's Qt interface, run as an unprivileged user (it refuses root)."""
    vlc = shutil.which("vlc")
    if not vlc or not os.path.exists("/usr/lib/x86_64-linux-gnu/vlc/plugins/gui/libqt_plugin.so"):
        return None
    clip = "http://live.daxmoor.example/live1.wmv"
    command = [vlc, "--intf", "qt", "--no-qt-privacy-ask", "--no-video-title-show", "--aout", "dummy", clip]
    if os.getuid() != 0:
        return command
    try:
        pwd.getpwnam("nobody")
    except KeyError:
        return None
    home = "/tmp/vimora-bench-vlc-home"
    os.makedirs(home, exist_ok=True)
    os.chmod(home, 0o777)
    return ["runuser", "-u", "nobody", "--", "env", "HOME=" + home, "http_proxy=" + proxy] + command


def probe(probe_path, command, env):
    out = subprocess.run([probe_path, "--settle", "3", "--"] + command, env=env,
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, timeout=60)
    fields = out.stdout.split()
    if out.returncode != 0 or len(fields) != 4:
        return None
    return float(fields[0]), int(fields[1]) / 1024.0, int(fields[2]), float(fields[3])


def spread(values, fmt):
    if not values:
        return "-"
    return (fmt % statistics.median(values)) + " (" + (fmt % min(values)) + "-" + (fmt % max(values)) + ")"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(ROOT, "build-bench"))
    parser.add_argument("--runs", type=int, default=9)
    args = parser.parse_args()
    if "DISPLAY" not in os.environ:
        sys.exit("no X display: run under xvfb-run")

    log = os.path.join(args.build, "bench-server.log")
    server, port = start_server(log, ["--clip-seconds", "60"])
    proxy = "http://127.0.0.1:%d" % port
    env = dict(os.environ, http_proxy=proxy, HTTP_PROXY=proxy, QT_QPA_PLATFORM="xcb")
    programs = [("Vimora", [os.path.join(args.build, "vimora")]),
                ("bare Qt window", [os.path.join(args.build, "bench", "bench_bare_window")])]
    vlc = vlc_command(proxy)
    if vlc:
        programs.append(("VLC (Qt interface)", vlc))
    probe_path = os.path.join(args.build, "bench", "bench_map_probe")

    results = {name: [] for name, _ in programs}
    try:
        # One run of each first, unmeasured, so that every program starts from
        # a warm disk cache.
        for _, command in programs:
            probe(probe_path, command, env)
        for run in range(args.runs):
            for name, command in programs:
                sample = probe(probe_path, command, env)
                if sample:
                    results[name].append(sample)
            print("run %d of %d done" % (run + 1, args.runs), file=sys.stderr)
    finally:
        server.terminate()
        server.wait()

    print()
    print("| program | window mapped after exec, ms | CPU until mapped, ms | resident 3 s later, MB | CPU in those 3 s, ms | runs |")
    print("|---|---|---|---|---|---|")
    for name, _ in programs:
        samples = results[name]
        print("| %s | %s | %s | %s | %s | %d |" % (
            name, spread([s[0] for s in samples], "%.0f"), spread([s[3] for s in samples], "%.0f"),
            spread([s[1] for s in samples], "%.0f"), spread([s[2] for s in samples], "%.0f"), len(samples)))

    def median(name, i):
        values = [s[i] for s in results.get(name, [])]
        return statistics.median(values) if values else None

    ratio_time = None
    if median("Vimora", 0) and median("bare Qt window", 0):
        ratio_time = median("Vimora", 0) / median("bare Qt window", 0)
        print()
        print("Vimora / bare window, time to a mapped window: %.2fx (target at most 2.5x)" % ratio_time)
    if median("Vimora", 1) and median("VLC (Qt interface)", 1):
        print("Vimora / VLC, resident memory while the stream plays: %.2fx (target at most 1x)"
              % (median("Vimora", 1) / median("VLC (Qt interface)", 1)))
        print("Vimora / VLC, time to a mapped window: %.2fx"
              % (median("Vimora", 0) / median("VLC (Qt interface)", 0)))
    served = open(log).read() if os.path.exists(log) else ""
    print("Clip requests served: %d (%d runs in all)" % (served.count("live1.wmv 20"), args.runs * len(programs)))


if __name__ == "__main__":
    main()
