#!/usr/bin/python3
"""The window's skinned buttons and their layout store.

Holds every ButtonEx instance of the main window (121 of them): its container,
its place and size in pixels inside that container, the tooltip the window shows
for it, and the properties it stores where they differ from the control's
defaults. Run it to write src/assets/layout/window.ini (the buttons),
src/assets/layout/containers.ini (the picture containers they sit in) and
src/app/ControlNames.h (the name of every control the program looks up, for the
code); tools/make_pictures.py imports it to draw a skin of the right size for
every button.

    python3 tools/window_layout.py            # writes the three files
    python3 tools/window_layout.py --check    # fails if any of them is out of date
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_catalogue  # noqa: E402  (the topic and collection buttons' tooltips)

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(HERE)
LAYOUT_DIR = os.path.join(REPO, "src", "assets", "layout")
NAMES_HEADER = os.path.join(REPO, "src", "app", "ControlNames.h")

TWIPS_PER_PIXEL = 15
WINDOW = "Vimora"  # objectName of the main window

# The hand cursor's hotspot: the tip of the index finger in cursors/hand.png.
HAND_HOTSPOT = (9, 1)
HAND_CURSOR = ":/cursors/hand.png"


def px(twips):
    """Twips to whole pixels, rounded to the nearest pixel."""
    return int(twips / TWIPS_PER_PIXEL + (0.5 if twips >= 0 else -0.5))


# ---------------------------------------------------------------------------
# Property defaults: the value assumed when the store lacks the key. A key is
# written only when the button's value differs from these.
# ---------------------------------------------------------------------------

PROPERTY_ORDER = [
    "Appearance", "BackColor", "Caption", "CaptionOffsetX", "CaptionOffsetY", "Enabled",
    "ForeColor", "Font", "HighlightColor", "MouseIcon", "MousePointer", "RightToLeft",
    "SkinDisabled", "SkinDown", "SkinFocus", "SkinOver", "SkinUp", "Style", "ToolTipText",
    "TransparentColor", "Value", "WhatsThisHelpID",
]

DEFAULTS = {
    "Appearance": 2,
    "BackColor": 0x8000000F,
    "Caption": "ButtonEx1",
    "CaptionOffsetX": 0,
    "CaptionOffsetY": 0,
    "Enabled": True,
    "ForeColor": 0x80000012,
    "Font": None,            # the container's font
    "HighlightColor": 0x80000012,
    "MouseIcon": None,
    "MousePointer": 0,
    "RightToLeft": False,
    "SkinDisabled": None,
    "SkinDown": None,
    "SkinFocus": None,
    "SkinOver": None,
    "SkinUp": None,
    "Style": 0,
    "ToolTipText": "",
    "TransparentColor": 0xFF0000,
    "Value": 1,
    "WhatsThisHelpID": 0,
}

COLOUR_KEYS = {"BackColor", "ForeColor", "HighlightColor", "TransparentColor"}
PICTURE_KEYS = {"SkinDisabled", "SkinDown", "SkinFocus", "SkinOver", "SkinUp", "MouseIcon"}
SKIN_STATES = {"SkinUp": "up", "SkinOver": "over", "SkinDisabled": "disabled",
               "SkinFocus": "focus", "SkinDown": "down"}


def bgr(r, g, b):
    """A colour value 0x00BBGGRR from its red, green and blue parts."""
    return (b << 16) | (g << 8) | r


# The look's caption colours.
TEXT_LIGHT = bgr(0xDC, 0xE6, 0xF0)   # pale blue-white
ACCENT = bgr(0xF5, 0xA6, 0x23)       # warm amber
ALERT = bgr(0xFF, 0x5A, 0x4F)        # coral red
WHITE = 0x00FFFFFF
YELLOW = 0x0000FFFF
RED = 0x000000FF


class Button:
    def __init__(self, name, parent, left, top, width, height, tooltip="", panel="",
                 skin=None, **props):
        self.name = name
        self.parent = parent
        self.left, self.top, self.width, self.height = left, top, width, height
        self.tooltip = tooltip
        self.panel = panel          # inventory group, for the breakdown
        # Skin file stem: buttons that look alike share their pictures.
        self.skin = skin or name
        self.props = dict(props)

    def states(self):
        """The skin states this button has, as (property, state) pairs."""
        return [(key, SKIN_STATES[key]) for key in PROPERTY_ORDER
                if key in SKIN_STATES and self.props.get(key)]

    def skin_file(self, state):
        return "%s_%s.png" % (self.skin, state)


def skins(stem, *extra):
    """SkinUp and SkinOver, plus the extra states named, as resource paths."""
    out = {"SkinUp": ":/skins/%s_up.png" % stem, "SkinOver": ":/skins/%s_over.png" % stem}
    for state in extra:
        key = "Skin" + state[0].upper() + state[1:]
        out[key] = ":/skins/%s_%s.png" % (stem, state)
    return out


HAND = {"MousePointer": 99, "MouseIcon": HAND_CURSOR}


def button(name, parent, rect, tooltip="", panel="", caption="", skin=None, hand=True,
           extra_states=(), tooltip_text=None, **props):
    left, top, width, height = rect
    stem = skin or name
    p = {"Caption": caption}
    p.update(skins(stem, *extra_states))
    if hand:
        p.update(HAND)
    # The control stores the same tooltip text as the window shows for it.
    text = tooltip if tooltip_text is None else tooltip_text
    if text:
        p["ToolTipText"] = text
    p.update(props)
    return Button(name, parent, left, top, width, height, tooltip, panel, stem, **p)


def twips_rect(left, top, width, height):
    return (px(left), px(top), px(width), px(height))


# ---------------------------------------------------------------------------
# The inventory
# ---------------------------------------------------------------------------

def window_buttons():
    """The 18 buttons that stand on the window itself, at their start-up places."""
    w = WINDOW
    pnl = "window"
    caption_font = "Arial,8.25,1"
    return [
        button("OrlaTitle", w, (256, 14, 440, 34), panel=pnl, hand=False),
        button("OrlaTitle1", w, (360, 598, 176, 12), panel=pnl, hand=False),
        button("OrlaTitle2", w, (360, 614, 181, 14), panel=pnl, hand=False),
        button("MinimizeButton", w, (735, 15, 15, 11), "Minimise", pnl, caption="_",
               Font=caption_font, ForeColor=TEXT_LIGHT, HighlightColor=ACCENT, CaptionOffsetY=-3),
        button("ExitButton", w, (754, 15, 17, 11), "Exit", pnl, caption="x",
               Font=caption_font, ForeColor=TEXT_LIGHT, HighlightColor=ALERT, CaptionOffsetY=-1),
        button("videoDefaultSize", w, (704, 36, 10, 10), "WMP Video Default Size", pnl,
               extra_states=("disabled",)),
        button("videoFitToSize", w, (722, 36, 10, 10), "WMP Video Fit to Size", pnl,
               extra_states=("disabled",)),
        button("VideoFull", w, (740, 36, 10, 10), "WMP Full Screen (press ESC to return)", pnl,
               extra_states=("disabled",)),
        button("AlwaysOnTop", w, (758, 36, 10, 10), "Always On Top", pnl,
               extra_states=("disabled",)),
        button("DisplayQuestion", w, (9, 56, 10, 10), "Hide and Show Question Box", pnl,
               extra_states=("disabled",)),
        button("Sarado", w, (640, 515, 75, 23), "Exit", pnl, caption="Vimora v4.5",
               extra_states=("focus", "down"), Font=caption_font, ForeColor=TEXT_LIGHT,
               HighlightColor=ACCENT),
        button("MiniViewer", w, (752, 490, 23, 19), "Mini Viewer", pnl),
        button("SmallViewer", w, (728, 518, 46, 23), "Small Viewer", pnl),
        button("ControlsShow", w, (769, 426, 12, 12), "Show Media Player Controls", pnl,
               extra_states=("disabled",)),
        button("ControlsHide", w, (769, 426, 12, 12), "Hide Media Player Controls", pnl,
               extra_states=("disabled",)),
        button("LargeViewer", w, (422, 706, 30, 25), "Large Viewer", pnl),
        button("SmallScrn", w, (456, 706, 12, 8), "Small Viewer", pnl),
        button("BigScrn", w, (456, 720, 10, 12), "Large Viewer", pnl),
    ]


def topic_strip_buttons():
    """The 64 topic buttons in ButtonBox3 and the two arrows in ButtonBox1."""
    out = []
    for n in range(1, 65):
        # Tooltips of topics 1 to 38 are the series' names, given to the buttons
        # at start-up from the catalogue; those of the question series are fixed.
        tip = make_catalogue.topic_tooltip(n)
        props = dict(BackColor=WHITE, ForeColor=0x8000000E, Font="Arial,8.25,1",
                     HighlightColor=YELLOW)
        if n == 1:
            props["TransparentColor"] = 0x80000006
        # Every topic button looks alike and shares one pair of skins, except the
        # first, whose see-through colour differs.
        stem = "SegBut01" if n == 1 else "SegBut"
        out.append(button("SegBut%02d" % n, "ButtonBox3", (20 * (n - 1), 0, 20, 19), tip,
                          "topic strip", caption=str(n), skin=stem, **props))
    arrow = dict(Font="Wingdings,9.75,1", CaptionOffsetX=-2, CaptionOffsetY=-2,
                 ForeColor=WHITE, HighlightColor=YELLOW, TransparentColor=0x80000014)
    out.append(button("ScrolLeft", "ButtonBox1", (177, 4, 20, 20), "Scroll Left", "topic strip",
                      caption="\u00d7", **arrow))
    out.append(button("ScrolRight", "ButtonBox1", (200, 4, 20, 20), "Scroll Right", "topic strip",
                      caption="\u00d8", **arrow))
    return out


LIVE = [
    # large button, its left in twips, mini twin, its left in twips, tooltip
    ("VimoraLive1", 120, "Vimora1", 120, "Harrowgate TV Live 1"),
    ("VimoraLive2", 540, "Vimora2", 390, "Harrowgate TV Live 2"),
    ("VimoraLive3", 960, "Vimora3", 660, "Harrowgate TV Live 3"),
    ("VimoraLive4", 1380, "Vimora4", 945, "Kelvane"),
    ("DaxmoorLive1", 1890, "daxmoor1", 1290, "Daxmoor Live 1"),
    ("DaxmoorLive2", 2310, "daxmoor2", 1545, "Daxmoor Live 2"),
    ("DaxmoorLive3", 2730, "daxmoor3", 1800, "Daxmoor Live 3"),
]


def live_buttons():
    """Seven live buttons in LiveBcastBox (and its background), seven twins in MiniViewerButtons."""
    pnl = "live"
    out = []
    for big, left, _, _, tip in LIVE:
        # The focus skin marks the channel chosen last.
        out.append(button(big, "LiveBcastBox", twips_rect(left, 285, 375, 600), tip, pnl,
                          extra_states=("focus",)))
    for _, _, mini, left, tip in LIVE:
        # The mini twins store Value 0, like the speed buttons.
        out.append(button(mini, "MiniViewerButtons", twips_rect(left, 105, 240, 300), tip, pnl,
                          Value=0))
    out.append(button("LiveBcastBgrnd", "LiveBcastBox", twips_rect(0, 0, 3195, 945), "", pnl,
                      hand=False))
    return out


SPEED_BACK_TIP = ("The connection speed applies only to the recorded videos of "
                  "www.harrowgate.example. Choose your speed before you play one of them.")


def speed_buttons():
    pnl = "speed"
    out = []
    for name, left, tip in [("Option1", 525, "28 Kbps"), ("Option2", 750, "54 Kbps"),
                            ("Option3", 1005, "64 Kbps"), ("Option4", 1260, "128 Kbps")]:
        out.append(button(name, "MdemSpdBox", twips_rect(left, 285, 225, 225), tip, pnl,
                          extra_states=("disabled",), Value=0))
    out.append(button("MdemSpeedBack", "MdemSpdBox", twips_rect(0, 0, 1575, 570), SPEED_BACK_TIP,
                      pnl, hand=False))
    return out


def link_buttons():
    pnl = "links"
    return [
        button("SupportedLinks", "LinkBox", twips_rect(120, 105, 390, 345), "Show Links", pnl),
        button("iRadio", "LinkBox", twips_rect(645, 105, 375, 345), "Internet AM Radio Broadcast", pnl),
        button("SatPic", "LinkBox", twips_rect(1170, 105, 390, 360),
               "Latest Weather Satellite Picture", pnl),
        button("Homepage", "LinkBox", twips_rect(1710, 105, 390, 360), "Visit Homepage", pnl),
    ]


# The language mark drawn on each collection button's skin; the buttons and their
# tooltips are the catalogue's collections.
BIBLE_MARKS = ["", "TL", "EN", "ES", "FR", "DE", "IT", "PT", "NL"]
BIBLE = [(row[0], row[1], mark) for row, mark in zip(make_catalogue.COLLECTIONS, BIBLE_MARKS)]


def bible_buttons():
    pnl = "bible strip"
    out = []
    for n, (name, tip, _) in enumerate(BIBLE, start=1):
        out.append(button(name, "BibleButBoxIn", (4 + 32 * (n - 1), 4, 30, 27), tip, pnl))
    arrow = dict(Font="Wingdings,9.75,1", ForeColor=WHITE, HighlightColor=RED)
    out.append(button("BibleScrollLeft", "BibleButtonBox", (190, 5, 21, 29), "Scroll Left", pnl,
                      caption="\u00d7", **arrow))
    out.append(button("BibleScrollRight", "BibleButtonBox", (213, 5, 21, 29), "Scroll Right", pnl,
                      caption="\u00d8", **arrow))
    return out


def question_series_buttons():
    pnl = "question series"
    return [
        button("QAContPlay", "QAContPlayBox", twips_rect(120, 60, 180, 180),
               "Watch Quorvia Continuously", pnl, caption="?", extra_states=("disabled",),
               Font="Arial,8.25,1", ForeColor=ACCENT, HighlightColor=WHITE),
        button("QAStop", "QAContPlayBox", twips_rect(862, 57, 180, 180), "Stop Watching Quorvia",
               pnl, extra_states=("disabled",)),
    ]


def inventory():
    return (window_buttons() + topic_strip_buttons() + live_buttons() + speed_buttons()
            + link_buttons() + bible_buttons() + question_series_buttons())


# ---------------------------------------------------------------------------
# Picture containers the buttons sit in (start-up places), and the pictures of
# the ones that have their own.
# ---------------------------------------------------------------------------

CONTAINERS = [
    # name, parent, left, top, width, height, picture or back colour
    ("BibleButtonBox", WINDOW, 7, 9, 239, 40, ":/skins/BibleButtonBox.png"),
    ("BibleButBoxOut", "BibleButtonBox", 6, 2, 171, 31, None),
    ("BibleButBoxIn", "BibleButBoxOut", 0, 0, 295, 35, None),
    ("ButtonBox1", WINDOW, 20, 250, 226, 29, ":/skins/ButtonBox1.png"),
    ("ButtonBox2", "ButtonBox1", 6, 5, 160, 20, 0x000000),
    ("ButtonBox3", "ButtonBox2", 0, 0, px(19333), px(300), 0x000000),
    ("LiveBcastBox", WINDOW, 26, 434, px(3195), px(945), None),
    ("MiniViewerButtons", WINDOW, 360, 632, 141, 32, ":/skins/MiniViewerButtons.png"),
    ("MdemSpdBox", WINDOW, 253, 503, 105, 38, None),
    ("LinkBox", WINDOW, 96, 512, 146, 36, ":/skins/LinkBox.png"),
    ("QAContPlayBox", WINDOW, 14, 520, 75, 23, ":/skins/QAContPlayBox.png"),
]


# Where each layout puts the framed parts of the window (left, top, width, height
# in window pixels); the backgrounds draw their panels around these.
VIEWERS = {
    "large": {
        "size": (789, 558),
        "BibleButtonBox": (7, 9, 239, 40),
        "OrlaTitle": (256, 14, 440, 34),
        "MinimizeButton": (735, 15, 15, 11),
        "ExitButton": (754, 15, 17, 11),
        "videoDefaultSize": (704, 36, 10, 10),
        "videoFitToSize": (722, 36, 10, 10),
        "VideoFull": (740, 36, 10, 10),
        "AlwaysOnTop": (758, 36, 10, 10),
        "DisplayQuestion": (9, 56, 10, 10),
        "Tanong": (28, 58, 210, 184),
        "WMPnBrowserBox": (260, 64, 496, 412),
        "ButtonBox1": (20, 250, 226, 29),
        "ClipTitle1": (22, 281, 216, 15),
        "ClipButton": (27, 304, 212, 117),
        "LiveBcastBox": (26, 434, 213, 63),
        "MdemSpdBox": (253, 503, 105, 38),
        "LinkBox": (96, 512, 146, 36),
        "QAContPlayBox": (14, 520, 75, 23),
        "Clock": (368, 504, 261, 37),
        "Sarado": (640, 515, 75, 23),
        "MiniViewer": (752, 490, 23, 19),
        "SmallViewer": (728, 518, 46, 23),
        "ControlsShow": (769, 426, 12, 12),
    },
    "small": {
        "size": (492, 303),
        "OrlaTitle1": (250, 10, 176, 12),
        "MinimizeButton": (438, 12, 15, 11),
        "ExitButton": (458, 12, 17, 11),
        "DisplayQuestion": (8, 16, 10, 10),
        "WMPnBrowserBox": (29, 20, 210, 184),
        "ButtonBox1": (20, 212, 226, 29),
        "ClipTitle1": (254, 29, 216, 15),
        "ClipButton": (256, 50, 212, 117),
        "LiveBcastBox": (255, 182, 213, 63),
        "QAContPlayBox": (172, 264, 75, 23),
        "LinkBox": (253, 256, 146, 36),
        "MdemSpdBox": (25, 247, 105, 38),
        "LargeViewer": (407, 259, 30, 25),
        "MiniViewer": (451, 260, 23, 19),
    },
    "mini": {
        "size": (259, 267),
        "OrlaTitle2": (16, 10, 181, 14),
        "MinimizeButton": (208, 13, 15, 11),
        "ExitButton": (228, 13, 17, 11),
        "DisplayQuestion": (9, 33, 10, 10),
        "WMPnBrowserBox": (29, 33, 210, 184),
        "AlwaysOnTop": (10, 174, 10, 10),
        "SmallScrn": (8, 193, 12, 8),
        "BigScrn": (8, 208, 10, 12),
        "QAContPlayBox": (24, 232, 75, 23),
        "MiniViewerButtons": (105, 225, 141, 32),
    },
}


# The controls the window makes in code rather than from the store, which the
# program also looks up by name: (name, kind), kind "widget" or "action" (an item
# of the icon's menu).
CODE_CONTROLS = [
    ("Tanong", "widget"), ("ClipTitle1", "widget"), ("ClipButton", "widget"),
    ("WMPnBrowserBox", "widget"), ("WMP1", "widget"), ("WebBrowser1", "widget"),
    ("WebBrowser2", "widget"), ("Clock", "widget"), ("speed", "widget"), ("Loc", "widget"),
    ("ClipUrl", "widget"), ("List1", "widget"), ("Label1", "widget"), ("QANum", "widget"),
    ("mnuTrayPlayPause", "action"), ("mnuTrayMute", "action"),
    ("mnuTrayLarge", "action"), ("mnuTrayMedium", "action"), ("mnuTraySmall", "action"),
    ("mnuTrayQuit", "action"),
]

# Numbered runs of buttons the code walks in order: (array name, name prefix).
NAME_SERIES = [("SegBut", "SegBut"), ("Option", "Option")]


# ---------------------------------------------------------------------------
# Writing the store
# ---------------------------------------------------------------------------

def ini_value(key, value):
    if isinstance(value, bool):
        return "true" if value else "false"
    if key in COLOUR_KEYS:
        return "0x%08X" % value
    if isinstance(value, int):
        return str(value)
    # Texts are quoted so that commas and symbols stay part of one value.
    return '"%s"' % str(value).replace("\\", "\\\\").replace('"', '\\"')


def header_lines(title, lines):
    out = ["; %s" % title, ";"]
    out += ["; " + line if line else ";" for line in lines]
    out.append("")
    return out


WINDOW_HEADER = [
    "Generated by tools/window_layout.py; change the tables there and run it again.",
    "",
    "One group per skinned button (ButtonEx), named by the button's objectName.",
    "",
    "Placement keys (not properties of the control):",
    "  Parent   objectName of the container the button sits in (Vimora = the main window)",
    "  Left, Top, Width, Height   pixels inside the parent, at start-up; a skinned button",
    "           takes its size from its skin picture, which is drawn to give this size",
    "           (from 222 pixels up a picture may give one pixel more, from 231 it",
    "           always does: a 439-pixel skin makes a 440-pixel button)",
    "  ToolTip  the tooltip the window shows for the button (absent: none at design time)",
    "",
    "Property keys are spelled as the control's properties and appear only where the",
    "button's value differs from the value assumed for an absent key:",
    "  Appearance 2, BackColor 0x8000000F, Caption \"ButtonEx1\" (so a button without a",
    "  caption stores Caption=\"\"), CaptionOffsetX 0, CaptionOffsetY 0, Enabled true,",
    "  ForeColor 0x80000012, Font the container's font, HighlightColor 0x80000012,",
    "  MouseIcon none, MousePointer 0, RightToLeft false, SkinDisabled/SkinDown/SkinFocus/",
    "  SkinOver/SkinUp none, Style 0, ToolTipText \"\", TransparentColor 0x00FF0000 (pure blue),",
    "  Value 1, WhatsThisHelpID 0.",
    "",
    "Value formats:",
    "  colours   0x00BBGGRR; with the top bit set (0x80000000 + n) the system colour n",
    "  pictures  Qt resource paths (\":/skins/ExitButton_up.png\"); skin pixels of the",
    "            button's TransparentColor are see-through",
    "  Font      \"Family,pointSize,bold\" with bold 0 or 1, e.g. \"Arial,8.25,1\"",
    "  texts     double-quoted UTF-8",
    "",
    "MouseIcon %s is a 32 x 32 hand; its hotspot (the fingertip) is at x %d, y %d."
    % (HAND_CURSOR, HAND_HOTSPOT[0], HAND_HOTSPOT[1]),
    "",
    "Captions in the Wingdings symbol font are symbol codes, not letters: character 215",
    "(U+00D7) is a left arrowhead, character 216 (U+00D8) a right arrowhead.",
]

CONTAINERS_HEADER = [
    "Generated by tools/window_layout.py; change the tables there and run it again.",
    "",
    "The picture containers that hold skinned buttons, one group per container, named",
    "by its objectName: Parent, Left, Top, Width, Height in pixels inside the parent at",
    "start-up; Picture, the container's own background picture (a Qt resource path),",
    "or BackColor (0x00BBGGRR) where it is a plain colour. LiveBcastBox and MdemSpdBox",
    "have neither: their background buttons LiveBcastBgrnd and MdemSpeedBack cover them.",
]


def button_group(b):
    lines = ["[%s]" % b.name]
    lines.append("Parent=%s" % ini_value("Parent", b.parent))
    for key, value in (("Left", b.left), ("Top", b.top), ("Width", b.width), ("Height", b.height)):
        lines.append("%s=%d" % (key, value))
    if b.tooltip:
        lines.append("ToolTip=%s" % ini_value("ToolTip", b.tooltip))
    for key in PROPERTY_ORDER:
        if key not in b.props:
            continue
        value = b.props[key]
        if value == DEFAULTS[key]:
            continue
        lines.append("%s=%s" % (key, ini_value(key, value)))
    lines.append("")
    return lines


def window_ini(buttons):
    lines = header_lines("Vimora main window: the skinned buttons' layout store", WINDOW_HEADER)
    for b in buttons:
        lines += button_group(b)
    return "\n".join(lines)


def containers_ini():
    lines = header_lines("Vimora main window: picture containers of the skinned buttons",
                         CONTAINERS_HEADER)
    for name, parent, left, top, width, height, look in CONTAINERS:
        lines.append("[%s]" % name)
        lines.append("Parent=%s" % ini_value("Parent", parent))
        lines += ["Left=%d" % left, "Top=%d" % top, "Width=%d" % width, "Height=%d" % height]
        if isinstance(look, str):
            lines.append("Picture=%s" % ini_value("Picture", look))
        elif look is not None:
            lines.append("BackColor=0x%08X" % look)
        lines.append("")
    return "\n".join(lines)


NAMES_HEADER_TEXT = """\
// Generated by tools/window_layout.py; change the tables there and run it again.
// clang-format off
#pragma once

// The objectName of every control the program looks up in its window: the
// skinned buttons and picture containers of the layout store, and the controls
// the window makes in code. Start-up finds each of them once; a name here that
// the window lacks stops the program.
namespace ControlName {

enum class Kind { Button, Container, Widget, Action };

struct Entry {
    const char* name;
    Kind kind;
};

"""


def names_header(buttons):
    kinds = [(b.name, "Button") for b in buttons]
    kinds += [(row[0], "Container") for row in CONTAINERS]
    kinds += [(name, kind.capitalize()) for name, kind in CODE_CONTROLS]
    names = [name for name, _ in kinds]
    assert len(names) == len(set(names)), "a name given twice"
    assert all(re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*", n) for n in names)
    lines = [NAMES_HEADER_TEXT.rstrip("\n"), ""]
    lines += ['inline constexpr char %s[] = "%s";' % (n, n) for n in names]
    lines += ["", "// Every name above, with the kind of control it names."]
    lines.append("inline constexpr Entry All[] = {")
    lines += ["    {%s, Kind::%s}," % (n, k) for n, k in kinds]
    lines.append("};")
    for array, prefix in NAME_SERIES:
        series = [n for n in names if re.fullmatch(prefix + r"\d+", n)]
        series.sort(key=lambda n: int(n[len(prefix):]))
        lines += ["", "// The %s buttons in the order of their numbers." % prefix,
                  "inline constexpr const char* %s[] = {" % array]
        lines += ["    %s," % n for n in series]
        lines.append("};")
    lines += ["", "}  // namespace ControlName", ""]
    return "\n".join(lines)


def check(buttons):
    """The counts the window is built on; raises on any mismatch."""
    names = [b.name for b in buttons]
    assert len(names) == 121 and len(set(names)) == 121, len(names)
    count = lambda key: sum(1 for b in buttons if b.props.get(key))
    assert all(b.props.get("SkinUp") and b.props.get("SkinOver") for b in buttons)
    assert count("SkinDisabled") == 13, count("SkinDisabled")
    assert count("SkinFocus") == 8, count("SkinFocus")
    assert count("SkinDown") == 1, count("SkinDown")
    assert sum(1 for b in buttons if b.props.get("MousePointer") == 99) == 116
    assert sum(1 for b in buttons if b.props.get("Value") == 0) == 11


def breakdown(buttons):
    panels = {}
    for b in buttons:
        panels[b.panel] = panels.get(b.panel, 0) + 1
    return panels


def main():
    buttons = inventory()
    check(buttons)
    files = ((os.path.join(LAYOUT_DIR, "window.ini"), window_ini(buttons)),
             (os.path.join(LAYOUT_DIR, "containers.ini"), containers_ini()),
             (NAMES_HEADER, names_header(buttons)))
    if "--check" in sys.argv[1:]:
        stale = []
        for path, text in files:
            if not os.path.exists(path) or open(path, encoding="utf-8", newline="").read() != text:
                stale.append(path)
        if stale:
            sys.exit("out of date: %s; run %s" % (", ".join(stale), os.path.basename(__file__)))
        return
    os.makedirs(LAYOUT_DIR, exist_ok=True)
    for path, text in files:
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    if "-q" not in sys.argv:
        for panel, n in breakdown(buttons).items():
            print("%-16s %3d" % (panel, n))
        print("%-16s %3d" % ("total", len(buttons)))


if __name__ == "__main__":
    main()
