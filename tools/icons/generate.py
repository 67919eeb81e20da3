#!/usr/bin/env python3
"""Builds the client's picture set in pic/ from icons.tsv.

Each row of the table names a resource path, a Tabler icon (or one of the
drawings below, written "@name:args"), a size, a look and options. Every
picture is composed as one SVG, rendered with rsvg-convert and shrunk with
optipng; animations are rendered frame by frame and joined with ImageMagick
and gifsicle. The script also writes pic/pic.qrc.

Usage: tools/icons/generate.py [--tabler DIR] [--only SUBSTRING] [--keep-svg DIR]
"""

import argparse
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
PIC = os.path.join(ROOT, "pic")
CUSTOM = os.path.join(HERE, "custom")

# Resource prefix -> folder under pic/ (the qrc maps them back).
PREFIXES = [
    (":/picorvane/", "orvane/", "/picorvane"),
    (":/pic/", "", "/pic"),
    (":/png/", "png/", "/png"),
]

# Theme colours of the dark client.
BG = "#252F3F"
BG_DARK = "#192433"
BG_DEEP = "#0F1721"
PANEL = "#344257"
PANEL2 = "#404D61"
SEL = "#339CFF"
HOVER = "#4CAFFF"
TEXT = "#FFFFFF"
DIM = "#939FB1"
ACCENT = "#FFB94B"
GREY = "#C5CFDC"
DISABLED = "#5E6A7A"
RED = "#FF5A5A"
GREEN = "#8BD86D"

# look -> (colour, opacity)
LOOKS = {
    "normal": (GREY, 1.0),
    "white": (TEXT, 1.0),
    "hover": (HOVER, 1.0),
    "active": (HOVER, 1.0),
    "pressed": (SEL, 1.0),
    "disabled": (DISABLED, 1.0),
    "online": (TEXT, 1.0),
    "offline": (DIM, 0.75),
    "dim": (DIM, 1.0),
    "alarm": (RED, 1.0),
    "accent": (ACCENT, 1.0),
    "green": (GREEN, 1.0),
    "blue": (HOVER, 1.0),
    "dark": (BG_DARK, 1.0),
}


def look_colour(look):
    if look.startswith("#"):
        return look, 1.0
    if look not in LOOKS:
        raise ValueError("unknown look %r" % look)
    return LOOKS[look]


# ---------------------------------------------------------------- icons

class IconSource:
    def __init__(self, tabler_dir):
        self.tabler = tabler_dir
        self.cache = {}

    def body(self, name):
        """Inner SVG of a 24x24 icon and whether it is a filled one."""
        if name in self.cache:
            return self.cache[name]
        filled = False
        if name.startswith("filled/"):
            path = os.path.join(self.tabler, "filled", name[7:] + ".svg")
            filled = True
        elif name.startswith("custom/"):
            path = os.path.join(CUSTOM, name[7:] + ".svg")
        else:
            path = os.path.join(self.tabler, "outline", name + ".svg")
        if not os.path.exists(path):
            raise FileNotFoundError("icon %s not found (%s)" % (name, path))
        with open(path, encoding="utf-8") as f:
            text = f.read()
        m = re.search(r"<svg[^>]*>(.*)</svg>", text, re.S)
        inner = m.group(1)
        # Tabler's invisible bounding box path.
        inner = re.sub(r'<path stroke="none" d="M0 0h24v24H0z" fill="none"\s*/>', "", inner)
        if 'fill="currentColor"' in text.split(">", 1)[0] or "icons-tabler-filled" in text:
            filled = True
        self.cache[name] = (inner.strip(), filled)
        return self.cache[name]


def glyph(src, name, x, y, size, colour, opacity=1.0, sw=2.0, rotate=0, extra=""):
    """An icon placed in the square (x, y, size) in pixels."""
    inner, filled = src.body(name)
    inner = inner.replace("currentColor", colour)
    s = size / 24.0
    rot = " rotate(%g 12 12)" % rotate if rotate else ""
    if filled:
        style = 'fill="%s" stroke="none"' % colour
    else:
        style = ('fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" '
                 'stroke-linejoin="round"' % (colour, sw))
    op = ' opacity="%g"' % opacity if opacity < 1 else ""
    return ('<g transform="translate(%g %g) scale(%g)%s" %s%s%s>%s</g>'
            % (x, y, s, rot, style, op, extra, inner))


def svg_doc(w, h, body, defs=""):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            '<defs>%s</defs>%s</svg>' % (w, h, w, h, defs, body))


def parse_size(text):
    if "x" in text:
        w, h = text.split("x")
        return int(w), int(h)
    return int(text), int(text)


def parse_opts(text):
    opts = {}
    if not text:
        return opts
    for part in text.split(","):
        part = part.strip()
        if not part:
            continue
        if "=" in part:
            k, v = part.split("=", 1)
            opts[k.strip()] = v.strip()
        else:
            opts[part] = "1"
    return opts


def background(w, h, desc):
    """Plates behind a glyph: circle:#c, round:#c, tile:#c1:#c2, pill:#c."""
    kind, _, rest = desc.partition(":")
    cols = rest.split(":") if rest else [PANEL]
    if kind == "circle":
        r = min(w, h) / 2.0
        return '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (w / 2.0, h / 2.0, r, cols[0]), ""
    if kind == "round":
        rx = min(w, h) * 0.18
        return '<rect x="0" y="0" width="%d" height="%d" rx="%g" fill="%s"/>' % (w, h, rx, cols[0]), ""
    if kind == "pill":
        return '<rect x="0" y="0" width="%d" height="%d" rx="%g" fill="%s"/>' % (w, h, h / 2.0, cols[0]), ""
    if kind == "tile":
        c1, c2 = cols[0], cols[1] if len(cols) > 1 else cols[0]
        defs = ('<linearGradient id="tile" x1="0" y1="0" x2="1" y2="1">'
                '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
                % (c1, c2))
        rx = min(w, h) * 0.22
        body = ('<rect x="2" y="2" width="%d" height="%d" rx="%g" fill="url(#tile)"/>'
                '<rect x="2.5" y="2.5" width="%d" height="%d" rx="%g" fill="none" stroke="#FFFFFF" '
                'stroke-opacity="0.18"/>' % (w - 4, h - 4, rx, w - 5, h - 5, rx))
        return body, defs
    raise ValueError("unknown background %r" % desc)


def icon_picture(src, w, h, name, colour, opacity, opts):
    """A Tabler or custom icon with optional plate, badge and outline."""
    body, defs = "", ""
    if "bg" in opts:
        body, defs = background(w, h, opts["bg"])
    pad = float(opts.get("pad", 0))
    g = min(w, h) - 2 * pad
    x0 = (w - g) / 2.0 + float(opts.get("dx", 0))
    y0 = (h - g) / 2.0 + float(opts.get("dy", 0))
    sw = float(opts.get("sw", 2))
    rot = float(opts.get("rotate", 0))
    main = ""
    if "outline" in opts:
        # A dark rim so that a cursor stays visible over any video.
        main += glyph(src, name, x0, y0, g, opts["outline"], 1.0, sw + 2.5, rot)
    main += glyph(src, name, x0, y0, g, colour, 1.0, sw, rot)
    if "badge" in opts:
        bs = g * float(opts.get("badgesize", 0.62))
        bx, by = x0 + g - bs + bs * 0.12, y0 + g - bs + bs * 0.12
        cx, cy = bx + bs / 2.0, by + bs / 2.0
        defs += ('<mask id="cut" maskUnits="userSpaceOnUse" x="0" y="0" width="%d" height="%d">'
                 '<rect width="%d" height="%d" fill="#fff"/><circle cx="%g" cy="%g" r="%g" fill="#000"/></mask>'
                 % (w, h, w, h, cx, cy, bs * 0.62))
        bcol, bop = look_colour(opts.get("badgelook", "")) if opts.get("badgelook") else (colour, 1.0)
        if opacity < 1 and not opts.get("badgelook"):
            bop = 1.0
        badge = glyph(src, opts["badge"], bx, by, bs, bcol, bop, float(opts.get("badgesw", 2.6)))
        body += '<g mask="url(#cut)">%s</g>%s' % (main, badge)
    else:
        body += main
    if opacity < 1:
        body = '<g opacity="%g">%s</g>' % (opacity, body)
    return svg_doc(w, h, body, defs)


# ---------------------------------------------------------------- drawings

def d_grid(src, w, h, colour, opacity, opts, n):
    n = int(n)
    lo, hi = 1.5, w - 1.5
    span = hi - lo
    parts = ['<rect x="%g" y="%g" width="%g" height="%g" rx="1.5" fill="none" stroke="%s"/>'
             % (lo, lo, span, span, colour)]
    if n == 1:
        parts.append('<rect x="%g" y="%g" width="%g" height="%g" fill="%s" opacity="0.35"/>'
                     % (lo + 2, lo + 2, span - 4, span - 4, colour))
    for i in range(1, n):
        p = round(lo + span * i / n * 1.0 - 0.5) + 0.5
        parts.append('<path d="M%g %g V%g M%g %g H%g" stroke="%s"/>' % (p, lo, hi, lo, p, hi, colour))
    return svg_doc(w, h, '<g opacity="%g" stroke-width="1">%s</g>' % (opacity, "".join(parts)))


# Pane layouts of the layout picker, as UI/video/layout_manager.cpp arranges
# them: grid size, then row, column, row span, column span of each pane.
def _square(d):
    return d, [(i // d, i % d, 1, 1) for i in range(d * d)]


LAYOUT_CELLS = {
    "0": _square(1),
    "1": (2, [(0, 0, 2, 1), (0, 1, 2, 1)]),
    "2": (3, [(0, 0, 3, 1), (0, 1, 3, 1), (0, 2, 3, 1)]),
    "3": _square(2),
    "4": (3, [(0, 0, 3, 1), (0, 1, 2, 2), (2, 1, 1, 1), (2, 2, 1, 1)]),
    "6": (3, [(0, 0, 2, 2), (0, 2, 1, 1), (1, 2, 1, 1), (2, 0, 1, 2), (2, 2, 1, 1)]),
    "7": (3, [(0, 0, 3, 1), (0, 1, 3, 1), (0, 2, 1, 1), (1, 2, 1, 1), (2, 2, 1, 1)]),
    "8": (3, [(0, 0, 2, 2), (0, 2, 1, 1), (1, 2, 1, 1), (2, 0, 1, 1), (2, 1, 1, 1), (2, 2, 1, 1)]),
    "9": (3, [(0, 0, 3, 1), (0, 1, 1, 1), (0, 2, 1, 1), (1, 1, 1, 1), (1, 2, 1, 1), (2, 1, 1, 1),
              (2, 2, 1, 1)]),
    "10": (4, [(0, 0, 3, 3)] + [(r, 3, 1, 1) for r in range(3)] + [(3, c, 1, 1) for c in range(4)]),
    "11": _square(3),
    "12": (5, [(0, 0, 4, 4)] + [(r, 4, 1, 1) for r in range(4)] + [(4, c, 1, 1) for c in range(5)]),
    "13": (4, [(0, 0, 2, 2), (0, 2, 2, 2)] + [(r, c, 1, 1) for r in (2, 3) for c in range(4)]),
    "14": (4, [(0, c, 1, 1) for c in range(4)] + [(1, 0, 1, 1), (1, 1, 2, 2), (1, 3, 1, 1), (2, 0, 1, 1),
                                                   (2, 3, 1, 1)] + [(3, c, 1, 1) for c in range(4)]),
    "15": _square(4),
    "16": (5, [(0, c, 1, 1) for c in range(5)] + [(1, 0, 1, 1), (1, 1, 3, 3), (1, 4, 1, 1), (2, 0, 1, 1),
                                                   (2, 4, 1, 1), (3, 0, 1, 1), (3, 4, 1, 1)]
           + [(4, c, 1, 1) for c in range(5)]),
    "17": _square(5),
    "18": (7, [(0, 0, 2, 2), (0, 2, 2, 2)] + [(r, c, 1, 1) for r in (0, 1) for c in (4, 5, 6)]
           + [(2, 0, 2, 2), (2, 2, 3, 3), (2, 5, 1, 1), (2, 6, 1, 1), (3, 5, 1, 1), (3, 6, 1, 1),
              (4, 0, 1, 1), (4, 1, 1, 1), (4, 5, 1, 1), (4, 6, 1, 1)]
           + [(r, c, 1, 1) for r in (5, 6) for c in range(7)]),
    "19": _square(6),
    "20": _square(8),
}


def d_layout(src, w, h, colour, opacity, opts, value):
    """A pane layout: its panes as outlined tiles; "mn" a free grid with a spare row and column."""
    lo, hi = 2.0, w - 2.0
    span = hi - lo
    parts = []
    if value == "mn":
        step = span / 3.0
        parts.append('<rect x="%g" y="%g" width="%g" height="%g" rx="1.5" fill="none" stroke="%s" '
                     'stroke-width="1.5"/>' % (lo, lo, step * 2 - 1, step * 2 - 1, colour))
        for i in (1,):
            p = lo + step * i - 0.5
            parts.append('<path d="M%g %g V%g M%g %g H%g" stroke="%s" stroke-width="1.5"/>'
                         % (p, lo, lo + step * 2 - 1, lo, p, lo + step * 2 - 1, colour))
        parts.append('<path d="M%g %g H%g M%g %g V%g" stroke="%s" stroke-width="1.5" stroke-dasharray="2 2"/>'
                     % (lo + step * 2 + 1, hi - 1, hi, hi - 1, lo + step * 2 + 1, hi, colour))
        parts.append('<path d="M%g %g L%g %g M%g %g L%g %g" stroke="%s" stroke-width="1.5" stroke-linecap="round"/>'
                     % (lo + step * 2 + 2, lo + step * 2 + 2, hi - 1, hi - 1,
                        hi - 1, lo + step * 2 + 2, lo + step * 2 + 2, hi - 1, colour))
        return svg_doc(w, h, '<g opacity="%g">%s</g>' % (opacity, "".join(parts)))
    d, cells = LAYOUT_CELLS[value]
    cell = span / d
    gap = 1.0 if d < 7 else 0.6
    for r, c, rs, cs in cells:
        x, y = lo + c * cell + gap / 2, lo + r * cell + gap / 2
        parts.append('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" fill-opacity="0.28" '
                     'stroke="%s" stroke-width="%g"/>'
                     % (x, y, cs * cell - gap, rs * cell - gap, 1.0 if d < 5 else 0.4, colour, colour,
                        1.0 if d < 6 else 0.6))
    return svg_doc(w, h, '<g opacity="%g">%s</g>' % (opacity, "".join(parts)))


def d_dot(src, w, h, colour, opacity, opts):
    cx, cy = w / 2.0, h / 2.0
    r = min(w, h) * 0.28
    body = ('<circle cx="%g" cy="%g" r="%g" fill="%s" opacity="0.28"/>'
            '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (cx, cy, min(w, h) * 0.45, colour, cx, cy, r, colour))
    return svg_doc(w, h, '<g opacity="%g">%s</g>' % (opacity, body))


def d_checkbox(src, w, h, colour, opacity, opts, state):
    s = min(w, h)
    o = 1.5
    side = s - 3
    if state == "on":
        box, mark = (DISABLED, GREY) if colour == DISABLED else (SEL, TEXT)
        body = ('<rect x="%g" y="%g" width="%g" height="%g" rx="2.5" fill="%s"/>'
                '<path d="M%g %g l%g %g l%g %g" fill="none" stroke="%s" stroke-width="1.8" '
                'stroke-linecap="round" stroke-linejoin="round"/>'
                % (o - 0.5, o - 0.5, side + 1, side + 1, box,
                   s * 0.27, s * 0.52, s * 0.16, s * 0.17, s * 0.32, -s * 0.36, mark))
    elif state == "partial":
        body = ('<rect x="%g" y="%g" width="%g" height="%g" rx="2.5" fill="none" stroke="%s"/>'
                '<rect x="%g" y="%g" width="%g" height="%g" rx="1" fill="%s"/>'
                % (o, o, side, side, colour, s * 0.3, s * 0.3, s * 0.4, s * 0.4, SEL))
    else:
        body = ('<rect x="%g" y="%g" width="%g" height="%g" rx="2.5" fill="%s" fill-opacity="0.35" '
                'stroke="%s"/>' % (o, o, side, side, BG_DEEP, colour))
    return svg_doc(w, h, '<g opacity="%g">%s</g>' % (opacity, body))


def d_radio(src, w, h, colour, opacity, opts, state):
    c = w / 2.0
    r = w / 2.0 - 1.5
    if state == "on":
        body = ('<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="1.4"/>'
                '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (c, c, r, SEL, c, c, r * 0.5, SEL))
    else:
        body = ('<circle cx="%g" cy="%g" r="%g" fill="%s" fill-opacity="0.35" stroke="%s"/>'
                % (c, c, r, BG_DEEP, colour))
    return svg_doc(w, h, '<g opacity="%g">%s</g>' % (opacity, body))


TAB_FILL = {"sel": BG, "hover": PANEL, "unsel": BG_DARK}


def d_tabmid(src, w, h, colour, opacity, opts, state):
    body = '<rect width="%d" height="%d" fill="%s"/>' % (w, h, TAB_FILL[state])
    if state == "sel":
        body += '<rect width="%d" height="2" fill="%s"/>' % (w, SEL)
    else:
        body += '<rect y="%d" width="%d" height="1" fill="%s"/>' % (h - 1, w, BG_DEEP)
    return svg_doc(w, h, body)


def d_tabedge(src, w, h, colour, opacity, opts, pair):
    """Slanted join of two neighbouring tabs; the selected one lies on top."""
    a, b = pair.split("_")
    m = w / 2.0
    parts = []

    def left_tab(state):  # right-hand slope of the tab on the left
        poly = "0,0 %g,0 %g,%d 0,%d" % (m - 4, m + 4, h, h)
        s = '<polygon points="%s" fill="%s"/>' % (poly, TAB_FILL[state])
        if state == "sel":
            s += '<polygon points="0,0 %g,0 %g,2 0,2" fill="%s"/>' % (m - 4, m - 4 + 8 * 2.0 / h, SEL)
        return s

    def right_tab(state):  # left-hand slope of the tab on the right
        poly = "%d,0 %g,0 %g,%d %d,%d" % (w, m + 4, m - 4, h, w, h)
        s = '<polygon points="%s" fill="%s"/>' % (poly, TAB_FILL[state])
        if state == "sel":
            s += '<polygon points="%d,0 %g,0 %g,2 %d,2" fill="%s"/>' % (w, m + 4, m + 4 - 8 * 2.0 / h, w, SEL)
        return s

    layers = []
    if a != "null":
        layers.append((a == "sel", left_tab(a)))
    if b != "null":
        layers.append((b == "sel", right_tab(b)))
    layers.sort(key=lambda t: t[0])
    parts = [s for _, s in layers]
    if a != "null" and b != "null" and a != "sel" and b != "sel":
        # a thin divider between two plain tabs
        parts.append('<path d="M%g 6 L%g %d" stroke="%s" stroke-width="1"/>' % (m + 1, m - 1, h - 5, DISABLED))
    if a != "sel" and b != "sel":
        parts.append('<rect y="%d" width="%d" height="1" fill="%s"/>' % (h - 1, w, BG_DEEP))
    return svg_doc(w, h, "".join(parts))


def d_fisheye(src, w, h, colour, opacity, opts, mode):
    """Fisheye mount and display-mode diagrams on a rounded plate."""
    active = opts.get("state") == "active"
    plate = SEL if active else PANEL
    fg = TEXT if active else GREY
    body = '<rect x="0.5" y="0.5" width="%g" height="%g" rx="6" fill="%s"/>' % (w - 1, h - 1, plate)
    st = 'fill="none" stroke="%s" stroke-width="1.6" stroke-linejoin="round" stroke-linecap="round"' % fg
    fill = 'fill="%s" fill-opacity="0.35" stroke="%s" stroke-width="1.2"' % (fg, fg)

    def rect(x, y, ww, hh):
        return '<rect x="%g" y="%g" width="%g" height="%g" rx="1" %s/>' % (x, y, ww, hh, fill)

    def circle(cx, cy, r):
        return ('<circle cx="%g" cy="%g" r="%g" %s/><circle cx="%g" cy="%g" r="%g" fill="%s"/>'
                % (cx, cy, r, st, cx, cy, r * 0.28, fg))

    def wide(x, y, ww, hh):
        return ('<rect x="%g" y="%g" width="%g" height="%g" rx="1.5" %s/>'
                '<path d="M%g %g q%g %g %g 0" %s/>' % (x, y, ww, hh, st, x + 3, y + hh * 0.7,
                                                      (ww - 6) / 2.0, -hh * 0.45, ww - 6, st))

    def small_rects(x, y, cols, rows, ww, hh, gap=2):
        cw = (ww - gap * (cols - 1)) / float(cols)
        ch = (hh - gap * (rows - 1)) / float(rows)
        return "".join(rect(x + c * (cw + gap), y + r * (ch + gap), cw, ch)
                       for r in range(rows) for c in range(cols))

    inner = ""
    if mode == "original":
        inner = circle(20, 20, 12)
    elif mode == "2-180":
        inner = wide(7, 8, 26, 10) + wide(7, 22, 26, 10)
    elif mode == "360+1PTZ":
        inner = wide(7, 7, 26, 11) + rect(13, 22, 14, 11)
    elif mode == "360+6PTZ":
        inner = wide(7, 7, 26, 11) + small_rects(7, 21, 3, 2, 26, 12)
    elif mode == "fish+3PTZ":
        inner = circle(15, 20, 9) + small_rects(27, 8, 1, 3, 7, 24)
    elif mode == "fishleft+4PTZ":
        inner = circle(14, 20, 8.5) + small_rects(25, 9, 2, 2, 10, 22)
    elif mode == "fish+8PTZ":
        inner = small_rects(6, 6, 4, 1, 28, 6) + small_rects(6, 28, 4, 1, 28, 6) + circle(20, 20, 6.5) \
            + rect(6, 15, 6, 10) + rect(28, 15, 6, 10)
    elif mode == "full_fisheye":
        inner = wide(6, 13, 28, 14)
    elif mode == "full+3PTZ":
        inner = wide(7, 7, 26, 12) + small_rects(7, 23, 3, 1, 26, 10)
    elif mode == "full+4PTZ":
        inner = wide(7, 7, 26, 12) + small_rects(7, 23, 4, 1, 26, 10)
    elif mode == "full+8PTZ":
        inner = wide(7, 7, 26, 11) + small_rects(7, 21, 4, 2, 26, 12)
    elif mode == "ceil":
        inner = ('<path d="M8 10 H32" %s/><path d="M20 10 v4" %s/>'
                 '<path d="M12 14 h16 a8 8 0 0 1 -16 0z" %s/>' % (st, st, fill)) \
            + '<circle cx="20" cy="17.5" r="2" fill="%s"/>' % fg
    elif mode == "table":
        inner = ('<path d="M8 30 H32" %s/><path d="M20 30 v-4" %s/>'
                 '<path d="M12 26 h16 a8 8 0 0 0 -16 0z" %s/>' % (st, st, fill)) \
            + '<circle cx="20" cy="22.5" r="2" fill="%s"/>' % fg
    elif mode == "wall":
        inner = ('<path d="M10 8 V32" %s/><path d="M10 20 h4" %s/>'
                 '<path d="M14 12 v16 a8 8 0 0 0 0 -16z" %s/>' % (st, st, fill)) \
            + '<circle cx="17.5" cy="20" r="2" fill="%s"/>' % fg
    else:
        raise ValueError("unknown fisheye mode %r" % mode)
    return svg_doc(w, h, body + inner)


PTZ_CENTRE = (68.0, 53.75)
PTZ_BOXES = {  # direction -> (button x, y in the pad, angle of its middle, clockwise from north)
    "up": (49, -3, 0), "right-up": (74, 8, 45), "right": (86, 34, 90), "right-down": (74, 60, 135),
    "down": (49, 71, 180), "left-down": (22, 60, 225), "left": (11, 34, 270), "left-up": (22, 8, 315),
}


def d_ptzpad(src, w, h, colour, opacity, opts, direction):
    """One wedge of the PTZ direction ring, drawn in pad coordinates."""
    bx, by, ang = PTZ_BOXES[direction]
    cx, cy = PTZ_CENTRE
    r1, r2 = 24.5, 48.0
    half = 22.5 - 2.2  # leave a gap between neighbours

    def pt(r, a):
        rad = math.radians(a)
        return cx + r * math.sin(rad), cy - r * math.cos(rad)

    a0, a1 = ang - half, ang + half
    p1, p2, p3, p4 = pt(r2, a0), pt(r2, a1), pt(r1, a1), pt(r1, a0)
    path = ("M%.2f %.2f A%g %g 0 0 1 %.2f %.2f L%.2f %.2f A%g %g 0 0 0 %.2f %.2f Z"
            % (p1[0], p1[1], r2, r2, p2[0], p2[1], p3[0], p3[1], r1, r1, p4[0], p4[1]))
    # chevron pointing outwards in the middle of the wedge
    rm = 36.0
    tip = pt(rm + 4, ang)
    l = pt(rm - 2.5, ang - 8)
    r = pt(rm - 2.5, ang + 8)
    chevron = ('<path d="M%.2f %.2f L%.2f %.2f L%.2f %.2f" fill="none" stroke="%s" stroke-width="2.2" '
               'stroke-linecap="round" stroke-linejoin="round"/>' % (l[0], l[1], tip[0], tip[1], r[0], r[1], TEXT))
    body = ('<g transform="translate(%g %g)"><path d="%s" fill="%s" fill-opacity="0.92" stroke="%s" '
            'stroke-opacity="0.5"/>%s</g>' % (-bx, -by, path, PANEL, BG_DEEP, chevron))
    return svg_doc(w, h, body)


def d_ptzstop(src, w, h, colour, opacity, opts):
    c = w / 2.0
    body = ('<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-opacity="0.5"/>'
            '<rect x="%g" y="%g" width="%g" height="%g" rx="2" fill="%s"/>'
            % (c, c, c - 1.5, PANEL2, BG_DEEP, c - 6, c - 6, 12, 12, RED))
    return svg_doc(w, h, body)


def d_picfail(src, w, h, colour, opacity, opts):
    g = min(w, h) * float(opts.get("scale", 0.45))
    body = ('<rect x="0.5" y="0.5" width="%g" height="%g" rx="4" fill="%s" stroke="%s"/>'
            % (w - 1, h - 1, BG_DARK, PANEL2)) if "frame" in opts else ""
    body += glyph(src, "photo-off", (w - g) / 2.0, (h - g) / 2.0, g, DIM, 1.0, 1.6)
    return svg_doc(w, h, body)


def d_plate(src, w, h, colour, opacity, opts):
    """Stand-in for a plate picture that could not be read."""
    body = ('<rect x="1" y="1" width="%g" height="%g" rx="%g" fill="%s" stroke="%s" stroke-width="1.5"/>'
            '<rect x="4" y="4" width="%g" height="%g" rx="%g" fill="none" stroke="%s" stroke-dasharray="3 2"/>'
            % (w - 2, h - 2, h * 0.12, BG_DARK, DIM, w - 8, h - 8, h * 0.08, DISABLED))
    g = h * 0.62
    gap = g * 0.15
    x = (w - 2 * g - gap) / 2.0
    body += glyph(src, "car", x, (h - g) / 2.0, g, DIM, 1.0, 1.7)
    body += glyph(src, "question-mark", x + g + gap, (h - g) / 2.0, g, ACCENT, 1.0, 2.2)
    return svg_doc(w, h, body)


def d_timepoint(src, w, h, colour, opacity, opts):
    return svg_doc(w, h, '<polygon points="0,0 %d,0 %g,%d" fill="%s"/>' % (w, w / 2.0, h, ACCENT))


def d_timetip(src, w, h, colour, opacity, opts):
    return svg_doc(w, h, '<rect x="0.5" y="0.5" width="%g" height="%g" rx="4" fill="#EEF3F9" stroke="%s"/>'
                   % (w - 1, h - 1, HOVER))


def d_legend(src, w, h, colour, opacity, opts, kind):
    if kind == "line":
        body = ('<path d="M1 %g H%g" stroke="%s" stroke-width="2" stroke-linecap="round"/>'
                '<circle cx="%g" cy="%g" r="3" fill="%s" stroke="%s" stroke-width="1.5"/>'
                % (h / 2.0, w - 1, colour, w / 2.0, h / 2.0, BG, colour))
    else:
        bw = w / 4.0
        body = "".join('<rect x="%g" y="%g" width="%g" height="%g" rx="1" fill="%s"/>'
                       % (1 + i * (bw + 1), h - 1 - hh, bw, hh, colour)
                       for i, hh in enumerate((h * 0.45, h * 0.8, h * 0.6)))
    return svg_doc(w, h, '<g opacity="%g">%s</g>' % (opacity, body))


def d_step(src, w, h, colour, opacity, opts, number):
    c = w / 2.0
    active = opts.get("state") == "active"
    fill = "#FF9933" if active else "none"
    stroke = "#FF9933" if active else GREY
    text = TEXT if active else GREY
    body = ('<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="2"/>'
            '<text x="%g" y="%g" font-family="DejaVu Sans" font-weight="bold" font-size="%g" '
            'text-anchor="middle" fill="%s">%s</text>'
            % (c, c, c - 1.5, fill, stroke, c, c + w * 0.17, w * 0.48, text, number))
    return svg_doc(w, h, body)


def d_divider(src, w, h, colour, opacity, opts, direction):
    plate = {"normal": PANEL, "active": HOVER, "pressed": SEL}[opts.get("state", "normal")]
    fg = TEXT if opts.get("state") in ("active", "pressed") else GREY
    g = h - 2
    body = '<rect x="0" y="0" width="%d" height="%d" rx="%g" fill="%s"/>' % (w, h, h / 2.0, plate)
    body += glyph(src, "chevron-" + direction, (w - g) / 2.0, 1, g, fg, 1.0, 2.6)
    return svg_doc(w, h, body)


DRAWINGS = {
    "grid": d_grid, "dot": d_dot, "checkbox": d_checkbox, "radio": d_radio,
    "tabmid": d_tabmid, "tabedge": d_tabedge, "fisheye": d_fisheye,
    "ptzpad": d_ptzpad, "ptzstop": d_ptzstop, "picfail": d_picfail, "plate": d_plate,
    "timepoint": d_timepoint, "timetip": d_timetip, "legend": d_legend, "step": d_step,
    "divider": d_divider, "layout": d_layout,
}


# ---------------------------------------------------------------- animations

def mix(c1, c2, t):
    """c1 blended toward c2 by t (0..1), as an opaque colour: GIF has no soft alpha."""
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02X%02X%02X" % tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def frames_spin(src, w, h, colour, opts, n):
    """Arc spinner: a bright arc chasing round a faint ring."""
    out = []
    faint = mix(colour, opts.get("matte", BG), 0.72)
    c = w / 2.0
    sw = max(2.0, w * 0.08)
    r = c - sw
    circ = 2 * math.pi * r
    for i in range(n):
        ang = 360.0 * i / n
        body = ('<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="%g"/>'
                '<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" '
                'stroke-dasharray="%g %g" transform="rotate(%g %g %g)"/>'
                % (c, c, r, faint, sw, c, c, r, colour, sw, circ * 0.28, circ, ang - 90, c, c))
        out.append(svg_doc(w, h, body))
    return out


def frames_blink(src, w, h, colour, opts, n, icon):
    out = []
    for i in range(n):
        op = 0.35 + 0.65 * (0.5 + 0.5 * math.cos(2 * math.pi * i / n))
        out.append(svg_doc(w, h, glyph(src, icon, 0, 0, min(w, h), colour, op, float(opts.get("sw", 2)))))
    return out


def frames_pulse(src, w, h, colour, opts, n):
    """Recording dot: a solid dot with a ring that swells and fades."""
    out = []
    c = w / 2.0
    matte = opts.get("matte", BG)
    for i in range(n):
        t = i / float(n)
        ring = c * (0.5 + 0.45 * t)
        body = ('<circle cx="%g" cy="%g" r="%g" fill="%s"/>'
                '<circle cx="%g" cy="%g" r="%g" fill="%s"/>'
                % (c, c, ring, mix(colour, matte, 0.35 + 0.6 * t), c, c, c * 0.45, colour))
        out.append(svg_doc(w, h, body))
    return out


def frames_bounce(src, w, h, colour, opts, n, icon):
    out = []
    for i in range(n):
        dy = math.sin(2 * math.pi * i / n) * h * 0.12
        out.append(svg_doc(w, h, glyph(src, icon, w * 0.08, w * 0.08 + dy, w * 0.84, colour, 1.0,
                                       float(opts.get("sw", 2.2)))))
    return out


def frames_waves(src, w, h, colour, opts, n, icon):
    """A microphone with sound rings spreading from it."""
    out = []
    for i in range(n):
        t = i / float(n)
        body = ""
        for k in range(2):
            tt = (t + k * 0.5) % 1.0
            r = w * (0.25 + 0.3 * tt)
            body += ('<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="1.2" opacity="%g"/>'
                     % (w / 2.0, h / 2.0, r, colour, 1 - tt))
        body += glyph(src, icon, w * 0.2, h * 0.2, w * 0.6, colour, 1.0, 2.4)
        out.append(svg_doc(w, h, body))
    return out


def frames_hourglass(src, w, h, colour, opts, n):
    """An hourglass that turns over, with a ring of dots around it."""
    out = []
    c = w / 2.0
    for i in range(n):
        t = i / float(n)
        rot = 0 if t < 0.6 else 180 * min(1.0, (t - 0.6) / 0.3)
        body = ""
        dots = 12
        for k in range(dots):
            a = 2 * math.pi * k / dots
            lit = (k - int(t * dots)) % dots
            body += ('<circle cx="%g" cy="%g" r="%g" fill="%s" opacity="%g"/>'
                     % (c + math.sin(a) * c * 0.82, c - math.cos(a) * c * 0.82, w * 0.045, colour,
                        0.25 + 0.75 * (1 - lit / float(dots))))
        g = w * 0.5
        body += ('<g transform="rotate(%g %g %g)">%s</g>'
                 % (rot, c, c, glyph(src, "hourglass", c - g / 2, c - g / 2, g, ACCENT, 1.0, 1.8)))
        out.append(svg_doc(w, h, body))
    return out


def frames_confetti(src, w, h, colour, opts, n):
    """Falling confetti around a party popper."""
    import random
    rnd = random.Random(7)
    cols = [ACCENT, HOVER, GREEN, RED, "#C58CFF", TEXT]
    bits = [(rnd.uniform(0, w), rnd.uniform(0, h), rnd.choice(cols), rnd.uniform(5, 10), rnd.uniform(0, 360),
             rnd.uniform(0.6, 1.4)) for _ in range(60)]
    out = []
    g = w * 0.42
    for i in range(n):
        t = i / float(n)
        body = glyph(src, "confetti", (w - g) / 2, (h - g) / 2, g, ACCENT, 1.0, 1.6)
        for x, y, col, size, rot, speed in bits:
            yy = (y + t * h * speed) % h
            xx = x + math.sin(2 * math.pi * (t + y / h)) * 6
            body += ('<rect x="%g" y="%g" width="%g" height="%g" fill="%s" transform="rotate(%g %g %g)"/>'
                     % (xx, yy, size, size * 0.5, col, rot + 360 * t * speed, xx, yy))
        out.append(svg_doc(w, h, body))
    return out


ANIMATIONS = {
    "spin": frames_spin, "blink": frames_blink, "pulse": frames_pulse, "bounce": frames_bounce,
    "waves": frames_waves, "hourglass": frames_hourglass, "confetti": frames_confetti,
}


# ---------------------------------------------------------------- output

def file_for(res):
    for prefix, folder, _ in PREFIXES:
        if res.startswith(prefix):
            return folder + res[len(prefix):]
    raise ValueError("unsupported resource path %r" % res)


def run(cmd):
    subprocess.run(cmd, check=True)


def render_png(svg, out, w, h, tmp):
    src = os.path.join(tmp, "in.svg")
    with open(src, "w", encoding="utf-8") as f:
        f.write(svg)
    run(["rsvg-convert", "-w", str(w), "-h", str(h), "-f", "png", "-o", out, src])


def optimise_png(path):
    run(["optipng", "-quiet", "-o5", "-strip", "all", path])


def render_gif(frames, out, w, h, delay, matte, colours, tmp):
    """GIF keeps one bit of transparency: blend soft edges over the matte and
    cut the alpha at a threshold, which looks clean on the dark theme."""
    pngs = []
    for i, svg in enumerate(frames):
        raw = os.path.join(tmp, "f%03d.png" % i)
        render_png(svg, raw, w, h, tmp)
        hard = os.path.join(tmp, "h%03d.png" % i)
        run(["/usr/bin/convert", raw,
             "(", "-clone", "0", "-background", matte, "-alpha", "remove", ")",
             "(", "-clone", "0", "-alpha", "extract", "-threshold", "30%", ")",
             "-delete", "0", "-alpha", "off", "-compose", "CopyOpacity", "-composite", hard])
        pngs.append(hard)
    run(["/usr/bin/convert", "-dispose", "Background", "-delay", str(delay), "-loop", "0"] + pngs + [out])
    run(["gifsicle", "-w", "-b", "-O3", "--colors", str(colours), "--no-comments", "--no-names", out])


def load_table(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        for lineno, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            cols = line.split("\t")
            cols += [""] * (5 - len(cols))
            res, icon, size, look, opts = [c.strip() for c in cols[:5]]
            if not res or not icon or not size:
                raise ValueError("%s:%d: incomplete row" % (path, lineno))
            rows.append((lineno, res, icon, size, look or "normal", opts))
    return rows


def build_one(src, row, tmp):
    lineno, res, icon, size, look, opts_text = row
    w, h = parse_size(size)
    opts = parse_opts(opts_text)
    colour, opacity = look_colour(look)
    out = os.path.join(PIC, file_for(res))
    os.makedirs(os.path.dirname(out), exist_ok=True)
    if res.endswith(".gif"):
        name, _, arg = icon[1:].partition(":")
        fn = ANIMATIONS[name]
        n = int(opts.get("frames", 12))
        frames = fn(src, w, h, colour, opts, n, arg) if arg else fn(src, w, h, colour, opts, n)
        render_gif(frames, out, w, h, int(opts.get("delay", 8)), opts.get("matte", BG),
                   int(opts.get("colours", 64)), tmp)
        return out
    if icon.startswith("@"):
        name, _, arg = icon[1:].partition(":")
        fn = DRAWINGS[name]
        svg = fn(src, w, h, colour, opacity, opts, arg) if arg else fn(src, w, h, colour, opacity, opts)
    else:
        svg = icon_picture(src, w, h, icon, colour, opacity, opts)
    if res.endswith(".ico"):
        big = os.path.join(tmp, "icon.png")
        render_png(svg, big, w, h, tmp)
        run(["/usr/bin/convert", big, "-define", "icon:auto-resize=64,48,32,16", out])
        return out
    render_png(svg, out, w, h, tmp)
    optimise_png(out)
    return out


def write_qrc(rows):
    groups = {}
    for _, res, _, _, _, _ in rows:
        for prefix, folder, qprefix in PREFIXES:
            if res.startswith(prefix):
                groups.setdefault(qprefix, []).append((res[len(prefix):], folder + res[len(prefix):]))
                break
    lines = ["<!DOCTYPE RCC>", '<!-- Generated by tools/icons/generate.py from tools/icons/icons.tsv. -->',
             '<RCC version="1.0">']
    for qprefix in sorted(groups):
        lines.append('<qresource prefix="%s">' % qprefix)
        for alias, path in sorted(groups[qprefix]):
            if alias == path:
                lines.append("    <file>%s</file>" % path)
            else:
                lines.append('    <file alias="%s">%s</file>' % (alias, path))
        lines.append("</qresource>")
    lines.append("</RCC>")
    with open(os.path.join(PIC, "pic.qrc"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--tabler", default=os.path.join(HERE, "node_modules", "@tabler", "icons", "icons"),
                    help="folder with Tabler's outline/ and filled/ SVGs")
    ap.add_argument("--table", default=os.path.join(HERE, "icons.tsv"))
    ap.add_argument("--only", default="", help="render only rows whose path contains this text")
    ap.add_argument("--keep-svg", default="", help="also write the composed SVGs to this folder")
    args = ap.parse_args()

    for tool in ("rsvg-convert", "optipng", "gifsicle", "/usr/bin/convert"):
        if not shutil.which(tool):
            sys.exit("missing tool: %s (see tools/icons/README.md)" % tool)
    if not os.path.isdir(os.path.join(args.tabler, "outline")):
        sys.exit("Tabler icons not found in %s (see tools/icons/README.md)" % args.tabler)

    rows = load_table(args.table)
    seen = {}
    for row in rows:
        if row[1] in seen:
            sys.exit("%s:%d: %s already listed on line %d" % (args.table, row[0], row[1], seen[row[1]]))
        seen[row[1]] = row[0]

    src = IconSource(args.tabler)
    with tempfile.TemporaryDirectory() as tmp:
        for row in rows:
            if args.only and args.only not in row[1]:
                continue
            try:
                build_one(src, row, tmp)
            except Exception as e:  # name the row, then stop
                sys.exit("%s:%d: %s: %s" % (args.table, row[0], row[1], e))
    if not args.only:
        write_qrc(rows)
        lic = os.path.join(os.path.dirname(args.tabler), "LICENSE")
        if os.path.exists(lic):
            shutil.copyfile(lic, os.path.join(PIC, "LICENSE-tabler-icons.txt"))
    print("%d pictures" % len(rows))


if __name__ == "__main__":
    main()
