"""Tiny SVG writing helpers shared by every picture generator.

Everything is plain strings: a picture is a list of elements joined together. Numbers are
rounded to one decimal so the files stay small and diffs stay readable.
"""
import math

# The one outline colour of the whole game: a warm dark brown, never pure black.
INK = "#4a2f2a"
LINE = 3.5


def n(v):
    """A number as short SVG text."""
    s = f"{v:.1f}"
    return s[:-2] if s.endswith(".0") else s


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        key = k.rstrip("_").replace("_", "-")
        out.append(f'{key}="{n(v) if isinstance(v, float) else v}"')
    return " ".join(out)


def stroke_kw(stroke, sw):
    if stroke is None:
        return {}
    return {"stroke": stroke, "stroke_width": sw, "stroke_linejoin": "round", "stroke_linecap": "round"}


def doc(w, h, body, view=None, bg=None):
    vx, vy, vw, vh = view or (0, 0, w, h)
    back = f'<rect x="{n(vx)}" y="{n(vy)}" width="{n(vw)}" height="{n(vh)}" fill="{bg}"/>' if bg else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{w}" height="{h}" viewBox="{n(vx)} {n(vy)} {n(vw)} {n(vh)}">{back}{body}</svg>')


def g(body, transform=None, **kw):
    t = f' transform="{transform}"' if transform else ""
    a = attrs(**kw)
    return f"<g{t}{' ' + a if a else ''}>{join(body)}</g>"


def join(parts):
    if isinstance(parts, str):
        return parts
    return "".join(join(p) for p in parts if p)


def tr(x=0, y=0, s=None, r=None, sx=None):
    """A transform string: translate, then rotate (degrees), then scale."""
    out = f"translate({n(x)} {n(y)})"
    if r:
        out += f" rotate({n(r)})"
    if s is not None and s != 1:
        out += f" scale({n(s)})"
    if sx is not None:
        out += f" scale({n(sx)} 1)"
    return out


def path(d, fill="none", stroke=INK, sw=LINE, **kw):
    return f'<path d="{d}" {attrs(fill=fill, **stroke_kw(stroke, sw), **kw)}/>'


def circle(cx, cy, r, fill, stroke=INK, sw=LINE, **kw):
    return f'<circle {attrs(cx=float(cx), cy=float(cy), r=float(r), fill=fill, **stroke_kw(stroke, sw), **kw)}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=INK, sw=LINE, **kw):
    a = attrs(cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry), fill=fill, **stroke_kw(stroke, sw), **kw)
    return f"<ellipse {a}/>"


def rect(x, y, w, h, fill, rx=0, stroke=INK, sw=LINE, **kw):
    a = attrs(x=float(x), y=float(y), width=float(w), height=float(h), rx=float(rx), fill=fill,
              **stroke_kw(stroke, sw), **kw)
    return f"<rect {a}/>"


def polyline(pts, stroke, sw, **kw):
    d = "M" + " L".join(f"{n(x)} {n(y)}" for x, y in pts)
    return path(d, "none", stroke, sw, **kw)


def limb(pts, width, color, line=LINE):
    """A rounded limb: a thick ink stroke with a slightly thinner colour stroke on top."""
    return polyline(pts, INK, width + 2 * line) + polyline(pts, color, width)


def poly(pts, fill, stroke=INK, sw=LINE, **kw):
    d = "M" + " L".join(f"{n(x)} {n(y)}" for x, y in pts) + " Z"
    return path(d, fill, stroke, sw, **kw)


def smooth(pts, closed=True):
    """A smooth path through points (Catmull-Rom turned into cubic Beziers)."""
    m = len(pts)
    if m < 3:
        return "M" + " L".join(f"{n(x)} {n(y)}" for x, y in pts)
    d = f"M{n(pts[0][0])} {n(pts[0][1])}"
    last = m if closed else m - 1
    for i in range(last):
        p0 = pts[(i - 1) % m] if closed or i > 0 else pts[0]
        p1 = pts[i]
        p2 = pts[(i + 1) % m]
        p3 = pts[(i + 2) % m] if closed or i + 2 < m else pts[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f" C{n(c1[0])} {n(c1[1])} {n(c2[0])} {n(c2[1])} {n(p2[0])} {n(p2[1])}"
    return d + (" Z" if closed else "")


def rot(x, y, deg, ox=0.0, oy=0.0):
    """Rotate point (x, y) about (ox, oy); positive degrees turn clockwise on screen."""
    a = math.radians(deg)
    dx, dy = x - ox, y - oy
    return ox + dx * math.cos(a) - dy * math.sin(a), oy + dx * math.sin(a) + dy * math.cos(a)


def from_angle(x, y, length, deg):
    """The end of a segment hanging down from (x, y), swung by deg (positive swings to the right)."""
    a = math.radians(deg)
    return x + length * math.sin(a), y + length * math.cos(a)


def star(cx, cy, r, fill, stroke=INK, sw=LINE, inner=0.5, points=5, turn=0):
    pts = []
    for i in range(points * 2):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(turn - 90 + i * 180 / points)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return path(smooth_round(pts), fill, stroke, sw)


def smooth_round(pts):
    return "M" + " L".join(f"{n(x)} {n(y)}" for x, y in pts) + " Z"


def heart(cx, cy, s, fill, stroke=INK, sw=LINE):
    d = (f"M{n(cx)} {n(cy + s * 0.9)} C{n(cx - s * 1.4)} {n(cy)} {n(cx - s * 0.9)} {n(cy - s)} "
         f"{n(cx)} {n(cy - s * 0.35)} C{n(cx + s * 0.9)} {n(cy - s)} {n(cx + s * 1.4)} {n(cy)} "
         f"{n(cx)} {n(cy + s * 0.9)} Z")
    return path(d, fill, stroke, sw)


def lin_grad(gid, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join(f'<stop offset="{n(o)}" stop-color="{c}"/>' for o, c in stops)
    return (f'<defs><linearGradient id="{gid}" x1="{n(x1)}" y1="{n(y1)}" x2="{n(x2)}" y2="{n(y2)}">'
            f"{s}</linearGradient></defs>")


def rad_grad(gid, stops, cx=0.5, cy=0.5, r=0.5):
    s = "".join(f'<stop offset="{n(o)}" stop-color="{c}" stop-opacity="{n(a)}"/>' for o, c, a in stops)
    return (f'<defs><radialGradient id="{gid}" cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}">'
            f"{s}</radialGradient></defs>")


def text(x, y, s, size, fill, weight="bold", anchor="middle", stroke=None, sw=0, **kw):
    outline = ""
    if stroke:
        outline = (f' stroke="{stroke}" stroke-width="{n(sw)}" stroke-linejoin="round" '
                   f'paint-order="stroke"')
    return (f'<text x="{n(x)}" y="{n(y)}" font-family="Noto Sans CJK TC" font-size="{n(size)}" '
            f'font-weight="{weight}" text-anchor="{anchor}" fill="{fill}"{outline} {attrs(**kw)}>{s}</text>')


def shade(hex_colour, k):
    """Darken (k < 1) or lighten (k > 1) a colour; lightening moves towards white."""
    h = hex_colour.lstrip("#")
    r, gg, b = (int(h[i:i + 2], 16) for i in (0, 2, 4))
    if k <= 1:
        # Darken with a warm bias so shadows read as brownish, not grey.
        r, gg, b = r * k, gg * k * 0.97, b * k * 0.93
    else:
        t = min(k - 1, 1)
        r, gg, b = r + (255 - r) * t, gg + (255 - gg) * t, b + (255 - b) * t
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(c))) for c in (r, gg, b))


def mix(a, b, t):
    ha, hb = a.lstrip("#"), b.lstrip("#")
    ca = [int(ha[i:i + 2], 16) for i in (0, 2, 4)]
    cb = [int(hb[i:i + 2], 16) for i in (0, 2, 4)]
    return "#%02x%02x%02x" % tuple(int(x + (y - x) * t) for x, y in zip(ca, cb))
