"""The sample content server of tools/, started for a benchmark."""

import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def start_server(log, options):
    """Starts the server on a free port with the given options; returns the
    process and its port, or ends the benchmark when it does not start."""
    server = subprocess.Popen(
        [sys.executable, os.path.join(ROOT, "tools", "sample_server.py"), "--port", "0", "--log", log] + options,
        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    line = server.stdout.readline().strip()
    if not line.startswith("PORT "):
        server.kill()
        sys.exit("the sample server did not start: " + line)
    return server, int(line[5:])
