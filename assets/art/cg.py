"""Illustrated story scenes (720 x 1280, shown as story backgrounds and kept in the gallery).

Each scene is a place from scenes.py, graded to the hour of the moment (dusk, night, a frozen
morning), with the heroines of story.py drawn into it: lit by the scene's own light (a colour
grade and a rim of light on the side facing the lamp or the moon), standing on the ground with
a shadow, and partly behind what is in front of them (water, railings, the audience).
The middle band of the picture carries the faces; the bottom 330 px sit under the dialogue box.
"""
import math
import random
from svg import doc, g, path, circle, ellipse, rect, star, smooth, shade, mix, n, INK, lin_grad, rad_grad
import palette as P
import scenes
import story
import storyface as F
import people
from chibi import pose, Figure, place
from scenery import W, H, LW, lantern, lantern_string, moon, starfield, town, fog, glow, sea, cat
import wide as Wd

# filters reach over the margin of the wide picture as well
REGION = f'x="{-Wd.MX}" y="{-Wd.MY}" width="{Wd.WW}" height="{Wd.WH}" filterUnits="userSpaceOnUse"'

# --- the heroines ------------------------------------------------------------------------------


def character(name, expr=0, extra=None):
    """A story character as a group in its 600 x 1000 canvas (feet on y = 1000), face expr."""
    ch = story.CHARACTERS[name]
    if ch.get("hooded"):
        head = story.hood_face(expr, ch)
    else:
        head = g([F.face_shape(ch["skin"]), F.features(expr, ch["eye"], shade(ch["hair"], 0.7)),
                  F.fringe(ch["fringe"], ch["hair"]), ch.get("hat", lambda: "")()])
    head = g(head, story.HEAD_T)
    back = "" if ch.get("hooded") else g(F.hair_back(ch["hair_style"], ch["hair"]), story.HEAD_T)
    body = [back, ch["body"](ch), head, (extra or "")]
    return g(body, ch.get("place", ""))


def face_point(name, x, foot, s):
    """Where the face of a character placed by put() lands on the canvas."""
    fy = 300 + (215 - 300) * story.HEAD_SCALE
    if name == "AXing":
        fy = 1000 - (1000 - fy) * 0.8
    return x, foot - (1000 - fy) * s


def put(fig, x, foot, s, flip=False):
    """A character canvas placed with its soles centred on (x, foot), scaled by s."""
    sx = -s if flip else s
    return g(fig, f"translate({n(x)} {n(foot)}) scale({n(sx)} {n(s)}) translate(-300 -1000)")


def light_filter(fid, mul, add=(0, 0, 0), rim="#fff1d6", rim_alpha=0.55, dx=-5, dy=5, blur=1.2):
    """Grades a figure to a scene's light and gives it a rim on the side the light comes from.

    (dx, dy) points away from the light: the rim is where the figure's outline would uncover
    if it moved that way."""
    r, gg, b = mul
    ar, ag, ab = add
    m = f"{r} 0 0 0 {ar}  0 {gg} 0 0 {ag}  0 0 {b} 0 {ab}  0 0 0 1 0"
    return (f'<defs><filter id="{fid}" {REGION} color-interpolation-filters="sRGB">'
            f'<feColorMatrix in="SourceGraphic" type="matrix" values="{m}" result="graded"/>'
            f'<feFlood flood-color="{rim}" flood-opacity="{rim_alpha}" result="rimcol"/>'
            f'<feOffset in="SourceAlpha" dx="{dx}" dy="{dy}" result="moved"/>'
            f'<feComposite in="SourceAlpha" in2="moved" operator="out" result="edge"/>'
            f'<feGaussianBlur in="edge" stdDeviation="{blur}" result="soft"/>'
            f'<feComposite in="rimcol" in2="soft" operator="in" result="rimlit"/>'
            f'<feComposite in="rimlit" in2="SourceAlpha" operator="in" result="rimin"/>'
            f'<feMerge><feMergeNode in="graded"/><feMergeNode in="rimin"/></feMerge></filter></defs>')


def grade_filter(fid, matrix):
    return (f'<defs><filter id="{fid}" {REGION} color-interpolation-filters="sRGB">'
            f'<feColorMatrix type="matrix" values="{matrix}"/></filter></defs>')


def graded(fid, matrix, body):
    return g([grade_filter(fid, matrix), g(body, filter=f"url(#{fid})")])


def lit(fid, body, **kw):
    return g([light_filter(fid, **kw), g(body, filter=f"url(#{fid})")])


def blur_filter(fid, sd):
    return f'<defs><filter id="{fid}" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="{sd}"/></filter></defs>'


def shadow(fid, x, y, rx, ry=None, a=0.35, col="#2a1810"):
    return g([blur_filter(fid, 6), ellipse(x, y, rx, ry or rx * 0.18, col, None, opacity=n(a), filter=f"url(#{fid})")])


def soft_glow(gid, x, y, r, col, a):
    return glow(x, y, r, gid, col, a)


# Colour grades for the places (sRGB matrices, rows R G B A).
NIGHT = "0.34 0.05 0.06 0 0.02  0.05 0.36 0.1 0 0.03  0.08 0.12 0.62 0 0.08  0 0 0 1 0"
DUSK = "0.98 0.08 0 0 0.05  0.02 0.78 0.02 0 0.03  0 0.02 0.62 0 0.04  0 0 0 1 0"
LAMPLIT = "0.62 0.12 0.02 0 0.05  0.06 0.5 0.04 0 0.02  0.02 0.06 0.42 0 0.03  0 0 0 1 0"
# time stopped: the colour drains out of the morning, leaving a pale sepia photograph
STILL = "0.36 0.5 0.12 0 0.08  0.32 0.48 0.1 0 0.06  0.26 0.4 0.1 0 0.04  0 0 0 1 0"


def sparkle_field(rng, box, count, cols, rmin=2, rmax=5, stars=0.2):
    x0, y0, x1, y1 = box
    out = []
    for _ in range(count):
        x, y, r = rng.uniform(x0, x1), rng.uniform(y0, y1), rng.uniform(rmin, rmax)
        col = rng.choice(cols)
        if rng.random() < stars:
            out.append(star(x, y, r * 2.2, col, None))
        else:
            out.append(circle(x, y, r, col, None, opacity=n(rng.uniform(0.55, 0.95))))
    return g(out)


def mote_glow(rng, box, count, col, rmin=3, rmax=7):
    """Small glowing lights: a soft halo and a bright core each."""
    x0, y0, x1, y1 = box
    out = []
    for _ in range(count):
        x, y, r = rng.uniform(x0, x1), rng.uniform(y0, y1), rng.uniform(rmin, rmax)
        out += [circle(x, y, r * 3.2, col, None, opacity="0.18"), circle(x, y, r * 1.6, col, None, opacity="0.4"),
                circle(x, y, r * 0.7, "#fffbe8", None)]
    return g(out)


def notes(rng, box, count, col):
    """Musical notes drifting up from an instrument."""
    x0, y0, x1, y1 = box
    out = []
    for _ in range(count):
        x, y, s = rng.uniform(x0, x1), rng.uniform(y0, y1), rng.uniform(0.7, 1.2)
        r = rng.uniform(-18, 18)
        out.append(g([ellipse(0, 0, 9, 6.5, col, INK, 2.2, transform="rotate(-20)"),
                      path("M8 -2 L8 -34 Q16 -28 22 -20", "none", INK, 3.2),
                      path("M8 -2 L8 -34 Q16 -28 22 -20", "none", col, 1.4)],
                     f"translate({n(x)} {n(y)}) rotate({n(r)}) scale({n(s)})"))
    return g(out)


def vignette(gid, a, col="#1a0f0a", cy=0.45):
    """Darker towards the edges: an ellipse over the 720 x 1280 picture, its darkest tone beyond."""
    stops = "".join(f'<stop offset="{o}" stop-color="{col}" stop-opacity="{op}"/>' for o, op in ((0, 0), (0.6, 0), (1, a)))
    return g([f'<defs><radialGradient id="{gid}" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="1" '
              f'gradientTransform="translate({W / 2} {n(H * cy)}) scale({n(W * 0.78)} {n(H * 0.78)})">{stops}</radialGradient></defs>',
              rect(-Wd.MX, -Wd.MY, Wd.WW, Wd.WH, f"url(#{gid})", stroke=None)])


class Scene:
    """One illustrated scene: the place (back, mirrored into the side margins), what stands in it
    (front, drawn once), the face for the icon, and the margin bands above and below."""
    def __init__(self, back, front, face, top="", bottom="", edge=""):
        self.back, self.front, self.face, self.top, self.bottom, self.edge = back, front, face, top, bottom, edge


def place_bands(name, matrix=None, fid="band"):
    """The margin bands of one of the story backgrounds, graded like the scene."""
    top, bottom = scenes.margins()[name]
    if matrix:
        return graded(fid + "t", matrix, top), graded(fid + "b", matrix, bottom)
    return top, bottom


def chibi(look, x, foot, px, p=None, flip=False):
    return place(Figure(look, px).draw(p or pose(lf=(5, 0), lb=(-5, 0), ab=(-6, 14), af=(6, 20))), x, foot, px, flip=flip)


# --- route A: 蘅音 -------------------------------------------------------------------------------

def gramophone(x, base, s=1.0, spin=True):
    """阿嬤's old record player on its little cabinet: a brass horn and a black disc."""
    t = f"translate({n(x)} {n(base)}) scale({n(s)})"
    out = [rect(-90, -190, 180, 190, P.WOOD_DARK, rx=10, sw=LW), rect(-76, -170, 152, 70, shade(P.WOOD_DARK, 1.15), rx=6, sw=LW * 0.8),
           rect(-76, -90, 152, 70, shade(P.WOOD_DARK, 1.15), rx=6, sw=LW * 0.8),
           circle(0, -135, 6, P.GOLD, INK, 2.5), circle(0, -55, 6, P.GOLD, INK, 2.5),
           rect(-100, -236, 200, 48, P.WOOD, rx=8, sw=LW),
           ellipse(-10, -238, 78, 16, "#2b2230", INK, LW), ellipse(-10, -238, 56, 11, "none", "#4a4050", 2),
           ellipse(-10, -238, 18, 5, P.RED, None),
           path("M50 -240 L70 -300", "none", INK, 10), path("M50 -240 L70 -300", "none", P.GOLD_DARK, 5),
           # the horn opens up and out towards the room
           path("M62 -292 Q40 -380 -40 -440 Q-20 -470 30 -470 Q100 -460 110 -400 Q110 -340 78 -296 Z", P.GOLD, INK, LW),
           path("M-40 -440 Q-20 -470 30 -470 Q100 -460 110 -400 Q60 -420 -40 -440 Z", P.GOLD_DARK, INK, LW * 0.8),
           path("M70 -300 Q54 -370 0 -430", "none", shade(P.GOLD, 1.35), 4, opacity="0.8")]
    if spin:
        out.append(path("M-60 -240 A52 10 0 0 1 30 -246", "none", "#fff3c4", 2, opacity="0.7"))
    return g(out, t)


def cg_a_record():
    """The old record plays her young voice at dusk in the back room."""
    rng = random.Random(1201)
    she = character("HengYin", 0)
    top, bottom = place_bands("Room", DUSK, "cgA0band")
    front = [graded("cgA0air", DUSK, scenes.air("Room", wide=True)),
             # the low dusk sun through the window floods the left of the room
             soft_glow("cgA0sun", 210, 420, 520, "#ffc27a", 0.55),
             gramophone(170, 1010, 1.05),
             notes(rng, (60, 330, 330, 560), 5, "#fff3c4"),
             shadow("cgA0sh", 460, 1090, 170, 26),
             lit("cgA0lit", put(she, 460, 1094, 0.86), mul=(1.0, 0.9, 0.8), add=(0.02, 0.0, -0.02), rim="#ffd28a",
                 dx=5, dy=4),
             # fog seeping in at the floor; her hands fade into it
             g([ellipse(460, 1040, 260, 40, "#fde9d6", None, opacity="0.35"), ellipse(300, 1090, 320, 34, "#fde9d6", None, opacity="0.3")]),
             mote_glow(rng, (300, 560, 620, 900), 6, "#ffe7b0", 2, 4),
             vignette("cgA0v", 0.45)]
    return Scene(graded("cgA0grade", DUSK, scenes.SCENES["Room"]()), front, face_point("HengYin", 460, 1094, 0.86), top, bottom)

def audience(y, rim, folk=None):
    """The slope's people packed into the shop, seen from behind: heads and shoulders in the dark,
    lit along the top by the stage lamps. Each keeps the outline of who they are."""
    out = []
    folk = folk or [(60, "bun", "#c9c4c0", "#f0a3a8"), (170, "cat", "#f0a04a", "#b98a5a"), (290, "bald", "#4a3a36", "#f4f1ea"),
            (420, "fisher", "#e0a92e", "#f2c23c"), (540, "tophat", "#2b2b3a", "#3b3f5c"), (660, "ponytail", "#3b2b2b", "#ffffff")]
    for i, (x, kind, hair, coat) in enumerate(folk):
        by = y + (i % 2) * 26
        hair, coat = mix(shade(hair, 0.4), "#2a1c20", 0.5), mix(shade(coat, 0.35), "#2a1c20", 0.6)
        parts = [path(f"M{x - 78} {by + 260} L{x - 70} {by + 80} Q{x} {by + 40} {x + 70} {by + 80} L{x + 78} {by + 260} Z", coat, INK, LW),
                 ellipse(x, by + 10, 50, 56, hair, INK, LW)]
        if kind == "bun":
            parts.append(circle(x, by - 50, 24, hair, INK, LW))
        elif kind == "cat":
            parts.append(path(f"M{x - 44} {by - 20} L{x - 34} {by - 70} L{x - 10} {by - 40} Z M{x + 44} {by - 20} L{x + 34} {by - 70} L{x + 10} {by - 40} Z",
                              hair, INK, LW))
        elif kind == "fisher":
            parts.append(path(f"M{x - 70} {by - 10} Q{x} {by - 40} {x + 70} {by - 10} Q{x + 40} {by - 80} {x} {by - 80} Q{x - 40} {by - 80} {x - 70} {by - 10} Z",
                              shade("#e0a92e", 0.5), INK, LW))
        elif kind == "tophat":
            parts += [rect(x - 60, by - 44, 120, 14, hair, rx=5, sw=LW), rect(x - 38, by - 120, 76, 80, hair, rx=6, sw=LW)]
        elif kind == "ponytail":
            parts.append(path(f"M{x + 20} {by - 30} Q{x + 70} {by - 20} {x + 60} {by + 60}", "none", hair, 22))
        rimline = path(f"M{x - 46} {by - 10} Q{x} {by - 56} {x + 46} {by - 10}", "none", rim, 4, opacity="0.6")
        out.append(g(parts + [rimline]))
    return g(out)


def cg_a_concert():
    """Every lamp in the shop lit, the whole slope packed in, and the song sung to its end."""
    rng = random.Random(1202)
    she = character("HengYin", 0)
    ax = character("AXing", 0)
    top, bottom = place_bands("Shop_Night", LAMPLIT, "cgA1band")
    back = graded("cgA1grade", LAMPLIT, [scenes.SCENES["Shop_Night"](),
                                          lantern_string(-20, 110, 740, 120, 7, sag=40, s=0.9, cols=(P.LANTERN, P.GOLD)),
                                          lantern_string(-20, 250, 740, 240, 6, sag=30, s=0.75, cols=(P.GOLD, P.LANTERN))])
    # the crowd goes on into the margins, behind the front row
    more = g(audience(1010, "#ffd08a", [(-70, "bun", "#5a4a5e", "#8a5234"), (790, "cat", "#6b5a4a", "#4c5d7a")]),
             clip_path="url(#cgA1out)")
    front = [graded("cgA1air", LAMPLIT, scenes.air("Shop_Night", wide=True)),
             soft_glow("cgA1spot", 360, 520, 420, "#ffe2a0", 0.5),
             notes(rng, (80, 240, 660, 520), 8, "#fff3c4"),
             shadow("cgA1sh", 360, 1010, 190, 28),
             lit("cgA1lit", put(she, 360, 1014, 0.8), mul=(1.02, 0.92, 0.78), rim="#ffe3a0", dx=0, dy=7),
             # 阿星 in the front row, still half see-through
             g(lit("cgA1ax", put(ax, 612, 1130, 0.5), mul=(1.0, 0.92, 0.82), rim="#ffe3a0", dx=0, dy=6), opacity="0.62"),
             f'<defs><clipPath id="cgA1out"><rect x="{-Wd.MX}" y="0" width="{Wd.MX}" height="{Wd.WH}"/>'
             f'<rect x="{W}" y="0" width="{Wd.MX}" height="{Wd.WH}"/></clipPath></defs>', more,
             audience(1010, "#ffd08a"),
             vignette("cgA1v", 0.4)]
    edge = graded("cgA1edge", LAMPLIT, scenes.shop_edge(True))
    return Scene(back, front, face_point("HengYin", 360, 1014, 0.8), top, bottom, edge)

def cg_a_farewell():
    """Each line she sings lifts a little light out of her, like fireflies."""
    rng = random.Random(1203)
    dark = "0.42 0.06 0.02 0 0.03  0.05 0.34 0.05 0 0.02  0.05 0.08 0.42 0 0.05  0 0 0 1 0"
    she = character("HengYin", 0)
    ax = character("AXing", 3)
    top, bottom = place_bands("Room", dark, "cgA2band")
    front = [graded("cgA2air", dark, scenes.air("Room", wide=True)),
             soft_glow("cgA2lamp", 190, 760, 380, "#ffd27a", 0.45),
             graded("cgA2gram", "0.62 0.08 0 0 0.02  0.04 0.5 0.04 0 0.01  0.02 0.06 0.5 0 0.03  0 0 0 1 0",
                    gramophone(170, 1010, 1.0, spin=False)),
             soft_glow("cgA2halo", 430, 520, 380, "#fff0c0", 0.8),
             g(lit("cgA2lit", put(she, 430, 1080, 0.86), mul=(1.05, 1.0, 0.92), add=(0.06, 0.05, 0.03), rim="#fff3c4",
                   dx=0, dy=0, rim_alpha=0.0), opacity="0.55"),
             # her light rising away
             mote_glow(rng, (250, 150, 640, 980), 26, "#fff0b0", 2.5, 6),
             g(lit("cgA2ax", put(ax, 640, 1150, 0.5), mul=(0.8, 0.72, 0.62), rim="#ffe3a0", dx=5, dy=3), opacity="0.6"),
             vignette("cgA2v", 0.55)]
    return Scene(graded("cgA2grade", dark, scenes.SCENES["Room"]()), front, face_point("HengYin", 430, 1080, 0.86), top, bottom)

# --- route B: 汐瑤 -------------------------------------------------------------------------------

def seaside(gid, sky_top, sky_low, sea_far, sea_near, sand, foam, shore=1040, stars=True):
    """Open sea from the horizon (y 600) to the shore line, sand below: no parasol, no rocks."""
    rng = random.Random(1210)
    waves = []
    for i in range(11):
        y = 620 + i * (shore - 640) / 11
        for _ in range(3):
            x = rng.uniform(-20, W)
            w = 16 + i * 4
            waves.append(path(f"M{n(x)} {n(y)} q{n(w / 2)} -{n(3 + i * 0.5)} {n(w)} 0 t{n(w)} 0", "none", foam, 2 + i * 0.25,
                              opacity="0.5"))
    return g([lin_grad(gid + "sky", [(0, sky_top), (1, sky_low)]), rect(0, 0, W, 602, f"url(#{gid}sky)", stroke=None),
              starfield(rng, 540, 45) if stars else "",
              lin_grad(gid + "sea", [(0, sea_far), (1, sea_near)]), rect(0, 600, W, shore - 590, f"url(#{gid}sea)", stroke=None),
              path("M0 600 L720 600", "none", shade(sea_far, 0.8), 2), g(waves),
              path(f"M-40 {shore + 6} L0 {shore} Q180 {shore - 24} 360 {shore + 4} T720 {shore - 6} L760 {shore - 10} L760 1320 L-40 1320 Z",
                   sand, INK, LW),
              path(f"M0 {shore} Q180 {shore - 24} 360 {shore + 4} T720 {shore - 6}", "none", foam, 7, opacity="0.75")])


def lighthouse(lx, base=600):
    return g([path(f"M{lx - 90} {base + 4} Q{lx - 40} {base - 26} {lx + 10} {base - 22} Q{lx + 70} {base - 20} {lx + 100} {base + 4} Z",
                   "#2b3350", INK, LW * 0.7),
              path(f"M{lx - 20} {base - 20} L{lx - 13} {base - 150} L{lx + 13} {base - 150} L{lx + 20} {base - 20} Z", "#e8e2d6", INK, LW * 0.8),
              path(f"M{lx - 17} {base - 96} L{lx + 17} {base - 96} L{lx + 18} {base - 70} L{lx - 18} {base - 70} Z", P.RED, INK, LW * 0.6),
              rect(lx - 19, base - 172, 38, 22, "#3b3f5c", rx=3, sw=LW * 0.7), circle(lx, base - 180, 9, P.LANTERN_GLOW, INK, LW * 0.6)])


def moon_road(x, col, top=606, shore=1040):
    out = []
    for i in range(16):
        t = i / 15
        y = top + (shore - top - 30) * t ** 1.3
        half = 12 + t * 150
        out.append(path(f"M{n(x - half)} {n(y)} q{n(half * 0.5)} -{n(2 + t * 6)} {n(half)} 0 t{n(half)} 0", "none", col, 2.5 + t * 3,
                        opacity=n(0.9 - t * 0.35)))
    return g(out)


def night_beach(gid, shore=1040):
    """The little beach under a full moon: sky, sea and sand (the moon and its road stand in front)."""
    return seaside(gid, "#121834", "#3d4d80", "#2e4474", "#3f6a9a", "#4e4a68", "#cfe0ff", shore)


def night_sky_objects(gid, moon_x=520, moon_y=260, moon_r=60, shore=1040):
    return g([moon(moon_x, moon_y, moon_r), soft_glow(gid + "mg", moon_x, moon_y, 260, "#fff3c4", 0.3),
              lighthouse(moon_x), moon_road(moon_x, "#fff3c4", shore=shore)])


def night_bands(gid):
    return (Wd.sky_top(gid + "sky", "#121834", "#0b1024", stars=16),
            Wd.ground_on("#4e4a68", dots=(Wd.shell,), count=5))

def scales(x, y0, y1, col="#aee6f0"):
    """Silver-blue scales on a lower leg, glowing in the moonlight."""
    out = []
    y = y0
    row = 0
    while y < y1:
        for dx in (-16, 0, 16):
            cx = x + dx + (8 if row % 2 else 0)
            out.append(path(f"M{n(cx - 8)} {n(y)} Q{n(cx)} {n(y + 10)} {n(cx + 8)} {n(y)}", "none", col, 3))
        y += 13
        row += 1
    return g(out)


def xiyao_glow_legs():
    return g([path("M220 840 L380 840 L380 975 L220 975 Z", "#9fe6f0", None, opacity="0.0"),
              scales(260, 846, 950), scales(340, 846, 950)])


def cg_b_scales():
    """The night she is found out: silver-blue scales where the sea wets her ankles."""
    rng = random.Random(1211)
    she = character("XiYao", 4, extra=xiyao_glow_legs())
    top, bottom = night_bands("cgB0band")
    L, R = -Wd.MX, W + Wd.MX
    front = [night_sky_objects("cgB0"),
             soft_glow("cgB0moon", 520, 300, 600, "#cfe0ff", 0.25),
             lit("cgB0lit", put(she, 330, 1112, 0.86), mul=(0.82, 0.84, 0.96), add=(0.03, 0.03, 0.06), rim="#e6f0ff", dx=-5, dy=5),
             # the surf washing round her ankles
             g([path(f"M{L} 1066 Q180 1030 360 1070 T{R} 1056 L{R} 1150 L{L} 1150 Z", "#4a6fa0", None, opacity="0.55"),
                path(f"M{L} 1076 Q180 1040 360 1080 T{R} 1062", "none", "#e6f0ff", 5, opacity="0.7"),
                path("M150 1110 q40 -14 80 0 t80 0 M420 1100 q40 -14 80 0", "none", "#e6f0ff", 3, opacity="0.6")]),
             soft_glow("cgB0feet", 330, 1010, 160, "#8fe6f0", 0.55),
             mote_glow(rng, (220, 900, 440, 1060), 8, "#bff4ff", 2, 4),
             vignette("cgB0v", 0.5, "#0a0f24")]
    return Scene(night_beach("cgB0"), front, face_point("XiYao", 330, 1112, 0.86), top, bottom)

def sunset_beach(gid):
    rng = random.Random(1212)
    return g([seaside(gid, "#e9806a", "#fbd0a0", "#f0a080", "#b88a9a", "#e8b48a", "#fff0c8", 1060, stars=False),
              scenes_clouds(rng, "#f7b898")])


def setting_sun(gid):
    sun = [circle(200, 598, 150, "#fff0c0", None, opacity="0.25"), circle(200, 598, 80, "#fff3c8", None)]
    return g([f'<defs><clipPath id="{gid}clip"><rect x="{-Wd.MX}" y="{-Wd.MY}" width="{Wd.WW}" height="{600 + Wd.MY}"/></clipPath></defs>',
              g(sun, clip_path=f"url(#{gid}clip)"), moon_road(200, "#fff3c8", shore=1060)])

def scenes_clouds(rng, col):
    from scenery import clouds
    return clouds(rng, 120, 360, col, 3, 0.85)


def cg_b_sunset():
    """After class the three of them on the beach next door, watching the sun go into the sea."""
    she = character("XiYao", 1)
    goggles = g([path("M236 150 Q300 126 364 150", "none", INK, 12), path("M236 150 Q300 126 364 150", "none", "#e05a4f", 7),
                 ellipse(272, 150, 26, 19, "#9fe0f0", INK, LW), ellipse(328, 150, 26, 19, "#9fe0f0", INK, LW)], story.HEAD_T)
    ax = character("AXing", 1, extra=g(goggles, "translate(0 60)"))
    top = Wd.sky_top("cgB1top", "#e9806a", "#d8605a")
    bottom = Wd.ground_on("#e8b48a", dots=(Wd.shell,), count=6)
    front = [setting_sun("cgB1"),
             shadow("cgB1sh1", 430, 1122, 150, 22), shadow("cgB1sh2", 210, 1142, 90, 16),
             lit("cgB1lit", put(she, 430, 1124, 0.8), mul=(1.0, 0.86, 0.74), add=(0.02, 0, 0), rim="#ffd08a", dx=5, dy=4),
             lit("cgB1ax", put(ax, 220, 1142, 0.6), mul=(1.0, 0.86, 0.74), add=(0.02, 0, 0), rim="#ffd08a", dx=5, dy=4),
             # shells she is teaching 阿星 to name
             star(120, 1190, 14, P.PINK, INK, 2.5, inner=0.45), path("M560 1200 q12 -18 24 0 Z", "#fffaf0", INK, 2.5),
             soft_glow("cgB1warm", 200, 560, 600, "#ffd08a", 0.3),
             vignette("cgB1v", 0.35)]
    return Scene(sunset_beach("cgB1"), front, face_point("XiYao", 430, 1124, 0.8), top, bottom)

def cg_b_farewell():
    """Far out on the moon's road, one hand waving: 汐瑤 going home to the sea."""
    rng = random.Random(1214)
    she = character("XiYao", 1)
    s = 0.56
    x, foot = 330, 930
    waterline = foot - 420 * s
    L, R = -Wd.MX, W + Wd.MX
    top, _ = night_bands("cgB2band")
    clip = (f'<defs><clipPath id="cgB2above"><rect x="{L}" y="{-Wd.MY}" width="{Wd.WW}" height="{n(waterline + Wd.MY)}"/></clipPath></defs>')
    front = [night_sky_objects("cgB2", moon_x=540, moon_y=250),
             soft_glow("cgB2halo", x, waterline, 200, "#9fe6f0", 0.55),
             clip, g(lit("cgB2lit", put(she, x, foot, s), mul=(0.82, 0.85, 0.98), add=(0.03, 0.04, 0.07), rim="#e6f0ff",
                         dx=0, dy=5), clip_path="url(#cgB2above)"),
             # the water round her waist, bright with her own light
             path(f"M{x - 120} {n(waterline)} q30 -10 60 0 t60 0 t60 0 t60 0", "none", "#e6f8ff", 5, opacity="0.9"),
             ellipse(x, waterline + 8, 110, 12, "#8fe6f0", None, opacity="0.45"),
             mote_glow(rng, (x - 120, waterline - 40, x + 120, waterline + 30), 7, "#bff4ff", 2, 4),
             # the shore: wet sand with the white shell she gave 阿星
             path(f"M{L} 1030 L0 1020 Q240 990 460 1030 T720 1010 L{R} 1004 L{R} {H + Wd.MY} L{L} {H + Wd.MY} Z", "#5a5a78", INK, LW),
             path(f"M{L} 1030 L0 1020 Q240 990 460 1030 T720 1010 L{R} 1004", "none", "#cfe0ff", 6, opacity="0.6"),
             g([ellipse(170, 1088, 30, 22, "#fbf6ec", INK, 3), path("M146 1086 Q170 1060 194 1086 M158 1080 L170 1068 L182 1080", "none", "#c8c0d8", 2.4)]),
             vignette("cgB2v", 0.5, "#0a0f24")]
    return Scene(night_beach("cgB2"), front, face_point("XiYao", x, foot, s), top, "")

# --- route C: 晴嵐 -------------------------------------------------------------------------------

def rooftop_night(gid):
    """The roof by night: dark harbour, the town's windows lit, the railing in front."""
    rng = random.Random(1220)
    rail = [rect(i * 60, 780, 8, 120, "#4a4e66", sw=LW * 0.6) for i in range(13)]
    return g([lin_grad(gid + "sky", [(0, "#141a36"), (1, "#4a406e")]), rect(0, 0, W, 700, f"url(#{gid}sky)", stroke=None),
              starfield(rng, 560, 40), rect(0, 640, W, 260, "#2a3560", stroke=None),
              graded(gid + "t1", "0.55 0 0 0 0  0 0.55 0 0 0  0 0 0.7 0 0.04  0 0 0 1 0", town(760, random.Random(17), night=True, scale=0.6)),
              graded(gid + "t2", "0.62 0 0 0 0  0 0.6 0 0 0  0 0 0.74 0 0.03  0 0 0 1 0", town(840, random.Random(18), night=True, scale=0.8)),
              rect(0, 900, W, 380, "#6a6478", stroke=None), path("M0 900 L720 900", "none", INK, LW),
              g(rail), rect(-10, 770, 740, 14, "#4a4e66", rx=4, sw=LW)])

def lantern_slope(y, count=9):
    """The lantern slope seen from above, lighting up lamp by lamp down to the harbour."""
    out = []
    for i in range(count):
        t = i / (count - 1)
        x = 120 + t * 520 + math.sin(t * 6) * 30
        out.append(lantern(x, y + t * 70, 0.55 + t * 0.25))
    return g(out)


def cg_c_rooftop():
    """On the chain store's roof at dusk, the lantern slope lighting up below her."""
    she = character("QingLan", 0)
    top, bottom = place_bands("Rooftop")
    front = [scenes.air("Rooftop", wide=True), soft_glow("cgC0sun", 180, 640, 520, "#ffd2a0", 0.4),
             lantern_slope(700),
             shadow("cgC0sh", 440, 1102, 160, 24),
             lit("cgC0lit", put(she, 440, 1104, 0.84), mul=(1.0, 0.88, 0.8), add=(0.02, 0.0, 0.0), rim="#ffcf9a", dx=5, dy=4),
             # the wind off the harbour in her ponytail and the washing line
             path("M80 380 Q200 360 300 390 M420 300 Q520 280 640 310", "none", P.WHITE, 3, opacity="0.55"),
             vignette("cgC0v", 0.35)]
    return Scene(scenes.SCENES["Rooftop"](), front, face_point("QingLan", 440, 1104, 0.84), top, bottom)

def firework(x, y, r, col, rays=18):
    out = [circle(x, y, r * 1.2, col, None, opacity="0.15")]
    for i in range(rays):
        a = math.radians(i * 360 / rays)
        out.append(path(f"M{n(x + math.cos(a) * r * 0.25)} {n(y + math.sin(a) * r * 0.25)} L{n(x + math.cos(a) * r)} {n(y + math.sin(a) * r)}",
                        "none", col, 5))
        out.append(circle(x + math.cos(a) * r * 1.1, y + math.sin(a) * r * 1.1, 4, "#fffbe8", None))
    return g(out)


def proposal_paper():
    """A thin sheet in her own hand, held up instead of the tablet."""
    t = "rotate(-12 290 485)"
    return g([rect(228, 404, 124, 160, "#fffaf0", rx=4, sw=LW, transform=t),
              g([path(f"M246 {n(440 + i * 22)} L{n(330 - (i % 3) * 14)} {n(440 + i * 22)}", "none", "#6a6d8c", 2.4) for i in range(5)],
                t),
              path("M246 428 L300 428", "none", P.RED, 3, transform=t), heart_small(318, 540, t)])


def heart_small(x, y, t):
    return path(f"M{x} {y + 6} C{x - 12} {y - 2} {x - 7} {y - 12} {x} {y - 5} C{x + 7} {y - 12} {x + 12} {y - 2} {x} {y + 6} Z",
                P.PINK, INK, 2, transform=t)


def cg_c_proposal():
    """Back on the roof by night, both shops lit below, a late firework, and a proposal for life."""
    she = character("QingLan", 5, extra=proposal_paper())
    top = Wd.sky_top("cgC1top", "#141a36", "#0c1026", stars=14)
    bottom = Wd.ground_on("#6a6478", dots=(Wd.pebble,), count=4)
    front = [soft_glow("cgC1town", 360, 800, 460, P.LANTERN_GLOW, 0.28),
             firework(180, 300, 110, "#f59fae"), firework(560, 200, 70, P.GOLD),
             soft_glow("cgC1fw", 180, 300, 360, "#f59fae", 0.25),
             shadow("cgC1sh", 400, 1102, 160, 24),
             lit("cgC1lit", put(she, 400, 1104, 0.84), mul=(0.84, 0.8, 0.92), add=(0.05, 0.03, 0.05), rim="#ffc8d8", dx=5, dy=5),
             vignette("cgC1v", 0.45, "#0a0f24")]
    return Scene(rooftop_night("cgC1"), front, face_point("QingLan", 400, 1104, 0.84), top, bottom)

def suitcase(x, base):
    stickers = [rect(x - 50, base - 180, 34, 26, "#8fd0ef", rx=5, sw=2.4), circle(x + 30, base - 150, 16, P.GOLD, INK, 2.4),
                rect(x - 30, base - 100, 40, 24, P.PINK, rx=5, sw=2.4), star(x + 36, base - 80, 13, P.WHITE, INK, 2.2)]
    return g([rect(x - 20, base - 250, 40, 50, "none", rx=8, sw=LW * 1.4), rect(x - 70, base - 210, 140, 200, "#3d86a6", rx=16, sw=LW),
              path(f"M{x - 70} {base - 130} L{x + 70} {base - 130}", "none", shade("#3d86a6", 0.7), 3),
              *stickers, circle(x - 44, base - 6, 10, "#3b3f5c", INK, 2.4), circle(x + 44, base - 6, 10, "#3b3f5c", INK, 2.4)])


def cg_c_platform():
    """A foggy platform, a suitcase covered in stickers, and a promise for five years."""
    she = character("QingLan", 5)
    top, bottom = place_bands("Station")
    front = [scenes.air("Station", wide=True),
             rect(-Wd.MX, -Wd.MY, Wd.WW, Wd.WH, "#eef1f0", stroke=None, opacity="0.22"),
             shadow("cgC2sh", 330, 1228, 150, 22),
             lit("cgC2lit", put(she, 330, 1230, 0.9), mul=(0.94, 0.94, 0.98), rim="#ffffff", dx=5, dy=4, rim_alpha=0.7),
             shadow("cgC2sh2", 570, 1206, 90, 14), suitcase(570, 1204),
             # fog drifting along the platform in front of her knees
             g([ellipse(x, y, 200, 26, "#f4f6f4", None, opacity="0.4") for x, y in ((140, 960), (560, 1000), (320, 1060))]),
             vignette("cgC2v", 0.3)]
    return Scene(scenes.SCENES["Station"](), front, face_point("QingLan", 330, 1230, 0.9), top, bottom)

# --- route D: 翊 -------------------------------------------------------------------------------

def clock(x, y, r, col):
    return g([circle(x, y, r + 10, P.WOOD_DARK, INK, LW), circle(x, y, r, col, INK, LW * 0.8),
              g([path(f"M{n(x + math.sin(math.radians(a)) * r * 0.8)} {n(y - math.cos(math.radians(a)) * r * 0.8)} "
                      f"L{n(x + math.sin(math.radians(a)) * r * 0.92)} {n(y - math.cos(math.radians(a)) * r * 0.92)}", "none", INK, 3)
                 for a in range(0, 360, 30)]),
              # eight o'clock
              path(f"M{x} {y} L{n(x - r * 0.45)} {n(y + r * 0.26)}", "none", INK, 6),
              path(f"M{x} {y} L{x} {n(y - r * 0.72)}", "none", INK, 4), circle(x, y, 5, INK, None)])


def cg_d_frozen():
    """Eight o'clock, stopped: the dust hangs in the air and only the courier still moves."""
    rng = random.Random(1230)
    top, bottom = place_bands("Shop_Day", STILL, "cgD0band")
    back = graded("cgD0grade", STILL, scenes.SCENES["Shop_Day"]())
    still = graded("cgD0still", STILL, [scenes.air("Shop_Day", wide=True), clock(600, 150, 50, "#fffaf0"),
                                         chibi(people.GUESTS[0], 150, 1010, 3.4,
                                               pose(lf=(22, 8), lb=(-20, 6), ab=(24, 10), af=(-16, 30), hold="briefcase",
                                                    mouth="open"))])
    she = character("Yi", 0)
    front = [still,
             # the frozen dust, every mote caught in the light
             sparkle_field(rng, (0, 120, W, 900), 60, ["#fff6d8", "#ffffff"], 1.5, 3.2, 0.0),
             soft_glow("cgD0hall", 420, 620, 380, "#dfefff", 0.35),
             shadow("cgD0sh", 430, 1102, 160, 24),
             lit("cgD0lit", put(she, 430, 1104, 0.84), mul=(1.0, 1.0, 1.0), rim="#e6f4ff", dx=-5, dy=4),
             # the bell over the door, the only thing that rang
             g([path("M0 70 L0 110", "none", INK, 3), path("M-20 140 Q-20 108 0 108 Q20 108 20 140 Z", P.GOLD, INK, 3),
                circle(0, 144, 5, P.GOLD_DARK, INK, 2),
                path("M-34 118 Q-42 130 -36 144 M34 118 Q42 130 36 144", "none", P.GOLD, 3)], "translate(250 0)"),
             vignette("cgD0v", 0.35)]
    edge = graded("cgD0edge", STILL, scenes.shop_edge(False))
    return Scene(back, front, face_point("Yi", 430, 1104, 0.84), top, bottom, edge)

def dusk_street(gid):
    return g([graded(gid, DUSK, scenes.BACKGROUNDS["Street"]()), soft_glow(gid + "sun", 560, 320, 560, "#ffc890", 0.4)])


def yi_letter():
    """The envelope from the shop, held up to her chest with both hands."""
    return g([rect(240, 430, 120, 82, P.CREAM, rx=5, sw=LW, transform="rotate(-6 300 470)"),
              path("M242 434 L300 478 L358 426", "none", INK, LW * 0.8, transform="rotate(-6 300 470)"),
              circle(300, 480, 9, P.RED, INK, 2.2), star(340, 450, 9, P.GOLD, INK, 2)])


def cg_d_letter():
    """On the bottom step at dusk, the first letter anyone ever wrote to her."""
    rng = random.Random(1231)
    she = character("Yi", 5, extra=yi_letter())
    top, bottom = place_bands("Street", DUSK, "cgD1band")
    front = [graded("cgD1air", DUSK, scenes.air("Street", wide=True)), soft_glow("cgD1sun", 560, 320, 560, "#ffc890", 0.4),
             shadow("cgD1sh", 360, 1102, 160, 24),
             lit("cgD1lit", put(she, 360, 1104, 0.84), mul=(1.0, 0.88, 0.8), add=(0.02, 0, 0), rim="#ffd6a0", dx=-5, dy=5),
             mote_glow(rng, (60, 160, 660, 700), 8, "#ffe7b0", 2, 4),
             vignette("cgD1v", 0.35)]
    return Scene(graded("cgD1grade", DUSK, scenes.SCENES["Street"]()), front, face_point("Yi", 360, 1104, 0.84), top, bottom)

# --- the all-routes finale --------------------------------------------------------------------

def cg_finale():
    """The top of the lantern slope: the big lantern lit, fireworks over the harbour, everyone."""
    rng = random.Random(1240)
    sky = [lin_grad("cgFsky", [(0, "#121634"), (0.7, "#3a3468"), (1, "#6a4a7a")]), rect(0, 0, W, H, "url(#cgFsky)", stroke=None),
           starfield(rng, 700, 60),
           firework(140, 200, 100, "#f59fae"), firework(560, 150, 80, P.GOLD), firework(380, 330, 60, "#9fe0f0"),
           firework(620, 420, 50, "#f59fae"), firework(90, 470, 46, P.GOLD)]
    for fx, fy, r in ((140, 200, 100), (560, 150, 80), (380, 330, 60)):
        sky.append(star(fx, fy, r * 0.16, "#fffbe8", None))
    harbour = [graded("cgFtown", NIGHT, town(860, random.Random(41), night=True, scale=0.9)),
               g([circle(rng.uniform(0, W), rng.uniform(700, 880), rng.uniform(3, 6), P.LANTERN_GLOW, None) for _ in range(40)]),
               lin_grad("cgFsea", [(0, "#2a3a6a"), (1, "#1e2a50")]), rect(0, 860, W, 90, "url(#cgFsea)", stroke=None)]
    # the hilltop in front: stone paving and the last lanterns of the slope
    hill = [path("M-20 960 Q360 900 740 960 L740 1280 L-20 1280 Z", "#6a5a70", None),
            path("M-20 960 Q360 900 740 960", "none", INK, LW), path("M-20 960 Q360 900 740 960", "none", "#c8a0a0", 4, opacity="0.5"),
            lantern_string(-20, 620, 740, 620, 8, sag=30, s=0.7, cols=(P.LANTERN, P.GOLD))]
    big = [path("M360 380 L360 430", "none", INK, 5), lantern(360, 480, 2.4, P.LANTERN), soft_glow("cgFbig", 360, 480, 260, P.LANTERN_GLOW, 0.6)]
    row = [("Yi", 80, 1066, 0.42, 1), ("QingLan", 212, 1080, 0.44, 1), ("HengYin", 360, 1090, 0.45, 1),
           ("XiYao", 508, 1080, 0.44, 1), ("Mystery", 650, 1060, 0.42, 0)]
    people_row = []
    for name, x, foot, s, e in row:
        people_row.append(shadow(f"cgFsh{name}", x, foot - 2, 90, 14, 0.4))
        people_row.append(lit(f"cgFlit{name}", put(character(name, e), x, foot, s), mul=(0.8, 0.72, 0.78), add=(0.04, 0.02, 0.03),
                              rim="#ffd08a", dx=0, dy=6))
    ax = lit("cgFlitAX", put(character("AXing", 1), 330, 1128, 0.42), mul=(0.85, 0.78, 0.8), add=(0.05, 0.03, 0.03), rim="#ffd08a",
             dx=0, dy=6)
    top = Wd.sky_top("cgFtop", "#121634", "#0b0e24", stars=16)
    bottom = Wd.ground_on("#6a5a70")
    front = [g(big), g(people_row), shadow("cgFshAX", 330, 1126, 60, 10, 0.4), ax,
             mote_glow(rng, (0, 560, W, 900), 12, "#ffe7b0", 2, 4), vignette("cgFv", 0.3, "#0a0f24")]
    return Scene(g([g(sky), g(harbour), g(hill)]), front, face_point("HengYin", 360, 1090, 0.45), top, bottom)

# ID order of the gallery: the routes in story order, each key moment before its endings.
CGS = [
    ("CG_A_Record", cg_a_record),
    ("CG_A_Concert", cg_a_concert),
    ("CG_A_Farewell", cg_a_farewell),
    ("CG_B_Scales", cg_b_scales),
    ("CG_B_Sunset", cg_b_sunset),
    ("CG_B_Farewell", cg_b_farewell),
    ("CG_C_Rooftop", cg_c_rooftop),
    ("CG_C_Proposal", cg_c_proposal),
    ("CG_C_Platform", cg_c_platform),
    ("CG_D_Frozen", cg_d_frozen),
    ("CG_D_Letter", cg_d_letter),
    ("CG_Finale", cg_finale),
]


def picture_svg(fn):
    """The scene with its margin (960 x 1600): the 720 x 1280 middle is the scene as composed."""
    sc = fn()
    return Wd.framed(g(sc.back), sc.top, sc.bottom, g(sc.front), sc.edge)


def centre_svg(fn):
    sc = fn()
    return doc(W, H, g([sc.back, sc.front]))


def icon_svg(fn):
    sc = fn()
    fx, fy = sc.face
    s = 330
    return doc(160, 160, g([sc.back, sc.front]), view=(max(0, min(W - s, fx - s / 2)), max(0, fy - s * 0.42), s, s))


def images():
    out = {}
    for i, (name, fn) in enumerate(CGS):
        out[f"Image/StoryBackground/{name}"] = lambda fn=fn: picture_svg(fn)
        out[f"Image/CG_Icon/Icon_{i}"] = lambda fn=fn: icon_svg(fn)
    return out
