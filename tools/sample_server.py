#!/usr/bin/env python3
"""Sample content server: stands in for every server the viewer talks to.

Listens on 127.0.0.1 and answers any host, both as an HTTP proxy (requests
with a full address, as libVLC and Qt WebEngine send them when http_proxy
points here) and as a plain web server. What it serves depends on the path's
extension only:

  .wmv              a short clip, WMV in ASF, made with ffmpeg (404 without it)
  .asx              a playlist whose entry is the same address ending in .wmv,
                    written in the style that ?style= names (PLAYLIST_STYLES);
                    with ?entry=URL (or for the addresses of --entry
                    GLOB=URL), a plain playlist whose entry is URL
  .jpg .jpeg .png   a PNG picture (the engines go by its content, not its name)
  .gif              whose colour and drawn number change on every request
  .ico              404
  anything else     a small HTML page

A request from a streaming client that speaks MMS over HTTP (libVLC asks for
mms:// addresses this way: a "Pragma: xClientGUID" header) gets a live radio
stream instead, whatever the path: a short tone, WMA in ASF, in that protocol's
framing ($H header chunk, $D data chunks, $E end).

Failures on demand, for paths matching a glob (option, repeatable) or holding a
marker segment:
  --not-found GLOB  or /_404/   answer 404
  --slow GLOB       or /_slow/  wait --slow-seconds before answering
  --cut-off GLOB    or /_cut/   announce the full length, send half, hang up
                    or /_loop/  redirect to the same address, for ever
                    or /_huge/  a 256 MB body of the path's kind
                    or /_junk/  64 KB of noise under the path's kind and type
  --forward GLOB     pass these requests on to the server their address names
                    (another streaming server on 127.0.0.1, say), as a proxy
                    does, its answer sent back as it comes
Globs are matched against the full address, e.g. '*/QL/*' or '*.wmv'.
  --tiny GLOB       serve a clip of --tiny-seconds (default 1) instead
  --alternate GLOB  serve a clip that shows colour bars instead of the test
                    pattern (another channel, told apart on screen)
  --paced GLOB      send the clip as a live source does: no length, at the
                    pace it plays; --burst-seconds N sends its first N seconds
                    at once, --jitter-ms J makes each tenth of a second's piece
                    late by up to J ms at random; --no-pictures GLOB blanks
                    such a clip's pictures, so that it plays its sound and
                    shows none

Failures at random: --faults SHARE answers that share of the other requests
(0 to 1; default 0, none) with one of 404, a stall, a cut-off transfer, a
redirect loop (to the address under /_loop/) or noise, drawn from a sequence
that --fault-seed N fixes. Such a request's log line ends in "fault=KIND".

Each request is logged as "METHOD URL STATUS" to stderr and to --log FILE.
With --port 0 a free port is chosen; the first line on stdout is "PORT <n>".

Clips are files in a cache folder ($XDG_CACHE_HOME/vimora/sample-clips, or
--clips DIR): --prepare makes the clips of every length in PREPARED_SECONDS
there and exits (scripts/setup runs it); the server makes any clip the folder
lacks on its first request.
"""

import argparse
import fnmatch
import html
import os
import random
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qsl, urlsplit, urlunsplit

PICTURE_EXTENSIONS = (".jpg", ".jpeg", ".png", ".gif")
PALETTE = [(200, 40, 40), (40, 160, 60), (40, 70, 200), (220, 180, 30),
           (150, 50, 170), (30, 170, 170), (230, 120, 30), (90, 90, 90)]

# 3x5 digit shapes, one string of three bits per row.
DIGITS = {
    "0": ["111", "101", "101", "101", "111"], "1": ["010", "110", "010", "010", "111"],
    "2": ["111", "001", "111", "100", "111"], "3": ["111", "001", "111", "001", "111"],
    "4": ["101", "101", "111", "001", "001"], "5": ["111", "100", "111", "001", "111"],
    "6": ["111", "100", "111", "101", "111"], "7": ["111", "001", "010", "010", "010"],
    "8": ["111", "101", "111", "101", "111"], "9": ["111", "101", "111", "001", "111"],
}


def png_picture(number, width=320, height=240):
    """A solid picture in a colour picked by `number`, with the number drawn
    in white in its middle, encoded as PNG (8-bit RGB, no filtering)."""
    background = PALETTE[number % len(PALETTE)]
    rows = [[background] * width for _ in range(height)]
    text = str(number)
    scale = 10
    text_width = (len(text) * 4 - 1) * scale
    left, top = (width - text_width) // 2, (height - 5 * scale) // 2
    for i, char in enumerate(text):
        for y, bits in enumerate(DIGITS[char]):
            for x, bit in enumerate(bits):
                if bit == "1":
                    for dy in range(scale):
                        row = rows[top + y * scale + dy]
                        start = left + (i * 4 + x) * scale
                        row[start:start + scale] = [(255, 255, 255)] * scale
    raw = b"".join(b"\x00" + bytes(c for pixel in row for c in pixel) for row in rows)

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


# The playlist styles of ?style=NAME on an .asx address, as broadcasters write
# them. `clip` is the address of the clip, `here` the playlist's own address
# without its query; every text is a format string over both.
PLAYLIST_STYLES = {
    "plain": '<asx version="3.0">\n  <title>Sample stream</title>\n'
             '  <entry><ref href="{clip}"/></entry>\n</asx>\n',
    # A byte order mark, an XML declaration, comments, upper-case names.
    "declared": '\ufeff<?xml version="1.0" encoding="utf-8"?>\r\n<!-- sample -->\r\n'
                '<ASX VERSION="3.0">\r\n<TITLE>Sample &amp; stream</TITLE>\r\n'
                '<ENTRY><!-- first --><REF HREF="{clip}" /></ENTRY>\r\n</ASX>\r\n',
    # Names in mixed case and values without quotes.
    "unquoted": '<Asx Version=3.0>\n<Entry>\n<Ref Href={clip} />\n</Entry>\n</Asx>\n',
    # A relative address.
    "relative": '<asx version="3.0"><entry><ref href="{name}"/></entry></asx>\n',
    # An entry reference to the plain playlist.
    "entryref": '<asx version="3.0"><entryref href="{here}?style=plain"/></asx>\n',
    # Alternatives: the first is not found, the second plays.
    "alternatives": '<asx version="3.0"><entry><ref href="{missing}"/>'
                    '<ref href="{clip}"/></entry></asx>\n',
    # Alternatives: the first stalls (answers after --slow-seconds), the second plays.
    "stalled": '<asx version="3.0"><entry><ref href="{slow}"/>'
               '<ref href="{clip}"/></entry></asx>\n',
    # Two entries, one after the other.
    "two": '<asx version="3.0"><entry><ref href="{clip}"/></entry>'
           '<entry><ref href="{second}"/></entry></asx>\n',
    # The clip as an mms address: asked over http first.
    "mms": '<asx version="3.0"><entry><ref href="{mms}"/></entry></asx>\n',
    # A playlist that refers to itself, then the clip.
    "loop": '<asx version="3.0"><entryref href="{here}?style=loop"/>'
            '<entry><ref href="{clip}"/></entry></asx>\n',
    # A playlist whose only entry is the playlist itself, query and all.
    "self": '<asx version="3.0"><entry><ref href="{itself}"/></entry></asx>\n',
    # An entry whose address is another playlist (the plain one).
    "nested": '<asx version="3.0"><entry><ref href="{here}?style=plain"/></entry></asx>\n',
    # An entry whose first address is a playlist that is not there, then the clip.
    "nestedmissing": '<asx version="3.0"><entry><ref href="{missingplaylist}"/>'
                     '<ref href="{clip}"/></entry></asx>\n',
    # Two playlists whose entries name each other.
    "ping": '<asx version="3.0"><entry><ref href="{here}?style=pong"/></entry></asx>\n',
    "pong": '<asx version="3.0"><entry><ref href="{here}?style=ping"/></entry></asx>\n',
    # Broken markup: an unclosed title and tag, an unknown entity, references
    # without an address or with one that is no address, an entry left open,
    # the playlist's end tag cut; the clip is in the second entry.
    "malformed": '<asx version="3.0">\n<title>Broken &bogus; <b>title\n'
                 '<entry><ref href=""/><ref/><ref href="http://[::1"/>\n'
                 '<entry><ref href="{clip}"/>\n</asx',
    "empty": '',
    "truncated": '<asx version="3.0"><entry><ref hre',
}


def playlist_text(style, parts, path, entry=None):
    """The playlist for an .asx address in the named style (plain when unknown),
    or a plain one whose entry is the given address."""
    if entry:
        return PLAYLIST_STYLES["plain"].format(clip=html.escape(entry)).encode("utf-8")
    stem = path[:-4]
    clip = urlunsplit((parts.scheme, parts.netloc, stem + ".wmv", "", ""))
    here = urlunsplit((parts.scheme, parts.netloc, path, "", ""))
    itself = urlunsplit((parts.scheme, parts.netloc, path, parts.query, ""))
    missing = urlunsplit((parts.scheme, parts.netloc, "/_404" + stem + ".wmv", "", ""))
    missingplaylist = urlunsplit((parts.scheme, parts.netloc, "/_404" + path, "", ""))
    mms = urlunsplit(("mms", parts.netloc, stem + ".wmv", "", ""))
    slow = urlunsplit((parts.scheme, parts.netloc, "/_slow" + stem + ".wmv", "", ""))
    second = urlunsplit((parts.scheme, parts.netloc, stem + "-2.wmv", "", ""))
    name = stem.rsplit("/", 1)[-1] + ".wmv"
    text = PLAYLIST_STYLES.get(style, PLAYLIST_STYLES["plain"])
    escape = html.escape
    return text.format(clip=escape(clip), here=escape(here), itself=escape(itself), missing=escape(missing),
                       missingplaylist=escape(missingplaylist), mms=escape(mms), name=escape(name),
                       slow=escape(slow), second=escape(second)).encode("utf-8")


# The clip lengths, in seconds, that scripts/run, the tests and the benchmarks
# ask for: --prepare makes each of them, video and radio, ahead of any request.
PREPARED_SECONDS = (1, 2, 3, 10, 30, 60)


def default_clip_folder():
    """Where prepared clips are kept: the user's cache, outside the repository."""
    cache = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    return os.path.join(cache, "vimora", "sample-clips")


def content_type(extension):
    """The Content-Type served for a path of this extension."""
    if extension == ".wmv":
        return "video/x-ms-wmv"
    if extension == ".asx":
        return "video/x-ms-asf"
    if extension in PICTURE_EXTENSIONS:
        return "image/png"
    return "text/html; charset=utf-8"


ASF_HEADER_GUID = bytes.fromhex("3026b2758e66cf11a6d900aa0062ce6c")


def junk(extension):
    """64 KB that are not what the path's kind says, though they begin as it
    would: a PNG signature for a picture, the ASF header's GUID for a clip, a
    playlist's first tag for a playlist, a page's first tag otherwise; then bytes
    of a fixed pseudo-random sequence."""
    if extension in PICTURE_EXTENSIONS:
        start = b"\x89PNG\r\n\x1a\n"
    elif extension == ".wmv":
        start = ASF_HEADER_GUID
    elif extension == ".asx":
        start = b'<asx version="3.0"><entry><ref href="'
    else:
        start = b"<!DOCTYPE html>\n<html><body>"
    return start + random.Random(extension).randbytes(64 * 1024 - len(start))


class ClipMaker:
    """The sample clips, kept as files in one folder: the video clip that every
    .wmv address serves and the sound of the radio streams (audio only), each
    of any length. A clip is made with ffmpeg the first time it is asked for,
    unless --prepare made it before; once made, it is read from its file."""

    def __init__(self, folder):
        self.folder = folder
        self.lock = threading.Lock()

    # The pictures a video clip can show: the first is every clip's, the second
    # that of the addresses of --alternate (another channel, at a glance).
    LOOKS = ("testsrc", "smptebars")

    def path(self, seconds, audio_only=False, look=0):
        if audio_only:
            return os.path.join(self.folder, f"radio-{seconds}s.asf")
        return os.path.join(self.folder, f"clip-{seconds}s.wmv" if look == 0 else f"clip-{seconds}s-{look}.wmv")

    def make(self, seconds, audio_only=False, look=0):
        """The clip's file, made now if it is missing; None when ffmpeg is
        missing or fails."""
        path = self.path(seconds, audio_only, look)
        with self.lock:
            if os.path.exists(path):
                return path
            ffmpeg = shutil.which("ffmpeg")
            if not ffmpeg:
                return None
            duration = str(seconds)
            source = self.LOOKS[look]
            video = [] if audio_only else ["-f", "lavfi", "-i", f"{source}=size=320x240:rate=15:duration={duration}"]
            # Written under a name of this process's own, then renamed into place:
            # servers started side by side may make the same clip at once.
            part = f"{path}.{os.getpid()}.part"
            command = [ffmpeg, "-nostdin", "-loglevel", "error", "-y", *video,
                       "-f", "lavfi", "-i", f"sine=frequency=440:duration={duration}",
                       *([] if audio_only else ["-c:v", "wmv2", "-b:v", "400k"]),
                       "-c:a", "wmav2", "-b:a", "64k", "-f", "asf", part]
            if subprocess.run(command, check=False).returncode != 0:
                if os.path.exists(part):
                    os.remove(part)
                return None
            os.replace(part, path)
            return path

    def clip(self, seconds, audio_only=False, look=0):
        """The clip's bytes, or None when it cannot be made."""
        path = self.make(seconds, audio_only, look)
        if path is None:
            return None
        with open(path, "rb") as clip:
            return clip.read()


ASF_DATA_HEADER = 50  # the data object's own header: GUID, size, file id, packet count, reserved


def asf_parts(clip):
    """An ASF file cut as MMS over HTTP sends it: the header (the header object
    and the data object's own header) and the data packets, or None if the
    bytes are no ASF file this can cut."""
    if clip is None or len(clip) < 30:
        return None
    header_size = struct.unpack_from("<Q", clip, 16)[0]
    data_start = header_size + ASF_DATA_HEADER
    if data_start > len(clip):
        return None
    data_size = struct.unpack_from("<Q", clip, header_size + 16)[0]
    packets = struct.unpack_from("<Q", clip, header_size + 40)[0]
    if packets == 0:
        return None
    packet_size = (data_size - ASF_DATA_HEADER) // packets
    body = clip[data_start:data_start + packet_size * packets]
    return clip[:data_start], [body[i:i + packet_size] for i in range(0, len(body), packet_size)]


def asf_field(packet, at, kind):
    """A field of 0, 1, 2 or 4 bytes (length type 0 to 3) at `at`: its value and
    where the next begins."""
    size = (0, 1, 2, 4)[kind]
    return int.from_bytes(packet[at:at + size], "little"), at + size


def payload_data(packet):
    """Each of the packet's payloads: its stream number and where its data
    starts and ends."""
    at = 1 + (packet[0] & 0x0F) if packet[0] & 0x80 else 0
    lengths, properties = packet[at], packet[at + 1]
    at += 2
    _, at = asf_field(packet, at, (lengths >> 5) & 3)  # packet length
    _, at = asf_field(packet, at, (lengths >> 1) & 3)  # sequence
    padding, at = asf_field(packet, at, (lengths >> 3) & 3)
    at += 6  # send time and duration
    several = lengths & 1
    count, length_kind = 1, 0
    if several:
        count, length_kind = packet[at] & 0x3F, packet[at] >> 6
        at += 1
    found = []
    for _ in range(count):
        stream = packet[at] & 0x7F
        at += 1
        for shift in (4, 2):  # media object number, offset
            _, at = asf_field(packet, at, (properties >> shift) & 3)
        replicated, at = asf_field(packet, at, properties & 3)
        at += replicated
        size = len(packet) - padding - at
        if several:
            size, at = asf_field(packet, at, length_kind)
        found.append((stream, at, at + size))
        at += size
        if not several:
            break
    return found


def without_pictures(packet):
    """The packet with the data of the video stream's payloads (stream 1, as
    ffmpeg numbers it) blanked: pictures that cannot be decoded."""
    packet = bytearray(packet)
    for stream, start, end in payload_data(packet):
        end = min(end, len(packet))
        if stream == 1 and start < end:
            packet[start:end] = bytes(end - start)
    return bytes(packet)


def mms_chunk(kind, sequence, data):
    """One chunk of MMS over HTTP: "$H" header or "$D" data."""
    size = len(data) + 8
    return struct.pack("<2sHIBBH", kind, size, sequence, 0, 0x0C if kind == b"$H" else 0, size) + data


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "SampleContent/1.0"

    def do_GET(self):
        self.answer(send_body=True)

    def do_HEAD(self):
        self.answer(send_body=False)

    def do_CONNECT(self):
        # Tunnels would lead off this machine; secure addresses are not served.
        self.reply(501, "text/plain", b"tunnels are not served\n", True)

    def full_url(self):
        if not hasattr(self, "headers"):  # a request line that could not be read
            return getattr(self, "path", "-")
        if self.path.startswith(("http://", "https://")):
            # Logged without the default port, as the viewer names its addresses.
            parts = urlsplit(self.path)
            if parts.scheme == "http" and parts.netloc.endswith(":80"):
                return urlunsplit(parts._replace(netloc=parts.netloc[:-3]))
            return self.path
        return "http://" + self.headers.get("Host", "localhost") + self.path

    def failure(self, url, path):
        segments = path.split("/")
        options = self.server.options
        if "_loop" in segments:
            return "loop"
        if "_huge" in segments:
            return "huge"
        if "_junk" in segments:
            return "junk"
        for kind, marker in (("not_found", "_404"), ("slow", "_slow"), ("cut_off", "_cut")):
            if marker in segments or any(fnmatch.fnmatchcase(url, g) for g in getattr(options, kind)):
                return kind
        self.random_fault = self.server.draw_fault()
        if self.random_fault == "loop":
            # Into the marked address, which redirects to itself for ever.
            parts = urlsplit(url)
            return ("loop_start", urlunsplit(parts._replace(path="/_loop" + (parts.path or "/"))))
        return self.random_fault

    def answer(self, send_body):
        self.random_fault = None  # a connection's handler serves request after request
        url = self.full_url()
        if any(fnmatch.fnmatchcase(url, g) for g in self.server.options.forward):
            return self.forward(url)
        parts = urlsplit(url)
        path = parts.path or "/"
        failure = self.failure(url, path)
        if isinstance(failure, tuple):
            failure, url = "loop", failure[1]
        if failure == "slow":
            time.sleep(self.server.options.slow_seconds)
        if failure == "not_found":
            return self.reply(404, "text/plain", b"not found\n", send_body)
        if failure == "loop":
            self.send_response(302)
            self.send_header("Location", url)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        if failure == "huge":
            return self.send_huge(os.path.splitext(path)[1].lower(), send_body)
        if failure == "junk":
            extension = os.path.splitext(path)[1].lower()
            return self.reply(200, content_type(extension), junk(extension), send_body)

        if "xClientGUID" in " ".join(self.headers.get_all("Pragma") or []):
            return self.stream_radio(send_body, cut=failure == "cut_off")

        extension = os.path.splitext(path)[1].lower()
        status, kind, body = 200, content_type(extension), None
        if extension == ".wmv":
            tiny = any(fnmatch.fnmatchcase(url, g) for g in self.server.options.tiny)
            options = self.server.options
            look = 1 if any(fnmatch.fnmatchcase(url, g) for g in options.alternate) else 0
            seconds = options.tiny_seconds if tiny else options.clip_seconds
            body = self.server.clips.clip(seconds, look=look)
            if body is None:
                status, kind, body = 404, "text/plain", b"no clip maker (ffmpeg) here\n"
            elif any(fnmatch.fnmatchcase(url, g) for g in options.paced):
                return self.send_paced(body, seconds, send_body)
        elif extension == ".asx":
            query = dict(parse_qsl(parts.query))
            entry = query.get("entry")
            for rule in self.server.options.entry:
                glob, _, address = rule.partition("=")
                if not entry and fnmatch.fnmatchcase(url, glob):
                    entry = address
            body = playlist_text(query.get("style", "plain"), parts, path, entry)
        elif extension in PICTURE_EXTENSIONS:
            body = png_picture(self.server.count(url))
        elif extension == ".ico":
            status, kind, body = 404, "text/plain", b"no icon\n"
        else:
            number = self.server.count(url)
            title = html.escape(f"{parts.hostname or ''}{path}")
            body = (f"<!DOCTYPE html>\n<html><head><title>{title}</title></head>\n"
                    f"<body><h1>{title}</h1><p>Sample page, request {number}.</p>\n"
                    f'<p><a href="/">Start page</a></p></body></html>\n').encode()
        self.reply(status, kind, body, send_body, cut=failure == "cut_off")

    HUGE_SIZE = 256 * 1024 * 1024

    def send_huge(self, extension, send_body):
        """A body far larger than any page or picture: a PNG header followed by
        filler for a picture, an endless page of filler text otherwise."""
        picture = extension in PICTURE_EXTENSIONS
        self.send_response(200)
        self.send_header("Content-Type", "image/png" if picture else "text/html; charset=utf-8")
        self.send_header("Content-Length", str(self.HUGE_SIZE))
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        if not send_body:
            return
        block = (b"x" * 1023 + b"\n") * 64
        start = png_picture(0)[:33] if picture else b"<!DOCTYPE html>\n<html><body><pre>"
        try:
            self.wfile.write(start)
            sent = len(start)
            while sent < self.HUGE_SIZE:
                piece = block[:self.HUGE_SIZE - sent]
                self.wfile.write(piece)
                sent += len(piece)
        except (BrokenPipeError, ConnectionResetError):
            pass  # the client gave up, as it may

    def forward(self, url):
        """Passes the request on to the server its address names, as a proxy
        does, and the answer back as it comes, until either side closes."""
        parts = urlsplit(url)
        self.close_connection = True
        try:
            upstream = socket.create_connection((parts.hostname, parts.port or 80), timeout=10)
        except (OSError, ValueError):
            return self.reply(502, "text/plain", b"the forwarded server is not there\n", True)
        lines = [f"{self.command} {parts.path or '/'}{'?' + parts.query if parts.query else ''} HTTP/1.0",
                 f"Host: {parts.netloc}"]
        lines += [f"{name}: {value}" for name, value in self.headers.items()
                  if name.lower() not in ("host", "connection", "proxy-connection", "keep-alive")]
        status = "-"
        try:
            upstream.sendall(("\r\n".join(lines) + "\r\nConnection: close\r\n\r\n").encode("latin-1"))
            upstream.settimeout(None)
            first = True
            while True:
                chunk = upstream.recv(65536)
                if not chunk:
                    break
                if first:
                    first = False
                    words = chunk.split(b"\r\n", 1)[0].split()
                    status = words[1].decode("latin-1") if len(words) > 1 else "-"
                    self.log_request(status)
                self.wfile.write(chunk)
        except OSError:
            pass
        finally:
            upstream.close()
            if status == "-":
                self.log_request(status)

    def send_paced(self, clip, seconds, send_body):
        """The clip as a live source sends it: no length and no ranges, the
        header at once, then the packets at the pace they play (after the first
        --burst-seconds of them at once, as live servers fill a player's
        buffer), each piece late by up to --jitter-ms at random."""
        parts = asf_parts(clip)
        if parts is None:
            return self.reply(200, content_type(".wmv"), clip, send_body)
        header, packets = parts
        options = self.server.options
        if any(fnmatch.fnmatchcase(self.full_url(), g) for g in options.no_pictures):
            packets = [without_pictures(packet) for packet in packets]
        self.close_connection = True
        self.send_response(200)
        self.send_header("Content-Type", content_type(".wmv"))
        self.send_header("Cache-Control", "no-cache")
        self.send_header("Connection", "close")
        self.end_headers()
        if not send_body:
            return
        per_packet = seconds / len(packets)
        burst = min(len(packets), int(options.burst_seconds / per_packet))
        # Pieces of a tenth of a second: a live server sends as the encoder gives.
        piece = max(1, int(0.1 / per_packet))
        jitter = random.Random(self.full_url())
        try:
            self.wfile.write(header + b"".join(packets[:burst]))
            self.wfile.flush()
            start = time.monotonic()
            for first in range(burst, len(packets), piece):
                due = start + (first + piece - burst) * per_packet
                due += jitter.uniform(0, options.jitter_ms / 1000.0)
                wait = due - time.monotonic()
                if wait > 0:
                    time.sleep(wait)
                self.wfile.write(b"".join(packets[first:first + piece]))
                self.wfile.flush()
        except (BrokenPipeError, ConnectionResetError):
            pass  # the player went away: it stopped or changed channels

    def stream_radio(self, send_body, cut=False):
        """A live radio stream as MMS over HTTP. The client asks twice: first for
        the stream's description (the header alone), then, with "xPlayStrm=1",
        for the stream (the header again, the packets, the end)."""
        parts = asf_parts(self.server.clips.clip(self.server.options.clip_seconds, audio_only=True))
        if parts is None:
            return self.reply(404, "text/plain", b"no clip maker (ffmpeg) here\n", send_body)
        header, packets = parts
        playing = "xPlayStrm=1" in " ".join(self.headers.get_all("Pragma") or [])
        self.close_connection = True
        self.send_response(200)
        self.send_header("Content-Type", "application/x-mms-framed" if playing
                         else "application/vnd.ms.wms-hdr.asfv1")
        self.send_header("Pragma", 'features="broadcast"')
        self.send_header("Cache-Control", "no-cache")
        self.send_header("Connection", "close")
        self.end_headers()
        if not send_body:
            return
        out = [mms_chunk(b"$H", 0, header)]
        if playing:
            if cut:
                packets = packets[:len(packets) // 2]
            out += [mms_chunk(b"$D", n, packet) for n, packet in enumerate(packets)]
            if not cut:
                out.append(struct.pack("<2sHI", b"$E", 4, 0))
        try:
            for piece in out:
                self.wfile.write(piece)
            self.wfile.flush()
        except (BrokenPipeError, ConnectionResetError):
            pass  # the player went away: it stopped or changed stations

    def reply(self, status, kind, body, send_body, cut=False):
        start, end = 0, len(body)
        ranged = self.byte_range(len(body)) if status == 200 else None
        if ranged:
            status, (start, end) = 206, ranged
        self.send_response(status)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(end - start))
        if ranged:
            self.send_header("Content-Range", f"bytes {start}-{end - 1}/{len(body)}")
        if kind.startswith("video/"):
            self.send_header("Accept-Ranges", "bytes")
        seconds = self.server.options.cache_seconds
        self.send_header("Cache-Control", f"max-age={seconds}" if seconds > 0 else "no-cache")
        if cut:
            self.send_header("Connection", "close")
        self.end_headers()
        if send_body:
            try:
                self.wfile.write(body[start:start + (end - start) // 2] if cut else body[start:end])
            except (BrokenPipeError, ConnectionResetError):
                self.close_connection = True
                return  # the client went away, as players do when they stop or move on
        if cut:
            self.wfile.flush()
            self.connection.shutdown(socket.SHUT_RDWR)
            self.close_connection = True

    def byte_range(self, size):
        """(start, end) of a single "bytes=a-b" range within the body, else None."""
        value = self.headers.get("Range", "")
        if not value.startswith("bytes=") or "," in value or size == 0:
            return None
        first, _, last = value[6:].partition("-")
        try:
            if first:
                start, end = int(first), int(last) + 1 if last else size
            else:
                start, end = max(0, size - int(last)), size
        except ValueError:
            return None
        end = min(end, size)
        return (start, end) if start < end else None

    def log_request(self, code="-", size="-"):
        line = f"{self.command} {self.full_url()} {code}"
        if getattr(self, "random_fault", None):
            line += f" fault={self.random_fault}"
        print(line, file=sys.stderr, flush=True)
        if self.server.log_file:
            with self.server.lock:
                self.server.log_file.write(line + "\n")
                self.server.log_file.flush()

    def log_message(self, format, *args):
        pass  # requests are logged by log_request alone


class SampleServer(ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, options, clips):
        super().__init__(("127.0.0.1", options.port), Handler)
        self.options = options
        self.clips = clips
        self.lock = threading.Lock()
        self.log_file = open(options.log, "a", encoding="utf-8") if options.log else None
        self.counts = {}
        self.faults = random.Random(options.fault_seed)

    # What --faults draws from, in the names the log gives them.
    FAULT_KINDS = ("not_found", "slow", "cut_off", "loop", "junk")

    def draw_fault(self):
        """A fault for the next request by the --faults share, or None."""
        if self.options.faults <= 0:
            return None
        with self.lock:
            if self.faults.random() >= self.options.faults:
                return None
            return self.faults.choice(self.FAULT_KINDS)

    def count(self, url):
        """How many times this address has been served, this time included."""
        with self.lock:
            self.counts[url] = self.counts.get(url, 0) + 1
            return self.counts[url]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--port", type=int, default=8080, help="port on 127.0.0.1; 0 picks a free one")
    parser.add_argument("--log", help="also append the request log to this file")
    parser.add_argument("--cache-seconds", type=int, default=0,
                        help="send Cache-Control: max-age=N (default: no-cache)")
    parser.add_argument("--clip-seconds", type=int, default=10, help="length of the sample clip")
    parser.add_argument("--not-found", action="append", default=[], metavar="GLOB")
    parser.add_argument("--slow", action="append", default=[], metavar="GLOB")
    parser.add_argument("--slow-seconds", type=float, default=5.0)
    parser.add_argument("--cut-off", action="append", default=[], metavar="GLOB")
    parser.add_argument("--tiny", action="append", default=[], metavar="GLOB",
                        help="serve a clip of --tiny-seconds for these addresses")
    parser.add_argument("--tiny-seconds", type=int, default=1)
    parser.add_argument("--faults", type=float, default=0.0, metavar="SHARE",
                        help="answer this share of requests (0 to 1) with a random fault")
    parser.add_argument("--fault-seed", type=int, default=1, metavar="N",
                        help="seed of the random faults' sequence")
    parser.add_argument("--alternate", action="append", default=[], metavar="GLOB",
                        help="serve a clip of another picture (colour bars) for these addresses")
    parser.add_argument("--paced", action="append", default=[], metavar="GLOB",
                        help="send the clip of these addresses at its own pace, as a live source")
    parser.add_argument("--no-pictures", action="append", default=[], metavar="GLOB",
                        help="a paced clip of these addresses sends its pictures blank")
    parser.add_argument("--burst-seconds", type=float, default=0.0,
                        help="a paced clip's first N seconds go at once (default 0)")
    parser.add_argument("--jitter-ms", type=float, default=0.0,
                        help="each piece of a paced clip late by up to N ms at random (default 0)")
    parser.add_argument("--entry", action="append", default=[], metavar="GLOB=URL",
                        help="the playlists of these addresses name URL as their entry")
    parser.add_argument("--forward", action="append", default=[], metavar="GLOB",
                        help="pass these requests on to the server their address names")
    parser.add_argument("--clips", metavar="DIR",
                        help="the folder of the clips (default: $XDG_CACHE_HOME/vimora/sample-clips)")
    parser.add_argument("--prepare", action="store_true",
                        help="make the clips of every length the scripts and tests use, then exit")
    options = parser.parse_args()
    folder = options.clips or default_clip_folder()
    if options.prepare:
        return prepare(folder)

    # Stopping by SIGTERM ends the server like Ctrl+C.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    try:
        os.makedirs(folder, exist_ok=True)
        writable = os.access(folder, os.W_OK)
    except OSError:
        writable = False
    if writable:
        return serve(options, ClipMaker(folder))
    # No cache folder to keep clips in: they are made for this run alone.
    with tempfile.TemporaryDirectory(prefix="sample-server-") as temporary:
        return serve(options, ClipMaker(temporary))


def serve(options, clips):
    server = SampleServer(options, clips)
    print(f"PORT {server.server_address[1]}", flush=True)
    try:
        server.serve_forever()
    except (KeyboardInterrupt, SystemExit):
        pass
    finally:
        server.server_close()
    return 0


def prepare(folder):
    """Makes every clip of PREPARED_SECONDS, video and radio, that the folder lacks."""
    if not shutil.which("ffmpeg"):
        print("sample_server.py --prepare: ffmpeg is not installed", file=sys.stderr)
        return 1
    os.makedirs(folder, exist_ok=True)
    maker = ClipMaker(folder)
    made = 0
    for seconds in PREPARED_SECONDS:
        for audio_only in (False, True):
            if os.path.exists(maker.path(seconds, audio_only)):
                continue
            if maker.make(seconds, audio_only) is None:
                print(f"sample_server.py --prepare: ffmpeg failed on {maker.path(seconds, audio_only)}",
                      file=sys.stderr)
                return 1
            made += 1
    print(f"Sample clips ready in {folder} ({made} made now)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
