#!/usr/bin/python3
"""Reads the running viewer's window over the desktop's accessibility bus, as a
screen reader does, in each of its three viewers: the roles, names and actions
of a table of controls; no nameless control a user can reach; nothing shown
that lies outside the window (the parked controls are absent); and the press
action of a live button, which asks the sample server for its stream.

    window_tree.py --requests REQUEST_LOG --ready FILE

The listeners are registered before the viewer starts (FILE is written once
they are): a program learns at its start which events anyone listens to, and
one started first may miss a listener registered while it is busy.
"""
import argparse
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

# Roles a user presses, types into or moves: each must have a name.
CONTROL_ROLES = {"push button", "toggle button", "check box", "radio button", "text", "entry",
                 "slider", "combo box", "spin button", "list", "page tab"}

# (name, role, has a press action) in every viewer: exactly one showing object
# of that name and role (the mini viewer's own live buttons are parked in the
# others; the player's bar may name the channel too, as a label).
EVERY_VIEWER = [
    ("Harrowgate TV Live 1", "push button", True),
    ("Minimise", "push button", True),
]
# In the viewer named, besides.
VIEWERS = {
    "Large": [
        ("Daxmoor Live 1", "push button", True),
        ("Always On Top", "push button", True),
        ("Mini Viewer", "push button", True),
        ("Question number", "text", False),
        ("Topics", "filler", False),
        ("Links", "filler", False),
    ],
    "Mini": [("Large Viewer", "push button", True), ("Mini viewer live channels", "filler", False),
             ("Question number", "text", False)],
    "Small": [("Clips", "filler", False), ("Large Viewer", "push button", True)],
}
# Not there, because the viewer parks them.
ABSENT = {"Large": ["Mini viewer live channels"], "Mini": ["Links", "Topics", "Bible collections"],
          "Small": ["Mini viewer live channels", "Bible collections"]}

failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message)


def find_app(timeout=90):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "Vimora" and app.childCount > 0:
                return app
        time.sleep(0.5)
    return None


def walk(node, out):
    out.append(node)
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, out)
    return out


def extents(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (e.x, e.y, e.width, e.height)


def overlaps(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def tree(window):
    Atspi.Accessible.clear_cache(window)
    return walk(window, [])


def check_viewer(viewer, window):
    nodes = tree(window)
    frame = extents(window)
    showing = [n for n in nodes if n.getState().contains(pyatspi.STATE_SHOWING)]
    print(f"{viewer}: {len(nodes)} objects, {len(showing)} showing, window {frame}")
    for n in showing[1:]:
        role, name = n.getRoleName(), n.name
        box = extents(n)
        if box[2] > 0 and box[3] > 0 and not overlaps(box, frame):
            fail(f"{viewer}: {role} '{name}' at {box} lies outside the window {frame}")
        if role in CONTROL_ROLES and not name:
            fail(f"{viewer}: a nameless {role} at {box}")
    by_name = {}
    for n in showing:
        by_name.setdefault(n.name, []).append(n)
    for name, role, press in EVERY_VIEWER + VIEWERS[viewer]:
        found = [n for n in by_name.get(name, []) if n.getRoleName() == role]
        if len(found) != 1:
            fail(f"{viewer}: {len(found)} showing objects named '{name}': {[extents(n) for n in found]}")
            continue
        n = found[0]
        if press != ("Press" in actions(n)):
            fail(f"{viewer}: '{name}' has the actions {actions(n)}")
    for name in ABSENT[viewer]:
        if name in by_name:
            node = by_name[name][0]
            fail(f"{viewer}: '{name}' is there at {extents(node)}, though parked")
    return by_name


def press(by_name, name):
    node = [n for n in by_name[name] if n.getRoleName() == "push button"][0]
    action = node.queryAction()
    action.doAction(actions(node).index("Press"))


def wait_for(condition, timeout=30):
    # The bus's events arrive while the loop runs.
    context = GLib.MainContext.default()
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        if condition():
            return True
        time.sleep(0.1)
    return False


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--requests", required=True)
    parser.add_argument("--ready", required=True)
    options = parser.parse_args()

    def requested(path):
        with open(options.requests, encoding="utf-8") as log:
            return any(path in line for line in log)

    # What a screen reader hears unasked: the player's status line tells each
    # change as a change of its name, which the reader reads when the event
    # comes (the event names only the line). The channel's server answers
    # after a pause (window_tree.sh), so "Connecting…" stands long enough to be
    # read on a busy machine too.
    told = []

    def heard(event):
        if event.source is not None and event.source.description == "Player status":
            told.append(event.source.name)

    listener = Atspi.EventListener.new(heard)
    listener.register("object:property-change:accessible-name")
    # And of the panels a viewer brings into view or parks: shown or not.
    showing = []

    def shown(event):
        if event.source is not None:
            showing.append((event.source.name, event.detail1))

    show_listener = Atspi.EventListener.new(shown)
    show_listener.register("object:state-changed:showing")
    # The registry has the listeners once the loop has passed their calls.
    wait_for(lambda: False, 1)
    with open(options.ready, "w", encoding="utf-8") as ready:
        ready.write("listening\n")

    app = find_app()
    if app is None:
        print("FAIL: the viewer did not appear on the accessibility bus")
        return 1
    window = app.getChildAtIndex(0)
    print("window:", window.getRoleName(), repr(window.name))

    by_name = check_viewer("Large", window)
    if "Harrowgate TV Live 1" in by_name:
        told.clear()
        press(by_name, "Harrowgate TV Live 1")
        if not wait_for(lambda: requested("/livecontent/s3n2.asx")):
            fail("the press of Harrowgate TV Live 1 did not ask for its stream")
        if not wait_for(lambda: "Connecting…" in told and "Playing" in told[told.index("Connecting…"):]):
            fail(f"the status line told {told}, not Connecting… and Playing")
        print("status line told:", told)

    for viewer, button in (("Mini", "Mini Viewer"), ("Large", "Large Viewer"), ("Small", "Small Viewer")):
        if button not in by_name:
            fail(f"no '{button}' to press")
            break
        showing.clear()
        press(by_name, button)
        # The Links panel goes with the mini viewer and comes back with the large.
        links = ("Links", 0 if viewer == "Mini" else 1)
        if viewer in ("Mini", "Large") and not wait_for(lambda: links in showing, 10):
            fail(f"{viewer}: no {links} among the showing changes {showing}")
        time.sleep(1)  # the layout's moves, then the bus's events
        by_name = check_viewer(viewer, window)
        if viewer == "Large" and "Always On Top" in by_name:
            # On for good once pressed: checked, and no longer to be pressed.
            press(by_name, "Always On Top")
            top = [n for n in by_name["Always On Top"] if n.getRoleName() == "push button"][0]
            if not wait_for(lambda: top.getState().contains(pyatspi.STATE_CHECKED)):
                fail(f"Always On Top pressed is not checked: {top.getState().getStates()}")
            if top.getState().contains(pyatspi.STATE_SENSITIVE):
                fail("Always On Top pressed can still be pressed")

    print("AT-SPI window tree:", "failed" if failures else "passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
