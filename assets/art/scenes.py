"""Story backgrounds (720 x 1280, opaque), the work scene's shop floor and the home scene's
floor. Each scene is a stack of flat layers from the far sky to the near floor."""
import random
from svg import doc, g, path, circle, ellipse, rect, star, shade, mix, n, INK, smooth, lin_grad, rad_grad
import palette as P
from scenery import (W, H, LW, sky, clouds, fog, hills, house, town, lantern, lantern_string, stairs, shelf,
                     planks, window, sea, moon, starfield, tree, lamp_post, tint, glow, cat)


# --- the shop, inside ------------------------------------------------------------------------
def shop_inside(night, floor_top=900, with_counter=True):
    rng = random.Random(7)
    wall = "#f3dfc2" if not night else "#d9bf9e"
    view = ([sky("wsky", P.SKY_DAY, "#eaf4f2", 700), hills(520, "#a9cfc8", 30, 3), town(560, random.Random(3), scale=0.6),
             fog(470, opacity=0.7)] if not night else
            [sky("wsky", P.NIGHT_DEEP, P.NIGHT, 700), starfield(random.Random(4), 520, 18), moon(300, 330, 34),
             town(560, random.Random(3), night=True, scale=0.6)])
    parts = [rect(0, 0, W, floor_top, wall, stroke=None),
             # wainscot and beams give the room its old-house feel
             rect(0, floor_top - 160, W, 160, shade(P.WOOD, 1.1), stroke=None),
             path(f"M0 {floor_top - 160} L{W} {floor_top - 160}", "none", INK, LW),
             rect(0, 0, W, 70, P.WOOD_DARK, stroke=None), path("M0 70 L720 70", "none", INK, LW),
             window(250, 240, 220, 280, view),
             path("M236 214 Q360 190 484 214 L484 250 Q360 226 236 250 Z", "#e05a4f", INK, LW),
             shelf(20, 160, 190, 5, rng, row_h=115), shelf(510, 160, 190, 5, rng, row_h=115),
             planks(floor_top, H, P.WOOD_LIGHT if not night else shade(P.WOOD_LIGHT, 0.8)),
             path(f"M0 {floor_top} L{W} {floor_top}", "none", INK, LW)]
    # a paper lamp hanging from the beam
    parts += [path("M360 70 L360 120", "none", INK, LW * 0.8), lantern(360, 150, 1.3, "#f4c04e")]
    if with_counter:
        parts.append(g(shop_counter(), f"translate(0 {floor_top - 300})"))
    if night:
        parts += [tint(P.NIGHT, 0.28), glow(360, 160, 420, "lampglow", a=0.45)]
    else:
        parts.append(glow(360, 380, 520, "sunglow", "#fff6d8", 0.35))
    return g(parts)


def shop_counter():
    return g([rect(40, 200, 640, 220, P.WOOD, rx=12, sw=LW),
              rect(20, 180, 680, 44, P.WOOD_LIGHT, rx=12, sw=LW),
              rect(60, 250, 180, 140, shade(P.WOOD, 0.9), rx=8, sw=LW * 0.8),
              rect(270, 250, 180, 140, shade(P.WOOD, 0.9), rx=8, sw=LW * 0.8),
              rect(480, 250, 180, 140, shade(P.WOOD, 0.9), rx=8, sw=LW * 0.8),
              star(360, 320, 24, P.GOLD, INK, LW * 0.8),
              # the cash box, a bell and a jar of candy on the counter top
              rect(500, 120, 130, 64, "#e2b94a", rx=8, sw=LW), rect(515, 132, 100, 18, "#3b3f5c", rx=4, sw=LW * 0.7),
              circle(110, 160, 22, P.GOLD, INK, LW), rect(98, 176, 24, 8, P.GOLD_DARK, rx=2, sw=LW * 0.6),
              rect(220, 110, 60, 74, "#cfe6ea", rx=14, sw=LW), circle(240, 160, 8, P.RED, None),
              circle(258, 150, 8, P.GOLD, None), circle(248, 134, 8, P.TEAL, None), rect(216, 100, 68, 14, P.WOOD_DARK, rx=4, sw=LW * 0.7)])


def shop_day():
    return shop_inside(False)


def shop_night():
    return shop_inside(True)


def shop_floor():
    """The work scene floor: shelves at the top, open planks for the guests, the counter low."""
    rng = random.Random(11)
    parts = [rect(0, 0, W, 330, "#f3dfc2", stroke=None), rect(0, 0, W, 40, P.WOOD_DARK, stroke=None),
             shelf(20, 60, 220, 2, rng, row_h=110), shelf(250, 60, 220, 2, rng, row_h=110), shelf(480, 60, 220, 2, rng, row_h=110),
             planks(330, H, P.WOOD_LIGHT, 14), path("M0 330 L720 330", "none", INK, LW),
             # a round rug where guests come in
             ellipse(360, 700, 260, 120, "#e8a36b", INK, LW), ellipse(360, 700, 220, 96, "#f3c48f", None),
             ellipse(360, 700, 150, 62, "none", "#e05a4f", 6, stroke_dasharray="18 12"),
             g(shop_counter(), "translate(0 900)")]
    return g(parts)


# --- the town outside ------------------------------------------------------------------------
def street():
    rng = random.Random(21)
    parts = [sky("sk", "#cfe6ee", "#f7ecdc"), clouds(rng, 80, 260, count=3),
             hills(520, "#b9d7cf", 40, 5), town(560, random.Random(5), scale=0.7), fog(500, opacity=0.7),
             town(760, random.Random(8), scale=1.1), fog(720, opacity=0.45),
             rect(0, 820, W, 460, P.STONE, stroke=None),
             stairs(140, 580, 780, 1280, 11),
             rect(-40, 780, 190, 540, "#d8cdbd", sw=LW), rect(570, 780, 190, 540, "#d8cdbd", sw=LW),
             lantern_string(-10, 600, 730, 620, 6, sag=50, s=0.9),
             lantern_string(-10, 420, 730, 400, 5, sag=40, s=0.7),
             cat(640, 800, 1.1), lamp_post(80, 800, 260, lit=False),
             pot(40, 1000), pot(660, 1060, P.PINK), pot(90, 1180, "#f4c04e")]
    return g(parts)


def pot(x, base, flower=P.RED):
    """A potted plant on the stair walls: every house on the slope keeps one."""
    return g([path(f"M{x - 26} {base - 50} L{x + 26} {base - 50} L{x + 18} {base} L{x - 18} {base} Z", P.BRICK, INK, LW),
              circle(x - 14, base - 66, 18, P.LEAF, INK, LW * 0.8), circle(x + 14, base - 68, 18, P.LEAF_DARK, INK, LW * 0.8),
              circle(x, base - 84, 18, P.LEAF, INK, LW * 0.8),
              circle(x - 8, base - 90, 7, flower, INK, LW * 0.6), circle(x + 12, base - 76, 7, flower, INK, LW * 0.6)])


def market():
    rng = random.Random(31)
    parts = [sky("sk", "#d8ecef", "#fbeede"), town(640, random.Random(9), scale=0.9), fog(600, opacity=0.5),
             rect(0, 900, W, 380, "#d9cbb4", stroke=None), path("M0 900 L720 900", "none", INK, LW)]
    for i, (x, col) in enumerate(((20, P.RED), (260, P.TEAL), (500, "#f4c04e"))):
        parts.append(stall(x, 960, col, rng))
    parts += [lantern_string(-10, 520, 730, 520, 7, sag=30, s=0.7, cols=(P.LANTERN, P.GOLD)),
              cat(360, 1180, 1.2, "#6b5a4a", sleeping=True)]
    return g(parts)


def stall(x, base, col, rng):
    w = 200
    goods = []
    for i in range(5):
        goods.append(circle(x + 30 + i * 36, base - 140, 16, rng.choice([P.RED, P.GOLD, P.LEAF, "#f0a04a", P.PINK]), INK, LW * 0.7))
    stripes = "".join(rect(x + i * 40, base - 330, 20, 70, P.WHITE, stroke=None) for i in range(5))
    return g([rect(x + 8, base - 270, 10, 270, P.WOOD_DARK, sw=LW * 0.6), rect(x + w - 18, base - 270, 10, 270, P.WOOD_DARK, sw=LW * 0.6),
              rect(x, base - 330, w, 70, col, stroke=None), stripes,
              path(f"M{x} {base - 260} " + " ".join(f"Q{x + 20 + i * 40} {base - 236} {x + 40 + i * 40} {base - 260}" for i in range(5)),
                   col, INK, LW),
              rect(x, base - 330, w, 70, "none", sw=LW),
              rect(x - 6, base - 130, w + 12, 130, P.WOOD, rx=6, sw=LW), *goods,
              rect(x + 60, base - 300, 80, 30, P.CREAM, rx=4, sw=LW * 0.6)])


def park():
    rng = random.Random(41)
    parts = [sky("sk", "#bfe3ef", "#f1f6e8"), clouds(rng, 100, 320, count=4),
             hills(640, "#a8d39a", 50, 2), hills(760, "#8cc47e", 40, 4),
             rect(0, 860, W, 420, "#9fd08a", stroke=None),
             path("M260 1280 Q320 1000 420 860 L480 860 Q430 1000 520 1280 L532 1330 L250 1330 Z", "#ead9b8", INK, LW),
             tree(120, 900, 1.3), tree(610, 880, 1.1, "#8cc47e"),
             bench(430, 1040), lamp_post(660, 1120, 320, lit=False)]
    for _ in range(24):
        x, y = rng.uniform(0, W), rng.uniform(900, 1260)
        parts.append(circle(x, y, 5, rng.choice([P.PINK, "#fff3c4", P.WHITE]), INK, 1.5))
    return g(parts)


def bench(x, y):
    return g([rect(x - 20, y - 80, 240, 20, P.WOOD, rx=4, sw=LW), rect(x - 20, y - 50, 240, 20, P.WOOD, rx=4, sw=LW),
              rect(x - 28, y - 20, 256, 22, P.WOOD_LIGHT, rx=4, sw=LW),
              rect(x - 10, y, 14, 50, "#3b3f5c", sw=LW * 0.6), rect(x + 196, y, 14, 50, "#3b3f5c", sw=LW * 0.6)])


def riverside():
    rng = random.Random(51)
    parts = [sky("sk", "#f4b889", "#fde3c2"), circle(520, 520, 70, "#fff1c8", None, opacity="0.9"),
             clouds(rng, 120, 340, "#fde8d4", 3), hills(640, "#c99a9a", 40, 6), town(660, random.Random(12), scale=0.5),
             sea(680, "#8fbfd0", "#5f8fa8", "#fde3c2"),
             path("M-20 760 Q360 600 740 760 L740 790 Q360 640 -20 790 Z", "#b7694f", INK, LW),
             path("M100 790 L100 700 M360 790 L360 640 M620 790 L620 700", "none", INK, LW),
             path("M-40 1000 L0 1000 Q200 960 420 1010 T720 1000 L760 1000 L760 1320 L-40 1320 Z", "#9fc28a", INK, LW),
             path("M-40 1122 L0 1120 Q300 1080 720 1130 L760 1134 L760 1320 L-40 1320 Z", "#c9b894", INK, LW)]
    for i in range(14):
        x = 20 + i * 52 + rng.uniform(-10, 10)
        parts.append(path(f"M{n(x)} 1030 Q{n(x - 6)} 960 {n(x + 8)} 920", "none", P.LEAF_DARK, 5))
    return g(parts)


def library():
    rng = random.Random(61)
    parts = [rect(0, 0, W, H, "#e9d6b8", stroke=None)]
    for i in range(3):
        parts.append(bookcase(20 + i * 240, 120, 200, 780, rng))
    parts += [rect(0, 900, W, 380, "#b98a5a", stroke=None), path("M0 900 L720 900", "none", INK, LW),
              planks(900, H, "#c99a6a", 8),
              rect(80, 1000, 560, 40, P.WOOD, rx=6, sw=LW), rect(120, 1040, 24, 200, P.WOOD_DARK, sw=LW * 0.7),
              rect(576, 1040, 24, 200, P.WOOD_DARK, sw=LW * 0.7),
              rect(200, 960, 120, 40, P.CREAM, rx=4, sw=LW * 0.8), path("M260 960 L260 1000", "none", INK, LW * 0.6),
              lamp_desk(500, 1000), glow(500, 900, 260, "lampglow", a=0.4)]
    return g(parts)


def bookcase(x, y, w, h, rng):
    cols = ["#c8664c", "#4fa5a0", "#e2b94a", "#8a9ad6", "#7dbb6a", "#a45a44", "#f59fae"]
    out = [rect(x, y, w, h, P.WOOD_DARK, rx=6, sw=LW)]
    rows = 6
    rh = (h - 20) / rows
    for r in range(rows):
        by = y + 10 + (r + 1) * rh
        bx = x + 12
        while bx < x + w - 24:
            bw = rng.uniform(14, 26)
            bh = rh - rng.uniform(14, 30)
            out.append(rect(bx, by - bh - 8, bw, bh, rng.choice(cols), rx=2, sw=LW * 0.5))
            bx += bw + 2
        out.append(rect(x + 4, by - 8, w - 8, 12, P.WOOD, sw=LW * 0.5))
    return g(out)


def lamp_desk(x, y):
    return g([path(f"M{x - 30} {y} L{x + 30} {y} L{x + 20} {y - 14} L{x - 20} {y - 14} Z", "#3b6a5a", INK, LW * 0.8),
              path(f"M{x} {y - 14} L{x - 20} {y - 80} L{x + 10} {y - 110}", "none", INK, LW * 2),
              path(f"M{x} {y - 14} L{x - 20} {y - 80} L{x + 10} {y - 110}", "none", "#3b6a5a", LW),
              path(f"M{x - 10} {y - 130} L{x + 50} {y - 110} L{x + 30} {y - 80} Z", "#3b6a5a", INK, LW)])


def rooftop():
    rng = random.Random(71)
    parts = [sky("sk", "#f0a58a", "#fde2c4"), circle(180, 640, 90, "#fff1c8", None),
             clouds(rng, 160, 420, "#fcd6c0", 4), sea(640, "#e8a890", "#c8806a", "#fde2c4"),
             town(820, random.Random(17), scale=0.8), fog(760, "#fde2c4", 0.5),
             rect(0, 900, W, 380, "#c9bfb2", stroke=None), path("M0 900 L720 900", "none", INK, LW)]
    for i in range(13):
        x = i * 60
        parts.append(rect(x, 780, 8, 120, "#7a8090", sw=LW * 0.6))
    parts += [rect(-10, 770, 740, 14, "#7a8090", rx=4, sw=LW),
              rect(470, 540, 190, 200, "#e8e2d6", rx=16, sw=LW), ellipse(565, 540, 95, 20, "#d8d2c6", INK, LW),
              rect(490, 740, 16, 160, "#7a8090", sw=LW * 0.6), rect(624, 740, 16, 160, "#7a8090", sw=LW * 0.6),
              path("M40 1000 L330 960", "none", INK, LW * 0.7)]
    for i, col in enumerate((P.WHITE, P.PINK, "#9fd6ee", P.GOLD)):
        x = 70 + i * 64
        y = 996 - i * 8.5
        parts.append(path(f"M{x} {y} L{x + 44} {y - 6} L{x + 48} {y + 60} L{x + 2} {y + 66} Z", col, INK, LW * 0.7))
    parts.append(cat(520, 1120, 1.2, "#f6f0e6"))
    return g(parts)


def festival():
    rng = random.Random(81)
    parts = [sky("sk", "#1e2340", "#4a3f6e"), starfield(rng, 700, 40), moon(540, 230, 70),
             firework(180, 260, 90, "#f59fae"), firework(330, 160, 60, "#f4c04e"),
             town(760, random.Random(19), night=True, scale=0.9),
             rect(0, 880, W, 400, "#5a4a5e", stroke=None), path("M0 880 L720 880", "none", INK, LW)]
    for x, col in ((0, P.RED), (260, "#e2b94a"), (520, P.TEAL)):
        parts.append(stall(x, 960, col, rng))
    parts += [tint("#2e3558", 0.25),
              lantern_string(-10, 470, 730, 480, 6, sag=50, s=1.0),
              lantern_string(-10, 650, 730, 640, 7, sag=40, s=0.8, cols=(P.LANTERN, P.GOLD)),
              glow(360, 700, 500, "fglow", a=0.25)]
    return g(parts)


def firework(x, y, r, col):
    import math
    rays = []
    for i in range(16):
        a = math.radians(i * 22.5)
        rays.append(path(f"M{n(x + math.cos(a) * r * 0.3)} {n(y + math.sin(a) * r * 0.3)} L{n(x + math.cos(a) * r)} {n(y + math.sin(a) * r)}",
                         "none", col, 6))
        rays.append(circle(x + math.cos(a) * r * 1.12, y + math.sin(a) * r * 1.12, 4, col, None))
    return g(rays)


def station():
    parts = [sky("sk", "#cfe3ee", "#eef2ee"), hills(560, "#b9d7cf", 30, 8), town(640, random.Random(23), scale=0.6),
             fog(580, opacity=0.6),
             # the train waiting at the platform
             rect(-20, 560, 760, 300, "#e8e2d6", rx=30, sw=LW), rect(-20, 760, 760, 34, P.TEAL, stroke=None),
             rect(-20, 560, 760, 300, "none", rx=30, sw=LW)]
    for i in range(4):
        parts.append(rect(20 + i * 180, 600, 130, 120, "#9fc7d6", rx=12, sw=LW))
    parts += [rect(0, 860, W, 60, "#8a8f9a", stroke=None), rect(0, 900, W, 380, "#d9d2c4", stroke=None),
              path("M0 900 L720 900", "none", INK, LW), rect(0, 900, W, 30, "#f4c04e", stroke=None),
              path("M0 930 L720 930", "none", INK, LW * 0.8),
              rect(60, 300, 12, 600, "#5a5f6e", sw=LW * 0.7), rect(648, 300, 12, 600, "#5a5f6e", sw=LW * 0.7),
              rect(-20, 280, 760, 40, "#5a5f6e", sw=LW),
              rect(230, 340, 260, 90, "#2f5a8a", rx=12, sw=LW), rect(246, 356, 228, 58, "#ffffff", rx=6, stroke=None),
              path("M270 385 L450 385", "none", "#2f5a8a", 10),
              bench(250, 1130), lamp_post(640, 1200, 260, lit=False)]
    return g(parts)


def room():
    rng = random.Random(91)
    view = [sky("rsky", "#bfe3ef", "#f7ecdc", 700), town(620, random.Random(27), scale=0.5), fog(560, opacity=0.5)]
    parts = [rect(0, 0, W, 860, "#f6e3d2", stroke=None)]
    for i in range(10):
        parts.append(path(f"M{i * 80 + 40} 0 L{i * 80 + 40} 860", "none", "#f0d6c0", 16))
    parts += [window(80, 260, 260, 300, view), path("M50 220 L50 620 Q120 580 110 220 Z M370 220 L370 620 Q300 580 310 220 Z",
                                                   "#f59fae", INK, LW),
              rect(430, 260, 140, 180, "#fffaf0", rx=4, sw=LW), star(500, 350, 40, P.GOLD, INK, LW),
              planks(860, H, "#d9a06a", 8), path("M0 860 L720 860", "none", INK, LW),
              # bed with a patchwork quilt
              rect(380, 780, 360, 260, "#fffaf0", rx=20, sw=LW), rect(380, 860, 360, 200, "#8ac0c8", rx=16, sw=LW),
              rect(560, 700, 180, 120, P.WOOD, rx=12, sw=LW),
              rect(420, 780, 110, 60, "#ffffff", rx=20, sw=LW),
              rect(30, 880, 220, 30, P.WOOD, rx=6, sw=LW), rect(40, 910, 20, 200, P.WOOD_DARK, sw=LW * 0.7),
              rect(220, 910, 20, 200, P.WOOD_DARK, sw=LW * 0.7), lamp_desk(200, 880),
              ellipse(360, 1180, 240, 70, "#e8a36b", INK, LW), cat(300, 1190, 1.0, "#f0a04a", sleeping=True)]
    return g(parts)


def beach():
    rng = random.Random(101)
    parts = [sky("sk", "#9fd6ee", "#e9f6f4"), clouds(rng, 100, 360, count=4), circle(560, 220, 60, "#fff6c8", None),
             sea(560, P.SEA, P.SEA_DARK),
             path("M-40 866 L0 860 Q200 820 380 860 T720 850 L760 846 L760 1320 L-40 1320 Z", "#f3dcae", INK, LW),
             path("M0 860 Q200 820 380 860 T720 850", "none", "#ffffff", 10, opacity="0.8"),
             path("M520 700 Q580 600 680 620 L720 640 L720 760 L500 760 Z", "#a29380", INK, LW),
             parasol(200, 1100)]
    for _ in range(8):
        x, y = rng.uniform(40, 680), rng.uniform(960, 1240)
        parts.append(star(x, y, 12, "#f59fae", INK, 2.5, inner=0.45) if rng.random() < 0.5 else
                     path(f"M{n(x)} {n(y)} q10 -16 20 0 Z", "#fffaf0", INK, 2.5))
    return g(parts)


def parasol(x, base):
    return g([path(f"M{x} {base} L{x + 40} {base - 330}", "none", INK, LW * 2), path(f"M{x} {base} L{x + 40} {base - 330}", "none", P.WOOD_LIGHT, LW),
              path(f"M{x - 150} {base - 300} Q{x + 40} {base - 460} {x + 230} {base - 300} Q{x + 40} {base - 340} {x - 150} {base - 300} Z",
                   P.RED, INK, LW),
              path(f"M{x - 60} {base - 330} Q{x + 30} {base - 440} {x + 40} {base - 400} Q{x + 40} {base - 330} {x - 60} {base - 330} Z",
                   P.WHITE, None, opacity="0.8")])


def sky_scene():
    rng = random.Random(111)
    return g([sky("sk", "#8fcbe8", "#f1f6f4"), clouds(rng, 100, 1200, count=9)])


def black():
    return rect(0, 0, W, H, "#000000", stroke=None)


def white():
    return rect(0, 0, W, H, "#ffffff", stroke=None)


def home_floor():
    """The home scene: the shop after closing, with room on the floor for 阿星 to wander."""
    return g([shop_inside(False, floor_top=640, with_counter=False),
              ellipse(360, 1000, 300, 150, "#e8a36b", INK, LW), ellipse(360, 1000, 250, 118, "#f3c48f", None),
              cat(600, 720, 1.1, "#f0a04a", sleeping=True)])


# --- air: fog, light and shade laid over a finished scene ---------------------------------------
# Each scene: fog bands (middle y, height, opacity, colour), a light source (x, y, radius, colour,
# strength) and how dark the corners go. Fog sits between the far town and the near ground so the
# slopes read as layers; the middle of the picture (where a character stands) and the bottom
# (under the dialogue box) get no new shapes, only light.
WARM_FOG = "#fde9d6"
AIR = {
    "Street": ([(520, 120, 0.45, P.FOG), (790, 90, 0.25, P.FOG)], (620, 140, 520, "#fff3cf", 0.45), 0.2),
    "Market": ([(575, 110, 0.4, P.FOG)], (580, 180, 520, "#fff3cf", 0.4), 0.2),
    "Park": ([(690, 150, 0.3, P.FOG)], (600, 160, 560, "#fff6d6", 0.45), 0.18),
    "Riverside": ([(700, 120, 0.35, WARM_FOG)], (520, 520, 420, "#ffd8a0", 0.5), 0.22),
    "Rooftop": ([(700, 160, 0.35, WARM_FOG)], (600, 300, 480, "#ffd8a8", 0.4), 0.22),
    "Festival": ([(780, 130, 0.18, "#d8d2ee")], (360, 560, 520, P.LANTERN_GLOW, 0.3), 0.3),
    "Station": ([(640, 150, 0.3, P.FOG)], (120, 160, 520, "#fff3cf", 0.35), 0.2),
    "Beach": ([(580, 110, 0.35, P.FOG)], (600, 200, 460, "#fff3cf", 0.5), 0.18),
    "Shop_Day": ([], (360, 380, 600, "#fff1c8", 0.2), 0.22),
    "Shop_Night": ([], (360, 160, 380, P.LANTERN_GLOW, 0.15), 0.32),
    "Library": ([], (560, 720, 420, P.LANTERN_GLOW, 0.2), 0.26),
    "Room": ([], (200, 400, 480, "#fff1c8", 0.25), 0.24),
    "Sky": ([], (560, 160, 520, "#fffbe8", 0.45), 0.0),
}


def air(name, wide=False):
    fogs, light, corners = AIR[name]
    x0, span = (-wide_mod().MX, wide_mod().WW) if wide else (0, W)
    out = []
    for i, (y, h, a, col) in enumerate(fogs):
        gid = f"airfog{i}"
        out.append(lin_grad(gid, [(0, col), (1, col)], 0, 0, 0, 1).replace(
            f'<stop offset="0" stop-color="{col}"/><stop offset="1" stop-color="{col}"/>',
            f'<stop offset="0" stop-color="{col}" stop-opacity="0"/><stop offset="0.5" stop-color="{col}" stop-opacity="{a}"/>'
            f'<stop offset="1" stop-color="{col}" stop-opacity="0"/>'))
        out.append(rect(x0, y - h / 2, span, h, f"url(#{gid})", stroke=None))
        # a couple of slow wisps drifting in the band, wider than they are tall
        out += [ellipse(x, y + dy, 170, h * 0.22, col, None, opacity=n(a * 0.7))
                for x, dy in ((120 + i * 200, -h * 0.12), (560 - i * 160, h * 0.1))]
    x, y, r, col, a = light
    out.append(glow(x, y, r, "airlight", col, a))
    if corners:
        # the shade is an ellipse over the 720 x 1280 picture; outside it keeps its darkest tone
        # (the ellipse's numbers are the one-decimal ones the pictures have always been drawn with)
        stops = "".join(f'<stop offset="{o}" stop-color="#3a2418" stop-opacity="{n(a)}"/>' for o, a in ((0, 0), (0.6, 0), (1, corners)))
        out.append(f'<defs><radialGradient id="airshade" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="1" '
                   f'gradientTransform="translate({n(W * 0.5)} {n(H * 0.4)}) scale({n(W * 0.8)} {n(H * 0.8)})">{stops}</radialGradient></defs>')
        if wide:
            m = wide_mod()
            out.append(rect(-m.MX, -m.MY, m.WW, m.WH, "url(#airshade)", stroke=None))
        else:
            out.append(rect(0, 0, W, H, "url(#airshade)", stroke=None))
    return g(out)


def wide_mod():
    import wide
    return wide


def with_air(name, scene):
    if name not in AIR:
        return scene
    return lambda: g([scene(), air(name)])


SCENES = {
    "Shop_Day": shop_day, "Shop_Night": shop_night, "Street": street, "Market": market, "Park": park,
    "Riverside": riverside, "Library": library, "Rooftop": rooftop, "Festival": festival, "Station": station,
    "Room": room, "Beach": beach, "Sky": sky_scene, "Black": black, "White": white,
}
BACKGROUNDS = {k: with_air(k, f) for k, f in SCENES.items()}


# --- the same pictures with margin for taller and wider screens (wide.py) ---------------------------
def margins():
    """Per picture: what goes on above it and below it."""
    import wide as Wd
    night_planks = shade(P.WOOD_LIGHT, 0.8)
    return {
        "Shop_Day": (g([Wd.ceiling(), glow(360, 380, 520, "wsunglow", "#fff6d8", 0.35)]), Wd.planks_on(P.WOOD_LIGHT, 56)),
        "Shop_Night": (g([Wd.ceiling(), Wd.band_tint(P.NIGHT, 0.28, True), glow(360, 160, 420, "wlampglow", a=0.45)]),
                       g([Wd.planks_on(night_planks, 56), Wd.band_tint(P.NIGHT, 0.28, False)])),
        "Street": (Wd.sky_top("wsk", "#cfe6ee", "#a9d2e4", cloud="#ffffff", cloud_n=2), Wd.steps_on()),
        "Market": (Wd.sky_top("wsk", "#d8ecef", "#b4dae4"), Wd.ground_on("#d9cbb4", dots=(Wd.pebble,), count=10)),
        "Park": (Wd.sky_top("wsk", "#bfe3ef", "#98cfe6", cloud="#ffffff", cloud_n=2),
                 g([Wd.ground_on("#9fd08a", dots=(Wd.flower,), count=18),
                    path("M260 1278 L226 1450 L571 1450 L520 1278 Z", "#ead9b8", INK, LW)])),
        "Riverside": (Wd.sky_top("wsk", "#f4b889", "#e89a7a", cloud="#fde8d4", cloud_n=1), Wd.ground_on("#c9b894", dots=(Wd.pebble,), count=8)),
        "Library": (Wd.flat(-Wd.MY, 2, "#e9d6b8"), Wd.planks_on("#c99a6a", 70)),
        "Rooftop": (Wd.sky_top("wsk", "#f0a58a", "#e08a7a"), Wd.ground_on("#c9bfb2", dots=(Wd.pebble,), count=6)),
        "Festival": (g([Wd.sky_top("wsk", "#1e2340", "#151a30", stars=14), Wd.band_tint("#2e3558", 0.25, True)]),
                     g([Wd.ground_on("#5a4a5e"), Wd.band_tint("#2e3558", 0.25, False)])),
        "Station": (Wd.sky_top("wsk", "#cfe3ee", "#aed0e4"), Wd.ground_on("#d9d2c4")),
        "Room": (room_wall_top(), Wd.planks_on("#d9a06a", 60)),
        "Beach": (Wd.sky_top("wsk", "#9fd6ee", "#7cc4e6", cloud="#ffffff", cloud_n=1), Wd.ground_on("#f3dcae", dots=(Wd.shell,), count=7)),
        "Sky": (Wd.sky_top("wsk", "#8fcbe8", "#72b8e0", cloud="#ffffff", cloud_n=2), Wd.flat(H - 2, H + Wd.MY, "#f1f6f4")),
        "Black": (Wd.flat(-Wd.MY, 2, "#000000"), Wd.flat(H - 2, H + Wd.MY, "#000000")),
        "White": (Wd.flat(-Wd.MY, 2, "#ffffff"), Wd.flat(H - 2, H + Wd.MY, "#ffffff")),
    }


def room_wall_top():
    import wide as Wd
    return g([Wd.flat(-Wd.MY, 2, "#f6e3d2")] + [path(f"M{x} {-Wd.MY} L{x} 2", "none", "#f0d6c0", 16) for x in range(-40, W + Wd.MX, 80)])


def shop_edge(night, floor_top=900):
    """Beside the shop's counter: the wainscot and the bare floor, so the counter ends where it ends."""
    import wide as Wd
    col = P.WOOD_LIGHT if not night else shade(P.WOOD_LIGHT, 0.8)
    part = [rect(0, floor_top - 160, W, 160, shade(P.WOOD, 1.1), stroke=None),
            path(f"M0 {floor_top - 160} L{W} {floor_top - 160}", "none", INK, LW), planks(floor_top, H, col),
            path(f"M0 {floor_top} L{W} {floor_top}", "none", INK, LW)]
    if night:
        part.append(rect(0, floor_top - 162, W, H - floor_top + 162, P.NIGHT, stroke=None, opacity="0.28"))
    return Wd.beside(part)


def festival_edge():
    """Only one moon: beside the festival's moon the night sky goes on with stars, not its mirror."""
    sky_part = [f'<defs><linearGradient id="wfsky" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="{H}">'
                f'<stop offset="0" stop-color="#1e2340"/><stop offset="1" stop-color="#4a3f6e"/></linearGradient></defs>',
                rect(W, 0, 130, 430, "url(#wfsky)", stroke=None), g(starfield(random.Random(83), 420, 12), f"translate({W} 0) scale(0.18 1)"),
                rect(W, 0, 130, 430, "#2e3558", stroke=None, opacity="0.25")]
    return g(sky_part)


EDGES = {
    "Festival": festival_edge,
    "Shop_Day": lambda: shop_edge(False),
    "Shop_Night": lambda: shop_edge(True),
    "Library": lambda: wide_mod().beside([rect(0, 900, W, 380, "#b98a5a", stroke=None), planks(900, H, "#c99a6a", 8),
                                          path("M0 900 L720 900", "none", INK, LW)]),
}


def wide_background(name):
    import wide as Wd
    top, bottom = margins()[name]
    over = air(name, wide=True) if name in AIR else ""
    edge = EDGES[name]() if name in EDGES else ""
    return Wd.framed(SCENES[name](), top, bottom, over, edge)


def wide_home():
    import wide as Wd
    edge = Wd.beside([planks(640, H, P.WOOD_LIGHT), path("M0 640 L720 640", "none", INK, LW)])
    return Wd.framed(home_floor(), g([Wd.ceiling(), glow(360, 380, 520, "wsunglow", "#fff6d8", 0.35)]),
                     Wd.planks_on(P.WOOD_LIGHT, 92), edge=edge)


def wide_floor():
    import wide as Wd
    edge = Wd.beside([planks(330, H, P.WOOD_LIGHT, 14), path("M0 330 L720 330", "none", INK, LW)])
    # the shelves go on mirrored; the rug and the counter end where they end, on bare floor
    return Wd.framed(shop_floor(), Wd.ceiling(), g([Wd.planks_on(P.WOOD_LIGHT, 60), g(shop_counter(), "translate(0 900)")]),
                     edge=edge)


def images():
    out = {f"Image/StoryBackground/{k}": (lambda k=k: wide_background(k)) for k in SCENES}
    out["Image/Main/Home_Background"] = wide_home
    return out
