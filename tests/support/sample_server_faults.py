#!/usr/bin/env python3
"""The sample server's random faults (--faults, --fault-seed): none without
the option, each kind doing what its name says, the share asked for, and the
same sequence for the same seed."""
import atexit
import http.client
import os
import subprocess
import sys
import tempfile
import time

SERVER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "sample_server.py")


class Server:
    def __init__(self, *options):
        self.folder = tempfile.TemporaryDirectory()
        self.log = os.path.join(self.folder.name, "log")
        self.process = subprocess.Popen(
            [sys.executable, SERVER, "--port", "0", "--log", self.log, "--clips", self.folder.name,
             "--slow-seconds", "0.1", *options],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.port = int(self.process.stdout.readline().split()[1])
        atexit.register(self.close)  # also when a check fails

    def get(self, url):
        """(status, headers, body bytes read, seconds, whether the body was whole)."""
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=10)
        start = time.monotonic()
        connection.request("GET", url)
        response = connection.getresponse()
        try:
            body, whole = response.read(), True
        except http.client.IncompleteRead as cut:
            body, whole = cut.partial, False
        connection.close()
        return response.status, response.headers, body, time.monotonic() - start, whole

    def faults(self):
        with open(self.log) as f:
            return [line.rsplit("fault=", 1)[1].strip() if " fault=" in line else None for line in f]

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait()
        self.folder.cleanup()


def check(condition, text):
    if not condition:
        print("FAILED:", text)
        sys.exit(1)


def main():
    urls = ["http://site%d.example/page%d.html" % (i % 3, i) for i in range(40)]

    plain = Server()
    statuses = [plain.get(u)[0] for u in urls]
    check(statuses == [200] * len(urls) and plain.faults() == [None] * len(urls),
          "without --faults every request is answered: %s" % statuses)
    plain.close()

    # Every request fails: each kind behaves as its name says.
    every = Server("--faults", "1", "--fault-seed", "7")
    seen = {}
    for url in urls:
        status, headers, body, seconds, whole = every.get(url)
        kind = every.faults()[-1]
        seen[kind] = seen.get(kind, 0) + 1
        expected = {
            "not_found": status == 404,
            "slow": status == 200 and seconds >= 0.1 and whole,
            "cut_off": status == 200 and not whole,
            "junk": status == 200 and len(body) == 64 * 1024,
            "loop": status == 302 and headers["Location"].startswith(url.replace(".example/", ".example/_loop/")),
        }
        check(expected.get(kind, False), "%s on %s: status %d, %d bytes" % (kind, url, status, len(body)))
        if kind == "loop":
            # The address it sends to redirects to itself, whatever is drawn.
            again = every.get(headers["Location"])
            check(again[0] == 302 and again[1]["Location"] == headers["Location"], "the loop goes on")
    check(set(seen) == {"not_found", "slow", "cut_off", "junk", "loop"}, "all five kinds in 40: %s" % seen)
    first = [k for k in every.faults() if k]
    every.close()

    # The same seed draws the same faults; another seed others.
    for seed, same in (("7", True), ("8", False)):
        server = Server("--faults", "1", "--fault-seed", seed)
        for url in urls[:12]:
            server.get(url.replace(".html", ".png"))
        drawn = [k for k in server.faults() if k]
        server.close()
        check((drawn == [k for k in first[:12] if k]) == same, "seed %s draws %s" % (seed, drawn))

    # A share: about that many of 200 requests.
    share = Server("--faults", "0.25", "--fault-seed", "3")
    for i in range(100):
        share.get("http://share.example/%d.ico" % i)
    failed = sum(1 for k in share.faults() if k)
    share.close()
    check(10 <= failed <= 45, "a share of 0.25 failed %d of 100" % failed)
    print("ok")


if __name__ == "__main__":
    main()
