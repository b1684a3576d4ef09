"""Chibi figures for the work and home scenes.

A figure is drawn in its own units: 100 units from the soles (y = 0) to the top of the hair,
the head about a third of that, facing right in a three-quarter view. A Look says what the
figure is made of (colours, hair, clothes, extras); a pose says where the limbs are.
Callers place the result with `place()`, which scales units to pixels and keeps the outline
the same pixel width for every size.
"""
import math
from svg import INK, g, path, circle, ellipse, limb, smooth, from_angle, rot, star, shade, n, tr
import palette as P

HIP_Y = -27.0
THIGH = 13.5
SHIN = 12.5
SHOULDER_Y = -55.0
UPPER_ARM = 10.5
FOREARM = 10.0
HEAD = (2.0, -79.0)   # head centre, before bob and lean
HEAD_RX, HEAD_RY = 18.5, 17.0


def pose(**kw):
    """A pose with every joint at rest unless given."""
    base = dict(bob=0.0, lean=0.0, tilt=0.0, lf=(0, 0), lb=(0, 0), af=(0, 10), ab=(0, 10),
                eyes="open", mouth="smile", hip_drop=0.0, mallet=None, hold=None, sweat=False)
    base.update(kw)
    return base


class Figure:
    def __init__(self, look, px_per_unit):
        self.k = look
        self.lw = 3.4 / px_per_unit      # outline width in figure units
        self.dark = {key: shade(v, 0.8) for key, v in look.items() if isinstance(v, str) and v.startswith("#")}

    # --- colours -----------------------------------------------------------------------------
    def c(self, key, default="#ff00ff"):
        return self.k.get(key, default)

    def back(self, key):
        return shade(self.c(key), 0.82)

    # --- whole figure ------------------------------------------------------------------------
    def draw(self, p):
        hip = (0.0, HIP_Y + p["hip_drop"])
        parts = []
        parts.append(self.tail(hip, p))
        parts.append(self.upper(hip, p, layer="back"))
        parts.append(self.leg(hip, p["lb"], back=True))
        parts.append(self.leg(hip, p["lf"], back=False))
        parts.append(self.upper(hip, p, layer="front"))
        return g(parts)

    def upper(self, hip, p, layer):
        """Torso, arms and head; rotated about the hip by the lean and lifted by the bob."""
        t = f"translate(0 {n(p['bob'])}) rotate({n(p['lean'])} {n(hip[0])} {n(hip[1])})"
        dy = p["hip_drop"]
        sh_f = (3.0, SHOULDER_Y + dy)
        sh_b = (-3.5, SHOULDER_Y + dy)
        if layer == "back":
            return g([self.arm(sh_b, p["ab"], back=True, p=p)], t)
        body = [self.torso(dy, p), self.head_group(dy, p), self.arm(sh_f, p["af"], back=False, p=p)]
        if p.get("arm_under"):
            body = [self.torso(dy, p), self.arm(sh_f, p["af"], back=False, p=p), self.head_group(dy, p)]
        return g(body, t)

    # --- legs --------------------------------------------------------------------------------
    def leg(self, hip, pose, back):
        a, bend = pose
        kind = self.k.get("legs", "human")
        if kind == "tentacle":
            return self.tentacle(hip, a, back)
        if kind == "hidden":
            return ""
        lw = self.lw
        hx = hip[0] + (-2.5 if back else 2.5)
        knee = from_angle(hx, hip[1], THIGH, a)
        ankle = from_angle(knee[0], knee[1], SHIN, a - bend)
        col = self.c("legs_col", P.SKIN)
        if back:
            col = shade(col, 0.85)
        shoe_col = self.c("shoes", "#6b4a3a")
        if back:
            shoe_col = shade(shoe_col, 0.85)
        parts = [limb([(hx, hip[1]), knee, ankle], 8.2, col, lw)]
        sock = self.k.get("socks")
        if sock:
            mid = ((knee[0] * 0.3 + ankle[0] * 0.7), (knee[1] * 0.3 + ankle[1] * 0.7))
            parts.append(limb([mid, ankle], 8.2, shade(sock, 0.85) if back else sock, lw))
        ang = a - bend
        toe = rot(ankle[0] + 4.5, ankle[1] + 1.2, -ang, ankle[0], ankle[1])
        parts.append(ellipse(0, 0, 6.8, 3.9, shoe_col, INK, lw,
                             transform=f"translate({n((ankle[0] + toe[0]) / 2)} {n((ankle[1] + toe[1]) / 2 + 0.6)}) rotate({n(-ang)})"))
        return g(parts)

    def tentacle(self, hip, a, back):
        col = self.back("skin2") if back else self.c("skin2")
        parts = []
        offs = (-6, 2) if back else (-1, 7)
        for i, ox in enumerate(offs):
            sw = a * (1 if i == 0 else -0.6)
            x0, y0 = hip[0] + ox, hip[1] + 2
            mid = from_angle(x0, y0, 13, sw * 0.6)
            end = (mid[0] + 6 * (1 if sw >= 0 else -1) + sw * 0.1, -3.5)
            tip = (end[0] + (5 if sw >= 0 else -5), -6)
            parts.append(limb([(x0, y0), mid, end, tip], 7.0, col, self.lw))
            # suckers on the front tentacles only, small and light
            if not back:
                parts.append(circle(end[0] - 1, end[1] + 0.5, 1.2, shade(col, 1.4), None))
        return g(parts)

    # --- torso and clothes -------------------------------------------------------------------
    def torso(self, dy, p):
        lw = self.lw
        top = self.c("top")
        y0, y1 = SHOULDER_Y - 3 + dy, HIP_Y + 2 + dy
        d = (f"M-8 {n(y0)} Q0 {n(y0 - 2)} 8 {n(y0)} Q11.5 {n(y0 + 1)} 11.5 {n(y0 + 7)} L12.5 {n(y1 - 3)} "
             f"Q12.5 {n(y1)} 9 {n(y1)} L-9 {n(y1)} Q-12.5 {n(y1)} -12.5 {n(y1 - 3)} L-11.5 {n(y0 + 7)} "
             f"Q-11.5 {n(y0 + 1)} -8 {n(y0)} Z")
        parts = []
        lower = self.k.get("lower", "pants")
        coat = self.k.get("coat")
        if lower == "skirt" or lower == "dress":
            parts.append(self.skirt(dy, self.c("bottom")))
        if coat:
            parts.append(self.skirt(dy, coat, long=True))
        parts.append(path(d, top, INK, lw))
        # one soft shadow tone down the back of the body
        parts.append(path(f"M-11.2 {n(y0 + 8)} L-12 {n(y1 - 3)} Q-12 {n(y1 - 0.8)} -9 {n(y1 - 0.8)} "
                          f"L-6 {n(y1 - 0.8)} Q-8 {n((y0 + y1) / 2)} -6.5 {n(y0 + 1.5)} Q-10 {n(y0 + 2)} -11.2 {n(y0 + 8)} Z",
                          shade(top, 0.82), None))
        if lower in ("pants", "shorts"):
            parts.append(path(f"M-12.4 {n(y1 - 5)} L12.4 {n(y1 - 5)} L12.4 {n(y1 - 3)} Q12.4 {n(y1)} 9 {n(y1)} "
                              f"L-9 {n(y1)} Q-12.4 {n(y1)} -12.4 {n(y1 - 3)} Z", self.c("bottom"), INK, lw))
        for extra in self.k.get("extras", ()):
            parts.append(self.extra(extra, dy))
        return g(parts)

    def skirt(self, dy, col, long=False):
        y0 = HIP_Y + dy - 5
        y1 = HIP_Y + dy + (15 if long else 9)
        w1 = 17 if not long else 15
        d = f"M-11.5 {n(y0)} L11.5 {n(y0)} L{w1} {n(y1)} Q0 {n(y1 + 2.5)} -{w1} {n(y1)} Z"
        return g([path(d, col, INK, self.lw),
                  path(f"M-11 {n(y0 + 1)} L-{w1 - 1} {n(y1 - 0.5)} Q-12 {n(y1 + 1)} -7 {n(y1 + 1.5)} L-6 {n(y0 + 1)} Z",
                       shade(col, 0.82), None)])

    def extra(self, name, dy):
        lw = self.lw
        y0, y1 = SHOULDER_Y - 3 + dy, HIP_Y + 2 + dy
        if name == "apron":
            col = self.c("apron", P.CREAM)
            parts = [path(f"M-3 {n(y0 + 6)} L10 {n(y0 + 6)} L12 {n(y1 + 6)} Q4 {n(y1 + 8)} -5 {n(y1 + 6)} Z", col, INK, lw),
                     path(f"M-3 {n(y0 + 6)} L-4 {n(y0)} M10 {n(y0 + 6)} L8 {n(y0)}", "none", INK, lw * 0.8)]
            flower = self.k.get("apron_print")
            if flower:
                # a small flower print, like the one 阿嬤 used to wear
                for fx, fy in ((-1, 11), (3, 19), (-2, 27), (-2.5, 35), (3.5, 34.5), (10, 35), (11, 25)):
                    parts += [circle(fx, y0 + fy, 1.6, flower, INK, lw * 0.35), circle(fx, y0 + fy, 0.6, P.GOLD, None)]
            parts.append(path(f"M1 {n(y1 - 6)} L8 {n(y1 - 6)} L8 {n(y1 - 1)} L1 {n(y1 - 1)} Z", shade(col, 0.88), INK, lw * 0.7))
            return g(parts)
        if name == "shawl":
            # a shawl sewn with little stars, like wearing the night sky
            col = self.c("shawl", "#4e62a8")
            parts = [path(f"M-12.5 {n(y0 + 1)} Q0 {n(y0 - 3)} 12.5 {n(y0 + 1)} L14 {n(y0 + 15)} Q4 {n(y0 + 21)} 1 {n(y0 + 13)} "
                          f"Q-6 {n(y0 + 22)} -14 {n(y0 + 16)} Z", col, INK, lw),
                     path(f"M-12 {n(y0 + 4)} L-13 {n(y0 + 15)} Q-10 {n(y0 + 18)} -6 {n(y0 + 18)} Q-9 {n(y0 + 10)} -8 {n(y0 + 2)} Z",
                          shade(col, 0.8), None)]
            parts += [star(sx, y0 + sy, 1.7, P.GOLD, None, inner=0.45) for sx, sy in ((-9, 8), (-2, 5), (6, 9), (11, 6), (9, 14), (-5, 14))]
            return g(parts)
        if name == "tie":
            return path(f"M4 {n(y0 + 2)} L7 {n(y0 + 2)} L6.5 {n(y0 + 5)} L8 {n(y0 + 15)} L5.5 {n(y0 + 18)} L3.5 {n(y0 + 15)} "
                        f"L4.8 {n(y0 + 5)} Z", self.c("tie", P.RED), INK, lw * 0.8)
        if name == "collar":
            col = self.c("collar", P.WHITE)
            return path(f"M-6 {n(y0)} L3 {n(y0 + 6)} L10 {n(y0)} L8 {n(y0 - 1)} L3 {n(y0 + 2)} L-4 {n(y0 - 1)} Z", col, INK, lw * 0.8)
        if name == "sailor":
            col = self.c("collar", P.WHITE)
            return g([path(f"M-10 {n(y0 + 2)} L-9 {n(y0 + 10)} L3 {n(y0 + 10)} L9 {n(y0 + 1)} Z", col, INK, lw * 0.8),
                      path(f"M3 {n(y0 + 9)} L0 {n(y0 + 15)} L3.5 {n(y0 + 13)} L6 {n(y0 + 16)} L5 {n(y0 + 9)} Z",
                           self.c("tie", P.RED), INK, lw * 0.7)])
        if name == "scarf":
            col = self.c("scarf", P.RED)
            tail = self.k.get("scarf_tail", 15)
            return g([path(f"M-7 {n(y0 + 3)} Q-12 {n(y0 + tail * 0.5)} -10 {n(y0 + tail)} L-5 {n(y0 + tail)} "
                           f"Q-7 {n(y0 + tail * 0.5)} -3 {n(y0 + 5)} Z", shade(col, 0.85), INK, lw),
                      path(f"M-10 {n(y0 + tail)} L-10.5 {n(y0 + tail + 2)} M-7.5 {n(y0 + tail)} L-7.5 {n(y0 + tail + 2)} "
                           f"M-5 {n(y0 + tail)} L-4.5 {n(y0 + tail + 2)}", "none", INK, lw * 0.7),
                      path(f"M-9 {n(y0 - 1)} Q2 {n(y0 + 5)} 11 {n(y0 - 1)} L11 {n(y0 + 3)} Q2 {n(y0 + 9)} -9 {n(y0 + 3)} Z", col, INK, lw)])
        if name == "ribbon":
            col = self.c("ribbon", P.PINK)
            return g([path(f"M-12 {n(y1 - 7)} L12 {n(y1 - 7)} L12 {n(y1 - 3)} L-12 {n(y1 - 3)} Z", col, INK, lw * 0.8),
                      path(f"M-10 {n(y1 - 5)} L-16 {n(y1 + 8)} L-12 {n(y1 + 7)} L-8 {n(y1 - 3)} Z", shade(col, 0.85), INK, lw * 0.8),
                      circle(-10, y1 - 5, 2.6, col, INK, lw * 0.8)])
        if name == "bag":
            col = self.c("bag", "#7a5a44")
            return g([path(f"M-9 {n(y0 + 1)} L11 {n(y1 - 4)}", "none", INK, lw * 2.2),
                      path(f"M-9 {n(y0 + 1)} L11 {n(y1 - 4)}", "none", shade(col, 1.2), lw * 1.0),
                      path(f"M-16 {n(y1 - 12)} L-6 {n(y1 - 12)} L-6 {n(y1 - 1)} L-16 {n(y1 - 1)} Z", col, INK, lw)])
        if name == "backpack":
            col = self.c("pack", P.TEAL)
            return g([path(f"M-13 {n(y0 + 4)} Q-21 {n(y0 + 5)} -21 {n(y0 + 14)} L-20 {n(y1 - 2)} L-12 {n(y1 - 2)} Z", col, INK, lw),
                      path(f"M-12 {n(y0 + 3)} L-9 {n(y0 + 3)} L-9 {n(y1 - 6)} L-12 {n(y1 - 6)}", "none", INK, lw * 0.8)])
        if name == "buttons":
            return g([circle(6, y0 + 8 + i * 7, 1.2, P.GOLD, INK, lw * 0.5) for i in range(3)])
        if name == "stripes":
            return g([path(f"M-11.5 {n(y0 + 9 + i * 6)} L11.8 {n(y0 + 9 + i * 6)}", "none", self.c("stripe", P.WHITE), 2.0)
                      for i in range(3)])
        if name == "vest":
            col = self.c("vest", "#e2b94a")
            return g([path(f"M-11.5 {n(y0 + 4)} L-2 {n(y0 + 2)} L1 {n(y1 - 6)} L-12 {n(y1 - 3)} Z", col, INK, lw),
                      path(f"M11.5 {n(y0 + 4)} L7 {n(y0 + 2)} L4 {n(y1 - 6)} L12.4 {n(y1 - 3)} Z", col, INK, lw)])
        if name == "bowtie":
            return g([path(f"M0 {n(y0 + 1)} L7 {n(y0 + 4)} L7 {n(y0 - 1)} L0 {n(y0 + 2)} Z", self.c("tie", P.RED), INK, lw * 0.8),
                      path(f"M8 {n(y0 + 1)} L1 {n(y0 + 4)} L1 {n(y0 - 1)} Z", self.c("tie", P.RED), INK, lw * 0.8)])
        if name == "glow":
            return ""
        return ""

    # --- arms and held things ----------------------------------------------------------------
    def arm(self, sh, pose, back, p):
        a, bend = pose
        lw = self.lw
        elbow = from_angle(sh[0], sh[1], UPPER_ARM, a)
        hand = from_angle(elbow[0], elbow[1], FOREARM, a + bend)
        sleeve = self.c("sleeve", self.c("top"))
        skin = self.c("hand", self.c("skin"))
        if back:
            sleeve, skin = shade(sleeve, 0.82), shade(skin, 0.88)
        parts = []
        if not back and p.get("mallet") is not None:
            parts.append(mallet(hand, p["mallet"], lw))
        if not back and p.get("hold"):
            parts.append(held(p["hold"], hand, lw, self.k))
        if back and p.get("hold_back"):
            parts.append(held(p["hold_back"], hand, lw, self.k))
        short = self.k.get("short_sleeve")
        if short:
            mid = ((sh[0] + elbow[0]) / 2, (sh[1] + elbow[1]) / 2)
            parts.append(limb([sh, elbow, hand], 6.4, skin, lw))
            parts.append(limb([sh, mid], 7.4, sleeve, lw))
        else:
            parts.append(limb([sh, elbow, hand], 7.0, sleeve, lw))
        parts.append(circle(hand[0], hand[1], 3.7, skin, INK, lw))
        if self.k.get("bells"):
            # two little bells on a red cord round the wrist
            dx, dy = hand[0] - elbow[0], hand[1] - elbow[1]
            d = math.hypot(dx, dy) or 1
            wx, wy = hand[0] - dx / d * 3.6, hand[1] - dy / d * 3.6
            bell = shade(P.GOLD, 0.88) if back else P.GOLD
            parts.append(path(f"M{n(wx + dy / d * 3.6)} {n(wy - dx / d * 3.6)} L{n(wx - dy / d * 3.6)} {n(wy + dx / d * 3.6)}",
                              "none", P.RED, lw * 0.9))
            for k in (-1.6, 1.8):
                parts.append(circle(wx - dy / d * k + 1.2, wy + dx / d * k + 1.4, 1.7, bell, INK, lw * 0.6))
        if not back and p.get("mallet") is not None:
            # fingers wrap over the handle
            parts.append(path(f"M{n(hand[0] - 2)} {n(hand[1] - 1)} L{n(hand[0] + 2)} {n(hand[1] + 1)}", "none", INK, lw * 0.6))
        return g(parts)

    # --- head -------------------------------------------------------------------------------
    def head_group(self, dy, p):
        hx, hy = HEAD[0], HEAD[1] + dy
        return g(self.head(p), f"translate({n(hx)} {n(hy)}) rotate({n(p['tilt'])})")

    def head(self, p):
        kind = self.k.get("head", "human")
        if kind == "cat":
            return cat_head(self, p, self.lw)
        if kind == "octopus":
            return octopus_head(self, p, self.lw)
        if kind == "hood":
            return hood_head(self, p, self.lw)
        lw = self.lw
        style = self.k.get("hair_style", "bob")
        hair = self.c("hair")
        parts = [hair_back(style, hair, lw, flat=p.get("lying", False))]
        parts.append(ellipse(-15.5, 3, 3.6, 4.6, self.c("skin"), INK, lw))
        parts.append(path(face_d(), self.c("skin"), INK, lw))
        parts.append(face(self, p, lw))
        parts.append(hair_front(style, hair, lw))
        for h in self.k.get("hats", ()):
            parts.append(hat(h, self, lw))
        return parts

    def tail(self, hip, p):
        if not self.k.get("tail"):
            return ""
        wag = p.get("wag", 0)
        x0, y0 = -8, hip[1] + 4
        if p.get("lying"):
            # stretched out along the floor towards the feet
            d = smooth([(x0, y0), (x0 - 5, y0 + 4), (x0 - 7, y0 + 14 + wag * 0.3), (x0 - 5, y0 + 24), (x0 - 8, y0 + 30)],
                       closed=False)
        else:
            d = smooth([(x0, y0), (x0 - 12, y0 + 2), (x0 - 20 + wag * 0.3, y0 - 8 + wag * 0.4),
                        (x0 - 18 + wag * 0.6, y0 - 22), (x0 - 22 + wag, y0 - 30)], closed=False)
        fur = self.c("skin")
        return (path(d, "none", INK, 3.6 + 2 * self.lw) + path(d, "none", fur, 3.6) +
                path(d, "none", shade(fur, 0.75), 3.6, stroke_dasharray="3 4"))


def face_d():
    # A round face with a soft chin pointing slightly right (three-quarter view).
    return smooth([(-17.5, 0), (-15, -11), (-5, -16.5), (8, -15.5), (17, -7), (18.5, 3), (15, 11.5),
                   (6, 16.5), (-4, 16), (-13, 10)])


def face(fig, p, lw):
    """Eyes, brows, mouth and cheeks for one of the chibi expressions."""
    ex = fig.c("eye", "#6b3f2e")
    parts = []
    e = p["eyes"]
    for x, sx in ((-1.5, 1.0), (10.5, 0.82)):
        parts.append(eye(x, 3.0, sx, e, ex, lw))
    brow = fig.c("brow", shade(fig.c("hair"), 0.7))
    if e == "angry" or e == "determined":
        parts.append(path("M-6 -5 L2 -2.5 M7 -2.5 L14 -5", "none", INK, lw * 0.8))
    elif e not in ("dizzy",):
        parts.append(path("M-5.5 -4.5 Q-1.5 -6.5 2 -4.5 M7.5 -4.5 Q10.5 -6 13.5 -4", "none", brow, lw * 0.65))
    parts.append(ellipse(-4.5, 9.5, 3.2, 1.8, P.BLUSH, None, opacity="0.7"))
    parts.append(ellipse(14, 9.5, 2.4, 1.6, P.BLUSH, None, opacity="0.7"))
    m = p["mouth"]
    mx, my = 5.5, 11
    if m == "smile":
        parts.append(path(f"M{mx - 2.5} {my - 0.5} Q{mx} {my + 2.2} {mx + 2.5} {my - 0.5}", "none", INK, lw * 0.7))
    elif m == "open":
        parts.append(path(f"M{mx - 3} {my - 1} Q{mx} {my - 0.2} {mx + 3} {my - 1} Q{mx + 2.5} {my + 4} {mx} {my + 4} "
                          f"Q{mx - 2.5} {my + 4} {mx - 3} {my - 1} Z", "#b8443e", INK, lw * 0.7))
    elif m == "o":
        parts.append(ellipse(mx, my + 1, 1.8, 2.3, "#b8443e", INK, lw * 0.7))
    elif m == "wavy":
        parts.append(path(f"M{mx - 3.5} {my + 1} q1 -1.6 2 0 t2 0 t2 0", "none", INK, lw * 0.7))
    elif m == "grit":
        parts.append(path(f"M{mx - 3} {my} L{mx + 3} {my} L{mx + 2.5} {my + 2.5} L{mx - 2.5} {my + 2.5} Z", P.WHITE, INK, lw * 0.7))
    elif m == "flat":
        parts.append(path(f"M{mx - 2} {my + 0.5} L{mx + 2} {my + 0.5}", "none", INK, lw * 0.7))
    if p.get("sweat"):
        parts.append(path("M19 -8 Q22 -3 19.5 -1 Q17 -3 19 -8 Z", "#9fd6ee", INK, lw * 0.6))
    return g(parts)


def eye(x, y, sx, kind, col, lw):
    t = f"translate({n(x)} {n(y)}) scale({n(sx)} 1)"
    if kind == "happy":
        return g(path("M-3.2 1 Q0 -3.5 3.2 1", "none", INK, lw * 1.1), t)
    if kind == "closed":
        return g(path("M-3.2 0 Q0 2.2 3.2 0", "none", INK, lw * 1.0), t)
    if kind == "dizzy":
        return g(path("M0 0 m-0.6 0 a0.6 0.6 0 1 1 1.2 0 a1.4 1.4 0 1 1 -2.6 0 a2.2 2.2 0 1 1 4.2 0 a3 3 0 1 1 -5.8 0",
                      "none", INK, lw * 0.6), t)
    if kind == "shut":  # squeezed shut, > <
        return g(path("M-3 -2.5 L1.5 0 L-3 2.5" if x < 5 else "M3 -2.5 L-1.5 0 L3 2.5", "none", INK, lw * 0.9), t)
    ry = 4.6 if kind != "wide" else 5.0
    rx = 3.1
    parts = [ellipse(0, 0, rx, ry, INK, None),
             ellipse(0, 0.9, rx - 0.9, ry - 1.5, col, None),
             ellipse(0, 2.0, rx - 1.6, ry - 3.0, shade(col, 1.35), None),
             circle(-0.9, -1.6, 1.25, P.WHITE, None),
             circle(1.0, 1.8, 0.55, P.WHITE, None)]
    if kind == "wide":
        parts = [ellipse(0, 0, rx + 0.3, ry, P.WHITE, INK, lw * 0.7), circle(0, 0.5, 1.6, INK, None)]
    return g(parts, t)


# --- hair ------------------------------------------------------------------------------------
def hair_back(style, col, lw, flat=False):
    dark = shade(col, 0.82)
    cap = smooth([(-21, 10), (-22, -5), (-14, -19.5), (0, -22.5), (14, -19.5), (21.5, -6), (21, 8), (16, 4),
                  (-15, 12)])
    if style == "short":
        cap = smooth([(-19.5, 5), (-20, -7), (-12, -19), (1, -21.5), (14, -18), (20, -7), (19.5, 1), (-14, 8)])
    if style == "bald":
        return ""
    parts = []
    if style == "long":
        parts.append(path(smooth([(-20, -8), (-23, 10), (-22, 30), (-16, 40), (-4, 38), (6, 30), (16, 16), (20, 4)]),
                          dark, INK, lw))
    if style == "ponytail":
        # lying on the back, the tail is squashed flat against the floor instead of hanging
        squash = "translate(-17 0) scale(0.5 1) translate(17 0)" if flat else None
        parts.append(g(path(smooth([(-16, -16), (-28, -14), (-36, -2), (-35, 16), (-30, 26), (-29, 10), (-24, 0),
                                    (-18, -6)]), dark, INK, lw), squash))
        parts.append(circle(-18.5, -12, 3.5, "#e05a4f", INK, lw))
    if style == "twintails":
        for sx in (-1, 1):
            x = 19 * sx
            parts.append(path(smooth([(x, -12), (x + 9 * sx, -6), (x + 10 * sx, 10), (x + 6 * sx, 24),
                                      (x + 3 * sx, 12), (x - 1 * sx, 0)]), dark if sx < 0 else col, INK, lw))
            parts.append(circle(x + 1 * sx, -11, 2.8, "#f59fae", INK, lw))
    if style == "bun":
        parts.append(circle(-10, -21, 8, col, INK, lw))
        parts.append(path("M-16 -22 Q-10 -26 -4 -22", "none", dark, lw * 0.8))
    if style == "waves":
        parts.append(path(smooth([(-20, -8), (-26, 6), (-22, 18), (-14, 22), (-4, 18), (8, 20), (18, 16), (21, 4)]),
                          dark, INK, lw))
    parts.append(path(cap, col, INK, lw))
    return g(parts)


def hair_front(style, col, lw):
    if style == "bald":
        return g([path("M-17 -6 Q-12 -18 0 -19 Q-10 -14 -12 -4 Z", shade(col, 1.0), INK, lw)])
    if style == "short":
        pts = [(-17.5, 2), (-18, -10), (-9, -18.5), (5, -19.5), (15.5, -13), (19, -3), (15, -6.5), (11, -4.5),
               (7, -9), (2, -6), (-3, -10), (-8, -6), (-12, -9), (-14, -2)]
    elif style == "spiky":
        pts = [(-18, 2), (-20, -10), (-12, -22), (-6, -18), (0, -25), (5, -19), (12, -23), (14, -15), (20, -10),
               (19, -3), (14, -6), (9, -3), (5, -8), (0, -4), (-5, -8), (-10, -3), (-14, -6), (-15, 0)]
    else:
        pts = [(-18.5, 6), (-19, -9), (-9, -18.5), (5, -19.8), (16, -14), (20.5, -2), (17.5, 4), (15.5, -3),
               (12, -1.5), (8.5, -6.5), (4, -2.8), (-1, -7.5), (-5.5, -3), (-10, -7), (-13, -1), (-15.5, 10)]
    parts = [path(smooth(pts), col, INK, lw)]
    # a single soft highlight band makes the hair read as glossy without extra tones
    parts.append(path("M-9 -13.5 Q0 -17.5 9 -14.5", "none", shade(col, 1.35), lw * 0.9))
    if style in ("bob", "long", "twintails", "ponytail", "waves"):
        # side lock in front of the ear
        parts.append(path(smooth([(-17, -4), (-19.5, 6), (-18.5, 16), (-15.5, 19), (-14.5, 8), (-13.5, -2)]),
                          col, INK, lw))
    return g(parts)


# --- hats and head extras --------------------------------------------------------------------
def hat(name, fig, lw):
    col = fig.c("hat", "#3d5a80")
    if name == "star_pin":
        return g([star(-9, -15, 5.5, P.GOLD, INK, lw * 0.9, inner=0.48), circle(-10.3, -16.6, 1.1, P.WHITE, None)])
    if name == "old_pin":
        # the same star, but dull and greyed from years in the dark
        return star(-9, -15, 5, "#c9bfa4", INK, lw * 0.9, inner=0.48, turn=-14)
    if name == "tail_ribbons":
        # festival bows tied round both twintails, their ends fluttering
        col = fig.c("ribbon", P.GOLD)
        parts = []
        for x in (-20, 20):
            parts += [path(f"M{x} -11 l-1 9 l3 -1 Z M{x} -11 l3 8 l2.5 -2 Z", shade(col, 0.85), INK, lw * 0.7),
                      path(f"M{x} -11 l-5.5 -3.5 l0 7 Z M{x} -11 l5.5 -3.5 l0 7 Z", col, INK, lw * 0.7),
                      circle(x, -11, 1.8, col, INK, lw * 0.7)]
        return g(parts)
    if name == "headband":
        return path("M-18.5 -9 Q0 -19 19 -8 L19.5 -4.5 Q0 -15 -18.5 -5 Z", fig.c("band", P.RED), INK, lw * 0.9)
    if name == "cap":
        return g([path("M-18.5 -8 Q-17 -25 2 -25 Q19 -24 19.5 -8 Z", col, INK, lw),
                  path("M12 -9 L31 -6.5 Q30 -3 24 -3.5 L11 -5 Z", shade(col, 0.8), INK, lw),
                  circle(4, -17, 2.8, fig.c("badge", P.GOLD), INK, lw * 0.7)])
    if name == "fisher":
        return g([path("M-22 -7 Q-18 -26 1 -26 Q20 -25 22 -7 Q0 -11 -22 -7 Z", col, INK, lw),
                  path("M-20 -10 Q0 -14 20 -10", "none", shade(col, 0.75), lw * 1.3)])
    if name == "tophat":
        return g([path("M-14 -20 L-12 -46 L14 -46 L15 -20 Z", col, INK, lw),
                  path("M-14 -26 L15 -26 L15 -21 L-14 -21 Z", fig.c("band", "#b8443e"), INK, lw * 0.8),
                  path("M-22 -19 Q0 -24 24 -19 Q24 -15 20 -16 Q0 -19 -19 -15.5 Q-23 -15 -22 -19 Z", col, INK, lw)])
    if name == "bucket":
        return g([path("M-15 -14 Q-14 -28 1 -28 Q16 -28 16 -14 Z", col, INK, lw),
                  path("M-23 -11 Q0 -20 24 -11 Q25 -8 20 -8 Q0 -15 -19 -8 Q-24 -8 -23 -11 Z", shade(col, 0.85), INK, lw)])
    if name == "sunglasses":
        return g([path("M-6 1 L15.5 1", "none", INK, lw),
                  path("M-6.5 -1 L2.5 -1 L2 5 Q-2 7 -6 5 Z", "#3b3348", INK, lw * 0.8),
                  path("M7.5 -1 L15 -1 L14.5 5 Q11 7 8 5 Z", "#3b3348", INK, lw * 0.8),
                  path("M-4.5 1 L-2 1", "none", "#9a8fb5", lw * 0.7)])
    if name == "mask":
        return path("M-4 7 Q5 4 16 7 L15 14 Q6 18 -2 14 Z", P.WHITE, INK, lw * 0.8)
    if name == "glasses":
        return g([circle(-1.5, 3, 4.6, "none", INK, lw * 0.7), circle(10.5, 3, 4.0, "none", INK, lw * 0.7),
                  path("M3.1 2.5 L6.5 2.5 M-6 2 L-15 0", "none", INK, lw * 0.7)])
    if name == "monocle":
        return g([circle(10.5, 3, 4.3, "none", P.GOLD_DARK, lw * 0.8),
                  path("M14 6 Q16 14 11 20", "none", P.GOLD_DARK, lw * 0.4)])
    if name == "lantern_pin":
        return g([ellipse(-12, -16, 4, 3.2, P.LANTERN, INK, lw * 0.8), path("M-12 -19.2 L-12 -21", "none", INK, lw * 0.6)])
    if name == "flower":
        return g([circle(-13 + dx, -13 + dy, 2.6, P.PINK, INK, lw * 0.6) for dx, dy in ((0, -2.5), (2.4, -0.8), (1.5, 2), (-1.5, 2), (-2.4, -0.8))]
                 + [circle(-13, -13, 1.5, P.GOLD, None)])
    if name == "crown_stars":
        return g([star(-10 + i * 9, -22 - (3 if i == 1 else 0), 3.6, P.GOLD, INK, lw * 0.7) for i in range(3)])
    if name == "ears_bow":
        return g([path("M6 -22 L0 -28 L0 -18 Z M6 -22 L12 -28 L12 -18 Z", fig.c("band", P.RED), INK, lw * 0.8),
                  circle(6, -22, 2, fig.c("band", P.RED), INK, lw * 0.7)])
    return ""


def cat_head(fig, p, lw):
    fur = fig.c("skin")
    light = fig.c("skin_light", P.CREAM)
    parts = [path("M-16 -8 L-14 -27 L-3 -15 Z", fur, INK, lw), path("M8 -15 L17 -27 L19 -7 Z", fur, INK, lw),
             path("M-13.5 -12 L-13 -22 L-7 -15 Z", P.PINK, None), path("M11 -15 L16 -22 L16.5 -11 Z", P.PINK, None),
             path(smooth([(-19, 2), (-15, -12), (0, -17), (15, -12), (20, 2), (15, 13), (2, 16), (-12, 13)]), fur, INK, lw),
             path("M-2 -16 L0 -10 L2 -16 M-8 -14 L-6 -9 M6 -14 L5 -9", "none", shade(fur, 0.75), lw * 0.9),
             path(smooth([(-4, 6), (2, 2), (10, 3), (13, 9), (6, 14), (-2, 12)]), light, None)]
    parts.append(face_cat(fig, p, lw))
    for h in fig.k.get("hats", ()):
        parts.append(hat(h, fig, lw))
    return parts


def face_cat(fig, p, lw):
    parts = []
    for x, sx in ((-1.5, 1.0), (10.5, 0.82)):
        kind = p["eyes"]
        if kind == "open":
            parts.append(g([ellipse(0, 0, 3.0, 4.2, INK, None), ellipse(0, 0.8, 2.0, 3.0, "#7fb04a", None),
                            ellipse(0, 0.8, 0.8, 2.6, INK, None), circle(-0.8, -1.5, 1.0, P.WHITE, None)],
                           f"translate({n(x)} 2) scale({n(sx)} 1)"))
        else:
            parts.append(eye(x, 2, sx, kind, "#7fb04a", lw))
    parts.append(path("M3.5 6.5 L6.5 6.5 L5 8.3 Z", P.PINK, INK, lw * 0.5))
    parts.append(path("M5 8.3 Q3.5 11 1.5 10 M5 8.3 Q6.5 11 8.5 10" if p["mouth"] != "open"
                      else "M2 9 Q5 14 8 9 Z", "none" if p["mouth"] != "open" else "#b8443e", INK, lw * 0.6))
    parts.append(path("M-8 8 L-17 6.5 M-8 10 L-17 11 M15 7 L22 5.5 M15 9 L22 10", "none", INK, lw * 0.45))
    return g(parts)


def octopus_head(fig, p, lw):
    col = fig.c("skin")
    parts = [path(smooth([(-19, 8), (-22, -10), (-13, -26), (2, -30), (17, -25), (23, -10), (20, 8), (10, 16),
                          (-8, 16)]), col, INK, lw),
             path("M-18 -6 Q-19 -18 -10 -23", "none", shade(col, 1.3), lw * 1.2),
             circle(-12, 2, 2, shade(col, 0.82), None), circle(-15, -4, 1.4, shade(col, 0.82), None),
             circle(16, -8, 1.6, shade(col, 0.82), None)]
    parts.append(face(fig, p, lw))
    for h in fig.k.get("hats", ()):
        parts.append(hat(h, fig, lw))
    return parts


def hood_head(fig, p, lw):
    col = fig.c("hood", "#5b4a7a")
    parts = [path(smooth([(-22, 14), (-24, -6), (-16, -25), (2, -31), (19, -24), (25, -6), (23, 14), (10, 20),
                          (-10, 20)]), col, INK, lw),
             path(smooth([(-14, 12), (-15, -4), (-6, -14), (6, -14.5), (15, -6), (17, 8), (10, 15), (-6, 15)]),
                  "#2b2440", INK, lw * 0.8)]
    e = p["eyes"]
    for x in (1, 10):
        if e in ("dizzy", "closed", "happy", "shut"):
            parts.append(eye(x, 2, 0.9, e, P.GOLD, lw).replace(INK, P.LANTERN_GLOW))
        else:
            parts.append(ellipse(x, 2, 2.0, 3.0, P.LANTERN_GLOW, None))
    parts.append(path("M-21 8 Q-6 -2 0 -20", "none", shade(col, 1.25), lw * 0.8))
    return parts


# --- held things -----------------------------------------------------------------------------
def mallet(hand, angle, lw):
    """The shop's luck mallet: a fat red barrel on a wooden handle, gripped at the hand.

    `angle` is the handle direction in degrees measured like a hanging arm (0 = handle points
    down from the hand, 180 = straight up)."""
    hx, hy = hand
    hd = from_angle(hx, hy, 21, angle)          # centre of the head along the handle
    butt = from_angle(hx, hy, -5, angle)
    parts = [limb([butt, hd], 3.6, P.WOOD_LIGHT, lw)]
    # a fat soft barrel, rounder than a real mallet so a tap looks harmless
    head = g([path("M-12 -10 Q-15 0 -12 10 L12 10 Q15 0 12 -10 Z", P.LANTERN, INK, lw),
              ellipse(-12, 0, 3.6, 10, shade(P.LANTERN, 0.8), INK, lw),
              ellipse(12, 0, 3.6, 10, shade(P.LANTERN, 1.2), INK, lw),
              path("M-5.5 -10.6 L-5.5 10.6 M5.5 -10.6 L5.5 10.6", "none", P.GOLD, lw * 1.3),
              path("M-8 -5 Q0 -7.5 8 -5", "none", shade(P.LANTERN, 1.5), lw * 1.1)],
             f"translate({n(hd[0])} {n(hd[1])}) rotate({n(-angle)})")
    parts.append(head)
    return g(parts)


def held(name, hand, lw, look):
    hx, hy = hand
    if name == "lantern":
        return g([path(f"M{n(hx)} {n(hy)} L{n(hx)} {n(hy + 5)}", "none", INK, lw * 0.8),
                  ellipse(hx, hy + 11, 6, 7, P.LANTERN_GLOW, None, opacity="0.45", transform=None),
                  ellipse(hx, hy + 11, 5, 6, P.LANTERN, INK, lw),
                  path(f"M{n(hx - 3)} {n(hy + 6)} L{n(hx + 3)} {n(hy + 6)} M{n(hx - 3)} {n(hy + 16)} L{n(hx + 3)} {n(hy + 16)}",
                       "none", P.GOLD_DARK, lw * 1.3),
                  ellipse(hx - 1.5, hy + 10, 1.6, 3, P.LANTERN_GLOW, None)])
    if name == "lamp":   # the special guest's travelling lamp on a staff that reaches the floor
        top = hy - 30
        return g([path(f"M{n(hx)} {n(top)} L{n(hx)} {n(-1)}", "none", INK, lw * 2.6),
                  path(f"M{n(hx)} {n(top)} L{n(hx)} {n(-1)}", "none", P.WOOD, lw * 1.2),
                  circle(hx, top - 7, 13, P.LANTERN_GLOW, None, opacity="0.45"),
                  path(f"M{n(hx - 6)} {n(top - 13)} L{n(hx + 6)} {n(top - 13)} L{n(hx + 7.5)} {n(top)} L{n(hx - 7.5)} {n(top)} Z",
                       P.LANTERN_GLOW, INK, lw),
                  path(f"M{n(hx)} {n(top - 11)} L{n(hx)} {n(top - 2)}", "none", "#f4a04e", lw),
                  path(f"M{n(hx - 8)} {n(top - 13)} L{n(hx + 8)} {n(top - 13)} L{n(hx)} {n(top - 19)} Z", P.GOLD_DARK, INK, lw)])
    if name == "briefcase":
        return g([path(f"M{n(hx - 2)} {n(hy + 1)} L{n(hx - 2)} {n(hy - 1)} L{n(hx + 2)} {n(hy - 1)} L{n(hx + 2)} {n(hy + 1)}",
                       "none", INK, lw * 0.8),
                  path(f"M{n(hx - 8)} {n(hy + 1)} L{n(hx + 8)} {n(hy + 1)} L{n(hx + 8)} {n(hy + 12)} L{n(hx - 8)} {n(hy + 12)} Z",
                       "#6b4a3a", INK, lw)])
    if name == "basket":
        return g([path(f"M{n(hx)} {n(hy)} Q{n(hx + 1)} {n(hy + 5)} {n(hx - 6)} {n(hy + 7)} M{n(hx)} {n(hy)} Q{n(hx + 1)} {n(hy + 5)} {n(hx + 7)} {n(hy + 7)}",
                       "none", INK, lw * 0.8),
                  path(f"M{n(hx - 9)} {n(hy + 7)} L{n(hx + 9)} {n(hy + 7)} L{n(hx + 7)} {n(hy + 16)} L{n(hx - 7)} {n(hy + 16)} Z",
                       P.WOOD_LIGHT, INK, lw),
                  circle(hx - 4, hy + 6, 3, P.LEAF, INK, lw * 0.7), circle(hx + 3, hy + 5, 3.2, P.RED, INK, lw * 0.7)])
    if name == "fish":
        return g([path(f"M{n(hx + 1)} {n(hy + 1)} Q{n(hx + 8)} {n(hy + 2)} {n(hx + 13)} {n(hy + 8)} Q{n(hx + 6)} {n(hy + 11)} {n(hx)} {n(hy + 6)} Z",
                       "#9fc4d8", INK, lw),
                  path(f"M{n(hx + 12)} {n(hy + 7)} L{n(hx + 17)} {n(hy + 3)} L{n(hx + 16)} {n(hy + 11)} Z", "#9fc4d8", INK, lw),
                  circle(hx + 3, hy + 3.5, 0.9, INK, None)])
    if name == "camera":
        return g([path(f"M{n(hx - 2)} {n(hy - 5)} L{n(hx + 10)} {n(hy - 5)} L{n(hx + 10)} {n(hy + 3)} L{n(hx - 2)} {n(hy + 3)} Z",
                       "#5a5f6e", INK, lw), circle(hx + 5, hy - 1, 2.6, "#9fd6ee", INK, lw * 0.8)])
    if name == "map":
        return path(f"M{n(hx - 1)} {n(hy - 8)} L{n(hx + 9)} {n(hy - 10)} L{n(hx + 10)} {n(hy + 2)} L{n(hx)} {n(hy + 4)} Z",
                    "#f3e3b0", INK, lw)
    if name == "mic":
        return g([path(f"M{n(hx)} {n(hy)} L{n(hx + 3)} {n(hy - 7)}", "none", INK, lw * 1.6),
                  circle(hx + 3.5, hy - 9, 2.8, "#c9c3d8", INK, lw * 0.8)])
    if name == "cane":
        return g([path(f"M{n(hx)} {n(hy - 2)} L{n(hx + 3)} {n(-1)}", "none", INK, lw * 2.4),
                  path(f"M{n(hx)} {n(hy - 2)} L{n(hx + 3)} {n(-1)}", "none", "#2b2b3a", lw * 1.0),
                  circle(hx, hy - 2.5, 2, P.GOLD, INK, lw * 0.6)])
    if name == "phone":
        return path(f"M{n(hx - 1)} {n(hy - 6)} L{n(hx + 4)} {n(hy - 6)} L{n(hx + 4)} {n(hy + 2)} L{n(hx - 1)} {n(hy + 2)} Z",
                    "#4a90c0", INK, lw * 0.8)
    if name == "letter":
        return g([path(f"M{n(hx - 2)} {n(hy - 6)} L{n(hx + 10)} {n(hy - 6)} L{n(hx + 10)} {n(hy + 2)} L{n(hx - 2)} {n(hy + 2)} Z",
                       P.CREAM, INK, lw * 0.8),
                  path(f"M{n(hx - 2)} {n(hy - 6)} L{n(hx + 4)} {n(hy - 1)} L{n(hx + 10)} {n(hy - 6)}", "none", INK, lw * 0.6)])
    return ""


def dizzy_stars(cx, cy, r, lw, phase=0):
    """The ring of little stars that circles a tapped guest's head."""
    out = [ellipse(cx, cy, r, r * 0.35, "none", "#f7d774", lw * 0.9, stroke_dasharray=f"{n(lw * 2)} {n(lw * 2)}")]
    for i in range(3):
        a = math.radians(phase + i * 120)
        out.append(star(cx + r * math.cos(a), cy + r * 0.35 * math.sin(a), 8, P.GOLD, INK, lw * 0.8))
    return g(out)


def place(fig_svg, cx, foot_y, px_per_unit, flip=False, rotate=0.0, rot_origin=(0, 0)):
    """Put a figure drawn in figure units on a canvas: soles centred on (cx, foot_y)."""
    t = f"translate({n(cx)} {n(foot_y)}) scale({n(px_per_unit * (-1 if flip else 1))} {n(px_per_unit)})"
    if rotate:
        t += f" rotate({n(rotate)} {n(rot_origin[0])} {n(rot_origin[1])})"
    return g(fig_svg, t)
