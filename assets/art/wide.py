"""Full-screen pictures with margin round the 720 x 1280 design: 960 x 1600 in all.

A 9:20 phone shows 720 x 1600 of it (160 more at the top and the bottom), a 3:4 tablet
960 x 1280 (120 more at each side). The middle 720 x 1280 is the picture as it was drawn, to the
pixel; the margin continues the scenery: the sides take the scene's own edge, turned outwards
(shelves, houses, walls and floors go on), the top and the bottom are drawn on from what meets
them (the sky deepens, the floor, the steps and the sand go on). Light, fog and shade laid over a
finished scene are laid over the whole picture, so the margin sits in the same light.
"""
import random
from svg import doc, g, path, circle, ellipse, rect, star, shade, mix, n, INK, lin_grad
import palette as P
from scenery import W, H, LW, starfield, clouds

MX, MY = 120, 160
WW, WH = W + 2 * MX, H + 2 * MY


def framed(centre, top="", bottom="", over="", edge="", sides=True):
    """The whole wide picture: margin bands, the centre, its mirrored edges, then the air over all.

    The centre is cut to its 720 x 1280 box, so nothing of it spills into the bands (a band that
    must sit under the centre's tint or lamp draws them itself). edge is drawn over the mirrored
    sides only, to end furniture that must not come back mirrored (a counter, a rug, a table)."""
    defs = (f'<defs><g id="wcentre">{centre}</g>'
            f'<clipPath id="wbox"><rect x="0" y="0" width="{W}" height="{H}"/></clipPath>'
            f'<clipPath id="wclipl"><rect x="0" y="0" width="{MX}" height="{H}"/></clipPath>'
            f'<clipPath id="wclipr"><rect x="{W - MX}" y="0" width="{MX}" height="{H}"/></clipPath>'
            f'<clipPath id="wsides"><rect x="{-MX}" y="0" width="{MX}" height="{H}"/><rect x="{W}" y="0" width="{MX}" height="{H}"/>'
            f'</clipPath></defs>')
    strips = ""
    if sides:
        strips = (f'<g transform="matrix(-1 0 0 1 0 0)"><use xlink:href="#wcentre" clip-path="url(#wclipl)"/></g>'
                  f'<g transform="matrix(-1 0 0 1 {2 * W} 0)"><use xlink:href="#wcentre" clip-path="url(#wclipr)"/></g>')
    body = [defs, top, bottom, '<use xlink:href="#wcentre" clip-path="url(#wbox)"/>', strips,
            g(edge, clip_path="url(#wsides)") if edge else "", over]
    return doc(WW, WH, g(body), view=(-MX, -MY, WW, WH))


def beside(part):
    """A part drawn over the centre's width, moved out into both side margins."""
    return g([g(part, f"translate({-W} 0)"), g(part, f"translate({W} 0)")])


# --- margin bands --------------------------------------------------------------------------------

def sky_top(gid, edge, deeper, rng=None, stars=0, cloud="", cloud_n=0):
    """The sky above the picture: its top colour, deepening upwards."""
    out = [lin_grad(gid, [(0, deeper), (1, edge)]), rect(-MX, -MY, WW, MY + 2, f"url(#{gid})", stroke=None)]
    rng = rng or random.Random(7)
    for _ in range(stars):
        x, y = rng.uniform(-MX, W + MX), rng.uniform(-MY, -6)
        out.append(star(x, y, rng.uniform(5, 8), "#fff3c4", None) if rng.random() < 0.2 else
                   circle(x, y, rng.uniform(1.2, 2.6), "#fff3c4", None, opacity="0.85"))
    if cloud_n:
        out.append(clouds(rng, -MY + 30, -40, cloud, cloud_n, 0.9))
    return g(out)


def band_tint(col, opacity, top):
    """A scene's overall tint, over one margin band only."""
    y0, y1 = (-MY, 0) if top else (H, H + MY)
    return rect(-MX, y0, WW, y1 - y0, col, stroke=None, opacity=str(opacity))


def flat(y0, y1, col):
    return rect(-MX, y0, WW, y1 - y0, col, stroke=None)


def ceiling(col=P.WOOD_DARK, line=None):
    """Over an inside room: the dark beams go on up into the rafters."""
    line = line or shade(col, 0.75)
    out = [flat(-MY, 2, col)]
    for y in range(-MY + 30, 0, 44):
        out.append(path(f"M{-MX} {y} L{W + MX} {y}", "none", line, 3))
    for x in range(-MX + 40, W + MX, 150):
        out.append(rect(x, -MY, 26, MY + 2, shade(col, 0.88), stroke=None))
    return g(out)


def planks_on(col, spacing, y0=H, seed=3, seams=True):
    """A plank floor going on below the picture at the spacing its last boards had."""
    rng = random.Random(seed)
    out = [flat(y0 - 2, WH - MY, col)]
    y = y0 + spacing * 0.5
    while y < H + MY:
        out.append(path(f"M{-MX} {n(y)} L{W + MX} {n(y)}", "none", shade(col, 0.82), 3))
        if seams:
            for _ in range(4):
                x = rng.uniform(-MX, W + MX)
                out.append(path(f"M{n(x)} {n(y)} L{n(x)} {n(min(y + spacing, H + MY))}", "none", shade(col, 0.85), 2.5))
        y += spacing
    return g(out)


def ground_on(col, y0=H, dots=(), seed=5, count=0):
    rng = random.Random(seed)
    out = [flat(y0 - 2, H + MY, col)]
    for _ in range(count):
        x, y = rng.uniform(-MX, W + MX), rng.uniform(y0 + 10, H + MY - 10)
        kind = rng.choice(dots)
        out.append(kind(x, y, rng))
    return g(out)


def pebble(x, y, rng):
    return ellipse(x, y, rng.uniform(6, 12), rng.uniform(3, 6), shade(P.STONE, rng.uniform(0.8, 0.95)), INK, 1.6)


def flower(x, y, rng):
    return circle(x, y, 5, rng.choice([P.PINK, "#fff3c4", P.WHITE]), INK, 1.5)


def shell(x, y, rng):
    if rng.random() < 0.5:
        return star(x, y, 12, "#f59fae", INK, 2.5, inner=0.45)
    return path(f"M{n(x)} {n(y)} q10 -16 20 0 Z", "#fffaf0", INK, 2.5)


def steps_on(y0=H, step=45.5, x0=140, x1=580, col=P.STONE, wall="#d8cdbd"):
    """The lantern slope's stone stairs going on down between their walls."""
    out = [flat(y0 - 2, H + MY, col)]
    i = 0
    y = y0
    while y < H + MY:
        out.append(rect(x0, y, x1 - x0, step, col if i % 2 == 0 else shade(col, 0.93), stroke=INK, sw=LW * 0.6))
        out.append(path(f"M{x0} {n(y + step - 6)} L{x1} {n(y + step - 6)}", "none", shade(col, 0.8), 5))
        y += step
        i += 1
    out += [rect(-MX - 10, y0 - 2, MX + 10 + 150, MY + 4, wall, sw=LW), rect(570, y0 - 2, 150 + MX + 10, MY + 4, wall, sw=LW)]
    return g(out)
