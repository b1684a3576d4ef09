"""Story pictures (600 x 1000, full body, feet on the bottom edge) and their expression overlays.

Each character is back hair + body + head. The head (face, features, fringe, hat) is the only
part that changes with the expression, and the overlays are exactly that head.
"""
import hashlib
import math
from svg import doc, g, path, circle, ellipse, rect, star, smooth, shade, mix, polyline, n, INK
import palette as P
import storyface as F

LW = F.LW
W, H = 600, 1000


def taper(pts, w0, w1):
    """The outline of a limb along pts that narrows from width w0 to w1."""
    left, right = [], []
    for i, (x, y) in enumerate(pts):
        ax, ay = pts[max(i - 1, 0)]
        bx, by = pts[min(i + 1, len(pts) - 1)]
        dx, dy = bx - ax, by - ay
        d = math.hypot(dx, dy) or 1
        w = (w0 + (w1 - w0) * i / (len(pts) - 1)) / 2
        left.append((x - dy / d * w, y + dx / d * w))
        right.append((x + dy / d * w, y - dx / d * w))
    # a rounded end cap at both ends
    ex, ey = pts[-1]
    bx, by = pts[-2]
    d = math.hypot(ex - bx, ey - by) or 1
    cap = (ex + (ex - bx) / d * w1 * 0.45, ey + (ey - by) / d * w1 * 0.45)
    return smooth(left + [cap] + right[::-1])


def limbs(segs):
    """Limbs that taper to the hand or foot, outlined in the shared ink."""
    return g([path(taper(pts, w, w * 0.72), col, INK, LW) for pts, w, col in segs])


def hand(x, y, skin, r=15):
    return ellipse(x, y, r, r * 1.1, skin, INK, LW)


# Light comes from the upper right: every garment gets one shadow tone down its left side and
# a thin warm rim of light just inside its right and top edges.
RIM = "#fff1d6"


def garment(d, col, rim=True, dx=16, dy=-5):
    cid = "c" + hashlib.md5(d.encode()).hexdigest()[:10]
    inner = [path(d, col, None, transform=f"translate({dx} {dy})")]
    if rim:
        inner.append(path(d, "none", mix(col, RIM, 0.55), 4.5, transform="translate(-5 4)", opacity="0.6"))
    return g([f'<clipPath id="{cid}"><path d="{d}"/></clipPath>', path(d, shade(col, 0.8), None),
              g(inner, clip_path=f"url(#{cid})"), path(d, "none", INK, LW)])


def finger(a, b, skin):
    return path(f"M{n(a[0])} {n(a[1])} L{n(b[0])} {n(b[1])}", "none", skin, 6.5)


def hand2(wrist, toward, skin, kind="rest", thumb=1, s=1.55):
    """A hand at the wrist, its fingers pointing along `toward` (the forearm's direction).

    rest: fingers together, gently curled; grip: a closed fist round something; open: a wave."""
    dx, dy = toward
    ang = math.degrees(math.atan2(-dx, dy))
    t = f"translate({n(wrist[0])} {n(wrist[1])}) rotate({n(ang)}) scale({n(s * thumb)} {n(s)})"
    soft = shade(skin, 0.78)
    lw = LW / s
    if kind == "grip":
        out = [path("M-9 -1 C-12 6 -12 16 -8 21 Q0 25 8 21 C12 16 12 6 9 -1 Z", skin, INK, lw),
               path("M-8 8 Q-3 10 2 8 M-8 13.5 Q-3 15.5 2 13.5 M-7 19 Q-3 20.5 1 19", "none", soft, lw * 0.8),
               path("M9 3 Q13 9 8 15 Q5 13 5 8 Z", skin, INK, lw * 0.9)]
    elif kind == "open":
        tips = [(-15, 26), (-6, 32), (3, 32), (11, 27)]
        bases = [(-6, 12), (-2, 13), (2, 13), (5.5, 12)]
        out = [g([path(f"M{a[0]} {a[1]} L{b[0]} {b[1]}", "none", INK, 6.5 + 2 * lw) for a, b in zip(bases, tips)]),
               path("M9 6 L20 10", "none", INK, 6.5 + 2 * lw),
               path("M-9 -1 C-11 6 -10 13 -7 16 L7 16 C10 13 11 6 9 -1 Z", skin, INK, lw),
               g([path(f"M{a[0]} {a[1]} L{b[0]} {b[1]}", "none", skin, 6.5) for a, b in zip(bases, tips)]),
               path("M6 5 L20 10", "none", skin, 6.5), path("M-3 8 Q0 10 4 8", "none", soft, lw * 0.7)]
    else:
        out = [path("M-9 -1 C-12 8 -11 19 -7 26 Q0 31 6 26 C10 19 11 8 9 -1 Z", skin, INK, lw),
               path("M-3.5 19 L-3.5 27 M1 19.5 L1 28.5 M4.5 18 L5 25", "none", soft, lw * 0.7),
               path("M9 4 Q15 10 12 18 Q9 19 7 14", skin, INK, lw * 0.9)]
    return g(out, t)


def arm(pts, w, sleeve, skin, kind="rest", thumb=1, cuff=None, short=False, s=1.55, split=False):
    """An arm from shoulder through elbow to wrist: sleeve with folds at the elbow, a cuff and a hand.

    split gives (arm, hand) for a hand that lies in front of something the arm goes behind."""
    (sx, sy), (ex, ey), (wx, wy) = pts
    out = []
    if short:
        out.append(garment(taper([(sx, sy), (ex, ey), (wx, wy)], w * 0.86, w * 0.62), skin, dx=9, dy=-3))
        mid = (sx + (ex - sx) * 0.55, sy + (ey - sy) * 0.55)
        out.append(garment(taper([(sx, sy), mid], w * 1.08, w * 1.0), sleeve, dx=10, dy=-3))
    else:
        out.append(garment(taper([(sx, sy), (ex, ey), (wx, wy)], w, w * 0.76), sleeve, dx=10, dy=-3))
        # folds gather on the inside of the bend
        ux, uy = sx - ex, sy - ey
        vx, vy = wx - ex, wy - ey
        bx, by = ux / math.hypot(ux, uy) + vx / math.hypot(vx, vy), uy / math.hypot(ux, uy) + vy / math.hypot(vx, vy)
        bl = math.hypot(bx, by) or 1
        bx, by = bx / bl, by / bl
        fold = shade(sleeve, 0.7)
        for k, r in ((0.45, 0.8), (0.2, 1.1)):
            px, py = ex + bx * w * k, ey + by * w * k
            out.append(path(f"M{n(px + by * w * 0.1)} {n(py - bx * w * 0.1)} Q{n(px - bx * w * 0.1)} {n(py - by * w * 0.1)} "
                            f"{n(px - by * w * 0.3 * r)} {n(py + bx * w * 0.3 * r)}", "none", fold, LW * 0.8))
            out.append(path(f"M{n(px - by * w * 0.1)} {n(py + bx * w * 0.1)} Q{n(px - bx * w * 0.1)} {n(py - by * w * 0.1)} "
                            f"{n(px + by * w * 0.3 * r)} {n(py - bx * w * 0.3 * r)}", "none", fold, LW * 0.8))
    fx, fy = wx - ex, wy - ey
    fl = math.hypot(fx, fy) or 1
    if short:
        h = hand2((wx - fx / fl * 4, wy - fy / fl * 4), (fx, fy), skin, kind, thumb, s)
    else:
        # the hand comes out of a hem band that hides the wrist
        c0 = (wx - fx / fl * 14, wy - fy / fl * 14)
        h = g([hand2((wx + fx / fl * 2, wy + fy / fl * 2), (fx, fy), skin, kind, thumb, s),
               path(taper([c0, (wx, wy)], w * 0.74, w * 0.74), cuff or shade(sleeve, 0.88), INK, LW)])
    return (g(out), h) if split else g(out + [h])


def shoe(x, y, col, flip=False):
    s = -1 if flip else 1
    return path(f"M{n(x - 24 * s)} {n(y)} Q{n(x - 26 * s)} {n(y - 26)} {n(x)} {n(y - 26)} Q{n(x + 26 * s)} {n(y - 24)} "
                f"{n(x + 28 * s)} {n(y - 4)} L{n(x + 28 * s)} {n(y)} Z", col, INK, LW)


def legs(col, shoes, skin=None, gap=36, socks=None):
    lx, rx = 300 - gap, 300 + gap
    segs = [([(lx, 600), (lx - 2, 700), (lx - 4, 800), (lx + 2, 968)], 58, col),
            ([(rx, 600), (rx + 2, 700), (rx + 4, 800), (rx - 2, 968)], 58, col)]
    out = [limbs(segs)]
    if socks:
        out.append(limbs([([(lx - 3, 860), (lx + 2, 968)], 49, socks), ([(rx + 3, 860), (rx - 2, 968)], 49, socks)]))
    out += [shoe(lx - 4, 998, shoes, flip=True), shoe(rx + 4, 998, shoes)]
    return g(out)


def neck(skin):
    return g([rect(278, 270, 44, 90, skin, rx=10), path("M280 330 Q300 346 320 330", "none", shade(skin, 0.85), LW * 2)])


def picture(ch, expr=None):
    """The whole picture (expr None: base with the calm face) or only the head for an overlay."""
    head = g([F.face_shape(ch["skin"]), F.features(expr or 0, ch["eye"], shade(ch["hair"], 0.7)),
              F.fringe(ch["fringe"], ch["hair"]), ch.get("hat", lambda: "")()])
    if ch.get("hooded"):
        head = hood_face(expr or 0, ch)
    t = ch.get("place", "")
    head = g(head, HEAD_T)
    if expr is not None:
        return doc(W, H, g(head, t))
    back = g(F.hair_back(ch["hair_style"], ch["hair"]), HEAD_T) if not ch.get("hooded") else ""
    body = [back, ch["body"](ch)]
    return doc(W, H, g(body + [head] + [ch.get("front", lambda c: "")(ch)], t))


# Heads are drawn at face size 1 around (300, 215) and enlarged about the neck: big anime heads
# on slender bodies, about one fifth of the height.
HEAD_SCALE = 1.18
HEAD_T = f"translate(300 300) scale({HEAD_SCALE}) translate(-300 -300)"


# --- 蘅音: the singer from sixty years ago, in a jade qipao, holding her moon lute ------------------
def hengyin_body(ch):
    skin, dress = ch["skin"], "#2f7873"
    trim, light = P.GOLD, "#8fd0c0"
    qipao = smooth([(240, 350), (300, 340), (360, 350), (392, 380), (378, 470), (360, 540), (382, 640), (392, 860),
                    (300, 880), (210, 860), (218, 640), (240, 540), (222, 470), (208, 380)])
    body = [neck(skin),
            legs(skin, "#7a2f3a", gap=30),
            # the long qipao: fitted to the waist, down to the calves, slit on one side
            garment(qipao, dress),
            # gold piping along the hem and up the slit
            path("M216 848 Q300 870 388 850", "none", trim, LW * 0.9),
            path("M332 700 L346 866", "none", INK, LW), path("M338 704 L351 864", "none", trim, LW * 0.8),
            # a waist seam that shapes the qipao, and plum blossoms woven into the silk
            path("M244 540 Q300 556 356 540", "none", shade(dress, 0.72), LW * 0.8),
            g([g([circle(x + dx, y + dy, 4.2, light, None) for dx, dy in ((0, -6), (5.7, -1.9), (3.5, 4.9), (-3.5, 4.9), (-5.7, -1.9))]
                 + [circle(x, y, 2.6, trim, None)]) for x, y in ((262, 470), (352, 430), (330, 610), (256, 700), (300, 790),
                                                                 (362, 760), (240, 820))]),
            # mandarin collar and the diagonal opening with frog buttons
            path("M270 338 Q300 352 330 338 L332 356 Q300 370 268 356 Z", dress, INK, LW),
            path("M272 350 Q300 362 328 350", "none", trim, LW * 0.7),
            path("M300 362 Q330 380 370 380", "none", trim, LW * 1.4),
            circle(336, 378, 6, trim, INK, LW * 0.7), circle(356, 384, 6, trim, INK, LW * 0.7),
            path("M326 378 L346 378 M346 384 L366 386", "none", INK, LW * 0.6)]
    # arms: her left reaches down to pluck the lute, her right cradles its neck
    left, pluck = arm([(216, 382), (194, 490), (232, 584)], 38, dress, skin, "rest", thumb=-1, cuff="#e9dcae", split=True)
    body.append(left)
    body.append(moon_lute())
    body.append(pluck)
    body.append(arm([(386, 382), (412, 474), (356, 512)], 38, dress, skin, "grip", thumb=-1, cuff="#e9dcae"))
    return g(body)


def moon_lute():
    return g([path("M300 560 L410 360", "none", INK, 30), path("M300 560 L410 360", "none", "#8a5234", 20),
              rect(398, 318, 30, 56, "#6b3a24", rx=8, sw=LW, transform="rotate(29 413 346)"),
              circle(292, 580, 78, "#c98f4a", INK, LW), circle(292, 580, 62, "#d9a06a", None),
              circle(292, 580, 16, "#6b3a24", INK, LW * 0.7),
              path("M250 640 L340 640", "none", "#6b3a24", LW * 2.5),
              path("M288 642 L404 356 M298 642 L412 360", "none", "#fff3c4", 1.6)])


def hengyin_hat():
    # a jade and pearl hairpin tucked above her ear
    return g([path("M360 138 L410 112", "none", INK, 8), path("M360 138 L410 112", "none", P.GOLD, 4),
              circle(362, 136, 14, "#7fc4b0", INK, LW), circle(352, 124, 7, P.WHITE, INK, LW * 0.6)])


# --- 汐瑤: the free-diver, sun-browned, waving --------------------------------------------------
def xiyao_body(ch):
    skin = ch["skin"]
    top, shorts = "#5fb2c9", "#3d5a80"
    body = [neck(skin), legs(skin, "#f4c04e", gap=40)]
    body.append(garment("M220 610 L380 610 L392 700 L306 712 L300 680 L294 712 L208 700 Z", shorts))
    # turned-up hems, a drawstring and a pocket seam on the shorts
    body += [path("M212 684 L296 696 M304 696 L390 684", "none", shade(shorts, 0.7), LW * 0.8),
             path("M350 626 Q362 650 384 652", "none", shade(shorts, 1.3), LW * 0.8),
             path("M296 618 q-8 22 -14 30 M304 618 q8 22 14 30", "none", P.WHITE, LW * 0.8)]
    body.append(garment(smooth([(238, 350), (300, 344), (362, 350), (396, 384), (386, 470), (376, 560), (384, 620),
                                (300, 630), (216, 620), (224, 560), (214, 470), (204, 384)]), top))
    body += [path("M212 430 Q300 452 388 430 L386 458 Q300 480 214 458 Z", P.WHITE, INK, LW * 0.8),
             # a soft crease where the shirt is tucked loosely at the waist
             path("M246 600 Q270 590 286 604 M318 598 Q340 588 356 602", "none", shade(top, 0.75), LW * 0.8),
             path("M268 344 Q300 392 332 344", "none", INK, LW), path("M270 350 Q300 392 330 350 Z", skin, None),
             # shell necklace
             path("M274 350 Q300 392 326 350", "none", P.CREAM, LW * 0.8), star(300, 386, 11, P.PINK, INK, LW * 0.6)]
    # left hand on the hip, right arm up in a big wave; a sporty band round the waving wrist
    body.append(arm([(218, 384), (174, 470), (220, 552)], 36, top, skin, "grip", thumb=-1, short=True))
    body.append(arm([(384, 382), (446, 322), (466, 222)], 36, top, skin, "open", thumb=1, short=True))
    body += [path(taper([(461, 252), (464, 238)], 25, 25), "#e05a4f", INK, LW),
             path("M440 168 L432 144 M462 160 L464 134 M486 168 L496 146", "none", INK, LW * 0.9)]
    return g(body)


def xiyao_hat():
    # diving goggles pushed up on her forehead
    return g([path("M226 150 Q300 118 374 150", "none", INK, 14), path("M226 150 Q300 118 374 150", "none", "#e05a4f", 8),
              ellipse(270, 132, 24, 17, "#9fe0f0", INK, LW, transform="rotate(-10 270 132)"),
              ellipse(330, 132, 24, 17, "#9fe0f0", INK, LW, transform="rotate(10 330 132)"),
              path("M258 126 L270 120 M318 120 L330 126", "none", P.WHITE, LW)])


# --- 晴嵐: the chain store heir, blazer and tablet ----------------------------------------------
def qinglan_body(ch):
    skin, blazer, skirt = ch["skin"], "#2f3a5a", "#3b3f5c"
    body = [neck(skin), legs("#3b3348", "#5a2e2a", gap=32)]
    body.append(garment("M226 580 L374 580 L400 760 Q300 776 200 760 Z", skirt))
    body.append(path("M240 600 L250 760 M300 600 L300 768 M360 600 L350 760 M270 600 L276 764 M330 600 L326 764", "none",
                     shade(skirt, 0.7), LW * 0.8))
    body.append(garment(smooth([(238, 350), (300, 344), (362, 350), (396, 384), (388, 480), (372, 560), (386, 610),
                                (300, 620), (214, 610), (228, 560), (212, 480), (204, 384)]), blazer))
    body += [path("M268 346 L300 470 L332 346 Z", P.WHITE, INK, LW * 0.8),
             path("M300 390 L288 430 L300 424 L312 430 Z", P.RED, INK, LW * 0.7),
             path("M264 350 L300 480 L250 430 Z M336 350 L300 480 L350 430 Z", shade(blazer, 1.2), INK, LW * 0.8),
             # breast pocket with the chain's sky-blue badge, hip pocket flaps, buttons
             path("M336 452 L372 448", "none", INK, LW * 0.8), rect(344, 426, 20, 14, "#8fd0ef", rx=3, sw=LW * 0.6),
             path("M234 572 L270 576 M330 576 L368 572", "none", INK, LW * 0.8),
             circle(312, 520, 6, P.GOLD, INK, LW * 0.6), circle(312, 560, 6, P.GOLD, INK, LW * 0.6)]
    # the tablet held against her chest, the other hand on the hip; white shirt cuffs show at the wrists
    body.append(arm([(384, 384), (418, 470), (372, 552)], 38, blazer, skin, "grip", thumb=-1, cuff=P.WHITE))
    body.append(arm([(216, 384), (194, 480), (250, 470)], 38, blazer, skin, "rest", thumb=1, cuff=P.WHITE, split=True)[0])
    body.append(rect(240, 420, 100, 130, "#4a4f6a", rx=10, sw=LW, transform="rotate(-12 290 485)"))
    body.append(rect(252, 432, 76, 100, "#bfe0f0", rx=4, stroke=None, transform="rotate(-12 290 485)"))
    body.append(path("M262 510 L280 490 L296 500 L318 462", "none", P.RED, LW, transform="rotate(-12 290 485)"))
    body.append(arm([(216, 384), (194, 480), (250, 470)], 38, blazer, skin, "rest", thumb=1, cuff=P.WHITE, split=True)[1])
    return g(body)


# --- 翊: the courier of the time post office ----------------------------------------------------
def yi_body(ch):
    skin, coat, trousers = ch["skin"], "#3b6a5a", "#2f3a4a"
    body = [neck(skin), legs(trousers, "#3d3433", gap=34)]
    body.append(garment(smooth([(236, 350), (300, 342), (364, 350), (398, 384), (392, 500), (396, 650), (300, 664),
                                (204, 650), (208, 500), (202, 384)]), coat))
    body += [path("M300 350 L300 656", "none", INK, LW),
             path("M268 344 L300 380 L332 344", "none", INK, LW), path("M270 346 L300 378 L330 346 Z", "#f0e6d0", INK, LW * 0.8),
             # a belt at the waist, pocket flaps and a stitched hem
             path("M210 520 Q300 534 394 520 L394 544 Q300 558 210 544 Z", "#2b4a40", INK, LW),
             rect(286, 522, 28, 28, "none", rx=4, stroke=P.GOLD, sw=LW * 0.8),
             path("M222 590 L270 594 L268 610 L224 606 Z", shade(coat, 0.86), INK, LW * 0.8),
             path("M212 636 Q300 650 390 636", "none", shade(coat, 0.7), LW * 0.7, stroke_dasharray="8 6")]
    body += [circle(316, 420 + i * 40, 6, P.GOLD, INK, LW * 0.6) for i in range(3)]
    # satchel strap and bag
    body += [path("M236 356 L380 620", "none", INK, 22), path("M236 356 L380 620", "none", "#8a5234", 14),
             garment("M340 602 Q340 590 352 590 L438 590 Q450 590 450 602 L450 668 Q450 680 438 680 L352 680 Q340 680 340 668 Z",
                     "#8a5234"),
             path("M340 620 L450 620", "none", INK, LW), path("M346 626 L444 626", "none", shade("#8a5234", 0.7), LW * 0.6),
             star(395, 650, 12, P.GOLD, INK, LW * 0.6)]
    # left arm down with a letter, right arm relaxed
    left, grip = arm([(214, 384), (194, 500), (210, 598)], 38, coat, skin, "grip", thumb=1, cuff="#2b4a40", split=True)
    body += [left, rect(170, 590, 70, 48, P.CREAM, rx=4, sw=LW, transform="rotate(-10 205 614)"),
             path("M172 592 L205 618 L238 586", "none", INK, LW * 0.7, transform="rotate(-10 205 614)"),
             circle(205, 620, 7, P.RED, INK, LW * 0.6), grip,
             arm([(386, 384), (406, 490), (394, 574)], 38, coat, skin, "rest", thumb=-1, cuff="#2b4a40")]
    return g(body)


def yi_hat():
    # a peaked courier's cap worn high, so the fringe and brows stay in view
    return g([path("M236 140 Q232 84 300 78 Q368 84 364 140 Z", "#3b6a5a", INK, LW),
              path("M226 142 Q300 126 374 142 L378 156 Q300 142 222 156 Z", "#2b4a40", INK, LW),
              path("M240 128 L360 128", "none", P.GOLD, LW * 1.1),
              star(300, 106, 14, P.GOLD, INK, LW * 0.7)])


# --- 神秘客: the hooded merchant with a lantern ---------------------------------------------------
def mystery_body(ch):
    cloak = "#5b4a7a"
    body = [shoe(262, 998, "#6b4a3a", flip=True), shoe(338, 998, "#6b4a3a"),
            garment(smooth([(246, 300), (300, 290), (354, 300), (410, 380), (440, 700), (460, 960), (300, 980), (140, 960),
                            (160, 700), (190, 380)]), cloak, dx=40, dy=-8),
            path("M300 330 L300 970", "none", shade(cloak, 0.75), LW),
            # long folds falling from the shoulders, and a worn, patched hem
            path("M240 420 Q226 700 214 950 M360 430 Q378 700 392 950 M270 640 Q266 800 262 960", "none", shade(cloak, 0.72),
                 LW * 0.8),
            path("M330 900 L372 898 L376 936 L334 940 Z", "#6b5a8a", INK, LW * 0.8),
            path("M338 908 l30 -2 M340 928 l30 -2", "none", shade(cloak, 0.72), LW * 0.6, stroke_dasharray="5 5"),
            # scarf and a pouch of coupons
            path("M240 320 Q300 360 360 320 L364 350 Q300 392 236 350 Z", "#e0a92e", INK, LW),
            path("M250 350 L236 470 L270 470 L276 360 Z", "#c98f2b", INK, LW),
            path("M240 456 L236 480 M250 458 L248 482 M260 458 L262 482", "none", INK, LW * 0.7),
            garment("M320 574 Q320 560 334 560 L386 560 Q400 560 400 574 L400 616 Q400 630 386 630 L334 630 Q320 630 320 616 Z",
                    "#8a5234"),
            path("M330 580 L390 580", "none", P.GOLD, LW)]
    # the lantern on a tall staff, held in a gloved hand that peeks out of a wide sleeve
    body += [path("M468 300 L468 990", "none", INK, 18), path("M468 300 L468 990", "none", P.WOOD, 10),
             circle(468, 250, 90, P.LANTERN_GLOW, None, opacity="0.35"),
             path("M440 220 L496 220 L504 290 L432 290 Z", P.LANTERN_GLOW, INK, LW),
             path("M468 226 L468 284", "none", "#f4a04e", LW),
             path("M430 220 L506 220 L468 186 Z", P.GOLD_DARK, INK, LW),
             arm([(388, 400), (428, 496), (462, 514)], 44, cloak, "#6b4a3a", "grip", thumb=-1, cuff=shade(cloak, 0.75))]
    return g(body)


def mystery_front(ch):
    return ""


def hood_face(expr, ch):
    """The hood's dark opening with two lantern-bright eyes; the overlay redraws exactly this."""
    hood = "#5b4a7a"
    eyes = {0: "calm", 1: "happy", 2: "angry", 3: "sad", 4: "wide", 5: "happy"}[expr]
    out = [path(smooth([(190, 330), (180, 200), (220, 110), (300, 78), (380, 110), (420, 200), (410, 330), (360, 300),
                        (300, 310), (240, 300)]), hood, INK, LW),
           path(smooth([(226, 290), (222, 200), (256, 146), (300, 132), (344, 146), (378, 200), (374, 290), (300, 300)]),
                "#241d36", INK, LW),
           path("M204 300 Q214 180 290 96", "none", shade(hood, 1.3), LW * 1.4)]
    for x in (266, 334):
        if eyes == "happy":
            out.append(path(f"M{x - 14} 224 Q{x} 208 {x + 14} 224", "none", P.LANTERN_GLOW, LW * 1.6))
        elif eyes == "wide":
            out.append(circle(x, 220, 14, P.LANTERN_GLOW, None))
            out.append(circle(x, 220, 5, "#241d36", None))
        else:
            out.append(ellipse(x, 222, 10, 14, P.LANTERN_GLOW, None))
    if eyes == "angry":
        out.append(path("M248 198 L282 210 M352 198 L318 210", "none", P.LANTERN_GLOW, LW * 1.2))
    if eyes == "sad":
        out.append(path("M250 208 L282 198 M350 208 L318 198", "none", P.LANTERN_GLOW, LW * 1.2))
    mouths = {0: "M286 266 Q300 274 314 266", 1: "M282 262 Q300 284 318 262 Z", 2: "M286 272 Q300 264 314 272",
              3: "M288 272 Q300 266 312 272", 4: "M300 258 m-8 0 a8 10 0 1 0 16 0 a8 10 0 1 0 -16 0",
              5: "M288 268 Q294 272 300 268 Q306 272 312 268"}
    out.append(path(mouths[expr], "none" if expr not in (1, 4) else "#f4a04e", P.LANTERN_GLOW, LW))
    if expr == 5:
        out += [ellipse(246, 250, 14, 6, P.BLUSH, None, opacity="0.6"), ellipse(354, 250, 14, 6, P.BLUSH, None, opacity="0.6")]
    if expr == 3:
        out.append(path("M266 238 Q262 252 266 258 Q270 252 266 238 Z", "#bfe6f4", None))
    return g(out)


# --- 阿星: the shop spirit, a small girl with a star hairpin ------------------------------------
def axing_body(ch):
    skin, dress = ch["skin"], ch.get("dress", "#fde7a8")
    body = [neck(skin), legs(skin, "#c8664c", gap=30, socks=P.WHITE)]
    body.append(garment(smooth([(244, 350), (300, 342), (356, 350), (388, 384), (386, 520), (420, 760), (300, 784),
                                (180, 760), (214, 520), (212, 384)]), dress))
    # 阿嬤's flowered apron with a ruffled hem, over the dress
    apron = "M250 430 L350 430 L370 740 Q300 756 230 740 Z"
    body += [path("M232 736 q10 14 20 2 q10 14 20 2 q10 14 20 2 q10 14 20 2 q10 14 20 2 q10 14 20 2 q10 14 18 0", P.WHITE, INK,
                  LW * 0.8),
             garment(apron, P.WHITE),
             g([g([circle(x + dx, y + dy, 3.6, "#f07f94", None) for dx, dy in ((0, -5), (4.8, -1.6), (3, 4.2), (-3, 4.2), (-4.8, -1.6))]
                  + [circle(x, y, 2.2, P.GOLD, None)]) for x, y in ((272, 470), (326, 500), (262, 560), (346, 580), (250, 700),
                                                                   (300, 716), (352, 700))]),
             path("M260 600 L340 600 L340 660 L260 660 Z", shade(P.WHITE, 0.92), INK, LW * 0.7),
             star(300, 630, 14, P.GOLD, INK, LW * 0.6),
             path("M262 346 Q300 376 338 346", "none", P.RED, LW * 2.5)]
    body.append(arm([(218, 384), (196, 476), (226, 548)], 36, dress, skin, "rest", thumb=1, s=1.35))
    body.append(arm([(382, 384), (408, 470), (386, 540)], 36, dress, skin, "rest", thumb=-1, s=1.35))
    return g(body)


def axing_hat():
    return star(240, 128, 28, P.GOLD, INK, LW, inner=0.5, turn=-12)


CHARACTERS = {
    "HengYin": dict(skin="#ffe8d8", hair="#2b2230", hair_style="low_bun", fringe="side", eye="#8a4a3a",
                    body=hengyin_body, hat=hengyin_hat),
    "XiYao": dict(skin="#f0c49c", hair="#6b3a2a", hair_style="wavy_short", fringe="messy", eye="#2f7f9a",
                  body=xiyao_body, hat=xiyao_hat),
    "QingLan": dict(skin="#ffe4d2", hair="#4a2a3a", hair_style="ponytail", fringe="straight", eye="#7a4a9a",
                    body=qinglan_body),
    "Yi": dict(skin="#ffe2cc", hair="#55617f", hair_style="bob", fringe="swept", eye="#4a6a8a",
               body=yi_body, hat=yi_hat),
    "Mystery": dict(skin=P.SKIN, hair="#5b4a7a", hair_style="", fringe="side", eye=P.GOLD, hooded=True,
                    body=mystery_body, front=mystery_front),
    # 阿星 is a child: the same build shrunk about the soles, so her face sits lower on the canvas
    "AXing": dict(skin=P.SKIN, hair="#4b4a7e", hair_style="twintails", fringe="straight", eye="#8a5a3a",
                  body=axing_body, hat=axing_hat, place="translate(300 1000) scale(0.8) translate(-300 -1000)"),
}


def images():
    out = {}
    for name, ch in CHARACTERS.items():
        out[f"Image/StoryPic/{name}"] = lambda ch=ch: picture(ch)
        for e in range(6):
            out[f"Image/StoryPicNo/{name}_{e}"] = lambda ch=ch, e=e: picture(ch, e)
    return out
