#!/usr/bin/python3
"""Draws every picture of the window.

  src/assets/photos/photoN.png   the Photo store: 78 clip pictures and the three
                                 window backgrounds (29 large, 30 small, 31 mini)
  src/assets/skins/*.png         the skins of the 121 skinned buttons, named
                                 <skin>_<state>.png (state up, over, disabled,
                                 focus, down), and the pictures of the containers
  src/assets/cursors/hand.png    the hand cursor of the buttons
  src/assets/layout/*.ini        written by window_layout.py, run from here too

Every skin, container picture and window background also has a double-size
version beside it (Sarado_up@2x.png, photo29@2x.png) for screens of two device
pixels per pixel: the same drawing at scale 2, shapes, text and pixel art alike.

The drawing is deterministic: the same fonts give the same files. Shapes are drawn
four times larger and scaled down, so edges are smooth; small text is drawn at
its own size, so it stays crisp.

  /usr/bin/python3 tools/make_pictures.py            write everything
  /usr/bin/python3 tools/make_pictures.py --check    fail if a committed picture is
                                                     not what the script draws
  /usr/bin/python3 tools/make_pictures.py --preview DIR
                                                     also write previews of the
                                                     three viewers to DIR
"""

import io
import math
import os
import sys

from PIL import Image, ImageDraw, ImageFont, PngImagePlugin

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import window_layout as wl  # noqa: E402

ASSETS = os.path.join(wl.REPO, "src", "assets")
SS = 4                       # supersampling factor for shapes
SCALE = 1                    # the pictures being drawn: 1, or 2 for the double-size (@2x) ones
KEY = (0, 0, 255)            # see-through colour of the skins (TransparentColor 0xFF0000)

# ---------------------------------------------------------------------------
# Palette: deep navy panels, a warm amber accent
# ---------------------------------------------------------------------------

BASE_TOP = (17, 24, 38)
BASE_BOT = (9, 13, 22)
BASE_MID = (13, 18, 30)      # what a button standing on the bare background sees
PANEL = (22, 32, 51)         # cards on the background
PANEL_EDGE = (44, 61, 92)
PANEL_HI = (58, 79, 116)
CARD = (28, 40, 63)          # cards inside cards (containers)
CARD_EDGE = (56, 76, 112)
WELL = (10, 15, 25)          # recessed areas
FACE_TOP = (47, 66, 100)
FACE_BOT = (30, 43, 68)
FACE_EDGE = (74, 97, 138)
OVER_TOP = (66, 90, 132)
OVER_BOT = (40, 57, 89)
ACCENT = (245, 166, 35)
ACCENT_HI = (255, 204, 112)
ACCENT_DIM = (168, 112, 30)
TEXT = (222, 231, 242)
TEXT_DIM = (128, 146, 176)
INK_DARK = (38, 24, 8)
LIVE_RED = (255, 84, 72)
CHANNEL = {"harrowgate": (84, 168, 255), "kelvane": (70, 204, 172), "daxmoor": ACCENT}

LOOKS = {
    # look: face top, face bottom, edge, glyph colour
    "up": (FACE_TOP, FACE_BOT, FACE_EDGE, TEXT),
    "over": (OVER_TOP, OVER_BOT, ACCENT, ACCENT_HI),
    "dim": ((27, 33, 46), (22, 27, 38), (44, 52, 68), (84, 94, 114)),
    "lit": ((253, 192, 84), (222, 136, 22), (255, 220, 150), INK_DARK),
    "focus": (FACE_TOP, FACE_BOT, ACCENT, TEXT),
    "down": ((22, 31, 49), (34, 47, 73), ACCENT_DIM, ACCENT),
}

FONT_FILES = {
    "sans": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "sansb": "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "condb": "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf",
    "cond": "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf",
    "arial": "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    "arialb": "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
    "narrowb": "/usr/share/fonts/truetype/liberation/LiberationSansNarrow-Bold.ttf",
}
_fonts = {}


class Font:
    """A font of a size in pixels at scale 1; text() draws it at SCALE times that
    size, and its measures are those at scale 1."""

    def __init__(self, name, size):
        self.name, self.size = name, size

    def at(self, scale):
        key = (self.name, self.size * scale)
        if key not in _fonts:
            _fonts[key] = ImageFont.truetype(FONT_FILES[self.name], self.size * scale)
        return _fonts[key]

    def getlength(self, s):
        return self.at(1).getlength(s)

    def getmetrics(self):
        return self.at(1).getmetrics()


def font(name, size):
    return Font(name, size)


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


# ---------------------------------------------------------------------------
# Drawing surface: shapes at SS times the size, text at 1x after scaling down
# ---------------------------------------------------------------------------

class Canvas:
    """A picture of w x h pixels at the scale being drawn (SCALE): its drawing
    surface has SS * SCALE pixels for each of them."""

    def __init__(self, w, h, fill=None):
        self.w, self.h = w, h
        self.k = SS * SCALE
        colour = (0, 0, 0, 0) if fill is None else tuple(fill) + (255,)
        self.im = Image.new("RGBA", (w * self.k, h * self.k), colour)
        self.small = None

    # coordinates are in pixels of the picture at scale 1, floats allowed
    def box(self, x0, y0, x1, y1):
        k = self.k
        return [x0 * k, y0 * k, x1 * k - 1, y1 * k - 1]

    def pts(self, points):
        return [(x * self.k, y * self.k) for x, y in points]

    def gradient(self, top, bottom):
        """Fills the whole canvas with a gradient from top to bottom."""
        w, h = self.im.size
        self.im.alpha_composite(vgradient(w, 0, h, top, bottom, h))

    def layer(self, shape):
        """Composites a layer drawn by shape(draw) over the canvas."""
        lay = Image.new("RGBA", self.im.size, (0, 0, 0, 0))
        shape(ImageDraw.Draw(lay))
        self.im.alpha_composite(lay)

    def rrect(self, x0, y0, x1, y1, r, fill=None, outline=None, width=1.0):
        def shape(d):
            d.rounded_rectangle(self.box(x0, y0, x1, y1), radius=r * self.k, fill=rgba(fill),
                                outline=rgba(outline), width=int(round(width * self.k)))
        self.layer(shape)

    def grad_rrect(self, x0, y0, x1, y1, r, top, bottom, outline=None, width=1.0, shine=True):
        bx = self.box(x0, y0, x1, y1)
        mask = Image.new("L", self.im.size, 0)
        ImageDraw.Draw(mask).rounded_rectangle(bx, radius=r * self.k, fill=255)
        grad = vgradient(self.im.size[0], bx[1], bx[3], top, bottom, self.im.size[1])
        grad.putalpha(mask)
        self.im.alpha_composite(grad)
        if shine:
            # a faint light line along the top edge, inside the border
            k = self.k
            def hi(d):
                d.rounded_rectangle([bx[0] + k, bx[1] + k, bx[2] - k, bx[3] - k],
                                    radius=max(r - 1, 0) * k, outline=(255, 255, 255, 26),
                                    width=k)
            lay = Image.new("RGBA", self.im.size, (0, 0, 0, 0))
            hi(ImageDraw.Draw(lay))
            cut = Image.new("L", self.im.size, 0)
            ImageDraw.Draw(cut).rectangle([0, 0, self.im.size[0], bx[1] + (bx[3] - bx[1]) // 2],
                                          fill=255)
            lay.putalpha(Image.composite(lay.getchannel("A"), Image.new("L", lay.size, 0), cut))
            self.im.alpha_composite(lay)
        if outline:
            self.rrect(x0, y0, x1, y1, r, outline=outline, width=width)

    def poly(self, points, fill):
        self.layer(lambda d: d.polygon(self.pts(points), fill=rgba(fill)))

    def line(self, points, fill, width=1.0):
        self.layer(lambda d: d.line(self.pts(points), fill=rgba(fill),
                                    width=int(round(width * self.k)), joint="curve"))

    def ellipse(self, cx, cy, rx, ry, fill=None, outline=None, width=1.0):
        k = self.k
        self.layer(lambda d: d.ellipse([(cx - rx) * k, (cy - ry) * k, (cx + rx) * k - 1,
                                        (cy + ry) * k - 1], fill=rgba(fill),
                                       outline=rgba(outline), width=int(round(width * k))))

    def arc(self, cx, cy, rx, ry, start, end, fill, width=1.0):
        k = self.k
        self.layer(lambda d: d.arc([(cx - rx) * k, (cy - ry) * k, (cx + rx) * k - 1,
                                    (cy + ry) * k - 1], start, end, fill=rgba(fill),
                                   width=int(round(width * k))))

    def rect(self, x0, y0, x1, y1, fill):
        self.layer(lambda d: d.rectangle(self.box(x0, y0, x1, y1), fill=rgba(fill)))

    def done(self):
        """The picture at its own size times SCALE (RGBA); text may be added to it
        afterwards."""
        if self.small is None:
            self.small = self.im.reduce(SS)
        return self.small


def rgba(colour):
    if colour is None:
        return None
    return tuple(colour) + (255,) if len(colour) == 3 else tuple(colour)


def vgradient(width, y0, y1, top, bottom, height):
    """An RGBA image of the given size, top colour above y0, bottom colour below y1."""
    col = Image.new("RGBA", (1, height))
    span = max(y1 - y0, 1)
    col.putdata([rgba(mix(top, bottom, min(max((y - y0) / span, 0.0), 1.0))) for y in range(height)])
    return col.resize((width, height), Image.NEAREST)


def text(img, xy, s, fnt, fill, anchor="la"):
    """Draws text at its own size (times SCALE) onto an RGBA picture, blending its
    edges properly; xy is in pixels at scale 1."""
    mask = Image.new("L", img.size, 0)
    ImageDraw.Draw(mask).text((xy[0] * SCALE, xy[1] * SCALE), s, font=fnt.at(SCALE), fill=255,
                              anchor=anchor)
    lay = Image.new("RGBA", img.size, rgba(fill))
    lay.putalpha(mask)
    img.alpha_composite(lay)


def pixels(img, x0, y0, rows, fill, soft=None):
    """Pixel art: '#' is drawn in fill, '+' in soft (or half of fill); each cell
    of the grid is SCALE x SCALE pixels."""
    soft = soft or tuple(fill[:3]) + (128,)
    colours = {"#": rgba(fill), "+": rgba(soft)}
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch not in colours:
                continue
            for dy in range(SCALE):
                for dx in range(SCALE):
                    at = ((x0 + x) * SCALE + dx, (y0 + y) * SCALE + dy)
                    img.putpixel(at, blend(img.getpixel(at), colours[ch]))


def blend(under, over):
    a = over[3] / 255.0
    out_a = a + under[3] / 255.0 * (1 - a)
    if out_a == 0:
        return (0, 0, 0, 0)
    rgb = tuple(int(round((over[i] * a + under[i] * under[3] / 255.0 * (1 - a)) / out_a))
                for i in range(3))
    return rgb + (int(round(out_a * 255)),)


# ---------------------------------------------------------------------------
# Saving
# ---------------------------------------------------------------------------

def flatten(img, matte, key=KEY, threshold=64):
    """A skin: opaque pixels over the matte colour, nearly empty pixels in the key colour."""
    out = Image.new("RGBA", img.size, rgba(matte))
    out.alpha_composite(img)
    out = out.convert("RGB")
    alpha = img.getchannel("A")
    px_out = out.load()
    px_a = alpha.load()
    for y in range(img.size[1]):
        for x in range(img.size[0]):
            if px_a[x, y] < threshold:
                px_out[x, y] = key
            elif px_out[x, y] == key:
                # the key colour must appear only where the skin is see-through
                px_out[x, y] = (key[0], key[1], key[2] - 1 if key[2] else 1)
    return out


# With --check nothing is written: each file that would differ from what the
# script draws is listed here instead.
CHECK = "--check" in sys.argv[1:]
STALE = []


def save_png(img, path, text=None):
    info = None
    if text:
        info = PngImagePlugin.PngInfo()
        for key, value in text.items():
            info.add_text(key, str(value))
    if img.mode == "RGB" and img.getcolors(256) is not None:
        pal = img.quantize(colors=256, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
        if list(pal.convert("RGB").getdata()) == list(img.getdata()):
            img = pal
    if CHECK:
        drawn = io.BytesIO()
        img.save(drawn, format="PNG", optimize=True, pnginfo=info)
        if not os.path.exists(path) or open(path, "rb").read() != drawn.getvalue():
            STALE.append(path)
        return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path, optimize=True, pnginfo=info)


# ---------------------------------------------------------------------------
# Emblems of the Photo pictures: each draws into a box centred on (cx, cy)
# of size s, in colour c, with cut-outs in the tile colour bg
# ---------------------------------------------------------------------------

class E:
    def __init__(self, cv, cx, cy, s, c, bg):
        self.cv, self.cx, self.cy, self.s, self.c, self.bg = cv, cx, cy, s, c, bg

    def p(self, u, v):
        return (self.cx + u * self.s / 2.0, self.cy + v * self.s / 2.0)

    def poly(self, pts, fill=None):
        self.cv.poly([self.p(u, v) for u, v in pts], fill or self.c)

    def rect(self, u0, v0, u1, v1, fill=None, r=0.0):
        x0, y0 = self.p(u0, v0)
        x1, y1 = self.p(u1, v1)
        if r:
            self.cv.rrect(x0, y0, x1, y1, r * self.s / 2.0, fill=fill or self.c)
        else:
            self.cv.rect(x0, y0, x1, y1, fill or self.c)

    def circle(self, u, v, r, fill=None, outline=None, width=None):
        x, y = self.p(u, v)
        rr = r * self.s / 2.0
        if fill is None and outline is None:
            fill = self.c
        self.cv.ellipse(x, y, rr, rr, fill=fill, outline=outline,
                        width=(width or 0.12) * self.s / 2.0)

    def oval(self, u, v, ru, rv, fill=None):
        x, y = self.p(u, v)
        self.cv.ellipse(x, y, ru * self.s / 2.0, rv * self.s / 2.0, fill=fill or self.c)

    def line(self, pts, width=0.12, fill=None):
        self.cv.line([self.p(u, v) for u, v in pts], fill or self.c, width * self.s / 2.0)

    def arc(self, u, v, r, a0, a1, width=0.12, fill=None):
        x, y = self.p(u, v)
        rr = r * self.s / 2.0
        self.cv.arc(x, y, rr, rr, a0, a1, fill or self.c, width * self.s / 2.0)


def em_podium(e):      # a debate: two lecterns facing each other
    for side in (-1, 1):
        x = side * 0.52
        e.circle(x, -0.62, 0.17)
        e.poly([(x - 0.2, -0.4), (x + 0.2, -0.4), (x + 0.26, -0.18), (x - 0.26, -0.18)])
        e.poly([(x - 0.3, -0.12), (x + 0.3, -0.12), (x + 0.22, 0.85), (x - 0.22, 0.85)])
        e.rect(x - 0.36, -0.16, x + 0.36, -0.06)
    e.rect(-0.95, 0.85, 0.95, 0.97)


def em_book(e):        # an open book
    e.poly([(-0.95, -0.55), (-0.05, -0.4), (-0.05, 0.75), (-0.95, 0.6)])
    e.poly([(0.95, -0.55), (0.05, -0.4), (0.05, 0.75), (0.95, 0.6)])
    for v in (-0.2, 0.05, 0.3):
        e.line([(-0.8, v - 0.1), (-0.2, v)], 0.06, e.bg)
        e.line([(0.8, v - 0.1), (0.2, v)], 0.06, e.bg)


def em_mic(e):         # a microphone on a stand
    e.rect(-0.28, -0.95, 0.28, 0.25, r=0.28)
    e.arc(0, 0.0, 0.48, 0, 180, 0.12)
    e.line([(0, 0.48), (0, 0.82)], 0.12)
    e.rect(-0.36, 0.78, 0.36, 0.92)
    for v in (-0.6, -0.4, -0.2):
        e.line([(-0.16, v), (0.16, v)], 0.05, e.bg)


def em_cross(e):
    e.rect(-0.14, -0.95, 0.14, 0.95)
    e.rect(-0.6, -0.5, 0.6, -0.24)


def em_globe(e):
    e.circle(0, 0, 0.92)
    x, y = e.p(0, 0)
    e.cv.ellipse(x, y, 0.42 * e.s / 2.0, 0.92 * e.s / 2.0, outline=e.bg, width=0.1 * e.s / 2.0)
    e.line([(0, -0.92), (0, 0.92)], 0.1, e.bg)
    e.line([(-0.92, 0), (0.92, 0)], 0.1, e.bg)
    e.line([(-0.8, -0.46), (0.8, -0.46)], 0.08, e.bg)
    e.line([(-0.8, 0.46), (0.8, 0.46)], 0.08, e.bg)


def em_dove(e):
    e.oval(0.05, 0.12, 0.55, 0.3)
    e.circle(0.58, -0.12, 0.2)
    e.poly([(0.74, -0.14), (0.98, -0.06), (0.74, 0.0)])
    e.poly([(-0.1, 0.0), (-0.55, -0.9), (0.05, -0.55), (0.3, 0.0)])
    e.poly([(-0.4, 0.1), (-0.98, -0.05), (-0.9, 0.35), (-0.35, 0.35)])


def em_lamp(e):        # an oil lamp with its flame
    e.oval(0, 0.45, 0.72, 0.32)
    e.poly([(0.5, 0.3), (0.98, 0.1), (0.95, 0.25), (0.6, 0.55)])
    e.poly([(-0.5, 0.35), (-0.9, 0.2), (-0.92, 0.42), (-0.6, 0.6)])
    e.poly([(0.82, 0.05), (0.72, -0.5), (0.9, -0.85), (1.0, -0.35), (0.92, 0.05)], ACCENT_HI)
    e.rect(-0.3, 0.72, 0.3, 0.9)


def em_scroll(e):
    e.rect(-0.6, -0.7, 0.6, 0.7)
    e.circle(-0.62, -0.7, 0.18)
    e.circle(0.62, 0.7, 0.18)
    e.rect(-0.8, -0.88, 0.6, -0.7)
    e.rect(-0.6, 0.7, 0.8, 0.88)
    for v in (-0.35, -0.1, 0.15, 0.4):
        e.line([(-0.4, v), (0.4, v)], 0.07, e.bg)


def em_church(e):
    e.rect(-0.6, -0.05, 0.6, 0.9)
    e.poly([(-0.75, 0.0), (0, -0.55), (0.75, 0.0)])
    e.rect(-0.06, -0.95, 0.06, -0.5)
    e.rect(-0.2, -0.82, 0.2, -0.7)
    e.rect(-0.16, 0.42, 0.16, 0.9, fill=e.bg, r=0.16)
    e.circle(0, 0.15, 0.12, fill=e.bg)


def em_family(e):      # three people
    for u, h, r in ((-0.55, 0.1, 0.2), (0.55, 0.1, 0.2), (0.0, 0.3, 0.16)):
        e.circle(u, -0.45 + h, r)
        e.rect(u - r * 1.5, -0.2 + h + r * 0.5, u + r * 1.5, 0.9, r=r)


def em_heart(e):
    e.circle(-0.42, -0.3, 0.48)
    e.circle(0.42, -0.3, 0.48)
    e.poly([(-0.88, -0.15), (0.88, -0.15), (0, 0.9)])


def em_crown(e):
    e.poly([(-0.9, 0.5), (-0.9, -0.5), (-0.45, 0.0), (0, -0.75), (0.45, 0.0), (0.9, -0.5),
            (0.9, 0.5)])
    e.rect(-0.9, 0.58, 0.9, 0.78)
    for u, v in ((-0.9, -0.6), (0, -0.85), (0.9, -0.6)):
        e.circle(u, v, 0.12)


def em_candle(e):
    e.rect(-0.3, -0.2, 0.3, 0.9, r=0.05)
    e.poly([(0, -0.95), (0.22, -0.5), (0, -0.28), (-0.22, -0.5)], ACCENT_HI)
    e.rect(-0.6, 0.82, 0.6, 0.95)


def em_sunrise(e):     # the sun over mountains
    e.circle(0.25, -0.2, 0.38, fill=ACCENT_HI)
    e.poly([(-0.98, 0.85), (-0.35, -0.2), (0.1, 0.4), (0.45, 0.05), (0.98, 0.85)])


def em_staff(e):       # a shepherd's crook
    e.arc(-0.05, -0.45, 0.42, 180, 360, 0.18)
    e.line([(0.37, -0.45), (0.37, 0.95)], 0.18)
    e.line([(-0.47, -0.45), (-0.47, -0.2)], 0.18)


def em_tablets(e):     # the two tablets of the law
    for u in (-0.47, 0.47):
        e.rect(u - 0.42, -0.55, u + 0.42, 0.9)
        e.circle(u, -0.5, 0.42)
        for v in (-0.35, -0.05, 0.25, 0.55):
            e.line([(u - 0.2, v), (u + 0.2, v)], 0.07, e.bg)


def em_chalice(e):
    e.poly([(-0.62, -0.85), (0.62, -0.85), (0.45, -0.2), (0.0, 0.05), (-0.45, -0.2)])
    e.rect(-0.08, 0.0, 0.08, 0.7)
    e.oval(0, 0.78, 0.5, 0.14)


def em_anchor(e):
    e.circle(0, -0.72, 0.2, fill=None, outline=e.c, width=0.12)
    e.line([(0, -0.52), (0, 0.85)], 0.16)
    e.line([(-0.4, -0.3), (0.4, -0.3)], 0.14)
    e.arc(0, 0.2, 0.7, 20, 160, 0.16)
    e.poly([(-0.75, 0.3), (-0.9, 0.55), (-0.55, 0.5)])
    e.poly([(0.75, 0.3), (0.9, 0.55), (0.55, 0.5)])


def em_star(e):
    pts = []
    for i in range(10):
        ang = -math.pi / 2 + i * math.pi / 5
        r = 0.95 if i % 2 == 0 else 0.4
        pts.append((r * math.cos(ang), r * math.sin(ang) + 0.05))
    e.poly(pts)


def em_tree(e):
    e.rect(-0.12, 0.3, 0.12, 0.95)
    e.circle(0, -0.35, 0.55)
    e.circle(-0.45, 0.05, 0.4)
    e.circle(0.45, 0.05, 0.4)


def em_bubbles(e):     # two speech bubbles: a talk show
    e.rect(-0.95, -0.8, 0.35, 0.05, r=0.2)
    e.poly([(-0.6, 0.0), (-0.75, 0.35), (-0.35, 0.0)])
    e.rect(-0.25, -0.2, 0.95, 0.6, fill=ACCENT_HI, r=0.2)
    e.poly([(0.55, 0.55), (0.75, 0.9), (0.3, 0.55)], ACCENT_HI)


def em_tv(e):
    e.rect(-0.9, -0.6, 0.9, 0.65, r=0.12)
    e.rect(-0.72, -0.45, 0.72, 0.5, fill=e.bg, r=0.06)
    e.poly([(-0.2, -0.25), (0.3, 0.02), (-0.2, 0.3)])
    e.line([(-0.35, -0.95), (0, -0.62), (0.35, -0.95)], 0.08)
    e.rect(-0.35, 0.72, 0.35, 0.85)


def em_headphones(e):
    e.arc(0, 0.1, 0.75, 180, 360, 0.16)
    e.rect(-0.95, 0.05, -0.5, 0.8, r=0.15)
    e.rect(0.5, 0.05, 0.95, 0.8, r=0.15)


def em_hourglass(e):
    e.rect(-0.7, -0.95, 0.7, -0.8)
    e.rect(-0.7, 0.8, 0.7, 0.95)
    e.poly([(-0.55, -0.8), (0.55, -0.8), (0.08, 0.0), (0.55, 0.8), (-0.55, 0.8), (-0.08, 0.0)])
    e.poly([(-0.3, -0.55), (0.3, -0.55), (0.0, -0.12)], e.bg)
    e.poly([(0.0, 0.35), (0.38, 0.72), (-0.38, 0.72)], ACCENT_HI)


def em_question(e):    # the question series: a bubble with a question mark
    e.rect(-0.95, -0.85, 0.95, 0.55, r=0.35)
    e.poly([(-0.4, 0.45), (-0.6, 0.95), (0.0, 0.5)])


def em_note(e):        # beamed music notes
    e.oval(-0.52, 0.62, 0.3, 0.22)
    e.oval(0.5, 0.45, 0.3, 0.22)
    e.rect(-0.3, -0.7, -0.18, 0.6)
    e.rect(0.72, -0.88, 0.84, 0.42)
    e.poly([(-0.3, -0.7), (0.84, -0.88), (0.84, -0.6), (-0.3, -0.42)])


def em_film(e):
    e.rect(-0.95, -0.7, 0.95, 0.7, r=0.08)
    for i in range(5):
        u = -0.75 + i * 0.375
        e.rect(u - 0.09, -0.6, u + 0.09, -0.45, fill=e.bg)
        e.rect(u - 0.09, 0.45, u + 0.09, 0.6, fill=e.bg)
    e.rect(-0.8, -0.32, 0.8, 0.32, fill=e.bg)
    e.poly([(-0.15, -0.22), (0.25, 0.0), (-0.15, 0.22)])


def em_radio(e):
    e.rect(-0.95, -0.4, 0.95, 0.85, r=0.15)
    e.line([(-0.55, -0.4), (0.6, -0.95)], 0.08)
    e.circle(-0.4, 0.22, 0.36, fill=e.bg)
    e.circle(-0.4, 0.22, 0.18)
    for v in (0.0, 0.22, 0.44):
        e.line([(0.15, v), (0.75, v)], 0.08, e.bg)


def em_satellite(e):
    e.rect(-0.2, -0.2, 0.2, 0.2)
    e.rect(-0.95, -0.15, -0.3, 0.15)
    e.rect(0.3, -0.15, 0.95, 0.15)
    e.line([(-0.3, 0), (-0.2, 0)], 0.08)
    e.arc(0, 0.55, 0.3, 200, 340, 0.1)
    e.line([(0, 0.2), (0, 0.35)], 0.08)


def em_camera(e):
    e.rect(-0.9, -0.45, 0.45, 0.45, r=0.12)
    e.poly([(0.45, -0.15), (0.95, -0.45), (0.95, 0.45), (0.45, 0.15)])
    e.circle(-0.22, 0.0, 0.26, fill=e.bg)
    e.circle(-0.22, 0.0, 0.13)


def em_house(e):
    e.poly([(-0.95, 0.0), (0, -0.85), (0.95, 0.0)])
    e.rect(-0.65, -0.05, 0.65, 0.9)
    e.rect(-0.18, 0.35, 0.18, 0.9, fill=e.bg)
    e.rect(0.4, -0.75, 0.6, -0.3)


def em_pen(e):
    e.poly([(0.55, -0.95), (0.95, -0.55), (-0.45, 0.85), (-0.85, 0.45)])
    e.poly([(-0.85, 0.45), (-0.45, 0.85), (-0.98, 0.98)], ACCENT_HI)
    e.line([(0.35, -0.75), (0.75, -0.35)], 0.08, e.bg)


def em_people(e):      # a community: people around
    e.circle(0, -0.5, 0.22)
    e.rect(-0.35, -0.2, 0.35, 0.5, r=0.3)
    for u in (-0.68, 0.68):
        e.circle(u, -0.25, 0.17)
        e.rect(u - 0.27, 0.0, u + 0.27, 0.65, r=0.22)
    e.rect(-0.95, 0.72, 0.95, 0.85)


def em_link(e):        # two chain links
    for (u, v) in ((-0.32, 0.32), (0.32, -0.32)):
        e.circle(u, v, 0.5, fill=None, outline=e.c, width=0.2)


EMBLEMS = {
    "podium": em_podium, "book": em_book, "mic": em_mic, "cross": em_cross, "globe": em_globe,
    "dove": em_dove, "lamp": em_lamp, "scroll": em_scroll, "church": em_church,
    "family": em_family, "heart": em_heart, "crown": em_crown, "candle": em_candle,
    "sunrise": em_sunrise, "staff": em_staff, "tablets": em_tablets, "chalice": em_chalice,
    "anchor": em_anchor, "star": em_star, "tree": em_tree, "bubbles": em_bubbles, "tv": em_tv,
    "headphones": em_headphones, "hourglass": em_hourglass, "question": em_question,
    "note": em_note, "film": em_film, "radio": em_radio, "satellite": em_satellite,
    "camera": em_camera, "house": em_house, "pen": em_pen, "people": em_people, "link": em_link,
}

# Tile colours: the top of each tile's gradient
HUES = {
    "navy": (36, 58, 104), "teal": (20, 86, 94), "plum": (82, 44, 96), "forest": (30, 80, 54),
    "maroon": (106, 38, 44), "slate": (56, 66, 86), "indigo": (50, 48, 112),
    "bronze": (100, 70, 30), "ink": (24, 34, 56),
}

# ---------------------------------------------------------------------------
# The Photo store
# ---------------------------------------------------------------------------

CATALOGUE_SIZES = {
    (37, 54): (10, 16, 21, 23, 32, 35, 41, 42, 44),
    (35, 55): (65, 66),
    (66, 55): (11, 20),
    (67, 56): (14, 33, 54),
    (39, 37): (12, 13),
    (39, 36): (15, 43, 55),
    (37, 53): (36, 37),
    (39, 20): (17, 18, 19, 34, 40, 56, 57, 58, 59),
    (38, 19): (24,),
    (37, 25): (38, 39, 60, 61, 62, 63, 64),
}

# The programme series' pictures: index -> (emblem, hue, part number or 0)
SERIES_PICTURES = {
    24: ("book", "navy", 0),            # series 2
    15: ("mic", "teal", 0),             # series 3
    12: ("cross", "maroon", 1), 13: ("cross", "maroon", 2),            # series 4
    17: ("globe", "teal", 1), 18: ("globe", "teal", 2), 19: ("globe", "teal", 3),  # series 5
    33: ("dove", "indigo", 0),          # series 6
    43: ("lamp", "bronze", 0),          # series 7
    36: ("scroll", "slate", 0),         # series 8
    61: ("church", "navy", 1), 62: ("church", "navy", 2),              # series 9
    57: ("family", "forest", 0),        # series 10
    37: ("heart", "maroon", 0),         # series 11
    38: ("crown", "plum", 0),           # series 12
    20: ("candle", "bronze", 0),        # series 13
    55: ("sunrise", "indigo", 0),       # series 14
    54: ("staff", "forest", 0),         # series 15
    60: ("tablets", "slate", 0),        # series 16
    11: ("chalice", "plum", 0),         # series 17
    63: ("anchor", "teal", 1), 64: ("anchor", "teal", 2),              # series 18
    34: ("star", "indigo", 0),          # series 19
    14: ("tree", "forest", 0),          # series 20
    59: ("bubbles", "navy", 0),         # series 21
    39: ("tv", "slate", 0),             # series 22
    58: ("headphones", "plum", 0),      # series 23
    40: ("hourglass", "bronze", 0),     # series 24
    56: ("question", "ink", 0),         # the question series
}

# Series 1, the debates: every clip its own picture, told apart by colour.
DEBATE_PICTURES = {65: "navy", 32: "maroon", 23: "teal", 16: "plum", 35: "forest", 10: "bronze",
                   41: "indigo", 66: "slate", 42: "maroon", 44: "teal", 21: "navy"}

# Link sites: index -> (emblem, label, hue)
LINK_PICTURES = {
    0: ("globe", "WEB", "navy"), 1: ("tv", "TV", "maroon"), 2: ("people", "GROUP", "forest"),
    3: ("tv", "DAXMOOR", "bronze"), 4: ("book", "STUDY", "plum"), 5: ("house", "SITE", "slate"),
    6: ("mic", "KELVANE", "teal"), 7: ("heart", "FAITH", "indigo"),
    8: ("pen", "BLOG", "slate"), 9: ("headphones", "TALK", "maroon"),
}
LINK_SIZE = (38, 50)

# Radio stations: index -> call letters (top line, bottom line)
RADIO_PICTURES = {25: ("RMN", "DZXL"), 26: ("", "DZRH"), 27: ("RADYO", "NATIN"), 28: ("", "DWIZ"),
                  45: ("", "DZBB"), 46: ("", "DZRB")}
RADIO_SIZE = (66, 52)

# Weather and traffic pictures: index -> (kind, label)
WEATHER_PICTURES = {48: ("disk", "PACIFIC"), 49: ("map_sea", "SE ASIA"), 50: ("map_east", "FAR EAST"),
                    51: ("map_gulf", "US GULF"), 52: ("satellite", "NATIONAL"),
                    53: ("camera", "TRAFFIC")}
WEATHER_SIZE = (66, 52)

# Songs and others (collection 1): index -> (emblem, label, part)
SONG_PICTURES = {74: ("note", "HYMNS", 1), 75: ("note", "HYMNS", 2), 76: ("note", "SONGS", 0),
                 77: ("heart", "THANKS", 0), 78: ("film", "FILMS", 0), 79: ("question", "BIBLE Q", 1),
                 22: ("question", "BIBLE Q", 2), 47: ("globe", "EARTH", 0)}
SONG_SIZE = (50, 52)

# The New Testament in eight languages: index -> language mark
BIBLE_PICTURES = {80: "TL", 81: "EN", 87: "ES", 82: "FR", 83: "DE", 84: "IT", 85: "PT", 86: "NL"}
BIBLE_SIZE = (39, 20)

BACKGROUNDS = {29: "large", 30: "small", 31: "mini"}


def tile(w, h, hue):
    """A picture's tile: a gradient of its colour with a fine inner frame."""
    top = HUES[hue]
    bottom = mix(top, (6, 9, 16), 0.62)
    cv = Canvas(w, h, bottom)
    cv.gradient(top, bottom)
    cv.rrect(0.5, 0.5, w - 0.5, h - 0.5, 1.5, outline=mix(top, (255, 255, 255), 0.22), width=0.75)
    return cv, mix(top, bottom, 0.5)


def badge(img, n, x, y):
    """A small amber disc with a part number, centred on (x, y)."""
    cv = Canvas(img.size[0] // SCALE, img.size[1] // SCALE)
    cv.ellipse(x, y, 5.5, 5.5, fill=ACCENT, outline=INK_DARK, width=0.8)
    img.alpha_composite(cv.done())
    text(img, (x, y + 0.5), str(n), font("sansb", 9), INK_DARK, "mm")


def emblem_picture(w, h, name, hue, part=0, label=""):
    cv, bg = tile(w, h, hue)
    colour = (236, 226, 204)
    wide = w >= 1.6 * h
    if label and not wide:
        s = min(w - 10, h - 20)
        EMBLEMS[name](E(cv, w / 2.0, (h - 10) / 2.0, s, colour, bg))
    elif wide and h < 30:
        s = h - 4
        EMBLEMS[name](E(cv, 4 + s / 2.0 + (0 if part or label else (w - s - 8) / 2.0), h / 2.0, s,
                        colour, bg))
    else:
        s = min(w, h) - (12 if min(w, h) > 30 else 7)
        EMBLEMS[name](E(cv, w / 2.0 - (3 if part and w < 1.6 * h and h < 30 else 0), h / 2.0, s,
                        colour, bg))
    img = cv.done()
    if name == "question":
        s_q = min(w - 10, h - 20) if label else min(w, h) - 12
        cy_q = ((h - 10) / 2.0 if label else h / 2.0) - 0.15 * s_q / 2.0
        text(img, (w / 2.0, cy_q), "?", font("sansb", int(s_q * 0.55)), (70, 40, 90), "mm")
    if label:
        if wide and h < 30:
            text(img, ((h + w) / 2.0 + 1, h / 2.0 + 0.5), label, font("condb", 8), TEXT_DIM, "mm")
        else:
            lf = font("condb", 7 if len(label) > 6 else 8)
            text(img, (w / 2.0, h - 6), label, lf, ACCENT, "mm")
    if part:
        if wide and h < 30:
            if label:
                badge(img, part, w - 6, h / 2.0)
            else:
                text(img, (w - 9, h / 2.0 + 0.5), "%d" % part, font("sansb", 10), ACCENT, "mm")
        else:
            badge(img, part, w - 7, 7 if label else h - 7)
    return img


def debate_picture(w, h, hue):
    cv, bg = tile(w, h, hue)
    s = w - 9
    em_podium(E(cv, w / 2.0, (h - 12) / 2.0 + 1, s, (236, 226, 204), bg))
    img = cv.done()
    text(img, (w / 2.0, h - 8), "VS", font("sansb", 9), ACCENT, "mm")
    return img


def question_series_picture(w, h):
    cv, bg = tile(w, h, "ink")
    s = h - 5
    em_question(E(cv, 3 + s / 2.0, h / 2.0, s, ACCENT, bg))
    img = cv.done()
    text(img, (3 + s / 2.0, h / 2.0 - 1), "?", font("sansb", 10), INK_DARK, "mm")
    text(img, ((s + w) / 2.0 + 2, h / 2.0 + 0.5), "Q&A", font("condb", 9), TEXT, "mm")
    return img


def radio_picture(w, h, call):
    cv, bg = tile(w, h, "maroon" if call[1] in ("DZRH", "DZBB") else "navy")
    EMBLEMS["radio"](E(cv, 13, h / 2.0 - 4, 18, (236, 226, 204), bg))
    img = cv.done()
    text(img, (13, h / 2.0 + 11), "AM", font("condb", 8), ACCENT, "mm")
    top, bottom = call
    cx = 24 + (w - 24) / 2.0
    if top:
        text(img, (cx, h / 2.0 - 8), top, font("condb", 9 if len(top) > 3 else 11), TEXT_DIM, "mm")
        text(img, (cx, h / 2.0 + 6), bottom, font("condb", 11 if len(bottom) > 4 else 13), TEXT, "mm")
    else:
        text(img, (cx, h / 2.0), bottom, font("condb", 13), TEXT, "mm")
    return img


def weather_picture(w, h, kind, label):
    if kind == "camera":
        cv, bg = tile(w, h, "slate")
        # a road under a fly-over, seen by a camera
        cv.poly([(w * 0.3, h - 12), (w * 0.45, 8), (w * 0.55, 8), (w * 0.9, h - 12)], (60, 68, 84))
        cv.rect(4, 20, w - 4, 25, (120, 130, 150))
        for i in range(4):
            cv.rect(w * 0.47 + i * 0.4, 12 + i * 9, w * 0.5 + i * 0.6, 16 + i * 9, ACCENT_HI)
        EMBLEMS["camera"](E(cv, 14, 12, 16, (236, 226, 204), bg))
        img = cv.done()
        text(img, (w - 4, 5), "LIVE", font("condb", 7), LIVE_RED, "ra")
    else:
        cv = Canvas(w, h, (6, 12, 26))
        cv.gradient((10, 22, 48), (4, 8, 18))
        cloud = (206, 218, 236, 170)
        land = (56, 96, 78)
        if kind == "disk":
            cx, cy, r = w / 2.0, h / 2.0 - 4, min(w, h) / 2.0 - 8
            cv.ellipse(cx, cy, r, r, fill=(24, 54, 104))
            cv.ellipse(cx - 4, cy - 2, r * 0.45, r * 0.3, fill=land)
            for (dx, dy, rx, ry) in ((-6, -8, 9, 3), (5, -2, 10, 3), (-3, 6, 8, 3), (8, 9, 5, 2)):
                cv.ellipse(cx + dx, cy + dy, rx, ry, fill=cloud)
            cv.ellipse(cx, cy, r, r, outline=(120, 170, 230), width=0.8)
        elif kind == "satellite":
            EMBLEMS["satellite"](E(cv, w / 2.0, h / 2.0 - 5, 30, (236, 226, 204), (8, 14, 30)))
            cv.arc(w / 2.0, h / 2.0 + 20, 22, 10, 200, 340, (110, 160, 230), 1.0)
        else:
            shapes = {
                "map_sea": [[(4, 8), (24, 6), (30, 18), (22, 24), (8, 20)],
                            [(36, 26), (50, 22), (58, 32), (44, 36)], [(20, 30), (30, 34), (24, 38)]],
                "map_east": [[(4, 4), (40, 4), (44, 16), (30, 26), (12, 30), (4, 22)],
                             [(48, 10), (56, 8), (58, 22), (50, 28)]],
                "map_gulf": [[(4, 4), (62, 4), (62, 14), (50, 20), (46, 34), (36, 24), (20, 26),
                              (10, 18), (4, 18)], [(28, 30), (36, 28), (40, 34), (30, 36)]],
            }[kind]
            for shape in shapes:
                cv.poly(shape, land)
            for (x, y, rx, ry) in ((18, 14, 10, 3), (40, 24, 12, 4), (30, 8, 9, 2.5), (54, 16, 6, 3)):
                cv.ellipse(x, y, rx, ry, fill=cloud)
        img = cv.done()
        text(img, (w - 4, 5), "IR", font("condb", 7), ACCENT, "ra")
    band = Image.new("RGBA", (w * SCALE, 12 * SCALE), (6, 9, 16, 190))
    img.alpha_composite(band, (0, (h - 12) * SCALE))
    text(img, (w / 2.0, h - 6), label, font("condb", 8), TEXT, "mm")
    return img


def bible_picture(w, h, mark):
    cv, bg = tile(w, h, "maroon")
    book(cv, 3, 2.5, 12, h - 5, (236, 226, 204), (140, 40, 44))
    img = cv.done()
    text(img, (19 + (w - 19) / 2.0, h / 2.0 + 0.5), mark, font("condb", 10), TEXT, "mm")
    return img


def book(cv, x, y, w, h, cover, spine):
    """A closed book seen from the front: cover, spine and page edge."""
    cv.rrect(x, y, x + w, y + h, 1.2, fill=cover)
    cv.rect(x + 0.2, y + 0.6, x + 2.2, y + h - 0.6, spine)
    cv.rect(x + w - 1.6, y + 1.2, x + w - 0.6, y + h - 1.2, mix(cover, (255, 255, 255), 0.5))
    cv.rect(x + 4.5, y + h * 0.3, x + w - 3, y + h * 0.3 + 1, spine)


def photo(index):
    """The Photo(index) picture."""
    if index in BACKGROUNDS:
        return background(BACKGROUNDS[index])
    for size, indices in CATALOGUE_SIZES.items():
        if index in indices:
            w, h = size
            if index in DEBATE_PICTURES:
                return debate_picture(w, h, DEBATE_PICTURES[index])
            if index == 56:
                return question_series_picture(w, h)
            name, hue, part = SERIES_PICTURES[index]
            return emblem_picture(w, h, name, hue, part)
    if index in LINK_PICTURES:
        name, label, hue = LINK_PICTURES[index]
        return emblem_picture(LINK_SIZE[0], LINK_SIZE[1], name, hue, 0, label)
    if index in RADIO_PICTURES:
        return radio_picture(RADIO_SIZE[0], RADIO_SIZE[1], RADIO_PICTURES[index])
    if index in WEATHER_PICTURES:
        return weather_picture(WEATHER_SIZE[0], WEATHER_SIZE[1], *WEATHER_PICTURES[index])
    if index in SONG_PICTURES:
        name, label, part = SONG_PICTURES[index]
        return emblem_picture(SONG_SIZE[0], SONG_SIZE[1], name, "plum" if name != "globe" else "teal",
                              part, label)
    if index in BIBLE_PICTURES:
        return bible_picture(BIBLE_SIZE[0], BIBLE_SIZE[1], BIBLE_PICTURES[index])
    raise KeyError(index)


PHOTO_INDICES = list(range(0, 67)) + list(range(74, 88))


# ---------------------------------------------------------------------------
# Skins of the buttons
# ---------------------------------------------------------------------------

def face(w, h, look, r=3.0, inset=(0, 0, 0, 0)):
    """A button face in the given look; returns the canvas and the glyph colour."""
    top, bottom, edge, glyph = LOOKS[look]
    cv = Canvas(w, h)
    l, t, rr, b = inset
    cv.grad_rrect(l, t, w - rr, h - b, r, top, bottom, outline=edge, width=1.0,
                  shine=look not in ("dim", "down"))
    return cv, glyph


# Pixel-art glyphs of the smallest buttons, on a grid the size of the button.
GLYPHS = {
    "videoDefaultSize": [
        "..........",
        ".#......#.",
        "..........",
        "...####...",
        "...#++#...",
        "...#++#...",
        "...####...",
        "..........",
        ".#......#.",
        "..........",
    ],
    "videoFitToSize": [
        "..........",
        ".###..###.",
        ".##....##.",
        ".#.#..#.#.",
        "....++....",
        "....++....",
        ".#.#..#.#.",
        ".##....##.",
        ".###..###.",
        "..........",
    ],
    "VideoFull": [
        "..........",
        ".###..###.",
        ".#......#.",
        ".#.####.#.",
        "...####...",
        "...####...",
        ".#.####.#.",
        ".#......#.",
        ".###..###.",
        "..........",
    ],
    "AlwaysOnTop": [
        "..........",
        "...####...",
        "....##....",
        "....##....",
        "..######..",
        "....++....",
        "....##....",
        "....#+....",
        "..........",
        "..........",
    ],
    "DisplayQuestion": [
        "..........",
        "...####...",
        "..##..##..",
        "......##..",
        ".....##...",
        "....##....",
        "....##....",
        "..........",
        "....##....",
        "..........",
    ],
    "ControlsShow": [
        "............",
        "............",
        ".....##.....",
        "....####....",
        "...##++##...",
        ".....##.....",
        ".....##.....",
        "............",
        "..########..",
        "..########..",
        "............",
        "............",
    ],
    "ControlsHide": [
        "............",
        "............",
        ".....##.....",
        ".....##.....",
        "...##++##...",
        "....####....",
        ".....##.....",
        "............",
        "..########..",
        "..++++++++..",
        "............",
        "............",
    ],
    "SmallScrn": [
        "............",
        "..########..",
        "..#+++++.#..",
        "..#+++++.#..",
        "..#......#..",
        "..########..",
        "............",
        "............",
    ],
    "BigScrn": [
        "..........",
        "..........",
        ".########.",
        ".#++++++#.",
        ".#+++++.#.",
        ".#+++++.#.",
        ".#+++++.#.",
        ".#......#.",
        ".########.",
        "..........",
        "..........",
        "..........",
    ],
    "QAStop": [
        "............",
        "............",
        "............",
        "............",
        "....####....",
        "....####....",
        "....####....",
        "....####....",
        "............",
        "............",
        "............",
        "............",
    ],
}


def pixel_skin(name, w, h, look):
    cv, glyph = face(w, h, look, r=2.0 if min(w, h) <= 10 else 2.5)
    img = cv.done()
    rows = GLYPHS[name]
    pixels(img, 0, 0, rows, glyph)
    return img


def plain_skin(w, h, look, r=3.0, inset=(0, 0, 0, 0)):
    cv, _ = face(w, h, look, r, inset)
    return cv.done()


def live_skin(w, h, look, channel, mark, mini=False):
    cv, glyph = face(w, h, "up" if look == "focus" else look, r=3.0 if mini else 4.0)
    stripe = CHANNEL[channel]
    if mini:
        cv.rrect(3, 2, w - 3, 4, 1, fill=stripe)
    else:
        cv.rrect(4, 3, w - 4, 5.5, 1.2, fill=stripe)
        cx, cy = w / 2.0, 16.0
        ring = ACCENT if look in ("over", "focus") else mix(glyph, FACE_BOT, 0.35)
        cv.ellipse(cx, cy, 7.5, 7.5, outline=ring, width=1.2)
        cv.poly([(cx - 2.4, cy - 4.0), (cx + 4.3, cy), (cx - 2.4, cy + 4.0)],
                ACCENT if look in ("over", "focus") else glyph)
    if look == "focus":
        cv.rrect(0.5, 0.5, w - 0.5, h - 0.5, 4.0, outline=ACCENT, width=1.0)
    img = cv.done()
    if mini:
        text(img, (w / 2.0, h / 2.0 + 2), mark, font("sansb", 9), glyph, "mm")
    else:
        text(img, (w / 2.0, 31), mark, font("sansb", 10 if len(mark) == 1 else 9), glyph, "mm")
        if look == "focus":
            dot = Canvas(w, h)
            dot.ellipse(w - 5.5, 9.5, 2.2, 2.2, fill=LIVE_RED)
            img.alpha_composite(dot.done())
    return img


def speed_skin(w, h, look, code):
    cv, glyph = face(w, h, look, r=3.0)
    img = cv.done()
    fnt = font("narrowb", 8 if len(code) > 2 else 9)
    text(img, (w / 2.0, h / 2.0 + 0.5), code, fnt, glyph, "mm")
    return img


def vector_skin(w, h, look, draw, r=4.0):
    cv, glyph = face(w, h, look, r)
    draw(cv, w, h, glyph, look)
    return cv.done()


def g_link(cv, w, h, c, look):
    cx, cy = w / 2.0, h / 2.0
    lay = Canvas(w, h)
    for dx in (-3.2, 3.2):
        lay.rrect(cx + dx - 5, cy - 2.8, cx + dx + 5, cy + 2.8, 2.8, outline=c, width=1.6)
    rot = lay.im.rotate(-40, resample=Image.BICUBIC, center=(cx * lay.k, cy * lay.k))
    cv.im.alpha_composite(rot)


def g_radio(cv, w, h, c, look):
    cx, cy = w / 2.0, h / 2.0 + 1.5
    bg = LOOKS[look][1]
    cv.rrect(cx - 8, cy - 4.5, cx + 8, cy + 6.5, 2, fill=c)
    cv.line([(cx - 5, cy - 4.5), (cx + 5, cy - 10)], c, 1.2)
    cv.ellipse(cx - 3.5, cy + 1, 3.2, 3.2, fill=bg)
    cv.ellipse(cx - 3.5, cy + 1, 1.3, 1.3, fill=c)
    for y in (-1.5, 1, 3.5):
        cv.line([(cx + 1.5, cy + y), (cx + 6, cy + y)], bg, 0.9)


def g_satellite(cv, w, h, c, look):
    cx, cy = w / 2.0, h / 2.0
    lay = Canvas(w, h)
    lay.rect(cx - 2.2, cy - 2.2, cx + 2.2, cy + 2.2, c)
    for side in (-1, 1):
        x0 = cx + side * 3.4
        x1 = cx + side * 9.5
        lay.rect(min(x0, x1), cy - 2.2, max(x0, x1), cy + 2.2, c)
        lay.line([(cx + side * 2.2, cy), (cx + side * 3.4, cy)], c, 0.8)
    rot = lay.im.rotate(35, resample=Image.BICUBIC, center=(cx * lay.k, cy * lay.k))
    cv.im.alpha_composite(rot)
    cv.arc(cx + 3, cy + 3, 6.5, 6.5, 20, 80, mix(c, ACCENT, 0.6), 1.0)


def g_house(cv, w, h, c, look):
    cx, cy = w / 2.0, h / 2.0 + 0.5
    bg = LOOKS[look][1]
    cv.poly([(cx - 8.5, cy - 0.5), (cx, cy - 8), (cx + 8.5, cy - 0.5)], c)
    cv.rect(cx - 6, cy - 1, cx + 6, cy + 7.5, c)
    cv.rect(cx - 1.6, cy + 2.5, cx + 1.6, cy + 7.5, bg)
    cv.rect(cx + 3.2, cy - 7, cx + 5, cy - 3.5, c)


def g_viewer(kind):
    """Miniatures of the viewer each button switches to."""
    def draw(cv, w, h, c, look):
        bg = LOOKS[look][1]
        if kind == "mini":
            x0, y0, x1, y1 = w / 2.0 - 6, h / 2.0 - 4.5, w / 2.0 + 6, h / 2.0 + 4.5
            cv.rrect(x0, y0, x1, y1, 1.2, outline=c, width=1.0)
            cv.rect(x0 + 2.5, y0 + 2, x1 - 2.5, y1 - 2, c)
        elif kind == "small":
            x0, y0, x1, y1 = w / 2.0 - 13, h / 2.0 - 6.5, w / 2.0 + 13, h / 2.0 + 6.5
            cv.rrect(x0, y0, x1, y1, 1.5, outline=c, width=1.0)
            cv.rect(x0 + 2.5, y0 + 2.5, x0 + 13, y1 - 2.5, c)
            for i in range(3):
                cv.rect(x0 + 15, y0 + 2.5 + i * 3, x1 - 2.5, y0 + 4.5 + i * 3, mix(c, bg, 0.35))
        else:
            x0, y0, x1, y1 = w / 2.0 - 10, h / 2.0 - 7.5, w / 2.0 + 10, h / 2.0 + 7.5
            cv.rrect(x0, y0, x1, y1, 1.5, outline=c, width=1.0)
            cv.rect(x0 + 2.5, y0 + 2.5, x0 + 7, y1 - 2.5, mix(c, bg, 0.35))
            cv.rect(x0 + 8.5, y0 + 2.5, x1 - 2.5, y1 - 2.5, c)
    return draw


def g_music(cv, w, h, c, look):
    e = E(cv, w / 2.0, h / 2.0, min(w, h) - 9, c, LOOKS[look][1])
    em_note(e)


def bible_button_skin(w, h, look, mark):
    if not mark:
        return vector_skin(w, h, look, g_music)
    cv, glyph = face(w, h, look, r=4.0)
    cover = ACCENT if look == "over" else (220, 206, 178)
    book(cv, w / 2.0 - 8, 4, 16, h - 8, cover, (128, 36, 42))
    img = cv.done()
    text(img, (w / 2.0 + 1, h / 2.0 + 0.5), mark, font("condb", 7), (70, 24, 28), "mm")
    return img


def title_skin(w, h, look, size):
    """The title pictures: the mark and the word Vimora, with a tagline where it fits."""
    cv = Canvas(w, h)
    mark = h - 2 if size == "large" else h - 1
    x0, y0 = 1, (h - mark) / 2.0
    glow = look == "over"
    cv.grad_rrect(x0, y0, x0 + mark, y0 + mark, mark * 0.28, ACCENT_HI if glow else ACCENT,
                  (214, 122, 18), shine=False)
    cx, cy = x0 + mark / 2.0, y0 + mark / 2.0
    tri = mark * 0.22
    cv.poly([(cx - tri * 0.8, cy - tri), (cx + tri * 1.1, cy), (cx - tri * 0.8, cy + tri)], INK_DARK)
    img = cv.done()
    word = TEXT if not glow else (255, 255, 255)
    if size == "large":
        text(img, (mark + 9, h / 2.0 + 1), "Vimora", font("sansb", 25), word, "lm")
        wx = mark + 9 + font("sansb", 25).getlength("Vimora") + 12
        line = Image.new("RGBA", (SCALE, (h - 12) * SCALE), rgba(PANEL_HI))
        img.alpha_composite(line, (int(wx) * SCALE, 6 * SCALE))
        text(img, (wx + 11, h / 2.0 - 6), "ELMSTEAD WEB TELEVISION", font("sansb", 9),
             ACCENT if not glow else ACCENT_HI, "lm")
        text(img, (wx + 11, h / 2.0 + 7), "Live channels  \u00b7  Programmes  \u00b7  Questions  \u00b7  Bible",
             font("sans", 9), TEXT_DIM, "lm")
    else:
        fs = 10 if size == "small" else 11
        text(img, (mark + 5, h / 2.0 + 0.5), "Vimora", font("sansb", fs), word, "lm")
        wx = mark + 5 + font("sansb", fs).getlength("Vimora") + 6
        tagline = "\u00b7  Elmstead web television" if size == "small" else "\u00b7  Elmstead webTV"
        text(img, (wx, h / 2.0 + 0.5), tagline, font("sans", 8 if size == "small" else 9),
             ACCENT if not glow else ACCENT_HI, "lm")
    return img


def background_card_skin(w, h, look, kind):
    """The background buttons of the live and speed panels: a whole card."""
    cv = Canvas(w, h)
    cv.grad_rrect(0, 0, w, h, 6, mix(PANEL, (255, 255, 255), 0.04), PANEL, outline=PANEL_EDGE,
                  shine=True)
    if kind == "live":
        groups = [("HARROWGATE TV", "harrowgate", 8, 89), ("KELVANE", "kelvane", 92, 117),
                  ("DAXMOOR", "daxmoor", 126, 207)]
        for x in (8, 36, 64, 92, 126, 154, 182):
            cv.rrect(x - 1, 18, x + 26, 60, 5, fill=WELL)
        for _, ch, x0, x1 in groups:
            cv.rect(x0 + 1, 14, x1 - 1, 15, mix(CHANNEL[ch], PANEL, 0.35 if look == "up" else 0.0))
        img = cv.done()
        for label, ch, x0, x1 in groups:
            text(img, ((x0 + x1) / 2.0, 8), label, font("condb", 8),
                 TEXT if look == "over" else mix(TEXT, CHANNEL[ch], 0.35), "mm")
        dot = Canvas(w, h)
        dot.ellipse(5, 8, 1.8, 1.8, fill=LIVE_RED)
        img.alpha_composite(dot.done())
        return img
    # speed
    for x in (35, 50, 67, 84):
        cv.rrect(x - 1, 18, x + 16, 35, 4, fill=WELL)
    gx, gy = 17, 31
    cv.arc(gx, gy, 11, 11, 180, 360, mix(TEXT_DIM, PANEL, 0.3), 2.0)
    cv.arc(gx, gy, 11, 11, 300, 360, ACCENT, 2.0)
    cv.line([(gx, gy), (gx + 6.5, gy - 6.5)], TEXT if look == "over" else TEXT_DIM, 1.3)
    cv.ellipse(gx, gy, 1.8, 1.8, fill=ACCENT)
    img = cv.done()
    text(img, (5, 8), "SPEED", font("condb", 8), TEXT if look == "over" else TEXT_DIM, "lm")
    text(img, (w - 6, 8), "kbps", font("cond", 8), ACCENT, "rm")
    return img


DISABLED_LOOK = {
    # the disabled skin shows the state the button stands for where it has one
    "videoDefaultSize": "lit", "videoFitToSize": "lit", "AlwaysOnTop": "lit",
    "Option1": "lit", "Option2": "lit", "Option3": "lit", "Option4": "lit", "QAContPlay": "lit",
}

LINK_GLYPHS = {"SupportedLinks": g_link, "iRadio": g_radio, "SatPic": g_satellite, "Homepage": g_house}
VIEWER_GLYPHS = {"MiniViewer": "mini", "SmallViewer": "small", "LargeViewer": "large"}
LIVE_MARKS = {"VimoraLive1": ("harrowgate", "1"), "VimoraLive2": ("harrowgate", "2"),
              "VimoraLive3": ("harrowgate", "3"), "VimoraLive4": ("kelvane", "KV"),
              "DaxmoorLive1": ("daxmoor", "1"), "DaxmoorLive2": ("daxmoor", "2"),
              "DaxmoorLive3": ("daxmoor", "3")}
MINI_MARKS = {"Vimora1": ("harrowgate", "1"), "Vimora2": ("harrowgate", "2"),
              "Vimora3": ("harrowgate", "3"), "Vimora4": ("kelvane", "K"),
              "daxmoor1": ("daxmoor", "1"), "daxmoor2": ("daxmoor", "2"),
              "daxmoor3": ("daxmoor", "3")}
SPEED_CODES = {"Option1": "28", "Option2": "56", "Option3": "64", "Option4": "128"}
TITLE_SIZES = {"OrlaTitle": "large", "OrlaTitle1": "small", "OrlaTitle2": "mini"}
BIBLE_MARKS = {name: mark for name, _, mark in wl.BIBLE}

# What lies behind each button, for the soft edges of its skin.
MATTE_CARD = {"ButtonBox3": (0, 0, 0), "ButtonBox1": CARD, "BibleButBoxIn": CARD,
              "BibleButtonBox": CARD, "LiveBcastBox": WELL, "MiniViewerButtons": CARD,
              "MdemSpdBox": WELL, "LinkBox": CARD, "QAContPlayBox": CARD}
ON_BARE_BACKGROUND = {"Sarado", "MiniViewer", "SmallViewer", "LargeViewer", "ControlsShow",
                      "ControlsHide", "LiveBcastBgrnd", "MdemSpeedBack"}


def control_pixels(picture):
    """The size in pixels a skinned button takes from a skin picture of `picture`
    pixels: the picture's size in hundredths of a millimetre (at 96 dots per
    inch), divided by 1.76 and taken as twips; ButtonEx::skinSize does the
    same. From 222 pixels up a picture may give a larger button."""
    himetric = math.floor(picture * 2540 / 96 + 0.5)
    return wl.px(himetric / 1.76)


def picture_pixels(control):
    """The largest picture size that gives a button `control` pixels."""
    for picture in range(control, 0, -1):
        if control_pixels(picture) == control:
            return picture
    raise ValueError("no skin picture gives a button %d pixels" % control)


def skin_size(b):
    """The size of button b's skin pictures: its own size, less what the size
    arithmetic adds (the 440-pixel title is drawn 439 pixels wide)."""
    return picture_pixels(b.width), picture_pixels(b.height)


def skin_look(b, state):
    if state == "disabled":
        return DISABLED_LOOK.get(b.name, "dim")
    return state


def draw_skin(b, state):
    """The skin of button b in one state, as RGBA at its skin size."""
    (w, h), name = skin_size(b), b.name
    look = skin_look(b, state)
    if name in TITLE_SIZES:
        return title_skin(w, h, look, TITLE_SIZES[name])
    if name in GLYPHS:
        return pixel_skin(name, w, h, look)
    if name in LIVE_MARKS:
        return live_skin(w, h, look, *LIVE_MARKS[name])
    if name in MINI_MARKS:
        return live_skin(w, h, look, *MINI_MARKS[name], mini=True)
    if name in SPEED_CODES:
        return speed_skin(w, h, look, SPEED_CODES[name])
    if name in LINK_GLYPHS:
        return vector_skin(w, h, look, LINK_GLYPHS[name])
    if name in VIEWER_GLYPHS:
        return vector_skin(w, h, look, g_viewer(VIEWER_GLYPHS[name]))
    if name in BIBLE_MARKS:
        return bible_button_skin(w, h, look, BIBLE_MARKS[name])
    if name == "LiveBcastBgrnd":
        return background_card_skin(w, h, look, "live")
    if name == "MdemSpeedBack":
        return background_card_skin(w, h, look, "speed")
    if name.startswith("SegBut"):
        # a gap of one pixel around each topic button keeps the numbers apart
        return plain_skin(w, h, look, r=3.0, inset=(1, 1, 1, 1))
    if name == "Sarado":
        return plain_skin(w, h, look, r=6.0)
    if name in ("MinimizeButton", "ExitButton"):
        if look == "over" and name == "ExitButton":
            cv = Canvas(w, h)
            cv.grad_rrect(0, 0, w, h, 3, (128, 40, 40), (92, 26, 28), outline=(255, 90, 79))
            return cv.done()
        return plain_skin(w, h, look, r=3.0)
    if name == "QAContPlay":
        cv, _ = face(w, h, look, r=6.0)
        return cv.done()
    # the scroll buttons of the two strips: their arrows are their captions
    return plain_skin(w, h, look, r=4.0)


def skin_matte_and_key(b):
    """The colour behind the button and the see-through colour its skin uses."""
    matte = BASE_MID if b.name in ON_BARE_BACKGROUND else MATTE_CARD.get(b.parent, PANEL)
    tc = b.props.get("TransparentColor", wl.DEFAULTS["TransparentColor"])
    if tc == 0xFF0000:
        return matte, KEY
    if tc & 0x80000000:
        # A system colour: its pixels are not ours to know, so the skin has no
        # see-through pixels at all and its corners take the colour behind.
        return matte, None
    return matte, (tc & 0xFF, (tc >> 8) & 0xFF, (tc >> 16) & 0xFF)


def skin_image(b, state):
    matte, key = skin_matte_and_key(b)
    img = draw_skin(b, state)
    if key is None:
        return flatten(img, matte, key=KEY, threshold=0)
    return flatten(img, matte, key=key, threshold=64)


# ---------------------------------------------------------------------------
# Container pictures (with an alpha channel: their corners show what is behind)
# ---------------------------------------------------------------------------

def container_picture(name, w, h):
    cv = Canvas(w, h)
    cv.grad_rrect(0, 0, w, h, 5, mix(CARD, (255, 255, 255), 0.03), CARD, outline=CARD_EDGE)
    if name == "ButtonBox1":
        cv.rrect(4, 3, 168, 27, 3, fill=WELL)           # around the black strip window
        cv.rrect(175, 2, 222, 26, 4, fill=WELL)         # under the arrows
    elif name == "BibleButtonBox":
        cv.rrect(4, 0.5, 179, 35, 4, fill=WELL)         # around the strip window
        cv.rrect(188, 3, 236, 36, 5, fill=WELL)
    elif name == "LinkBox":
        for b in wl.link_buttons():
            cv.rrect(b.left - 1.5, b.top - 1.5, b.left + b.width + 1.5, b.top + b.height + 1.5, 5,
                     fill=WELL)
    elif name == "QAContPlayBox":
        cv.rrect(6, 2, 22, 18, 4, fill=WELL)
        cv.rrect(55, 2, 71, 18, 4, fill=WELL)
    elif name == "MiniViewerButtons":
        spans = [("harrowgate", 8, 60), ("kelvane", 63, 79), ("daxmoor", 86, 136)]
        for _, x0, x1 in spans:
            cv.rrect(x0 - 2, 5, x1 + 2, 29, 4, fill=WELL)
        for ch, x0, x1 in spans:
            cv.rect(x0 + 1, 29.5, x1 - 1, 30.5, CHANNEL[ch])
    return cv.done()


# ---------------------------------------------------------------------------
# Window backgrounds: Photo 29, 30 and 31
# ---------------------------------------------------------------------------

def card(cv, x0, y0, x1, y1, r=6, fill=PANEL):
    cv.grad_rrect(x0, y0, x1, y1, r, mix(fill, (255, 255, 255), 0.035), fill, outline=PANEL_EDGE,
                  shine=True)


def video_bezel(cv, rect, margin=4):
    x, y, w, h = rect
    cv.rrect(x - margin - 2, y - margin - 2, x + w + margin + 2, y + h + margin + 2, 8,
             fill=(6, 9, 15), outline=PANEL_EDGE)
    cv.rrect(x - 1, y - 1, x + w + 1, y + h + 1, 2, outline=(48, 64, 92), width=1.0)


def background(viewer):
    v = wl.VIEWERS[viewer]
    w, h = v["size"]
    cv = Canvas(w, h, BASE_BOT)
    cv.gradient(BASE_TOP, BASE_BOT)
    # a thin frame round the window, lighter at the top
    cv.rrect(0, 0, w, h, 0, outline=(40, 54, 80), width=1.0)
    labels = []
    if viewer == "large":
        card(cv, 4, 4, 250, 246)                          # Bible strip and question box
        cv.rect(10, 51.5, 244, 52.5, PANEL_EDGE)
        card(cv, 12, 248, 250, 426)                       # topic strip, title and clips
        cv.rrect(24, 300, 242, 424, 3, fill=WELL)         # under the clip panel
        card(cv, 252, 6, 783, 54)                         # title and window commands
        cv.rrect(700, 32, 772, 50, 4, fill=WELL)          # the video command row
        video_bezel(cv, v["WMPnBrowserBox"])
        cv.rrect(364, 500, 633, 546, 6, fill=WELL, outline=PANEL_EDGE)   # clock line
        cv.rrect(367, 503, 630, 543, 4, outline=(30, 44, 66))
        question_placeholder(cv, v["Tanong"])
        labels.append(("question", v["Tanong"]))
    elif viewer == "small":
        card(cv, 3, 10, 245, 209)                         # video with its side rail
        video_bezel(cv, v["WMPnBrowserBox"], margin=2)
        card(cv, 248, 5, 488, 172)                        # title, commands and clips
        cv.rrect(252, 47, 472, 170, 3, fill=WELL)
    else:
        card(cv, 5, 5, 254, 28)                           # title and window commands
        card(cv, 3, 30, 245, 222)                         # video with its side rail
        video_bezel(cv, v["WMPnBrowserBox"], margin=2)
        cv.rect(6, 168, 23, 169, PANEL_EDGE)
    img = cv.done()
    for kind, rect in labels:
        x, y, rw, rh = rect
        text(img, (x + rw / 2.0, y + rh / 2.0 + 34), "Questions and excerpts", font("sansb", 10),
             (76, 96, 130), "mm")
        text(img, (x + rw / 2.0, y + rh / 2.0 + 50), "appear here while a clip plays",
             font("sans", 9), (62, 80, 110), "mm")
    return img.convert("RGB")


def question_placeholder(cv, rect):
    x, y, w, h = rect
    cx, cy = x + w / 2.0, y + h / 2.0 - 14
    col = (34, 48, 74)
    e = E(cv, cx, cy, 64, col, PANEL)
    em_question(e)
    cv.poly([(cx - 6, cy - 13), (cx + 6, cy - 13), (cx + 6, cy - 7), (cx - 6, cy - 7)], col)
    # a question mark cut out of the bubble
    cv.arc(cx, cy - 10, 8, 8, 180, 420, PANEL, 4.0)
    cv.line([(cx + 3.5, cy - 3.5), (cx, cy + 1), (cx, cy + 5)], PANEL, 4.0)
    cv.ellipse(cx, cy + 11, 2.6, 2.6, fill=PANEL)


# ---------------------------------------------------------------------------
# The hand cursor
# ---------------------------------------------------------------------------

HAND = [
    "....KK...........",
    "...KWWK..........",
    "...KWWK..........",
    "...KWWK..........",
    "...KWWK..........",
    "...KWWKKK........",
    "...KWWKWWKKK.....",
    "...KWWKWWKWWKK...",
    "...KWWKWWKWWKWWK.",
    "KK.KWWKWWKWWKWWK.",
    "KWKKWWWWWWWWWWWK.",
    "KWWKWWWWWWWWWWWK.",
    ".KWWWWWWWWWWWWWK.",
    "..KWWWWWWWWWWWWK.",
    "..KWWWWWWWWWWWWK.",
    "...KWWWWWWWWWWK..",
    "...KWWWWWWWWWWK..",
    "....KWWWWWWWWK...",
    "....KWWWWWWWWK...",
    "....KKKKKKKKKK...",
]
HAND_OFFSET = (wl.HAND_HOTSPOT[0] - 4, wl.HAND_HOTSPOT[1])   # the tip's outline is at column 4


DESKTOP_ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)


def desktop_icon_path(size):
    return os.path.join(wl.REPO, "dist", "icons", "hicolor", "%dx%d" % (size, size), "apps", "org.example.Vimora.png")


def app_icon(size=64):
    """The window's and the notification area's icon: the accent play sign on a navy tile."""
    big = size * 4
    img = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle([4, 4, big - 5, big - 5], radius=big // 5, fill=(16, 26, 43, 255),
                        outline=ACCENT, width=big // 24)
    c = big / 2
    r = big * 0.27
    d.polygon([(c - r * 0.7, c - r), (c - r * 0.7, c + r), (c + r, c)], fill=ACCENT_HI)
    return img.resize((size, size), Image.LANCZOS)


def hand_cursor():
    img = Image.new("RGBA", (32, 32), (0, 0, 0, 0))
    ox, oy = HAND_OFFSET
    for y, row in enumerate(HAND):                       # a soft shadow, down and right
        for x, ch in enumerate(row):
            if ch in "KW":
                img.putpixel((ox + x + 1, oy + y + 1), (0, 0, 0, 70))
    for y, row in enumerate(HAND):
        for x, ch in enumerate(row):
            if ch == "K":
                img.putpixel((ox + x, oy + y), (0, 0, 0, 255))
            elif ch == "W":
                img.putpixel((ox + x, oy + y), (255, 255, 255, 255))
    return img


# ---------------------------------------------------------------------------
# Previews: the window as each viewer shows it, buttons drawn as the skinned
# button draws them (skin with its see-through pixels, caption centred)
# ---------------------------------------------------------------------------

# Controls each viewer moves out of view.
OUT_OF_VIEW = {
    "large": [],
    "small": ["BibleButtonBox", "OrlaTitle", "OrlaTitle2", "AlwaysOnTop", "SmallScrn", "BigScrn",
              "MiniViewerButtons"],
    "mini": ["BibleButtonBox", "OrlaTitle", "OrlaTitle1", "ButtonBox1", "LiveBcastBox",
             "MdemSpdBox", "LinkBox"],
}
CREATION_ORDER = [
    "QAContPlayBox", "BibleButtonBox", "ButtonBox1", "MiniViewerButtons", "OrlaTitle",
    "Tanong", "WMPnBrowserBox", "LinkBox", "MdemSpdBox", "LiveBcastBox", "ExitButton",
    "ClipButton", "ControlsShow", "ControlsHide", "videoFitToSize", "AlwaysOnTop", "VideoFull",
    "MinimizeButton", "videoDefaultSize", "Sarado", "MiniViewer", "SmallViewer", "DisplayQuestion",
    "OrlaTitle1", "LargeViewer", "OrlaTitle2", "SmallScrn", "BigScrn",
]
DISABLED_AT_START = {"videoFitToSize", "Option3"}
PREVIEW_TOOLTIP_BASE = (16, 26, 43)     # the clip panel's colour that suits this look
TOPIC1_PICTURES = wl.make_catalogue.topic_pictures(1)


def system_colour(value):
    known = {0x8000000E: (255, 255, 255), 0x80000012: (0, 0, 0)}
    if value & 0x80000000:
        return known.get(value, (0, 0, 0))
    return (value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF)


def see_through(skin, key):
    img = skin.convert("RGBA")
    if key is not None:
        data = [(r, g, b, 0) if (r, g, b) == key else (r, g, b, 255) for r, g, b, _ in img.getdata()]
        img.putdata(data)
    return img


def caption_layer(b, state):
    """The caption as the skinned button draws it, on a layer of the button's size."""
    lay = Image.new("RGBA", (b.width, b.height), (0, 0, 0, 0))
    caption = b.props.get("Caption", "")
    if not caption:
        return lay
    family, points, bold = b.props.get("Font", "Arial,8.25,0").split(",")
    size = int(round(float(points) * 96 / 72))
    if family == "Wingdings":
        caption = {"\u00d7": "\u25c0", "\u00d8": "\u25b6"}.get(caption, caption)
        fnt = font("sansb", size - 3)
    else:
        fnt = font("arialb" if bold == "1" else "arial", size)
    colour_key = "HighlightColor" if state == "over" else "ForeColor"
    colour = system_colour(b.props.get(colour_key, wl.DEFAULTS[colour_key]))
    tw = int(round(fnt.getlength(caption)))
    ascent, descent = fnt.getmetrics()
    x = b.width // 2 - tw // 2 + b.props.get("CaptionOffsetX", 0)
    y = b.height // 2 - (ascent + descent) // 2 + b.props.get("CaptionOffsetY", 0)
    text(lay, (x, y), caption, fnt, colour, "la")
    return lay


def button_picture(b, state):
    path = b.props["Skin" + state[0].upper() + state[1:]]
    skin = Image.open(os.path.join(ASSETS, path[2:])).convert("RGB")
    _, key = skin_matte_and_key(b)
    # the control is as large as its skin makes it; the skin lies at its top left
    img = Image.new("RGBA", (b.width, b.height), (0, 0, 0, 0))
    img.paste(see_through(skin, key), (0, 0))
    img.alpha_composite(caption_layer(b, state))
    return img


def viewer_places(viewer):
    """Window-level places in a viewer: start-up places, then the viewers' changes."""
    places = {}
    for b in wl.inventory():
        if b.parent == wl.WINDOW:
            places[b.name] = (b.left, b.top, b.width, b.height)
    for name, parent, left, top, w, h, _ in wl.CONTAINERS:
        if parent == wl.WINDOW:
            places[name] = (left, top, w, h)
    places.update({"WMPnBrowserBox": (260, 64, 496, 412), "ClipTitle1": (22, 281, 216, 15),
                   "ClipButton": (27, 304, 212, 117), "Clock": (368, 504, 261, 37),
                   "Tanong": (28, 58, 210, 184)})
    chain = {"large": ["large"], "small": ["small"], "mini": ["small", "mini"]}[viewer]
    for step in chain:
        for name, rect in wl.VIEWERS[step].items():
            if name != "size":
                places[name] = rect
        for name in OUT_OF_VIEW[step]:
            x, _, w, h = places[name]
            places[name] = (x, 1500, w, h)
    return places


def preview(viewer):
    buttons = {b.name: b for b in wl.inventory()}
    children = {}
    for b in buttons.values():
        children.setdefault(b.parent, []).append(b)
    img = background(viewer).convert("RGBA")
    places = viewer_places(viewer)

    def put(pic, x, y, clip=None):
        lay = Image.new("RGBA", img.size, (0, 0, 0, 0))
        lay.paste(pic, (x, y), pic)
        if clip:
            cx, cy, cw, ch = clip
            mask = Image.new("L", img.size, 0)
            ImageDraw.Draw(mask).rectangle([cx, cy, cx + cw - 1, cy + ch - 1], fill=255)
            lay.putalpha(Image.composite(lay.getchannel("A"), Image.new("L", img.size, 0), mask))
        img.alpha_composite(lay)

    def state_of(b):
        return "disabled" if b.name in DISABLED_AT_START else "up"

    def draw_button(b, x, y, clip=None):
        put(button_picture(b, state_of(b)), x, y, clip)

    # labels first: they lie beneath every other control
    x, y, w, h = places["ClipTitle1"]
    lab = Image.new("RGBA", (w, h), rgba(PREVIEW_TOOLTIP_BASE))
    ImageDraw.Draw(lab).rectangle([0, 0, w - 1, h - 1], outline=(0, 0, 0))
    text(lab, (w / 2.0, h / 2.0), "1. The Great Debates", font("arial", 11), (255, 255, 128), "mm")
    put(lab, x, y)
    x, y, w, h = places["Clock"]
    lab = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    # the clock line wraps at a blank when it is wider than its label
    fnt, lines = font("sansb", 15), [""]
    for word in "Thursday  13 December 2007  03:05:09 PM".split(" "):
        trial = (lines[-1] + " " + word) if lines[-1] else word
        if fnt.getlength(trial.strip()) > w and lines[-1].strip():
            lines.append(word)
        else:
            lines[-1] = trial
    step = sum(fnt.getmetrics())
    for i, line in enumerate(lines):
        top = h / 2.0 - step * len(lines) / 2.0 + step * i
        text(lab, (w / 2.0, top), line.strip(), fnt, (128, 255, 128), "ma")
    put(lab, x, y)

    for name in reversed(CREATION_ORDER):
        x, y, w, h = places[name]
        if y >= img.size[1]:
            continue
        if name in buttons:
            draw_button(buttons[name], x, y)
        elif name == "WMPnBrowserBox":
            vid = Canvas(w, h, (0, 0, 0))
            vid.gradient((18, 30, 52), (4, 6, 10))
            v = vid.done()
            text(v, (w / 2.0, h / 2.0), "Daxmoor Live 1", font("sansb", 14), (90, 110, 140), "mm")
            put(v, x, y)
        elif name == "ClipButton":
            panel = Image.new("RGBA", (w, h), rgba(PREVIEW_TOOLTIP_BASE))
            lefts = [30, 551, 1072, 1593, 2114, 2635]
            for k, index in enumerate(TOPIC1_PICTURES):
                bx = int(round(lefts[k % 6] / 15.0))
                by = int(round((24 if k < 6 else 930) * 0.9549072 / 15.0))
                bw, bh = int(round(521 / 15.0)), int(round(870 * 0.9549072 / 15.0))
                btn = Image.new("RGBA", (bw, bh), (192, 192, 192, 255))
                ImageDraw.Draw(btn).rectangle([0, 0, bw - 1, bh - 1], outline=(128, 128, 128))
                pic = photo(index)
                btn.alpha_composite(pic.crop(((pic.size[0] - bw) // 2, (pic.size[1] - bh) // 2,
                                              (pic.size[0] - bw) // 2 + bw,
                                              (pic.size[1] - bh) // 2 + bh)))
                panel.alpha_composite(btn, (bx, by))
            put(panel, x, y)
        elif name == "Tanong":
            continue                              # hidden after start-up
        else:
            container(name, x, y, children, put, draw_button)
    return img.convert("RGB")


def container(name, x, y, children, put, draw_button):
    geometry = {c[0]: c for c in wl.CONTAINERS}
    _, _, _, _, w, h, look = geometry[name]
    if isinstance(look, str):
        put(Image.open(os.path.join(ASSETS, look[2:])).convert("RGBA"), x, y)
    kids = sorted(children.get(name, []), key=lambda b: b.name not in ("LiveBcastBgrnd", "MdemSpeedBack"))
    for b in kids:
        draw_button(b, x + b.left, y + b.top)
    if name == "ButtonBox1":
        sx, sy = x + 6, y + 5
        put(Image.new("RGBA", (160, 20), (0, 0, 0, 255)), sx, sy)
        for b in children["ButtonBox3"]:
            if b.left < 160:
                draw_button(b, sx + b.left, sy + b.top, clip=(sx, sy, 160, 20))
    elif name == "BibleButtonBox":
        ox, oy = x + 6, y + 2
        for b in children["BibleButBoxIn"]:
            draw_button(b, ox + b.left, oy + b.top, clip=(ox, oy, 171, 31))
    elif name == "QAContPlayBox":
        box = Image.new("RGBA", (29, 19), (255, 255, 192, 255))
        ImageDraw.Draw(box).rectangle([0, 0, 28, 18], outline=(120, 120, 120))
        text(box, (14.5, 9.5), "0", font("arial", 11), (0, 0, 0), "mm")
        put(box, x + 23, y + 1)


# ---------------------------------------------------------------------------
# Writing everything
# ---------------------------------------------------------------------------

def double_size_path(path):
    """Where the double-size version of a picture lies: photo29.png, photo29@2x.png."""
    stem, ext = os.path.splitext(path)
    return stem + "@2x" + ext


def write_skins_and_backgrounds(buttons, scale):
    """Writes the skins, the container pictures and the window backgrounds drawn
    at `scale`; returns the files written."""
    global SCALE
    SCALE = scale
    try:
        name_of = (lambda path: path) if scale == 1 else double_size_path
        files = []
        for index in BACKGROUNDS:
            files.append(os.path.join(ASSETS, "photos", name_of("photo%d.png" % index)))
            save_png(photo(index), files[-1])
        done = set()
        for b in buttons:
            for key, state in b.states():
                path = b.props[key]
                if path in done:
                    continue
                done.add(path)
                img = skin_image(b, state)
                w, h = skin_size(b)
                assert img.size == (w * scale, h * scale), (b.name, img.size)
                files.append(os.path.join(ASSETS, name_of(path[2:])))
                save_png(img, files[-1])
        for name, _, _, _, w, h, look in wl.CONTAINERS:
            if isinstance(look, str):
                files.append(os.path.join(ASSETS, name_of(look[2:])))
                save_png(container_picture(name, w, h), files[-1])
        return files
    finally:
        SCALE = 1


def write_all():
    buttons = wl.inventory()
    wl.check(buttons)
    written = 0
    for index in PHOTO_INDICES:
        if index not in BACKGROUNDS:
            save_png(photo(index), os.path.join(ASSETS, "photos", "photo%d.png" % index))
            written += 1
    # Screens of two device pixels per pixel draw the double-size versions,
    # drawn by the same code at scale 2 (not enlarged from the pixels at scale 1).
    pictures = write_skins_and_backgrounds(buttons, 1) + write_skins_and_backgrounds(buttons, 2)
    written += len(pictures)
    # The cursor carries its hotspot (the fingertip) in the picture itself.
    save_png(hand_cursor(), os.path.join(ASSETS, "cursors", "hand.png"),
             {"HotspotX": wl.HAND_HOTSPOT[0], "HotspotY": wl.HAND_HOTSPOT[1]})
    save_png(app_icon(), os.path.join(ASSETS, "icons", "vimora.png"))
    written += 2
    # The desktop's icon theme gets the same icon in its usual sizes.
    for size in DESKTOP_ICON_SIZES:
        save_png(app_icon(size), desktop_icon_path(size))
        written += 1
    # pictures no longer drawn by this script would stay in the binary: remove them
    keep = {os.path.join(ASSETS, "photos", "photo%d.png" % i) for i in PHOTO_INDICES}
    keep |= set(pictures)
    keep.add(os.path.join(ASSETS, "cursors", "hand.png"))
    for folder in ("photos", "skins", "cursors"):
        for name in os.listdir(os.path.join(ASSETS, folder)):
            path = os.path.join(ASSETS, folder, name)
            if path not in keep:
                if CHECK:
                    STALE.append(path)
                else:
                    os.remove(path)
    return written


def main():
    if CHECK:
        write_all()
        if STALE:
            sys.exit("not what %s draws:\n  %s" % (os.path.basename(__file__), "\n  ".join(STALE)))
        return
    wl.main()
    n = write_all()
    print("%d pictures written" % n)
    if "--preview" in sys.argv:
        out = sys.argv[sys.argv.index("--preview") + 1]
        for viewer in ("large", "small", "mini"):
            img = preview(viewer)
            os.makedirs(out, exist_ok=True)
            img.save(os.path.join(out, "preview_%s.png" % viewer))
            img.resize((img.size[0] * 2, img.size[1] * 2), Image.NEAREST).save(
                os.path.join(out, "preview_%s_x2.png" % viewer))
        print("previews written to %s" % out)


if __name__ == "__main__":
    main()
