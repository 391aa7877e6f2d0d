#!/usr/bin/env python3
"""Zapping benchmark: the time from the input to the first picture of the new
stream, read from the screen, for Vimora (a real click on two live buttons
whose streams look different) and VLC's Qt interface (its key for the next
item of a two-item playlist of the same two streams); the time the picture was
black in between; and the stalls (the picture frozen for --gap-ms or more) of
both playing a paced stream with jitter side by side.

The streams come from the sample content server: sent at full speed, and paced
like a live source (with and without an initial burst); and from the engine's
own ASF stream output (engine_stream_out), another writer than ffmpeg's, whose
streams the sample server names in the channels' playlists and passes on. The programs run
interleaved, one launch each in turn, several zaps a launch.

Run on an X display with a window manager (bench/zap.sh sets one up):
    python3 bench/zap.py --build build-bench [--rounds 5] [--zaps 6]
        [--modes fast,paced,burst,engine] [--stall-seconds 600]
        [--stall-sources sample,engine]
"""
import argparse
import os
import shutil
import socket
import statistics
import subprocess
import sys
import time

from sampleserver import ROOT, start_server

LIVE1 = "http://live.daxmoor.example/live1.wmv"
LIVE2 = "http://live.daxmoor.example/live2.wmv"

# The server's options for each kind of source; the second channel shows
# colour bars, the first the test pattern.
MODES = {
    "fast": ("sent at full speed", ["--clip-seconds", "60"]),
    "paced": ("paced like a live stream", ["--clip-seconds", "600", "--paced", "*.wmv"]),
    "burst": ("paced, the first 3 s at once", ["--clip-seconds", "600", "--paced", "*.wmv", "--burst-seconds", "3"]),
    "engine": ("the engine's ASF stream output", ["--forward", "http://127.0.0.1:*"]),
}
# The pictures of the engine's two streams, as the sample server's.
ENGINE_LOOKS = ("testsrc", "smptebars")
STALL_SOURCE = ["--clip-seconds", "600", "--paced", "*.wmv", "--jitter-ms", "400"]

# Keysyms (X11's keysymdef.h): VLC's "next" key.
KEY_N = "6e"


class Probe:
    """bench_zap_probe, one command at a time."""

    def __init__(self, path):
        self.process = subprocess.Popen([path], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def ask(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        return self.process.stdout.readline().split()

    def close(self):
        self.process.stdin.close()
        self.process.wait()


def window_geometry(pid_name, timeout=20, move_to=None):
    """(x, y, w, h) of the largest visible window of the class, once shown;
    moved first to move_to (x, y) if given."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", pid_name],
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout.split()
        best = None
        for window in out:
            geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                                      stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout
            values = dict(line.split("=", 1) for line in geometry.split() if "=" in line)
            try:
                rect = tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))
            except (KeyError, ValueError):
                continue
            if best is None or rect[2] * rect[3] > best[2] * best[3]:
                best, best_window = rect, window
        if best and best[2] > 200:
            if move_to is None:
                return best
            subprocess.run(["xdotool", "windowmove", best_window, str(move_to[0]), str(move_to[1])])
            time.sleep(0.5)
            return window_geometry(pid_name, timeout)
        time.sleep(0.2)
    return None


class Program:
    """A program under test: how to start it, and the input that zaps it to
    the other stream."""

    def __init__(self, name, command, env, window_class, inputs):
        self.name, self.command, self.env, self.window_class = name, command, env, window_class
        self.inputs = inputs  # geometry -> {"A": input, "B": input}
        self.process = None

    def start(self, move_to=None):
        self.process = subprocess.Popen(self.command, env=self.env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, start_new_session=True)
        geometry = window_geometry(self.window_class, move_to=move_to)
        if geometry is None:
            raise RuntimeError(self.name + ": no window")
        return geometry

    def stop(self):
        if self.process and self.process.poll() is None:
            os.killpg(self.process.pid, 15)
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, 9)
                self.process.wait()
        self.process = None


def vlc_program(proxy, home, addresses):
    vlc = shutil.which("vlc")
    if not vlc:
        return None
    command = [vlc, "--intf", "qt", "--no-qt-privacy-ask", "--no-video-title-show", "--aout", "dummy",
               "--no-random", "--loop"] + addresses
    env = dict(os.environ, http_proxy=proxy, HOME=home)
    if os.getuid() == 0:
        # VLC refuses root: an ordinary user, with the display and the proxy.
        command = ["runuser", "-u", "tester", "--", "env", "HOME=" + home, "http_proxy=" + proxy,
                   "DISPLAY=" + os.environ["DISPLAY"]] + command
    return Program("VLC (Qt interface)", command, env, "vlc",
                   lambda g: {"A": "key:" + KEY_N, "B": "key:" + KEY_N})


# Where the two live buttons of the first channel row are in Vimora's window
# (the skin's layout: the first and second buttons of LiveBcastBox).
VIMORA_LIVE1 = (164, 469)  # Daxmoor 1
VIMORA_LIVE2 = (192, 469)  # Daxmoor 2


def vimora_program(build, proxy):
    env = dict(os.environ, http_proxy=proxy, HTTP_PROXY=proxy, QT_QPA_PLATFORM="xcb")

    def inputs(g):
        return {"A": "click:%d:%d" % (g[0] + VIMORA_LIVE1[0], g[1] + VIMORA_LIVE1[1]),
                "B": "click:%d:%d" % (g[0] + VIMORA_LIVE2[0], g[1] + VIMORA_LIVE2[1])}
    return Program("Vimora", [os.path.join(build, "vimora")], env, "vimora", inputs)


def calibrate(probe, program, geometry, settle):
    """Finds the picture (what differs between the two streams) and keeps a
    reference of each; ends on stream A."""
    inputs = program.inputs(geometry)
    time.sleep(settle)
    probe.ask("zap %s none 1" % inputs["A"])  # the first channel, whatever played at start
    time.sleep(settle)
    probe.ask("grab a %d %d %d %d" % geometry)
    probe.ask("zap %s none 1" % inputs["B"])
    time.sleep(settle)
    probe.ask("grab b %d %d %d %d" % geometry)
    box = [int(v) for v in probe.ask("box a b")]
    if box[2] < 50 or box[3] < 50:
        raise RuntimeError("%s: the two streams look alike on screen (%s)" % (program.name, box))
    # A margin off the picture's edges.
    probe.ask("region %d %d %d %d" % (box[0] + 4, box[1] + 4, box[2] - 8, box[3] - 8))
    probe.ask("ref B")
    probe.ask("zap %s none 1" % inputs["A"])
    time.sleep(settle)
    probe.ask("ref A")
    return inputs


class EngineStreams:
    """Two live streams from the engine's own stream output, over HTTP in ASF,
    each looping a clip of its own picture."""

    def __init__(self, build):
        folder = os.path.join(build, "bench-engine-clips")
        os.makedirs(folder, exist_ok=True)
        self.processes = []
        self.addresses = []
        for look in ENGINE_LOOKS:
            clip = os.path.join(folder, look + ".wmv")
            if not os.path.exists(clip):
                subprocess.run(["ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                                "%s=size=320x240:rate=15:duration=120" % look, "-f", "lavfi", "-i",
                                "sine=frequency=440:duration=120", "-c:v", "wmv2", "-b:v", "400k",
                                "-c:a", "wmav2", "-b:a", "64k", clip], check=True)
            with socket.socket() as probe:
                probe.bind(("127.0.0.1", 0))
                port = probe.getsockname()[1]
            chain = "#std{access=http,mux=asf,dst=127.0.0.1:%d/live.asf}" % port
            self.processes.append(subprocess.Popen([os.path.join(build, "engine_stream_out"), clip, chain],
                                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
            self.addresses.append("http://127.0.0.1:%d/live.asf" % port)
            for _ in range(100):
                try:
                    socket.create_connection(("127.0.0.1", port), timeout=1).close()
                    break
                except OSError:
                    time.sleep(0.1)

    def stop(self):
        for process in self.processes:
            process.terminate()
            process.wait()


def programs_on(args, name, options, vlc_home):
    """A sample server with these options, and the programs that use it; for
    the engine's streams, those streams too (the server's playlists name them)."""
    engine = EngineStreams(args.build) if name == "engine" else None
    addresses = [LIVE1, LIVE2]
    if engine:
        addresses = engine.addresses
        options = options + ["--entry", "*/live1.asx=" + addresses[0], "--entry", "*/live2.asx=" + addresses[1]]
    server, port = start_server(os.path.join(args.build, "bench-zap-%s.log" % name),
                                options + ["--alternate", "*live2*"])
    if engine:
        server.engine = engine
    proxy = "http://127.0.0.1:%d" % port
    programs = [vimora_program(args.build, proxy)]
    vlc = vlc_program(proxy, vlc_home, addresses)
    if vlc:
        programs.append(vlc)
    return server, programs


def stop_server(server):
    server.terminate()
    server.wait()
    if getattr(server, "engine", None):
        server.engine.stop()


def zap_round(probe, program, zaps, settle, timeout_ms):
    geometry = program.start()
    samples = []
    try:
        inputs = calibrate(probe, program, geometry, settle)
        target = "B"
        for _ in range(zaps):
            ms, black, _ = probe.ask("zap %s %s %d" % (inputs[target], target, timeout_ms))
            samples.append((float(ms), float(black)))
            target = "A" if target == "B" else "B"
            time.sleep(settle)
    finally:
        program.stop()
    return samples


def spread(values, fmt="%.0f"):
    if not values:
        return "-"
    return (fmt % statistics.median(values)) + " (" + (fmt % min(values)) + "-" + (fmt % max(values)) + ")"


def zap_table(args, probe, mode, vlc_home):
    title, options = MODES[mode]
    server, programs = programs_on(args, mode, options, vlc_home)
    settle = 1.5 if mode == "fast" else 6.0
    results = {p.name: [] for p in programs}
    try:
        for run in range(args.rounds):
            order = programs if run % 2 == 0 else list(reversed(programs))
            for program in order:
                try:
                    results[program.name] += zap_round(probe, program, args.zaps, settle, 20000)
                except RuntimeError as error:
                    print("  " + str(error), file=sys.stderr)
            print("%s: round %d of %d done" % (mode, run + 1, args.rounds), file=sys.stderr)
    finally:
        stop_server(server)
    rows = []
    for program in programs:
        samples = results[program.name]
        found = [ms for ms, _ in samples if ms >= 0]
        black = [b for ms, b in samples if ms >= 0]
        rows.append("| %s | %s | %s | %s | %d of %d |" % (
            title, program.name, spread(found), spread(black),
            sum(1 for b in black if b > 0), len(samples)))
    return rows


def stall_table(args, probe, vlc_home, source):
    """Both programs side by side on the same stream: the sample server's,
    paced and jittery, or the engine's."""
    server, programs = (programs_on(args, "engine", MODES["engine"][1], vlc_home) if source == "engine"
                        else programs_on(args, "stalls", STALL_SOURCE, vlc_home))
    rows = []
    try:
        regions = []
        # Side by side, neither over the other's picture.
        for program, place in zip(programs, [(0, 0), (785, 300)]):
            geometry = program.start(move_to=place)
            inputs = calibrate(probe, program, geometry, 8.0)
            # The test pattern moves, the colour bars do not: on to the stream
            # that moves (a key that steps through a playlist may need a press).
            for _ in range(2):
                if int(float(probe.ask("watch 2 1000")[0])) == 0:
                    break
                probe.ask("zap %s none 1" % inputs["A"])
                time.sleep(8.0)
            regions.append(probe.ask("box a b"))
        # Each is watched in turn, a slice at a time, so that both are watched
        # over the same minutes.
        totals = {p.name: [0, 0, 0] for p in programs}
        slices = max(1, int(args.stall_seconds // 10))
        for _ in range(slices):
            for program, box in zip(programs, regions):
                x, y, w, h = (int(v) for v in box)
                probe.ask("region %d %d %d %d" % (x + 4, y + 4, w - 8, h - 8))
                stalls, stalled, longest = (float(v) for v in probe.ask(
                    "watch %f %d" % (args.stall_seconds / slices / len(programs), args.gap_ms)))
                total = totals[program.name]
                total[0] += int(stalls)
                total[1] += stalled
                total[2] = max(total[2], longest)
        for program in programs:
            stalls, stalled, longest = totals[program.name]
            rows.append("| %s | %d | %.1f | %.0f |" % (program.name, stalls, stalled / 1000.0, longest))
    finally:
        for program in programs:
            program.stop()
        stop_server(server)
    return rows


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(ROOT, "build-bench"))
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--zaps", type=int, default=6)
    parser.add_argument("--modes", default="fast,paced,burst,engine")
    parser.add_argument("--stall-seconds", type=float, default=600)
    parser.add_argument("--stall-sources", default="sample,engine",
                        help="the streams watched for stalls: the sample server's (paced, jittery), the engine's")
    parser.add_argument("--gap-ms", type=int, default=500)
    parser.add_argument("--probe", help="the screen probe (default: BUILD/bench/bench_zap_probe)")
    args = parser.parse_args()
    if "DISPLAY" not in os.environ:
        sys.exit("no X display: run under xvfb-run")
    vlc_home = "/tmp/vimora-bench-vlc-home"
    os.makedirs(vlc_home, exist_ok=True)
    os.chmod(vlc_home, 0o777)

    probe = Probe(args.probe or os.path.join(args.build, "bench", "bench_zap_probe"))
    try:
        rows = []
        for mode in [m for m in args.modes.split(",") if m]:
            rows += zap_table(args, probe, mode, vlc_home)
        print()
        print("| source | program | input to the new stream's first picture, ms | black, ms | zaps with black |")
        print("|---|---|---|---|---|")
        print("\n".join(rows))
        sources = {"sample": "the sample server's paced stream with 0-400 ms jitter",
                   "engine": "the engine's ASF stream output"}
        for source in [s for s in args.stall_sources.split(",") if s] if args.stall_seconds > 0 else []:
            stalls = stall_table(args, probe, vlc_home, source)
            print()
            print("Stalls (the picture frozen %d ms or more) over %.0f s of %s,"
                  " both programs side by side, each watched in turn for half of every 10 s:"
                  % (args.gap_ms, args.stall_seconds, sources[source]))
            print()
            print("| program | stalls | frozen, s | longest freeze, ms |")
            print("|---|---|---|---|")
            print("\n".join(stalls))
    finally:
        probe.close()


if __name__ == "__main__":
    main()
