#!/usr/bin/env python3
"""The soak: the real program (real libVLC, real web engine) driven by real X
input for a long time at a fixed seed, while the sample content server answers
a share of its requests with a fault (404, a stall, a cut-off transfer, a
redirect loop, noise).

Each step is one action drawn from the seed: a click on a random point of a
control of the viewer layout in view (the places come from
tools/window_layout.py, not from this file), a key (Space, F, Esc, M, Up, Down,
Page Up, Page Down, Tab and Enter), a number typed into the question box, full
screen and back, and, on a desktop, the notification-area icon's click and
menu. Throughout it checks:

  - the process lives;
  - no stray top-level window: every mapped window on the X server belongs to
    the desktop's own programs or is one of the viewer's own (its window, the
    full-screen frame, a tooltip, a menu); a dialog, or any other window of the
    viewer's or of a program it started (a web browser), is a fault;
  - the window answers a ping within a second: a _NET_WM_PING client message
    sent to the window, which Qt answers from the GUI thread while it handles
    the window's events (the X server alone cannot answer it), and on the
    desktop also the MPRIS Identity property over the session bus, which the
    GUI thread's event loop answers too;
  - resident memory, open files and threads, sampled every 10 s; from the
    fifth minute on, their slope per hour (least squares) must stay under the
    thresholds of GROWTH_LIMITS.

Run on an X display of its own (bench/soak.sh starts one, with or without a
window manager):
    python3 bench/soak.py --build build-bench --minutes 30 --seed 1 --variant bare|wm --out DIR
        [--replay EARLIER/actions.log]   # that run's actions again, up to --minutes
Writes DIR/result.md (a markdown table), DIR/actions.log (every action and
check failure, timed from the start), DIR/samples.csv and the server's log.
"""
import argparse
import os
import random
import re
import signal
import subprocess
import sys
import time

from Xlib import X, Xatom, display, error
from Xlib.protocol import event as xevent

from sampleserver import ROOT, start_server

sys.path.insert(0, os.path.join(ROOT, "tools"))
import window_layout  # noqa: E402  (the controls' names and places per layout)

SAMPLE_SECONDS = 10
SLOPE_AFTER_SECONDS = 300
# Within the minutes before the slope is taken, the run first clicks every
# control of every layout once (then goes on at random), so that what the
# program makes at a control's first use (a browser pane and its page, a
# layout's pictures, a player's output) is made before the slope is taken:
# a first use that the random walk would only reach at the twentieth minute is
# no growth.
SWEEP_UNTIL_SECONDS = 240
VIEWER_BUTTONS = ["LargeViewer", "SmallViewer", "MiniViewer", "SmallScrn", "BigScrn"]
PING_LIMIT_SECONDS = 1.0
# Growth per hour above which a sampled quantity counts as growing. The
# program's own memory moves by a few MB as streams, clips and pages come and
# go; a leak of a picture, a page or an engine instance each time shows as tens
# of MB an hour under this load. The anonymous part (heap, stacks) is where a
# leak shows; the file-backed part is pages of the libraries, which grows as
# code runs for the first time and is bounded by their size.
GROWTH_LIMITS = {"rss_mb": 10.0, "anon_mb": 10.0, "fds": 10.0, "threads": 10.0}

# Controls the random clicks leave out: both end the program (the run ends
# with one of them, to check that it ends cleanly).
EXIT_CONTROLS = {"ExitButton", "Sarado"}
KEYS = ["space", "f", "Escape", "m", "Up", "Down", "Prior", "Next", "Tab", "Return"]
# Numbers typed into the question box: in the series, at its ends, beyond
# them, and not a question at all.
NUMBERS = ["1", "2", "17", "100", "322", "644", "645", "646", "0", "999", "99999", "007"]


def layout_targets():
    """Per viewer layout, the window size and the click targets as (name, x, y,
    width, height) in window pixels: each control the layout places, and for a
    container, the controls inside it. A strip that scrolls (the topic and Bible
    strips) is one target, its visible part, since its buttons move."""
    containers = {c[0]: c for c in window_layout.CONTAINERS}
    children = {}
    for b in window_layout.inventory():
        children.setdefault(b.parent, []).append((b.name, b.left, b.top, b.width, b.height))
    for name, parent, left, top, width, height, _ in window_layout.CONTAINERS:
        children.setdefault(parent, []).append((name, left, top, width, height))

    def expand(name, x, y, width, height, out):
        inner = [c for c in children.get(name, []) if c[0] in containers]
        if any(c[3] > width or c[4] > height for c in inner):
            out.append((name, x, y, width, height))  # a scrolled strip: its view
            return
        if name not in containers:
            out.append((name, x, y, width, height))
            return
        for child, left, top, w, h in children.get(name, []):
            # Clipped to the container: what lies outside it is not seen.
            cx, cy = x + left, y + top
            right, bottom = min(cx + w, x + width), min(cy + h, y + height)
            if right > cx and bottom > cy:
                expand(child, cx, cy, right - cx, bottom - cy, out)

    layouts = {}
    for layout, places in window_layout.VIEWERS.items():
        out = []
        for name, rect in places.items():
            if name != "size":
                expand(name, *rect, out)
        layouts[layout] = (places["size"], [t for t in out if t[0] not in EXIT_CONTROLS])
    return layouts


def layout_of_size(width, height):
    """The viewer layout whose size is within a few pixels of this one, or None.
    The layout data give each layout's size in whole pixels of its panels; the
    window's own size, given in twips, rounds to a few pixels more."""
    for name, places in window_layout.VIEWERS.items():
        w, h = places["size"]
        if 0 <= width - w <= 8 and 0 <= height - h <= 8:
            return name
    return None


def least_squares_slope(points):
    """Slope of the least-squares line through (t, v) points, per unit of t."""
    n = len(points)
    if n < 2:
        return 0.0
    mt = sum(t for t, _ in points) / n
    mv = sum(v for _, v in points) / n
    var = sum((t - mt) ** 2 for t, _ in points)
    return sum((t - mt) * (v - mv) for t, v in points) / var if var else 0.0


class XWatch:
    """The X server's view: windows, their owners and the ping."""

    def __init__(self):
        self.d = display.Display()
        self.root = self.d.screen().root
        # Replies to _NET_WM_PING come to the root window as structure events.
        self.root.change_attributes(event_mask=X.StructureNotifyMask)
        self.atom = lambda name: self.d.intern_atom(name)
        self.token = 0

    def prop(self, window, name, kind=X.AnyPropertyType):
        try:
            p = window.get_full_property(self.atom(name), kind)
        except error.XError:
            return None
        return p.value if p else None

    def pid(self, window):
        value = self.prop(window, "_NET_WM_PID", Xatom.CARDINAL)
        return int(value[0]) if value is not None and len(value) else None

    def types(self, window):
        value = self.prop(window, "_NET_WM_WINDOW_TYPE", Xatom.ATOM)
        names = []
        for a in value if value is not None else []:
            name = self.d.get_atom_name(a)
            names.append(name.replace("_NET_WM_WINDOW_TYPE_", "").lower())
        return names

    def wm_class(self, window):
        try:
            c = window.get_wm_class()
        except error.XError:
            return None
        return c[1] if c else None

    def geometry(self, window):
        """(x, y, width, height) of the window on the screen."""
        g = window.get_geometry()
        at = window.translate_coords(self.root, 0, 0)
        return (-at.x, -at.y, g.width, g.height)

    def client_of(self, window, depth=3):
        """The window under a top-level that a program made (the one with
        WM_STATE, under a window manager's frame), else the top-level itself."""
        if depth == 0:
            return None
        try:
            if self.prop(window, "WM_STATE") is not None:
                return window
            for child in window.query_tree().children:
                found = self.client_of(child, depth - 1)
                if found is not None:
                    return found
        except error.XError:
            return None
        return None

    def top_levels(self, mapped_only=True):
        """The mapped top-level windows as dicts: id, the client window, its
        pid, class, types, transient-for, geometry, override-redirect."""
        out = []
        self.d.sync()
        try:
            tops = self.root.query_tree().children
        except error.XError:
            return out
        for top in tops:
            try:
                a = top.get_attributes()
                if mapped_only and a.map_state != X.IsViewable:
                    continue
                client = self.client_of(top) or top
                transient = self.prop(client, "WM_TRANSIENT_FOR", Xatom.WINDOW)
                out.append({"id": top.id, "client": client.id, "pid": self.pid(client),
                            "class": self.wm_class(client), "types": self.types(client),
                            "transient": bool(transient is not None and len(transient) and transient[0]),
                            "geometry": self.geometry(top), "override": bool(a.override_redirect),
                            "name": (client.get_wm_name() or "")})
            except error.XError:
                continue  # gone while looked at
        return out

    def find_window(self, pid):
        """The viewer's main window: a top-level of its process and class at the
        size of one of the viewer layouts."""
        for w in self.top_levels(mapped_only=False):
            if w["pid"] == pid and w["class"] == "Vimora" and not w["override"] and layout_of_size(*w["geometry"][2:]):
                return self.d.create_resource_object("window", w["client"])
        return None

    def exists(self, window):
        try:
            window.get_attributes()
            return True
        except error.XError:
            return False

    def tray_icon(self, pid, tray_pid):
        """The viewer's icon inside the notification area's window, or None."""
        for top in self.root.query_tree().children:
            try:
                if self.pid(self.client_of(top) or top) != tray_pid:
                    continue
                todo = [top]
                while todo:
                    w = todo.pop()
                    for kid in w.query_tree().children:
                        if self.pid(kid) == pid and kid.get_attributes().map_state == X.IsViewable:
                            return kid
                        todo.append(kid)
            except error.XError:
                continue
        return None

    def ping(self, window, limit):
        """Seconds until the window's program answers _NET_WM_PING, or None
        when it does not within `limit`."""
        self.token = (self.token + 1) & 0x7FFFFFFF
        token = self.token
        ev = xevent.ClientMessage(window=window, client_type=self.atom("WM_PROTOCOLS"),
                                  data=(32, [self.atom("_NET_WM_PING"), token, window.id, 0, 0]))
        start = time.monotonic()
        try:
            window.send_event(ev, event_mask=0)
            self.d.flush()
        except error.XError:
            return None
        while time.monotonic() - start < limit:
            while self.d.pending_events():
                e = self.d.next_event()
                if e.type == X.ClientMessage and e.window.id == self.root.id:
                    fmt, data = e.data
                    if fmt == 32 and data[1] == token and data[2] == window.id:
                        return time.monotonic() - start
            time.sleep(0.005)
            self.d.flush()
        return None


def mpris_identity(limit):
    """Seconds until the viewer's MPRIS Identity property comes back over the
    session bus, or None when it does not within `limit`."""
    start = time.monotonic()
    try:
        out = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--reply-timeout=%d" % int(limit * 1000),
             "--dest=org.mpris.MediaPlayer2.vimora", "/org/mpris/MediaPlayer2",
             "org.freedesktop.DBus.Properties.Get", "string:org.mpris.MediaPlayer2", "string:Identity"],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, timeout=limit + 2)
    except subprocess.TimeoutExpired:
        return None
    elapsed = time.monotonic() - start
    return elapsed if out.returncode == 0 and "Vimora" in out.stdout else None


def descendants(pid):
    """The pids of the process's children, grandchildren and so on."""
    parents = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open("/proc/%s/stat" % entry) as f:
                    parents.setdefault(int(f.read().rsplit(")", 1)[1].split()[1]), []).append(int(entry))
            except (OSError, IndexError, ValueError):
                continue
    out, todo = [], [pid]
    while todo:
        for kid in parents.get(todo.pop(), []):
            out.append(kid)
            todo.append(kid)
    return out


def status_field(pid, name):
    try:
        with open("/proc/%d/status" % pid) as f:
            for line in f:
                if line.startswith(name + ":"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


def process_name(pid):
    try:
        with open("/proc/%d/comm" % pid) as f:
            return f.read().strip()
    except OSError:
        return "?"


class Soak:
    def __init__(self, args):
        self.args = args
        self.rng = random.Random(args.seed)
        self.out = args.out
        os.makedirs(self.out, exist_ok=True)
        self.log_file = open(os.path.join(self.out, "actions.log"), "w")
        self.samples_file = open(os.path.join(self.out, "samples.csv"), "w")
        self.samples_file.write("seconds,rss_mb,anon_mb,file_mb,fds,threads,children,children_rss_mb\n")
        self.layouts = layout_targets()
        self.x = XWatch()
        self.faults = []           # (seconds, kind, text)
        self.counts = {}           # action kind -> how many
        self.clicked = set()       # controls clicked at least once
        self.pings = []            # ping seconds
        self.mpris = []
        self.samples = []          # (seconds, rss_mb, anon_mb, file_mb, fds, threads, children_rss_mb)
        self.other_processes = set()
        self.start = time.monotonic()
        self.screen = (self.x.d.screen().width_in_pixels, self.x.d.screen().height_in_pixels)
        self.known_stray = set()

    # -- the record ---------------------------------------------------------

    def now(self):
        return time.monotonic() - self.start

    def log(self, text):
        self.log_file.write("%8.1f %s\n" % (self.now(), text))
        self.log_file.flush()

    def fault(self, kind, text):
        self.faults.append((self.now(), kind, text))
        self.log("FAULT %s: %s" % (kind, text))
        shot = os.path.join(self.out, "fault-%d.png" % len(self.faults))
        subprocess.run(["import", "-window", "root", shot], stderr=subprocess.DEVNULL, check=False)

    # -- the program --------------------------------------------------------

    def start_viewer(self):
        env = dict(os.environ, http_proxy=self.proxy, HTTP_PROXY=self.proxy, QT_QPA_PLATFORM="xcb")
        self.stderr = open(os.path.join(self.out, "viewer-stderr.log"), "w")
        self.viewer = subprocess.Popen([os.path.join(self.args.build, "vimora")], env=env,
                                       stdout=self.stderr, stderr=self.stderr)
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline:
            self.window = self.x.find_window(self.viewer.pid)
            if self.window is not None:
                return True
            time.sleep(0.2)
        return False

    def alive(self):
        return self.viewer.poll() is None

    def main_geometry(self):
        try:
            return self.x.geometry(self.window)
        except error.XError:
            return None

    def layout(self):
        """The layout in view, from the window's size; None when none matches."""
        g = self.main_geometry()
        return layout_of_size(g[2], g[3]) if g else None

    def full_screen_frame(self):
        for w in self.x.top_levels():
            if w["pid"] == self.viewer.pid and w["geometry"][2:] == self.screen and w["client"] != self.window.id:
                return w
        return None

    def window_shown(self):
        try:
            return self.window.get_attributes().map_state == X.IsViewable
        except error.XError:
            return False

    # -- input --------------------------------------------------------------

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *arguments], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)

    def click(self, x, y, button=1):
        # Held as a hand holds it: a press let go at once, quicker than the
        # window manager takes up a move of the window begun by the press,
        # leaves the window following the pointer under Openbox.
        self.xdotool("mousemove", str(x), str(y), "mousedown", str(button))
        time.sleep(0.08)
        self.xdotool("mouseup", str(button))

    def key(self, name):
        self.xdotool("key", name)

    def count(self, kind):
        self.counts[kind] = self.counts.get(kind, 0) + 1

    # -- the actions --------------------------------------------------------

    def refresh_window(self):
        """Follows the window when its native window was made anew (its kind
        changes when a notification area comes or goes); False when it is gone."""
        if self.x.exists(self.window):
            return True
        window = self.x.find_window(self.viewer.pid)
        if window is None:
            return False
        self.log("window now 0x%x" % window.id)
        self.window = window
        return True

    def act(self):
        self.refresh_window()
        if self.full_screen_frame():
            return self.act_full_screen()
        if not self.window_shown():
            return self.bring_back()
        layout = self.layout()
        g = self.main_geometry()
        if layout is None or g is None:
            self.log("window of size %s: no layout; a key" % (g and g[2:],))
            return self.press_key()
        if self.now() < SWEEP_UNTIL_SECONDS and self.sweep(layout, g):
            return
        roll = self.rng.random()
        if roll < 0.55:
            return self.click_control(layout, g)
        if roll < 0.80:
            return self.press_key()
        if roll < 0.87:
            return self.type_number(layout, g)
        if roll < 0.93:
            return self.full_screen(layout, g)
        if roll < 0.97 and self.args.variant == "wm":
            return self.tray_action()
        return self.click_control(layout, g, name=self.rng.choice(VIEWER_BUTTONS))

    def sweep(self, layout, g):
        """Clicks a control of this layout not clicked yet, or, with all of them
        clicked, a button to a layout that has some left; False once none has."""
        left = sorted({t[0] for t in self.targets(layout) if (layout, t[0]) not in self.clicked})
        if left:
            self.click_control(layout, g, name=self.rng.choice(left))
            return True
        others = [name for name in self.layouts if name != layout
                  and any((name, t[0]) not in self.clicked for t in self.targets(name))]
        buttons = [t[0] for t in self.targets(layout) if t[0] in VIEWER_BUTTONS]
        if not others or not buttons:
            return False
        self.click_control(layout, g, name=self.rng.choice(buttons))
        return True

    def targets(self, layout, name=None):
        return [t for t in self.layouts[layout][1] if name is None or t[0] == name]

    def click_control(self, layout, g, name=None):
        targets = self.targets(layout, name)
        if not targets:
            return self.press_key()
        target = self.rng.choice(targets)
        tname, tx, ty, tw, th = target
        x = g[0] + tx + self.rng.randrange(max(1, tw))
        y = g[1] + ty + self.rng.randrange(max(1, th))
        self.log("click %s in %s at %d,%d" % (tname, layout, x, y))
        self.clicked.add((layout, tname))
        self.count("click")
        self.click(x, y)

    def press_key(self):
        name = self.rng.choice(KEYS)
        self.log("key %s" % name)
        self.count("key")
        self.key(name)

    def type_number(self, layout, g):
        box = self.targets(layout, "Tanong")
        number = self.rng.choice(NUMBERS + [str(self.rng.randrange(1, 646))])
        if not box:
            # The question box is out of view in this layout: the digits go to
            # whatever has the keyboard.
            self.log("type %s (no question box in %s)" % (number, layout))
        else:
            _, tx, ty, tw, th = box[0]
            self.click(g[0] + tx + tw // 2, g[1] + ty + th // 2)
            self.log("type %s into Tanong" % number)
        self.count("number")
        self.xdotool("type", "--delay", "40", number)
        self.key("Return")

    def full_screen(self, layout, g):
        self.count("full screen")
        if self.rng.random() < 0.5 and self.targets(layout, "VideoFull"):
            self.log("full screen by VideoFull")
            return self.click_control(layout, g, name="VideoFull")
        self.log("full screen by F")
        self.key("f")

    def act_full_screen(self):
        """In full screen: keys, clicks on the frame, and back after a while."""
        self.count("in full screen")
        roll = self.rng.random()
        if roll < 0.3:
            how = self.rng.choice(["Escape", "f"])
            self.log("leave full screen by %s" % how)
            return self.key(how)
        if roll < 0.5:
            x, y = self.rng.randrange(self.screen[0]), self.rng.randrange(self.screen[1])
            self.log("click in full screen at %d,%d" % (x, y))
            return self.click(x, y)
        name = self.rng.choice(["space", "m", "Up", "Down", "Prior", "Next"])
        self.log("key %s in full screen" % name)
        self.key(name)

    def bring_back(self):
        """The window is hidden (to the notification area) or minimised."""
        icon = self.x.tray_icon(self.viewer.pid, self.tray_pid) if self.tray_pid else None
        if icon is not None:
            x, y, w, h = self.x.geometry(icon)
            self.log("window hidden: click the notification-area icon")
            self.count("icon click")
            return self.click(x + w // 2, y + h // 2)
        self.log("window hidden and no icon: activate it by the window manager")
        self.xdotool("windowactivate", str(self.window.id))

    def tray_action(self):
        icon = self.x.tray_icon(self.viewer.pid, self.tray_pid) if self.tray_pid else None
        if icon is None:
            self.fault("no icon", "no notification-area icon of the viewer on a desktop with an area")
            return
        x, y, w, h = self.x.geometry(icon)
        if self.rng.random() < 0.4:
            self.log("click the notification-area icon")
            self.count("icon click")
            return self.click(x + w // 2, y + h // 2)
        # The menu: the three viewers, then Quit, which the run leaves to its end.
        item = self.rng.randrange(3)
        self.log("icon menu, item %d (%s)" % (item + 1, ["Large", "Small", "Mini"][item]))
        self.count("icon menu")
        if not self.open_icon_menu(x + w // 2, y + h // 2):
            return
        # The items' accelerators: L, S, M; Esc closes the menu.
        key = "lsm"[item] if self.rng.random() < 0.85 else "Escape"
        self.log("menu key %s" % key)
        self.key(key)

    def open_icon_menu(self, x, y):
        """Opens the icon's menu by a right click; False when it does not show."""
        self.click(x, y, button=3)
        deadline = time.monotonic() + 2
        while not self.menu_shown() and time.monotonic() < deadline:
            time.sleep(0.05)
        if not self.menu_shown():
            self.log("the icon's menu did not open")
            return False
        return True

    def menu_shown(self):
        return any(w["pid"] == self.viewer.pid and self.is_menu(w) for w in self.x.top_levels())

    @staticmethod
    def is_menu(w):
        """A tooltip or menu of the viewer's. The icon's menu comes as a
        transient window of the plain kind without a title, no larger than a
        menu; a dialog has the dialog kind and a title."""
        if set(w["types"]) & {"tooltip", "popup_menu", "dropdown_menu", "combo"}:
            return True
        return w["transient"] and not w["name"] and w["types"] in ([], ["normal"]) \
            and w["geometry"][2] <= 400 and w["geometry"][3] <= 400

    # -- a replay -----------------------------------------------------------

    def replay_step(self, text):
        """Does again what a line of an earlier run's actions.log records."""
        m = re.match(r"click (?:\S+ in \w+|in full screen) at (\d+),(\d+)$", text)
        if m:
            return self.click(int(m.group(1)), int(m.group(2)))
        m = re.match(r"(?:key|leave full screen by|menu key) (\S+)", text)
        if m:
            return self.key(m.group(1))
        if text == "full screen by F":
            return self.key("f")
        m = re.match(r"type (\S+)( into Tanong)?", text)
        if m:
            layout, g = self.layout(), self.main_geometry()
            box = self.targets(layout, "Tanong") if m.group(2) and layout and g else []
            if box:
                _, tx, ty, tw, th = box[0]
                self.click(g[0] + tx + tw // 2, g[1] + ty + th // 2)
            self.xdotool("type", "--delay", "40", m.group(1))
            return self.key("Return")
        icon = self.x.tray_icon(self.viewer.pid, self.tray_pid) if self.tray_pid else None
        if icon is not None and ("notification-area icon" in text or text.startswith("icon menu")):
            x, y, w, h = self.x.geometry(icon)
            if text.startswith("icon menu"):
                return self.open_icon_menu(x + w // 2, y + h // 2)
            return self.click(x + w // 2, y + h // 2)

    def replay(self, path, until):
        """The actions of an earlier run's log, each at its time, up to `until`
        seconds; returns the steps as (seconds, text)."""
        steps = []
        with open(path) as f:
            for line in f:
                seconds, _, text = line.strip().partition(" ")
                if text.startswith(("seed ", "viewer ", "window now", "FAULT", "process started", "click ExitButton",
                                    "ended ")):
                    continue
                if float(seconds) <= until:
                    steps.append((float(seconds), text))
        return steps

    # -- the checks ---------------------------------------------------------

    def check_windows(self):
        allowed_pids = {p for p in (self.tray_pid, self.wm_pid) if p}
        viewer = self.viewer.pid
        family = set(descendants(viewer))
        for w in self.x.top_levels():
            key = (w["client"], tuple(w["types"]))
            if w["pid"] in allowed_pids:
                continue
            if w["pid"] == viewer:
                ok = (w["client"] == self.window.id
                      or (w["geometry"][2:] == self.screen and not w["transient"])
                      or self.is_menu(w))
                if ok and "dialog" not in w["types"]:
                    continue
            elif w["pid"] is None and w["class"] is None and not w["name"] and self.wm_pid:
                continue  # the window manager's own windows carry no owner
            if key in self.known_stray:
                continue
            self.known_stray.add(key)
            whose = "the viewer" if w["pid"] == viewer else (
                "a process the viewer started" if w["pid"] in family else "pid %s" % w["pid"])
            self.fault("stray window", "%s: 0x%x class %s types %s name %r geometry %s%s" % (
                whose, w["client"], w["class"], w["types"], w["name"], w["geometry"],
                " transient" if w["transient"] else ""))

    def check_ping(self):
        if not self.refresh_window():
            self.fault("no window", "the viewer's window is gone")
            return
        seconds = self.x.ping(self.window, PING_LIMIT_SECONDS)
        if seconds is None:
            self.fault("no answer", "no _NET_WM_PING answer within %.0f s" % PING_LIMIT_SECONDS)
        else:
            self.pings.append(seconds)
        if self.args.variant == "wm":
            seconds = mpris_identity(PING_LIMIT_SECONDS)
            if seconds is None:
                self.fault("no answer", "no MPRIS Identity within %.0f s" % PING_LIMIT_SECONDS)
            else:
                self.mpris.append(seconds)

    def sample(self):
        pid = self.viewer.pid
        try:
            fds = len(os.listdir("/proc/%d/fd" % pid))
        except OSError:
            return
        kids = descendants(pid)
        for kid in kids:
            name = process_name(kid)
            if not name.startswith("QtWebEngine"):
                if name not in self.other_processes:
                    self.log("process started by the viewer: %s (%d)" % (name, kid))
                self.other_processes.add(name)
        rss = status_field(pid, "VmRSS") / 1024.0
        threads = status_field(pid, "Threads")
        kids_rss = sum(status_field(k, "VmRSS") for k in kids) / 1024.0
        t = self.now()
        anon, files = status_field(pid, "RssAnon") / 1024.0, status_field(pid, "RssFile") / 1024.0
        self.samples.append((t, rss, anon, files, fds, threads, kids_rss))
        self.samples_file.write("%.0f,%.1f,%.1f,%.1f,%d,%d,%d,%.1f\n" % (t, rss, anon, files, fds, threads, len(kids),
                                                                       kids_rss))
        self.samples_file.flush()

    # -- the run ------------------------------------------------------------

    def run(self):
        a = self.args
        self.tray_pid = a.tray_pid
        self.wm_pid = a.wm_pid
        server_log = os.path.join(self.out, "server.log")
        self.server, port = start_server(server_log, ["--faults", str(a.faults), "--fault-seed", str(a.seed),
                                                      "--slow-seconds", "5"])
        self.proxy = "http://127.0.0.1:%d" % port
        self.log("seed %d, %s, %g minutes, faults %.2f" % (a.seed, a.variant, a.minutes, a.faults))
        ended = None
        try:
            if not self.start_viewer():
                self.fault("no window", "the window did not appear within 60 s")
                return self.report(ended)
            self.log("viewer %d, window 0x%x" % (self.viewer.pid, self.window.id))
            time.sleep(3)
            end = a.minutes * 60
            replay = self.replay(a.replay, a.minutes * 60) if a.replay else None
            next_sample = next_check = 0.0
            while self.now() < end:
                if not self.alive():
                    self.fault("died", "the viewer ended with status %s" % self.viewer.returncode)
                    break
                if self.now() >= next_sample:
                    self.sample()
                    next_sample += SAMPLE_SECONDS
                if self.now() >= next_check:
                    self.refresh_window()
                    self.check_windows()
                    self.check_ping()
                    next_check = self.now() + 2
                if replay is None:
                    self.act()
                    time.sleep(self.rng.uniform(0.2, 1.2))
                    continue
                if not replay:
                    break
                if self.now() >= replay[0][0]:
                    self.log(replay[0][1])
                    self.replay_step(replay.pop(0)[1])
                time.sleep(0.05)
            if self.alive():
                ended = self.end_viewer()
        finally:
            if self.alive():
                self.viewer.kill()
                self.viewer.wait()
            self.server.terminate()
            self.server.wait()
        return self.report(ended)

    def end_viewer(self):
        """Ends the viewer by its own Exit button, in the layout in view, and
        waits for the process: None when it ends within 10 s with the exit
        buttons' status, 1."""
        if self.full_screen_frame():
            self.key("Escape")
            time.sleep(1)
        if not self.window_shown():
            self.bring_back()
            time.sleep(1)
        layout, g = self.layout(), self.main_geometry()
        exit_button = window_layout.VIEWERS.get(layout or "large", {}).get("ExitButton")
        if g and exit_button:
            x, y, w, h = exit_button
            self.log("click ExitButton to end")
            self.click(g[0] + x + w // 2, g[1] + y + h // 2)
        try:
            status = self.viewer.wait(10)
        except subprocess.TimeoutExpired:
            self.fault("no exit", "the viewer did not end within 10 s of its Exit button")
            return "did not end"
        if status != 1:
            self.fault("exit status", "the viewer ended with status %d after its Exit button" % status)
            return "status %d" % status
        self.log("ended with status 1")
        return None

    def report(self, ended):
        a = self.args
        later = [s for s in self.samples if s[0] >= SLOPE_AFTER_SECONDS]
        rows = []
        names = [("rss_mb", 1, "resident memory, MB"), ("anon_mb", 2, "of it anonymous (heap, stacks), MB"),
                 ("file_mb", 3, "of it the libraries' pages, MB"), ("fds", 4, "open files"), ("threads", 5, "threads"),
                 ("children_rss_mb", 6, "web engine processes' resident memory, MB")]
        growing = []
        for key, i, label in names:
            values = [s[i] for s in self.samples]
            if not values:
                continue
            slope = least_squares_slope([(s[0] / 3600.0, s[i]) for s in later]) if len(later) >= 2 else None
            limit = GROWTH_LIMITS.get(key)
            verdict = "-" if slope is None or limit is None else ("grows" if slope > limit else "flat")
            if verdict == "grows":
                growing.append(label)
            first = [s[i] for s in later[:30]] or values
            last = [s[i] for s in later[-30:]] or values
            rows.append("| %s | %s | %s | %s | %s | %s |" % (
                label, fmt(values[0]), fmt(median(first)), fmt(median(last)),
                "-" if slope is None else "%+.1f" % slope,
                "%s (limit %+.0f)" % (verdict, limit) if limit is not None else "reported"))
        kinds = {}
        for _, kind, _ in self.faults:
            kinds[kind] = kinds.get(kind, 0) + 1
        served, fault_kinds = served_counts(os.path.join(self.out, "server.log"))
        reachable = sum(len(t) for _, t in self.layouts.values())
        clicked = len([c for c in self.clicked if c[1] in {t[0] for t in self.layouts[c[0]][1]}])
        lines = [
            "Soak, %s: seed %d, %.1f of %g minutes, faults on %.0f %% of requests" % (
                "under Openbox with trayer and a session bus" if a.variant == "wm" else "bare Xvfb, no window manager",
                a.seed, self.now() / 60, a.minutes, 100 * a.faults),
            "",
            "| check | result |",
            "|---|---|",
            "| the process lives | %s |" % ("yes" if not kinds.get("died") else "no: " + self.fault_text("died")),
            "| stray windows (dialogs, a browser, others) | %d |" % kinds.get("stray window", 0),
            "| window ping (_NET_WM_PING), answered within 1 s | %d of %d; median %s, slowest %s |" % (
                len(self.pings), len(self.pings) + self.count_fault("_NET_WM_PING"),
                ms(median(self.pings)), ms(max(self.pings) if self.pings else None)),
        ]
        if a.variant == "wm":
            lines.append("| MPRIS Identity on the session bus, within 1 s | %d of %d; median %s, slowest %s |" % (
                len(self.mpris), len(self.mpris) + self.count_fault("MPRIS"),
                ms(median(self.mpris)), ms(max(self.mpris) if self.mpris else None)))
        lines += [
            "| processes the viewer started besides the web engine's | %s |" % (
                ", ".join(sorted(self.other_processes)) or "none"),
            "| ended by ExitButton at once, with its status 1 | %s |" % ("yes" if ended is None and not kinds.get("died")
                                                          else "no: %s" % ended),
            "| actions | %s |" % ", ".join("%s %d" % kv for kv in sorted(self.counts.items())),
            "| controls clicked, of those the layouts place | %d of %d |" % (clicked, reachable),
            "| requests served, faults among them | %d; %s |" % (
                served, ", ".join("%s %d" % kv for kv in sorted(fault_kinds.items())) or "none"),
            "",
            "| sampled every %d s | at start | from the 5th minute, median of 5 min | last 5 min, median |"
            " slope per hour after the 5th minute | verdict |" % SAMPLE_SECONDS,
            "|---|---|---|---|---|---|",
        ] + rows
        if self.faults:
            lines += ["", "Faults (seconds from the start):", ""]
            lines += ["- %.0f s, %s: %s" % f for f in self.faults[:40]]
        text = "\n".join(lines) + "\n"
        with open(os.path.join(self.out, "result.md"), "w") as f:
            f.write(text)
        print(text)
        return 1 if self.faults or growing else 0

    def count_fault(self, word):
        return sum(1 for _, kind, text in self.faults if kind == "no answer" and word in text)

    def fault_text(self, kind):
        return "; ".join(text for _, k, text in self.faults if k == kind)


def served_counts(path):
    served, kinds = 0, {}
    try:
        with open(path) as f:
            for line in f:
                served += 1
                if " fault=" in line:
                    kind = line.rsplit("fault=", 1)[1].strip()
                    kinds[kind] = kinds.get(kind, 0) + 1
    except OSError:
        pass
    return served, kinds


def median(values):
    values = sorted(values)
    if not values:
        return None
    n = len(values)
    return values[n // 2] if n % 2 else (values[n // 2 - 1] + values[n // 2]) / 2


def fmt(value):
    return "-" if value is None else ("%.1f" % value if isinstance(value, float) else str(value))


def ms(seconds):
    return "-" if seconds is None else "%.0f ms" % (1000 * seconds)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(ROOT, "build-bench"))
    parser.add_argument("--minutes", type=float, default=30)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--variant", choices=["wm", "bare"], required=True)
    parser.add_argument("--faults", type=float, default=0.2, help="share of requests the server fails")
    parser.add_argument("--out", required=True)
    parser.add_argument("--replay", metavar="ACTIONS_LOG",
                        help="do again the actions of an earlier run's log, up to --minutes, instead of new ones")
    parser.add_argument("--wm-pid", type=int, help="the window manager's process, whose windows are allowed")
    parser.add_argument("--tray-pid", type=int, help="the notification area's process")
    args = parser.parse_args()
    if "DISPLAY" not in os.environ:
        sys.exit("no X display: run under bench/soak.sh")
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(3))
    sys.exit(Soak(args).run())


if __name__ == "__main__":
    main()
