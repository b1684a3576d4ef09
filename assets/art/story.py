"""Story pictures (600 x 1000, full body, feet on the bottom edge) and their expression overlays.

Each character is back hair + body + head. The head (face, features, fringe, hat) is the only
part that changes with the expression, and the overlays are exactly that head.
"""
import math
from svg import doc, g, path, circle, ellipse, rect, star, smooth, shade, polyline, n, INK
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
    trim = P.GOLD
    body = [neck(skin),
            legs(skin, "#7a2f3a", gap=30),
            # the long qipao: fitted to the waist, down to the calves, slit on one side
            path(smooth([(240, 350), (300, 340), (360, 350), (392, 380), (378, 470), (360, 540), (382, 640), (392, 860),
                         (300, 880), (210, 860), (218, 640), (240, 540), (222, 470), (208, 380)]), dress, INK, LW),
            path("M330 700 L346 870", "none", INK, LW),
            path("M222 470 Q230 540 240 560 Q226 680 214 850 L248 856 Q252 700 262 560 Q254 500 250 380 Z",
                 shade(dress, 0.82), None),
            # mandarin collar and the diagonal opening with frog buttons
            path("M270 338 Q300 352 330 338 L332 356 Q300 370 268 356 Z", dress, INK, LW),
            path("M300 362 Q330 380 370 380", "none", trim, LW * 1.4),
            circle(336, 378, 6, trim, INK, LW * 0.7), circle(356, 384, 6, trim, INK, LW * 0.7),
            path("M258 460 q10 -12 20 0 q10 12 20 0 M318 600 q10 -12 20 0 q10 12 20 0 M250 760 q10 -12 20 0", "none",
                 shade(dress, 1.45), LW * 0.9)]
    # arms: left hangs relaxed, right cradles the lute
    body.append(limbs([([(214, 380), (196, 500), (238, 596)], 36, dress)]))
    body.append(moon_lute())
    body.append(limbs([([(386, 380), (408, 480), (352, 520)], 36, dress)]))
    body += [hand(246, 598, skin), hand(344, 520, skin)]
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
    body.append(path("M220 610 L380 610 L392 700 L306 712 L300 680 L294 712 L208 700 Z", shorts, INK, LW))
    body.append(path(smooth([(238, 350), (300, 344), (362, 350), (396, 384), (386, 470), (376, 560), (384, 620),
                             (300, 630), (216, 620), (224, 560), (214, 470), (204, 384)]), top, INK, LW))
    body += [path("M214 470 Q228 540 224 600 L254 604 Q250 520 244 400 Z", shade(top, 0.82), None),
             path("M212 430 Q300 452 388 430 L386 458 Q300 480 214 458 Z", P.WHITE, INK, LW * 0.8),
             path("M268 344 Q300 392 332 344", "none", INK, LW), path("M270 350 Q300 392 330 350 Z", skin, None),
             # shell necklace
             path("M274 350 Q300 392 326 350", "none", P.CREAM, LW * 0.8), star(300, 386, 11, P.PINK, INK, LW * 0.6)]
    # left hand on the hip, right arm up in a big wave
    body.append(limbs([([(216, 382), (172, 470), (222, 560)], 34, skin)]))
    body.append(limbs([([(218, 382), (196, 424)], 38, top)]))
    body.append(limbs([([(384, 380), (448, 320), (468, 212)], 34, skin)]))
    body.append(limbs([([(382, 382), (420, 350)], 38, top)]))
    body += [hand(226, 560, skin), hand(470, 198, skin, 17),
             path("M458 176 L456 150 M470 174 L472 146 M482 180 L490 156", "none", INK, LW * 0.9)]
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
    body.append(path("M226 580 L374 580 L400 760 Q300 776 200 760 Z", skirt, INK, LW))
    body.append(path("M240 600 L250 760 M300 600 L300 768 M360 600 L350 760", "none", shade(skirt, 0.7), LW * 0.8))
    body.append(path(smooth([(238, 350), (300, 344), (362, 350), (396, 384), (388, 480), (372, 560), (386, 610),
                             (300, 620), (214, 610), (228, 560), (212, 480), (204, 384)]), blazer, INK, LW))
    body += [path("M268 346 L300 470 L332 346 Z", P.WHITE, INK, LW * 0.8),
             path("M300 390 L288 430 L300 424 L312 430 Z", P.RED, INK, LW * 0.7),
             path("M264 350 L300 480 L250 430 Z M336 350 L300 480 L350 430 Z", shade(blazer, 1.2), INK, LW * 0.8),
             circle(312, 520, 6, P.GOLD, INK, LW * 0.6), circle(312, 560, 6, P.GOLD, INK, LW * 0.6),
             path("M212 480 Q226 560 216 600 L246 606 Q240 520 240 400 Z", shade(blazer, 0.82), None)]
    # the tablet held against her chest, the other hand on the hip
    body.append(limbs([([(384, 382), (420, 470), (370, 560)], 36, blazer)]))
    body.append(limbs([([(216, 382), (196, 480), (256, 470)], 36, blazer)]))
    body.append(rect(240, 420, 100, 130, "#4a4f6a", rx=10, sw=LW, transform="rotate(-12 290 485)"))
    body.append(rect(252, 432, 76, 100, "#bfe0f0", rx=4, stroke=None, transform="rotate(-12 290 485)"))
    body.append(path("M262 510 L280 490 L296 500 L318 462", "none", P.RED, LW, transform="rotate(-12 290 485)"))
    body += [hand(262, 470, skin), hand(368, 560, skin)]
    return g(body)


# --- 翊: the courier of the time post office ----------------------------------------------------
def yi_body(ch):
    skin, coat, trousers = ch["skin"], "#3b6a5a", "#2f3a4a"
    body = [neck(skin), legs(trousers, "#3d3433", gap=34)]
    body.append(path(smooth([(236, 350), (300, 342), (364, 350), (398, 384), (392, 500), (396, 650), (300, 664),
                             (204, 650), (208, 500), (202, 384)]), coat, INK, LW))
    body += [path("M300 350 L300 656", "none", INK, LW),
             path("M268 344 L300 380 L332 344", "none", INK, LW), path("M270 346 L300 378 L330 346 Z", "#f0e6d0", INK, LW * 0.8),
             path("M206 500 Q216 590 206 646 L240 652 Q236 560 236 400 Z", shade(coat, 0.82), None)]
    body += [circle(316, 420 + i * 60, 6, P.GOLD, INK, LW * 0.6) for i in range(4)]
    # satchel strap and bag
    body += [path("M236 356 L380 620", "none", INK, 22), path("M236 356 L380 620", "none", "#8a5234", 14),
             rect(340, 590, 110, 90, "#8a5234", rx=12, sw=LW), path("M340 620 L450 620", "none", INK, LW),
             star(395, 650, 12, P.GOLD, INK, LW * 0.6)]
    # left arm down with a letter, right arm relaxed
    body.append(limbs([([(214, 382), (196, 500), (214, 610)], 36, coat)]))
    body.append(limbs([([(386, 382), (404, 490), (392, 580)], 36, coat)]))
    body += [rect(170, 590, 70, 48, P.CREAM, rx=4, sw=LW, transform="rotate(-10 205 614)"),
             path("M172 592 L205 618 L238 586", "none", INK, LW * 0.7, transform="rotate(-10 205 614)"),
             circle(205, 620, 7, P.RED, INK, LW * 0.6), hand(216, 612, skin), hand(390, 584, skin)]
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
            path(smooth([(246, 300), (300, 290), (354, 300), (410, 380), (440, 700), (460, 960), (300, 980), (140, 960),
                         (160, 700), (190, 380)]), cloak, INK, LW),
            path("M190 380 Q170 700 150 950 L220 960 Q230 700 240 420 Z", shade(cloak, 0.8), None),
            path("M300 330 L300 970", "none", shade(cloak, 0.75), LW),
            # scarf and a pouch of coupons
            path("M240 320 Q300 360 360 320 L364 350 Q300 392 236 350 Z", "#e0a92e", INK, LW),
            path("M250 350 L236 470 L270 470 L276 360 Z", "#c98f2b", INK, LW),
            rect(320, 560, 80, 70, "#8a5234", rx=14, sw=LW), path("M330 580 L390 580", "none", P.GOLD, LW)]
    # the lantern on a tall staff
    body += [path("M468 300 L468 990", "none", INK, 18), path("M468 300 L468 990", "none", P.WOOD, 10),
             circle(468, 250, 90, P.LANTERN_GLOW, None, opacity="0.35"),
             path("M440 220 L496 220 L504 290 L432 290 Z", P.LANTERN_GLOW, INK, LW),
             path("M468 226 L468 284", "none", "#f4a04e", LW),
             path("M430 220 L506 220 L468 186 Z", P.GOLD_DARK, INK, LW),
             limbs([([(388, 400), (430, 500), (462, 520)], 40, cloak)]), hand(466, 520, P.SKIN)]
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
    body.append(path(smooth([(244, 350), (300, 342), (356, 350), (388, 384), (386, 520), (420, 760), (300, 784),
                             (180, 760), (214, 520), (212, 384)]), dress, INK, LW))
    body += [path("M214 520 Q196 640 182 752 L232 766 Q240 640 246 420 Z", shade(dress, 0.84), None),
             path("M250 430 L350 430 L370 740 Q300 756 230 740 Z", P.WHITE, INK, LW),
             path("M260 600 L340 600 L340 660 L260 660 Z", shade(P.WHITE, 0.92), INK, LW * 0.7),
             star(300, 630, 14, P.GOLD, INK, LW * 0.6),
             path("M262 346 Q300 376 338 346", "none", P.RED, LW * 2.5)]
    body.append(limbs([([(216, 382), (196, 480), (228, 560)], 34, dress)]))
    body.append(limbs([([(384, 382), (410, 470), (388, 548)], 34, dress)]))
    body += [hand(232, 562, skin), hand(386, 552, skin)]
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
