"""Scenery parts that the backgrounds share: skies, fog, houses, lanterns, shelves, water."""
import random
from svg import g, path, circle, ellipse, rect, star, shade, mix, n, INK, lin_grad, rad_grad, smooth
import palette as P

W, H = 720, 1280
LW = 4.0   # outline width of background shapes: the same ink as the people, a touch heavier


def sky(gid, top, bottom, y1=H):
    return lin_grad(gid, [(0, top), (1, bottom)]) + rect(0, 0, W, y1, f"url(#{gid})", stroke=None)


def clouds(rng, y0, y1, col="#ffffff", count=4, opacity=0.9):
    out = []
    for _ in range(count):
        x, y, s = rng.uniform(-40, W), rng.uniform(y0, y1), rng.uniform(0.7, 1.3)
        out.append(g([ellipse(0, 0, 70, 26, col, None), ellipse(-40, 8, 44, 20, col, None),
                      ellipse(44, 6, 50, 22, col, None), ellipse(8, -16, 44, 26, col, None)],
                     f"translate({n(x)} {n(y)}) scale({n(s)})", opacity=str(opacity)))
    return g(out)


def fog(y, col=P.FOG, opacity=0.55, h=90):
    d = (f"M0 {n(y)} Q120 {n(y - 30)} 240 {n(y)} T480 {n(y)} T720 {n(y)} L720 {n(y + h)} Q600 {n(y + h + 20)} 480 {n(y + h)} "
         f"T240 {n(y + h)} T0 {n(y + h)} Z")
    return path(d, col, None, opacity=str(opacity))


def hills(y, col, amp=40, seed=1):
    rng = random.Random(seed)
    pts = [(-20, H), (-20, y)]
    for i in range(8):
        pts.append((i * 110, y - rng.uniform(0, amp)))
    pts += [(760, y), (760, H)]
    return path(smooth(pts, closed=False) + " Z", col, None)


def house(x, base, w, h, wall, roof, lit=False, rng=None, night=False):
    """A narrow hillside house: wall, tiled roof, windows, maybe a lit window at night."""
    rng = rng or random.Random(int(x * 7 + base))
    parts = [rect(x, base - h, w, h, wall, stroke=INK, sw=LW * 0.8),
             path(f"M{n(x - 10)} {n(base - h + 4)} L{n(x + w / 2)} {n(base - h - 34)} L{n(x + w + 10)} {n(base - h + 4)} Z",
                  roof, INK, LW * 0.8)]
    cols = max(1, int(w // 46))
    rows = max(1, int(h // 70))
    for r in range(rows):
        for c in range(cols):
            wx = x + 12 + c * ((w - 24) / cols) + ((w - 24) / cols - 24) / 2
            wy = base - h + 18 + r * 64
            glow = night and rng.random() < 0.6
            wc = P.LANTERN_GLOW if glow else ("#9fc7d6" if not night else "#3b4468")
            parts.append(rect(wx, wy, 24, 30, wc, rx=3, sw=LW * 0.6))
            parts.append(path(f"M{n(wx + 12)} {n(wy)} L{n(wx + 12)} {n(wy + 30)}", "none", INK, LW * 0.4))
    return g(parts)


def town(base, rng, night=False, scale=1.0, palette=None, count=7):
    walls = palette or ["#f3dcc0", "#e9c9a6", "#f6e6d0", "#dcb89a", "#efd2b6", "#f0c8b0"]
    roofs = [P.ROOF, "#a45a44", "#7a4a3c", "#b7694f"]
    out = []
    x = -30
    while x < W:
        w = rng.uniform(90, 150) * scale
        h = rng.uniform(120, 230) * scale
        out.append(house(x, base + rng.uniform(-10, 10), w, h, rng.choice(walls), rng.choice(roofs),
                         rng=rng, night=night))
        x += w + rng.uniform(-6, 10)
    return g(out)


def lantern(x, y, s=1.0, col=P.LANTERN, glow=True):
    parts = []
    if glow:
        parts.append(circle(x, y, 34 * s, P.LANTERN_GLOW, None, opacity="0.35"))
    parts += [path(f"M{n(x)} {n(y - 30 * s)} L{n(x)} {n(y - 20 * s)}", "none", INK, LW * s * 0.7),
              ellipse(x, y, 17 * s, 20 * s, col, INK, LW * s * 0.8),
              path(f"M{n(x - 8 * s)} {n(y - 19 * s)} Q{n(x - 14 * s)} {n(y)} {n(x - 8 * s)} {n(y + 19 * s)} "
                   f"M{n(x + 8 * s)} {n(y - 19 * s)} Q{n(x + 14 * s)} {n(y)} {n(x + 8 * s)} {n(y + 19 * s)}",
                   "none", shade(col, 0.75), LW * s * 0.5),
              rect(x - 9 * s, y - 23 * s, 18 * s, 6 * s, P.GOLD_DARK, rx=2 * s, sw=LW * s * 0.6),
              rect(x - 9 * s, y + 17 * s, 18 * s, 6 * s, P.GOLD_DARK, rx=2 * s, sw=LW * s * 0.6),
              path(f"M{n(x)} {n(y + 23 * s)} L{n(x)} {n(y + 34 * s)}", "none", P.GOLD_DARK, LW * s * 0.8),
              ellipse(x - 5 * s, y - 4 * s, 4 * s, 8 * s, shade(col, 1.45), None)]
    return g(parts)


def lantern_string(x0, y0, x1, y1, count, sag=40, s=0.8, cols=(P.LANTERN,)):
    out = [path(f"M{n(x0)} {n(y0)} Q{n((x0 + x1) / 2)} {n((y0 + y1) / 2 + sag * 2)} {n(x1)} {n(y1)}", "none", INK, LW * 0.6)]
    for i in range(count):
        t = (i + 1) / (count + 1)
        x = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * (x0 + x1) / 2 + t * t * x1
        y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * ((y0 + y1) / 2 + sag * 2) + t * t * y1
        out.append(lantern(x, y + 30 * s, s, cols[i % len(cols)]))
    return g(out)


def stairs(x0, x1, y_top, y_bot, steps, col=P.STONE):
    out = []
    for i in range(steps):
        t0, t1 = i / steps, (i + 1) / steps
        ya, yb = y_top + (y_bot - y_top) * t0, y_top + (y_bot - y_top) * t1
        shrink = (1 - t0) * 0.35
        sh1 = (1 - t1) * 0.35
        xa0, xa1 = x0 + (x1 - x0) * shrink / 2, x1 - (x1 - x0) * shrink / 2
        xb0, xb1 = x0 + (x1 - x0) * sh1 / 2, x1 - (x1 - x0) * sh1 / 2
        out.append(path(f"M{n(xa0)} {n(ya)} L{n(xa1)} {n(ya)} L{n(xb1)} {n(yb)} L{n(xb0)} {n(yb)} Z",
                        col if i % 2 == 0 else shade(col, 0.93), INK, LW * 0.6))
        out.append(path(f"M{n(xb0)} {n(yb - 6)} L{n(xb1)} {n(yb - 6)}", "none", shade(col, 0.8), 5))
    return g(out)


def shelf(x, y, w, rows, rng, row_h=110, wood=P.WOOD):
    """A wall shelf filled with jars, boxes and bottles in the shop's colours."""
    goods = ["#e05a4f", "#f4c04e", "#4fa5a0", "#f59fae", "#7dbb6a", "#8a9ad6", "#f0a04a", "#fbf3e4"]
    out = [rect(x, y, w, rows * row_h + 16, shade(wood, 0.75), rx=6, sw=LW)]
    for r in range(rows):
        by = y + (r + 1) * row_h
        cx = x + 14
        while cx < x + w - 40:
            kind = rng.random()
            col = rng.choice(goods)
            if kind < 0.35:
                bw, bh = rng.uniform(30, 46), rng.uniform(40, 70)
                out.append(rect(cx, by - bh, bw, bh, col, rx=4, sw=LW * 0.7))
                out.append(rect(cx + 5, by - bh + 10, bw - 10, 12, P.CREAM, rx=2, stroke=None))
            elif kind < 0.7:
                bw, bh = rng.uniform(30, 40), rng.uniform(44, 64)
                out.append(rect(cx, by - bh, bw, bh, "#cfe6ea", rx=10, sw=LW * 0.7))
                out.append(rect(cx + 4, by - bh * 0.6, bw - 8, bh * 0.6 - 4, col, rx=6, stroke=None))
                out.append(rect(cx - 2, by - bh - 8, bw + 4, 10, P.WOOD_DARK, rx=3, sw=LW * 0.6))
            else:
                bw, bh = 20, rng.uniform(60, 84)
                out.append(path(f"M{n(cx + 6)} {n(by - bh)} L{n(cx + 14)} {n(by - bh)} L{n(cx + 14)} {n(by - bh * 0.65)} "
                                f"Q{n(cx + 22)} {n(by - bh * 0.55)} {n(cx + 21)} {n(by - bh * 0.4)} L{n(cx + 21)} {n(by)} "
                                f"L{n(cx - 1)} {n(by)} L{n(cx - 1)} {n(by - bh * 0.4)} Q{n(cx - 2)} {n(by - bh * 0.55)} "
                                f"{n(cx + 6)} {n(by - bh * 0.65)} Z", col, INK, LW * 0.7))
            cx += bw + rng.uniform(6, 14)
        out.append(rect(x - 8, by, w + 16, 16, wood, rx=4, sw=LW))
    return g(out)


def planks(y0, y1, col=P.WOOD_LIGHT, count=9):
    out = [rect(0, y0, W, y1 - y0, col, stroke=None)]
    for i in range(count + 1):
        y = y0 + (y1 - y0) * (i / count) ** 1.3
        out.append(path(f"M0 {n(y)} L{W} {n(y)}", "none", shade(col, 0.82), 3))
    rng = random.Random(int(y0))
    for i in range(count):
        ya = y0 + (y1 - y0) * (i / count) ** 1.3
        yb = y0 + (y1 - y0) * ((i + 1) / count) ** 1.3
        for _ in range(3):
            x = rng.uniform(0, W)
            out.append(path(f"M{n(x)} {n(ya)} L{n(x)} {n(yb)}", "none", shade(col, 0.85), 2.5))
    return g(out)


def window(x, y, w, h, inside, frame=P.WOOD, cid="win"):
    clip = f'<defs><clipPath id="{cid}"><rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}"/></clipPath></defs>'
    return g([clip, rect(x - 12, y - 12, w + 24, h + 24, frame, rx=8, sw=LW), g(inside, clip_path=f"url(#{cid})"),
              path(f"M{n(x + w / 2)} {n(y)} L{n(x + w / 2)} {n(y + h)} M{n(x)} {n(y + h / 2)} L{n(x + w)} {n(y + h / 2)}",
                   "none", frame, 10),
              rect(x, y, w, h, "none", sw=LW)])


def sea(y, col=P.SEA, dark=P.SEA_DARK, wave_col="#ffffff", h=H):
    parts = [rect(0, y, W, h - y, col, stroke=None)]
    rng = random.Random(int(y))
    for i in range(9):
        wy = y + 30 + i * (h - y) / 9
        for _ in range(3):
            wx = rng.uniform(0, W)
            parts.append(path(f"M{n(wx)} {n(wy)} q15 -10 30 0 t30 0", "none", wave_col, 4, opacity="0.7"))
        parts.append(path(f"M0 {n(wy + 20)} L{W} {n(wy + 20)}", "none", dark, 2, opacity="0.25"))
    return g(parts)


def moon(x, y, r):
    return g([circle(x, y, r * 1.8, "#fff6c8", None, opacity="0.18"), circle(x, y, r, "#fff3c4", INK, LW * 0.7),
              circle(x - r * 0.3, y - r * 0.2, r * 0.18, "#f1e3a8", None), circle(x + r * 0.35, y + r * 0.3, r * 0.12, "#f1e3a8", None)])


def starfield(rng, y1, count=40):
    out = []
    for _ in range(count):
        x, y = rng.uniform(0, W), rng.uniform(0, y1)
        if rng.random() < 0.2:
            out.append(star(x, y, rng.uniform(5, 8), "#fff3c4", None))
        else:
            out.append(circle(x, y, rng.uniform(1.2, 2.6), "#fff3c4", None, opacity="0.85"))
    return g(out)


def tree(x, base, s=1.0, col=P.LEAF):
    return g([rect(x - 10 * s, base - 120 * s, 20 * s, 120 * s, P.WOOD_DARK, rx=6 * s, sw=LW),
              circle(x - 40 * s, base - 150 * s, 55 * s, shade(col, 0.85), INK, LW),
              circle(x + 40 * s, base - 160 * s, 58 * s, col, INK, LW),
              circle(x, base - 210 * s, 66 * s, col, INK, LW),
              circle(x - 20 * s, base - 225 * s, 22 * s, shade(col, 1.2), None)])


def lamp_post(x, base, h=300, lit=True):
    return g([rect(x - 6, base - h, 12, h, "#3b3f5c", rx=4, sw=LW * 0.7),
              circle(x, base - h - 10, 46, P.LANTERN_GLOW, None, opacity="0.3" if lit else "0"),
              path(f"M{n(x - 22)} {n(base - h)} L{n(x + 22)} {n(base - h)} L{n(x + 14)} {n(base - h - 30)} L{n(x - 14)} {n(base - h - 30)} Z",
                   P.LANTERN_GLOW if lit else "#d9e1e6", INK, LW * 0.8),
              path(f"M{n(x - 18)} {n(base - h - 30)} L{n(x + 18)} {n(base - h - 30)} L{n(x)} {n(base - h - 46)} Z",
                   "#3b3f5c", INK, LW * 0.8)])


def tint(col, opacity):
    # wider than the picture, so a picture drawn with margin round it is tinted to its edges
    return rect(-W, -H, 3 * W, 3 * H, col, stroke=None, opacity=str(opacity))


def glow(x, y, r, gid, col=P.LANTERN_GLOW, a=0.6):
    return rad_grad(gid, [(0, col, a), (1, col, 0)]) + circle(x, y, r, f"url(#{gid})", None)


def cat(x, y, s=1.0, col="#f0a04a", sleeping=False):
    """One of the town's cats, sitting."""
    parts = [ellipse(x, y - 20 * s, 24 * s, 22 * s, col, INK, LW * 0.7),
             circle(x + 16 * s, y - 44 * s, 16 * s, col, INK, LW * 0.7),
             path(f"M{n(x + 5 * s)} {n(y - 54 * s)} L{n(x + 6 * s)} {n(y - 68 * s)} L{n(x + 15 * s)} {n(y - 58 * s)} Z "
                  f"M{n(x + 20 * s)} {n(y - 59 * s)} L{n(x + 28 * s)} {n(y - 68 * s)} L{n(x + 30 * s)} {n(y - 52 * s)} Z",
                  col, INK, LW * 0.6),
             path(f"M{n(x - 22 * s)} {n(y - 6 * s)} Q{n(x - 44 * s)} {n(y - 10 * s)} {n(x - 36 * s)} {n(y - 34 * s)}",
                  "none", INK, 9 * s), path(f"M{n(x - 22 * s)} {n(y - 6 * s)} Q{n(x - 44 * s)} {n(y - 10 * s)} {n(x - 36 * s)} {n(y - 34 * s)}",
                                            "none", col, 5 * s)]
    if sleeping:
        parts.append(path(f"M{n(x + 11 * s)} {n(y - 44 * s)} q3 2 6 0 M{n(x + 20 * s)} {n(y - 44 * s)} q3 2 6 0", "none", INK, 2.2))
    else:
        parts += [circle(x + 13 * s, y - 45 * s, 2.2 * s, INK, None), circle(x + 23 * s, y - 45 * s, 2.2 * s, INK, None)]
    return g(parts)
