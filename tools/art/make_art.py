#!/usr/bin/env python3
"""Writes the game's SVG art into Resources/art/, one file per sprite id.

Every picture shares one language: rounded shapes, a soft top-to-bottom
gradient, a darker rim and a light sheen along the top edge. The six themes
differ in palette and in one motif each (Classic a bevel, Bamboo stalk nodes,
Future cut corners and traces, Kids confetti dots, Night stars, Techno a
grid). Tile faces stay light, so the dark letters the layouts draw on them
read at a glance, and the value corner (top right) has a badge of its own.
Run from the repository root:
    python3 tools/art/make_art.py
The files are drawn by SDL_image's SVG reader, which knows paths, basic
shapes, gradients, strokes and opacity, but no text and no filters.
"""
import math
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
import generated  # noqa: E402
import tile_face  # noqa: E402

ART = pathlib.Path("Resources/art")
THEMES = ["Classic", "Bamboo", "Future", "Kids", "Night", "Techno"]

# Per theme: onset face, rime face, rim, header/footer colours, accent.
PALETTE = {
    "Classic": dict(onset=("#FFF8E4", "#F3E2B6"), rime=("#EEF5FF", "#D3E2F5"), onset_rim="#B08A3E",
                    rime_rim="#5E82AD", bar=("#34508F", "#1F3263"), accent="#F2C14E", ink="#1A1A26"),
    "Bamboo": dict(onset=("#F1F8E2", "#D7EAB6"), rime=("#FBF4DF", "#EADBAE"), onset_rim="#5E8A2E",
                   rime_rim="#9A7C3A", bar=("#4E7D33", "#2F5220"), accent="#D9E86B", ink="#1A1A26"),
    "Future": dict(onset=("#EAFBFF", "#C8EEF7"), rime=("#F1ECFF", "#DCD3FB"), onset_rim="#1A9CC0",
                   rime_rim="#6E56E8", bar=("#0E2446", "#081426"), accent="#34E0FF", ink="#1A1A26"),
    "Kids": dict(onset=("#FFEDF5", "#FFD3E6"), rime=("#FFF9DA", "#FFEDA3"), onset_rim="#F0508F",
                 rime_rim="#E89A00", bar=("#5CC8FF", "#2D9BE0"), accent="#FF7A3D", ink="#1A1A26",
                 mark="#FFB300"),
    # The game writes white letters on Night's tiles, so their faces are dark.
    "Night": dict(onset=("#433B8C", "#2C2662"), rime=("#2E4F80", "#1E365A"), onset_rim="#A99CF0",
                  rime_rim="#86AEE0", bar=("#1B2046", "#0B0E24"), accent="#FFE9A3", ink="#1A1A26",
                  badge="#141733"),
    "Techno": dict(onset=("#EAFFEE", "#C9F5D3"), rime=("#F4F4F6", "#DEDFE5"), onset_rim="#0FA458",
                   rime_rim="#E0287A", bar=("#1A1A1F", "#050507"), accent="#3DFF8E", ink="#1A1A26"),
}


def svg(w, h, body, stretch=True, defs=""):
    """A picture of w x h. Stretchy art fills whatever box it is drawn in."""
    aspect = ' preserveAspectRatio="none"' if stretch else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}"{aspect}>\n'
            f"<defs>{defs}</defs>\n{body}</svg>\n")


def vgrad(gid, top, bottom):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def rrect(x, y, w, h, r, fill, stroke="none", sw=0, extra=""):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" ry="{r}" fill="{fill}" '
            f'stroke="{stroke}" stroke-width="{sw}"{extra}/>\n')


def sheen(x, y, w, r):
    return rrect(x + r / 2, y + 4, w - r, 10, 5, "#FFFFFF", extra=' opacity="0.55"')


def star(cx, cy, r, fill, points=5, inner=0.45, opacity=1.0):
    pts = []
    for i in range(points * 2):
        a = math.pi * i / points - math.pi / 2
        rr = r if i % 2 == 0 else r * inner
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(pts)}" fill="{fill}" opacity="{opacity}"/>\n'


def motif(theme, w, h, rim):
    """The theme's mark on a tile, kept to the edges, clear of the letters."""
    if theme == "Classic":
        return rrect(9, 9, w - 18, h - 18, 12, "none", rim, 2, ' opacity="0.35"')
    if theme == "Bamboo":
        out = ""
        for x in (26, w - 26):
            out += f'<line x1="{x}" y1="12" x2="{x}" y2="{h - 12}" stroke="{rim}" stroke-width="3" opacity="0.3"/>\n'
            for y in (h * 0.33, h * 0.66):
                out += f'<line x1="{x - 8}" y1="{y:.0f}" x2="{x + 8}" y2="{y:.0f}" stroke="{rim}" stroke-width="4" opacity="0.45"/>\n'
        return out
    if theme == "Future":
        return (f'<polyline points="14,{h - 34} 14,{h - 14} 34,{h - 14}" fill="none" stroke="{rim}" stroke-width="3" opacity="0.6"/>\n'
                f'<line x1="40" y1="{h - 14}" x2="{w * 0.55:.0f}" y2="{h - 14}" stroke="{rim}" stroke-width="2" opacity="0.35"/>\n'
                f'<circle cx="{w * 0.55 + 4:.0f}" cy="{h - 14}" r="3" fill="{rim}" opacity="0.5"/>\n')
    if theme == "Kids":
        dots = [(18, 20, "#FF5FA2"), (30, h - 20, "#4CC3FF"), (w - 22, h - 18, "#7ED957"), (w * 0.5, h - 12, "#FFB300")]
        return "".join(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="5" fill="{c}" opacity="0.7"/>\n' for x, y, c in dots)
    if theme == "Night":
        return (star(22, 22, 9, rim, opacity=0.45) + star(w - 26, h - 22, 7, rim, opacity=0.35)
                + star(36, h - 26, 5, rim, opacity=0.3))
    # Techno
    out = ""
    for x in range(20, w, 30):
        out += f'<line x1="{x}" y1="{h - 22}" x2="{x}" y2="{h - 10}" stroke="{rim}" stroke-width="2" opacity="0.35"/>\n'
    return out + f'<line x1="12" y1="{h - 16}" x2="{w - 12}" y2="{h - 16}" stroke="{rim}" stroke-width="2" opacity="0.35"/>\n'


def tile(theme, kind):
    p = PALETTE[theme]
    top, bottom = p[kind]
    rim = p[f"{kind}_rim"]
    w, h = tile_face.W, tile_face.H
    r = 10 if theme in ("Future", "Techno") else 22
    body = rrect(3, 3, w - 6, h - 6, r, "url(#face)", rim, 5)
    body += sheen(3, 3, w - 6, r)
    body += motif(theme, w, h, rim)
    # The value's badge: where the layout puts the points, top right.
    body += rrect(*tile_face.BADGE, 12, p.get("badge", "#FFFFFF"), rim, 2, ' opacity="0.85"')
    return svg(w, h, body, defs=vgrad("face", top, bottom))


def bar(theme, kind):
    p = PALETTE[theme]
    w, h = (1080, 180) if kind == "top" else (1080, 160)
    top, bottom = p["bar"] if kind == "top" else tuple(reversed(p["bar"]))
    body = f'<rect x="0" y="0" width="{w}" height="{h}" fill="url(#bar)"/>\n'
    edge = h - 6 if kind == "top" else 0
    body += f'<rect x="0" y="{edge}" width="{w}" height="6" fill="{p["accent"]}"/>\n'
    if theme == "Classic":
        body += "".join(f'<circle cx="{x}" cy="{h / 2:.0f}" r="3" fill="#FFFFFF" opacity="0.25"/>\n' for x in range(30, w, 60))
    elif theme == "Bamboo":
        for x in range(40, w, 120):
            body += f'<rect x="{x}" y="10" width="16" height="{h - 20}" rx="8" fill="#FFFFFF" opacity="0.12"/>\n'
            body += f'<rect x="{x - 4}" y="{h / 2 - 3:.0f}" width="24" height="6" fill="#FFFFFF" opacity="0.18"/>\n'
    elif theme == "Future":
        for x in range(0, w, 90):
            body += f'<polyline points="{x},{h - 30} {x + 30},{h - 60} {x + 70},{h - 60}" fill="none" stroke="{p["accent"]}" stroke-width="2" opacity="0.4"/>\n'
    elif theme == "Kids":
        colours = ["#FF5FA2", "#FFB300", "#7ED957", "#FFFFFF"]
        for i, x in enumerate(range(25, w, 70)):
            body += f'<circle cx="{x}" cy="{30 + (i * 37) % (h - 60)}" r="9" fill="{colours[i % 4]}" opacity="0.55"/>\n'
    elif theme == "Night":
        for i, x in enumerate(range(35, w, 85)):
            body += star(x, 25 + (i * 53) % (h - 50), 6 + i % 3, "#FFFFFF", opacity=0.5)
        body += f'<circle cx="{w - 70}" cy="{h / 2:.0f}" r="34" fill="{p["accent"]}" opacity="0.85"/>\n'
        body += f'<circle cx="{w - 56}" cy="{h / 2 - 10:.0f}" r="30" fill="{bottom}"/>\n'
    else:
        for x in range(0, w, 40):
            body += f'<line x1="{x}" y1="0" x2="{x}" y2="{h}" stroke="{p["accent"]}" stroke-width="1" opacity="0.25"/>\n'
        for y in range(0, h, 40):
            body += f'<line x1="0" y1="{y}" x2="{w}" y2="{y}" stroke="{p["accent"]}" stroke-width="1" opacity="0.25"/>\n'
    return svg(w, h, body, defs=vgrad("bar", top, bottom))


def logo(theme):
    """The game's name on two tiles, an onset's and a rime's colours, turning
    on a spinning ring."""
    p = PALETTE[theme]
    w, h = 420, 140
    ring = "".join(
        f'<path d="M {210 + 62 * math.cos(a):.1f} {70 + 62 * math.sin(a):.1f} '
        f'A 62 62 0 0 1 {210 + 62 * math.cos(a + math.pi / 3):.1f} {70 + 62 * math.sin(a + math.pi / 3):.1f}" '
        f'fill="none" stroke="{c}" stroke-width="12" stroke-linecap="round"/>\n'
        for a, c in zip([i * math.pi / 3 for i in range(6)],
                        ["#FF5F5F", "#FFB300", "#7ED957", "#34C6FF", "#6E56E8", "#F0508F"]))
    body = ring
    for word, x, fill, rim in (("SPELL", 36, "url(#on)", p["onset_rim"]), ("SPIN", 214, "url(#ri)", p["rime_rim"])):
        body += rrect(x, 34, 170, 72, 14, fill, rim, 4)
        body += strokes(word, x + 85 - strokes_width(word, 2.0) / 2, 70 - 8 * 2.0, 2.0, "#FFFFFF" if theme == "Night" else p["ink"], 2.6)
    body += star(402, 22, 13, p["accent"]) + star(18, 116, 10, p["accent"], opacity=0.8)
    defs = vgrad("on", *p["onset"]) + vgrad("ri", *p["rime"])
    return svg(w, h, body, stretch=False, defs=defs)


def background(theme, kind):
    """The backdrop before a theme is applied: one tile of a pattern that
    repeats at its own size, so a pill cut by one edge goes on at the
    opposite one and the gradient comes back to its first colour."""
    p = PALETTE[theme]
    w, h, pill_w, pill_h = 1080, 1920, 150, 92
    top, bottom = ("#FBF7EC", "#EADFC4") if kind == "menu" else ("#EEF3FB", "#D6E0F0")
    stops = "".join(f'<stop offset="{at}" stop-color="{colour}"/>' for at, colour in ((0, top), (0.5, bottom), (1, top)))
    body = f'<rect x="0" y="0" width="{w}" height="{h}" fill="url(#bg)"/>\n'
    for i in range(14):
        x = (i * 331) % w
        y = (i * 547) % h
        fill = p["onset_rim"] if i % 2 else p["rime_rim"]
        for dx in (0, -w) if x + pill_w > w else (0,):
            for dy in (0, -h) if y + pill_h > h else (0,):
                body += rrect(x + dx, y + dy, pill_w, pill_h, 18, fill, extra=' opacity="0.07"')
    return svg(w, h, body, defs=f'<linearGradient id="bg" x1="0" y1="0" x2="0" y2="1">{stops}</linearGradient>')


def theme_background(theme):
    """A theme's backdrop: rounded squares on a 120-pixel grid over a
    gradient that comes back to its first colour at the foot. The picture is
    one tile of a pattern that repeats at its own size wherever a window is
    larger than the canvas, so neither the squares nor the gradient may show
    a seam where one tile meets the next."""
    p = PALETTE[theme]
    w, h, pitch = 1080, 1920, 120
    stops = "".join(f'<stop offset="{at}" stop-color="{colour}"/>'
                    for at, colour in ((0, p["bar"][1]), (0.5, p["bar"][0]), (1, p["bar"][1])))
    defs = f'<linearGradient id="bg" x1="0" y1="0" x2="0" y2="1">{stops}</linearGradient>'
    body = f'<rect x="0" y="0" width="{w}" height="{h}" fill="url(#bg)"/>\n'
    mark = p.get("mark", p["accent"])
    for y in range(18, h, pitch):
        body += "".join(f'<rect x="{x}" y="{y}" width="44" height="44" rx="10" fill="{mark}" opacity="0.12"/>'
                        for x in range(18, w, pitch)) + "\n"
    return svg(w, h, body, defs=defs)


def panel(w, h, fill=("#FFFFFF", "#F1EEE6"), rim="#BDB4A0", r=40):
    body = rrect(10, 16, w - 20, h - 20, r, "#000000", extra=' opacity="0.18"')
    body += rrect(6, 6, w - 12, h - 20, r, "url(#p)", rim, 4)
    body += sheen(6, 6, w - 12, r)
    return svg(w, h, body, defs=vgrad("p", *fill))


def button(fill, rim):
    return panel(420, 150, fill=fill, rim=rim, r=36)


def highlight(kind):
    w, h = 230, 140
    if kind == "green":
        # A partner: a thick outline and a tick, so it reads without colour.
        body = rrect(5, 5, w - 10, h - 10, 22, "none", "#1FA34A", 10)
        body += f'<polyline points="20,{h - 34} 32,{h - 20} 52,{h - 46}" fill="none" stroke="#1FA34A" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>\n'
        return svg(w, h, body)
    if kind == "red":
        # A failed word: a cross over the whole tile.
        body = rrect(5, 5, w - 10, h - 10, 22, "#D62828", "#D62828", 6, ' fill-opacity="0.12"')
        body += (f'<path d="M 40 25 L {w - 40} {h - 25} M {w - 40} 25 L 40 {h - 25}" stroke="#D62828" '
                 f'stroke-width="12" stroke-linecap="round" opacity="0.8"/>\n')
        return svg(w, h, body)
    # A hint: a soft rainbow glow all round, with sparkles at two corners.
    stops = "".join(f'<stop offset="{i / 5:.2f}" stop-color="{c}"/>'
                    for i, c in enumerate(["#FF3B3B", "#FF9F1C", "#FFE11C", "#3BD16F", "#2E9BFF", "#A04BFF"]))
    defs = f'<linearGradient id="rb" x1="0" y1="0" x2="1" y2="1">{stops}</linearGradient>'
    body = ""
    for width, opacity in ((18, 0.18), (12, 0.35), (6, 0.9)):
        body += rrect(9, 9, w - 18, h - 18, 22, "none", "url(#rb)", width, f' opacity="{opacity}"')
    body += star(18, 18, 14, "#FFE11C") + star(w - 18, h - 18, 14, "#2E9BFF")
    return svg(w, h, body, defs=defs)


def strong_highlight(kind):
    """The high-contrast setting's highlights: the same shapes with a dark rim
    under thicker strokes at full opacity, so they stand out on any tile."""
    w, h = 230, 140
    rim = "#111111"
    colour = {"green": "#1FA34A", "red": "#D62828", "rainbow": "url(#rb)"}[kind]
    body = rrect(7, 7, w - 14, h - 14, 22, "none", rim, 14)
    body += rrect(7, 7, w - 14, h - 14, 22, "none", colour, 8)
    defs = ""
    if kind == "green":
        tick = f"20,{h - 34} 32,{h - 20} 52,{h - 46}"
        for stroke, width in ((rim, 18), (colour, 11)):
            body += (f'<polyline points="{tick}" fill="none" stroke="{stroke}" stroke-width="{width}" '
                     f'stroke-linecap="round" stroke-linejoin="round"/>\n')
    elif kind == "red":
        cross = f"M 40 25 L {w - 40} {h - 25} M {w - 40} 25 L 40 {h - 25}"
        for stroke, width in ((rim, 24), (colour, 16)):
            body += f'<path d="{cross}" stroke="{stroke}" stroke-width="{width}" stroke-linecap="round"/>\n'
    else:
        stops = "".join(f'<stop offset="{i / 5:.2f}" stop-color="{c}"/>'
                        for i, c in enumerate(["#FF3B3B", "#FF9F1C", "#FFE11C", "#3BD16F", "#2E9BFF", "#A04BFF"]))
        defs = f'<linearGradient id="rb" x1="0" y1="0" x2="1" y2="1">{stops}</linearGradient>'
        body += star(18, 18, 18, "#FFE11C") + star(w - 18, h - 18, 18, "#2E9BFF")
    return svg(w, h, body, defs=defs)


def jewel(light, mid, dark):
    w = h = 100
    body = f'<polygon points="28,14 72,14 94,40 50,92 6,40" fill="{mid}" stroke="{dark}" stroke-width="4" stroke-linejoin="round"/>\n'
    body += f'<polygon points="28,14 72,14 62,40 38,40" fill="{light}"/>\n'
    body += f'<polygon points="6,40 38,40 50,92" fill="{dark}" opacity="0.45"/>\n'
    body += f'<polygon points="62,40 94,40 50,92" fill="{light}" opacity="0.35"/>\n'
    body += star(76, 20, 8, "#FFFFFF", points=4, inner=0.3)
    return svg(w, h, body, stretch=False)


def trophy(light, mid, dark):
    w = h = 100
    body = (f'<path d="M 28 14 L 72 14 L 70 44 Q 66 62 50 64 Q 34 62 30 44 Z" fill="{mid}" stroke="{dark}" stroke-width="4" stroke-linejoin="round"/>\n'
            f'<path d="M 28 22 Q 10 22 12 36 Q 14 48 30 50" fill="none" stroke="{dark}" stroke-width="5"/>\n'
            f'<path d="M 72 22 Q 90 22 88 36 Q 86 48 70 50" fill="none" stroke="{dark}" stroke-width="5"/>\n'
            f'<rect x="44" y="62" width="12" height="14" fill="{dark}"/>\n'
            f'<rect x="30" y="76" width="40" height="12" rx="4" fill="{mid}" stroke="{dark}" stroke-width="3"/>\n'
            f'<path d="M 36 20 L 42 20 L 40 44 L 36 40 Z" fill="{light}" opacity="0.8"/>\n')
    return svg(w, h, body, stretch=False)


# Letters for the tags, drawn as strokes on a 10 x 16 cell (no text in SVG here).
LETTERS = {
    "F": "M 1 16 L 1 0 L 9 0 M 1 8 L 7 8",
    "R": "M 1 16 L 1 0 L 6 0 Q 10 0 10 4 Q 10 8 6 8 L 1 8 M 5 8 L 10 16",
    "E": "M 9 0 L 1 0 L 1 16 L 9 16 M 1 8 L 7 8",
    "P": "M 1 16 L 1 0 L 6 0 Q 10 0 10 4 Q 10 8 6 8 L 1 8",
    "O": "M 5 0 Q 10 0 10 8 Q 10 16 5 16 Q 0 16 0 8 Q 0 0 5 0 Z",
    "S": "M 9 2 Q 7 0 5 0 Q 1 0 1 4 Q 1 7 5 8 Q 9 9 9 12 Q 9 16 5 16 Q 2 16 1 14",
    "L": "M 1 0 L 1 16 L 9 16",
    "I": "M 5 0 L 5 16 M 2 0 L 8 0 M 2 16 L 8 16",
    "N": "M 1 16 L 1 0 L 9 16 L 9 0",
    "B": "M 1 16 L 1 0 L 6 0 Q 9 0 9 4 Q 9 8 5 8 L 1 8 M 5 8 Q 10 8 10 12 Q 10 16 6 16 L 1 16",
    "A": "M 0 16 L 5 0 L 10 16 M 2 10 L 8 10",
    "C": "M 9 2 Q 7 0 5 0 Q 0 0 0 8 Q 0 16 5 16 Q 7 16 9 14",
    "K": "M 1 0 L 1 16 M 9 0 L 1 9 M 4 6 L 10 16",
    "2": "M 1 3 Q 2 0 5 0 Q 9 0 9 4 Q 9 7 1 16 L 10 16",
    "4": "M 7 16 L 7 0 L 0 11 L 10 11",
    "3": "M 1 1 Q 3 0 5 0 Q 9 0 9 4 Q 9 8 4 8 Q 10 8 10 12 Q 10 16 5 16 Q 2 16 0 14",
    "0": "M 5 0 Q 10 0 10 8 Q 10 16 5 16 Q 0 16 0 8 Q 0 0 5 0 Z",
    "5": "M 9 0 L 1 0 L 1 7 Q 3 6 5 6 Q 10 6 10 11 Q 10 16 5 16 Q 2 16 0 14",
    "1": "M 2 3 L 6 0 L 6 16 M 2 16 L 10 16",
    "+": "M 5 3 L 5 13 M 0 8 L 10 8",
    "-": "M 1 8 L 9 8",
}


def tag(word, fill, rim):
    """A pill with its word in white, the word kept clear of the round ends."""
    w, h = 160, 70
    body = rrect(4, 4, w - 8, h - 8, 30, fill, rim, 4)
    scale = min(2.6, (w - 48) / (15 * len(word) - 5))
    body += strokes(word, (w - strokes_width(word, scale)) / 2, (h - 16 * scale) / 2, scale, "#FFFFFF")
    return svg(w, h, body, stretch=False)


def strokes(word, x, y, scale, colour="#1A1A26", width=2.4):
    """A word in the stroke letters above, its cells' top-left at (x, y)."""
    out = ""
    for i, ch in enumerate(word):
        out += (f'<path transform="translate({x + i * 15 * scale:.1f} {y:.1f}) scale({scale})" d="{LETTERS[ch]}" '
                f'fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"/>\n')
    return out


def strokes_width(word, scale):
    return (15 * len(word) - 5) * scale


def icon_backing(inner):
    w = h = 120
    body = '<circle cx="60" cy="60" r="54" fill="#FFFFFF" stroke="#1A1A26" stroke-width="5" opacity="0.95"/>\n'
    return svg(w, h, body + inner, stretch=False)


def speaker(on):
    body = '<path d="M 28 48 L 44 48 L 62 32 L 62 88 L 44 72 L 28 72 Z" fill="#1A1A26"/>\n'
    if on:
        body += ('<path d="M 72 46 Q 80 60 72 74" fill="none" stroke="#1A1A26" stroke-width="6" stroke-linecap="round"/>\n'
                 '<path d="M 82 36 Q 96 60 82 84" fill="none" stroke="#1A1A26" stroke-width="6" stroke-linecap="round"/>\n')
    else:
        body += '<path d="M 72 44 L 96 76 M 96 44 L 72 76" stroke="#D62828" stroke-width="7" stroke-linecap="round"/>\n'
    return icon_backing(body)


def home():
    return icon_backing('<path d="M 30 62 L 60 34 L 90 62 M 40 56 L 40 88 L 80 88 L 80 56" fill="none" '
                        'stroke="#1A1A26" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>\n'
                        '<rect x="53" y="68" width="14" height="20" fill="#1A1A26"/>\n')


def statistics_icon():
    """Three bars on the icons' light disc, the way to the statistics page."""
    bars = "".join(f'<rect x="{x}" y="{y}" width="16" height="{86 - y}" rx="3" fill="#1A1A26"/>\n'
                   for x, y in ((32, 58), (52, 38), (72, 48)))
    return icon_backing(bars + '<path d="M 26 88 L 94 88" stroke="#1A1A26" stroke-width="5" '
                               'stroke-linecap="round"/>\n')


def burst():
    w = h = 400
    body = ""
    for i in range(16):
        a = 2 * math.pi * i / 16
        b = a + math.pi / 32
        c = a - math.pi / 32
        body += (f'<polygon points="200,200 {200 + 190 * math.cos(b):.1f},{200 + 190 * math.sin(b):.1f} '
                 f'{200 + 190 * math.cos(c):.1f},{200 + 190 * math.sin(c):.1f}" fill="#FFD23F" opacity="0.55"/>\n')
    body += '<circle cx="200" cy="200" r="70" fill="url(#glow)"/>\n'
    defs = ('<radialGradient id="glow" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#FFFFFF"/>'
            '<stop offset="1" stop-color="#FFD23F" stop-opacity="0"/></radialGradient>')
    return svg(w, h, body, stretch=False, defs=defs)


def plain(w=16, h=16):
    """White, for the engine to tint (the dialog's shade, the intro's veil)."""
    return svg(w, h, f'<rect x="0" y="0" width="{w}" height="{h}" fill="#FFFFFF"/>\n')


def picked(kind):
    w, h = 230, 140
    if kind == "frame":
        return svg(w, h, rrect(4, 4, w - 8, h - 8, 22, "none", "#1A1A26", 4, ' stroke-dasharray="14 10" opacity="0.45"'))
    return svg(w, h, rrect(4, 4, w - 8, h - 8, 22, "#1A1A26", extra=' opacity="0.08"'))


def app_icon():
    w = h = 256
    p = PALETTE["Classic"]
    body = rrect(8, 8, 240, 240, 56, "url(#bg)")
    body += rrect(40, 70, 100, 70, 14, "url(#on)", p["onset_rim"], 5)
    body += rrect(116, 118, 100, 70, 14, "url(#ri)", p["rime_rim"], 5)
    body += ('<path d="M 60 200 A 90 90 0 0 0 210 80" fill="none" stroke="#F2C14E" stroke-width="12" stroke-linecap="round"/>\n'
             '<polygon points="200,60 226,84 196,96" fill="#F2C14E"/>\n')
    defs = vgrad("bg", *p["bar"]) + vgrad("on", *p["onset"]) + vgrad("ri", *p["rime"])
    return svg(w, h, body, stretch=False, defs=defs)


def table_bar(fill, rim, w=900, h=78):
    """A bar of the score table: a row, the selected row or the header."""
    body = rrect(2, 2, w - 4, h - 4, 16, "url(#b)", rim, 3)
    body += sheen(2, 2, w - 4, 16)
    return svg(w, h, body, defs=vgrad("b", *fill))


def arrow_icon(direction):
    points = "70,34 42,60 70,86" if direction == "left" else "50,34 78,60 50,86"
    return icon_backing(f'<polyline points="{points}" fill="none" stroke="#1A1A26" stroke-width="10" '
                        'stroke-linecap="round" stroke-linejoin="round"/>\n')


def close_icon():
    return icon_backing('<path d="M 40 40 L 80 80 M 80 40 L 40 80" stroke="#1A1A26" stroke-width="10" '
                        'stroke-linecap="round"/>\n')


# The help pictures: the game's own pieces on a light card, explained by the
# captions the help layout sets under them.
HELP_W, HELP_H = 900, 540
HELP_DEFS = (vgrad("on", *PALETTE["Classic"]["onset"]) + vgrad("ri", *PALETTE["Classic"]["rime"]) +
             vgrad("card", "#FFFFFF", "#F1EEE6") + vgrad("word", "#9BE58F", "#5CC04C"))


# The points of the tiles the help pages show: the number of the inventory
# each comes from, as the board's badge gives it.
HELP_POINTS = {"BL": "3", "ACK": "1", "SP": "2", "ELL": "1", "IN": "1", "INK": "1", "BR": "2", "CR": "2", "SL": "2"}


def help_tile(kind, x, y, letters="", w=200, h=122, extra=""):
    """A board tile as the game shows it, its letters in strokes and its
    points in the badge, as a board tile never shows an empty badge."""
    fill, rim = ("url(#on)", PALETTE["Classic"]["onset_rim"]) if kind == "onset" else ("url(#ri)", PALETTE["Classic"]["rime_rim"])
    body = rrect(x, y, w, h, 20, fill, rim, 5, extra) + sheen(x, y, w, 20)
    bx, by = x + w - 56, y + 8
    body += rrect(bx, by, 48, 40, 12, "#FFFFFF", rim, 2, ' opacity="0.85"')
    if letters:
        points, scale = HELP_POINTS[letters], 1.6
        body += strokes(points, bx + (48 - strokes_width(points, scale)) / 2, by + 20 - 8 * scale, scale, width=2.6)
        scale = 3.0
        body += strokes(letters, x + (w - 56 - strokes_width(letters, scale)) / 2 + 4, y + h / 2 - 8 * scale, scale, width=2.2)
    return body


def tap(cx, cy):
    """A fingertip's touch: a dot and two ripples."""
    return (f'<circle cx="{cx}" cy="{cy}" r="16" fill="#1A1A26" opacity="0.55"/>\n'
            f'<circle cx="{cx}" cy="{cy}" r="30" fill="none" stroke="#1A1A26" stroke-width="4" opacity="0.35"/>\n'
            f'<circle cx="{cx}" cy="{cy}" r="44" fill="none" stroke="#1A1A26" stroke-width="3" opacity="0.18"/>\n')


def arrow(x1, y1, x2, y2, colour="#34508F", width=10):
    angle = math.atan2(y2 - y1, x2 - x1)
    head = [(x2 + 26 * math.cos(angle + a), y2 + 26 * math.sin(angle + a)) for a in (2.6, -2.6)]
    return (f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{colour}" stroke-width="{width}" stroke-linecap="round"/>\n'
            f'<polygon points="{x2},{y2} {head[0][0]:.1f},{head[0][1]:.1f} {head[1][0]:.1f},{head[1][1]:.1f}" fill="{colour}"/>\n')


def tick(cx, cy, r=46):
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#2E9D57" stroke="#1E6B3A" stroke-width="5"/>\n'
            f'<polyline points="{cx - r * 0.45:.0f},{cy} {cx - r * 0.1:.0f},{cy + r * 0.35:.0f} {cx + r * 0.5:.0f},{cy - r * 0.35:.0f}" '
            'fill="none" stroke="#FFFFFF" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>\n')


def clock(cx, cy, r=70, hand=-60):
    a = math.radians(hand)
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#FFFFFF" stroke="#1A1A26" stroke-width="8"/>\n'
            f'<line x1="{cx}" y1="{cy}" x2="{cx + r * 0.62 * math.cos(a):.1f}" y2="{cy + r * 0.62 * math.sin(a):.1f}" '
            'stroke="#1A1A26" stroke-width="8" stroke-linecap="round"/>\n'
            f'<line x1="{cx}" y1="{cy}" x2="{cx}" y2="{cy - r * 0.75:.0f}" stroke="#1A1A26" stroke-width="6" stroke-linecap="round"/>\n'
            f'<rect x="{cx - 14}" y="{cy - r - 22}" width="28" height="16" rx="5" fill="#1A1A26"/>\n')


def badge(word, cx, cy, fill="#F2C14E", rim="#B08A3E"):
    """A round badge with a short number on it, such as a bonus."""
    scale = 3.2
    w = strokes_width(word, scale) + 46
    body = rrect(cx - w / 2, cy - 38, w, 76, 38, fill, rim, 4)
    return body + strokes(word, cx - strokes_width(word, scale) / 2, cy - 8 * scale, scale, "#FFFFFF", 2.6)


def countdown_ring(cx, cy, r, left):
    """What is left of a tile's countdown, as an arc from the top: help page
    4 explains it, and the board shows it on a tile in its last seconds."""
    track = f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="#D3D6DE" stroke-width="12"/>\n'
    if left >= 1:
        # An arc that ends where it starts draws nothing.
        return track + f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="#D62828" stroke-width="12"/>\n'
    a = -math.pi / 2 + 2 * math.pi * left
    large = 1 if left > 0.5 else 0
    return (track +
            f'<path d="M {cx} {cy - r} A {r} {r} 0 {large} 1 {cx + r * math.cos(a):.1f} {cy + r * math.sin(a):.1f}" '
            'fill="none" stroke="#D62828" stroke-width="12" stroke-linecap="round"/>\n')


def tile_ring(left):
    """A tile's countdown in its last seconds, drawn at the size of
    tile_face.RING in the tile's top left corner."""
    size = 52
    return svg(size, size, countdown_ring(size / 2, size / 2, size / 2 - 7, left), stretch=False)


def help_card(body):
    card = rrect(6, 6, HELP_W - 12, HELP_H - 12, 40, "url(#card)", "#BDB4A0", 4)
    return svg(HELP_W, HELP_H, card + body, stretch=False, defs=HELP_DEFS)


def jewel_at(x, y, size, light, mid, dark):
    s = size / 100
    return (f'<g transform="translate({x} {y}) scale({s:.2f})">'
            f'<polygon points="28,14 72,14 94,40 50,92 6,40" fill="{mid}" stroke="{dark}" stroke-width="4" stroke-linejoin="round"/>'
            f'<polygon points="28,14 72,14 62,40 38,40" fill="{light}"/>'
            f'<polygon points="6,40 38,40 50,92" fill="{dark}" opacity="0.45"/></g>\n')


def trophy_at(x, y, size):
    s = size / 100
    return (f'<g transform="translate({x} {y}) scale({s:.2f})">'
            '<path d="M 28 14 L 72 14 L 70 44 Q 66 62 50 64 Q 34 62 30 44 Z" fill="#F2C14E" stroke="#9C7010" stroke-width="4"/>'
            '<path d="M 28 22 Q 10 22 12 36 Q 14 48 30 50" fill="none" stroke="#9C7010" stroke-width="5"/>'
            '<path d="M 72 22 Q 90 22 88 36 Q 86 48 70 50" fill="none" stroke="#9C7010" stroke-width="5"/>'
            '<rect x="44" y="62" width="12" height="14" fill="#9C7010"/>'
            '<rect x="30" y="76" width="40" height="12" rx="4" fill="#F2C14E" stroke="#9C7010" stroke-width="3"/></g>\n')


def help_make_word():
    body = help_tile("onset", 70, 90, "BL") + tap(170, 200)
    body += strokes("+", 310, 128, 3.4, "#34508F", 3)
    body += help_tile("rime", 380, 90, "ACK") + tap(480, 200)
    body += arrow(610, 151, 700, 151)
    body += tick(780, 151)
    word = "BLACK"
    body += rrect(170, 330, 560, 120, 30, "url(#word)", "#2E7D32", 5)
    body += strokes(word, 450 - strokes_width(word, 4.0) / 2, 358, 4.0, "#FFFFFF", 2.4)
    return help_card(body)


def help_hold_tile():
    body = rrect(52, 192, 236, 158, 28, "none", "#1A1A26", 6, ' stroke-dasharray="16 10"')
    body += help_tile("onset", 70, 210, "SP")
    # The pin that keeps it picked.
    body += '<circle cx="170" cy="176" r="24" fill="#D62828" stroke="#8E1B1B" stroke-width="4"/>\n'
    body += '<line x1="170" y1="200" x2="170" y2="226" stroke="#8E1B1B" stroke-width="6" stroke-linecap="round"/>\n'
    for i, (letters, y) in enumerate((("ELL", 50), ("IN", 210), ("ACK", 370))):
        body += arrow(300, 271, 530, y + 61, "#34508F", 8)
        body += help_tile("rime", 560, y, letters)
        if i == 2:
            body += rrect(550, y - 10, 220, 142, 26, "none", "#FFB300", 8, ' opacity="0.8"')
            body += star(780, y, 18, "#FFE11C")
    return help_card(body)


def help_levels():
    body = ""
    for i in range(5):
        fill = "#5CC04C" if i < 4 else "#D3D6DE"
        body += rrect(70 + i * 82, 90, 70, 120, 14, fill, "#2E7D32" if i < 4 else "#8A8FA3", 4)
    body += badge("50", 270, 270)
    body += arrow(490, 150, 570, 150)
    body += clock(690, 170)
    body += badge("+30", 690, 310, "#2E9D57", "#1E6B3A")
    body += jewel_at(160, 350, 120, "#FFF1A8", "#F2C14E", "#A87A12")
    body += help_tile("rime", 420, 380, "ACK", w=180, h=110)
    body += strokes("+", 330, 410, 3.2, "#34508F", 3)
    return help_card(body)


def help_hard_mode():
    body = ""
    for i, left in enumerate((0.8, 0.45, 0.1)):
        x = 50 + i * 220
        body += help_tile("onset" if i != 1 else "rime", x, 90, ("BL", "INK", "BR")[i])
        body += countdown_ring(x + 100, 340, 56, left)
    body += arrow(670, 340, 730, 340, "#D62828")
    body += help_tile("onset", 700, 380, "CR", w=170, h=110)
    body += jewel_at(760, 80, 100, "#CFEFFF", "#3FA3F0", "#1D5FA8")
    return help_card(body)


def help_practice():
    body = clock(190, 190, 90)
    body += '<line x1="110" y1="110" x2="270" y2="270" stroke="#D62828" stroke-width="14" stroke-linecap="round"/>\n'
    for i in range(4):
        r = 44 - i * 8
        body += f'<circle cx="{420 + i * 110}" cy="190" r="{r}" fill="#F2C14E" stroke="#B08A3E" stroke-width="4"/>\n'
        body += strokes(str(4 - i), 420 + i * 110 - 3.2 * 5, 190 - 3.2 * 8, 3.2, "#FFFFFF", 2.6)
    body += help_tile("onset", 250, 360, "SL", w=180, h=110) + tap(340, 415)
    body += arrow(460, 415, 560, 415)
    body += '<path d="M 640 370 A 50 50 0 1 1 600 440" fill="none" stroke="#2E9D57" stroke-width="10" stroke-linecap="round"/>\n'
    body += '<polygon points="584,420 620,430 594,460" fill="#2E9D57"/>\n'
    return help_card(body)


def help_daily():
    body = rrect(70, 80, 260, 260, 24, "#FFFFFF", "#1A1A26", 6)
    body += rrect(70, 80, 260, 70, 24, "#D62828")
    body += f'<rect x="70" y="120" width="260" height="30" fill="#D62828"/>\n'
    for x in (120, 280):
        body += f'<rect x="{x - 7}" y="60" width="14" height="44" rx="7" fill="#1A1A26"/>\n'
    body += star(200, 250, 62, "#F2C14E")
    for i in range(3):
        x = 420 + i * 150
        body += f'<circle cx="{x + 50}" cy="120" r="30" fill="#34508F"/>\n'
        body += f'<path d="M {x} 210 Q {x + 50} 140 {x + 100} 210 Z" fill="#34508F"/>\n'
        for j in range(4):
            body += rrect(x + 4 + (j % 2) * 50, 236 + (j // 2) * 36, 44, 30, 7,
                          "url(#on)" if j % 2 == 0 else "url(#ri)", "#8A8FA3", 2)
    body += trophy_at(600, 340, 160)
    return help_card(body)


def help_rewards():
    body = ""
    for i, (x, y) in enumerate(((60, 120), (150, 90), (110, 190))):
        body += jewel_at(x, y, 100, "#FFF1A8", "#F2C14E", "#A87A12")
    body += trophy_at(90, 320, 140)
    body += arrow(300, 230, 390, 230)
    for i, theme in enumerate(THEMES):
        p = PALETTE[theme]
        x = 430 + (i % 3) * 145
        y = 90 + (i // 3) * 200
        body += rrect(x, y, 125, 170, 20, p["bar"][0], p["bar"][1], 4)
        body += rrect(x + 14, y + 20, 97, 56, 12, p["onset"][1], p["onset_rim"], 3)
        body += rrect(x + 14, y + 92, 97, 56, 12, p["rime"][1], p["rime_rim"], 3)
    return help_card(body)


def help_title_words():
    body = help_tile("onset", 70, 70, "SP")
    body += help_tile("rime", 350, 70, "ELL")
    body += help_tile("rime", 630, 70, "IN")
    for word, y in (("SPELL", 250), ("SPIN", 380)):
        body += rrect(110, y, 420, 100, 26, "url(#word)", "#2E7D32", 5)
        body += strokes(word, 320 - strokes_width(word, 3.4) / 2, y + 50 - 8 * 3.4, 3.4, "#FFFFFF", 2.4)
    body += badge("+24", 710, 380)
    body += star(710, 270, 56, "#FFD23F")
    return help_card(body)


FLAG_W, FLAG_H = 180, 120
FLAG_RIM = '<rect x="2" y="2" width="176" height="116" fill="none" stroke="#333344" stroke-width="4"/>\n'


def flag_of_china():
    """Red, with the large star and four small ones around it, each small
    star's point turned to the large one's middle (on a grid of 30 by 20)."""
    unit = FLAG_W / 30
    body = f'<rect x="0" y="0" width="{FLAG_W}" height="{FLAG_H}" fill="#DE2910"/>\n'
    big = (5 * unit, 5 * unit)
    body += star(*big, 3 * unit, "#FFDE00", inner=0.382)
    for gx, gy in ((10, 2), (12, 4), (12, 7), (10, 9)):
        cx, cy = gx * unit, gy * unit
        turn = math.degrees(math.atan2(big[1] - cy, big[0] - cx)) + 90
        body += f'<g transform="rotate({turn:.1f} {cx:.1f} {cy:.1f})">' + star(cx, cy, unit, "#FFDE00", inner=0.382) + "</g>\n"
    return svg(FLAG_W, FLAG_H, body + FLAG_RIM, stretch=False)


def flag_of_england():
    body = f'<rect x="0" y="0" width="{FLAG_W}" height="{FLAG_H}" fill="#FFFFFF"/>\n'
    body += '<rect x="0" y="48" width="180" height="24" fill="#C8102E"/>\n<rect x="78" y="0" width="24" height="120" fill="#C8102E"/>\n'
    return svg(FLAG_W, FLAG_H, body + FLAG_RIM, stretch=False)


def flag_of_france():
    body = "".join(f'<rect x="{60 * i}" y="0" width="60" height="{FLAG_H}" fill="{c}"/>\n'
                   for i, c in enumerate(("#2255CC", "#FFFFFF", "#DD3333")))
    return svg(FLAG_W, FLAG_H, body + FLAG_RIM, stretch=False)


HELP_PAGES = [help_make_word, help_hold_tile, help_levels, help_hard_mode,
              help_practice, help_daily, help_rewards, help_title_words]


def all_art():
    art = {}
    for theme in THEMES:
        art[f"onset{theme}Img"] = tile(theme, "onset")
        art[f"rime{theme}Img"] = tile(theme, "rime")
        art[f"top{theme}Img"] = bar(theme, "top")
        art[f"footer{theme}Img"] = bar(theme, "footer")
        art[f"logo{theme}Img"] = logo(theme)
        art[f"bg{theme}"] = theme_background(theme)
    art["menuClassicBg"] = background("Classic", "menu")
    art["gameOverClassicBg"] = background("Classic", "gameOver")
    art["gameOverPanel"] = panel(960, 1400)
    art["dialogPanel"] = panel(900, 720)
    art["dialogButton"] = button(("#FFE08A", "#F2C14E"), "#B08A3E")
    art["dialogShade"] = plain()
    art["focusRing"] = plain()
    art["introOverlay"] = plain()
    art["chartBar"] = plain()
    art["statisticsIcon"] = statistics_icon()
    art["newGameButton"] = button(("#9BE58F", "#5CC04C"), "#2E7D32")
    art["menuButton"] = button(("#A9D4FF", "#6FAAF0"), "#2F5E9E")
    # The tab of the table the high-score page shows: darker, rimmed in gold.
    art["menuButtonChosen"] = button(("#2F5E9E", "#1F3F73"), "#F2C14E")
    art["saveButton"] = panel(200, 110, fill=("#FFE08A", "#F2C14E"), rim="#B08A3E", r=30)
    art["inputField"] = svg(560, 110, rrect(4, 4, 552, 102, 24, "#FFFFFF", "#8A8FA3", 4))
    art["greenHighlight"] = highlight("green")
    art["redHighlight"] = highlight("red")
    art["rainbowHighlight"] = highlight("rainbow")
    for kind in ("green", "red", "rainbow"):
        art[f"{kind}HighlightStrong"] = strong_highlight(kind)
    art["pickedFrame"] = picked("frame")
    art["pickedBox"] = picked("box")
    art["jewelSprite"] = jewel("#FFF1A8", "#F2C14E", "#A87A12")
    art["blueJewelSprite"] = jewel("#CFEFFF", "#3FA3F0", "#1D5FA8")
    art["trophySprite"] = trophy("#FFF6C8", "#F2C14E", "#9C7010")
    art["silverTrophySprite"] = trophy("#FFFFFF", "#C9CFD8", "#6E7682")
    art["freeTag"] = tag("FREE", "#2E9D57", "#1E6B3A")
    art["proTag"] = tag("PRO", "#7A3FD0", "#4E2494")
    art["VolumeOnImg"] = speaker(True)
    art["VolumeOffImg"] = speaker(False)
    art["homeIcon"] = home()
    art["levelUpBurst"] = burst()
    art["appIcon"] = app_icon()
    art["tableBackground"] = panel(900, 390, fill=("#2A3550", "#1B2338"), rim="#0F1424", r=24)
    art["tableHeader"] = table_bar(("#34508F", "#1F3263"), "#F2C14E", h=70)
    art["tableRow"] = table_bar(("#3A4B70", "#2B3856"), "#1B2338")
    art["tableRowSelected"] = table_bar(("#3F7FD9", "#2A5FB0"), "#F2C14E")
    art["scoreBackground"] = panel(940, 490, fill=("#F7F4EC", "#ECE6D8"), rim="#D8CFBC", r=30)
    art["helpPanel"] = panel(1000, 900)
    art["helpArrowLeft"] = arrow_icon("left")
    art["helpArrowRight"] = arrow_icon("right")
    art["helpClose"] = close_icon()
    for step in range(1, tile_face.RING_STEPS + 1):
        art[f"tileRing{step}"] = tile_ring(step / tile_face.RING_STEPS)
    for number, draw in enumerate(HELP_PAGES, start=1):
        art[f"helpPage{number}"] = draw()
    # The language page's flags.
    art["enLangSpr"] = flag_of_england()
    art["frLangSpr"] = flag_of_france()
    art["cnLangSpr"] = flag_of_china()
    return art


def main():
    ART.mkdir(parents=True, exist_ok=True)
    art = all_art()
    # Files drawn elsewhere stay: the art test says when one is no longer used.
    for name, text in sorted(art.items()):
        generated.keep(ART / f"{name}.svg", text)
    generated.finish("tools/art/make_art.py")
    if "--check" not in sys.argv:
        print(f"wrote {len(art)} pictures to {ART}")


if __name__ == "__main__":
    main()
