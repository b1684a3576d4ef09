"""Heads of the story pictures: face, the six expressions, fringes and back hair.

Drawn in the story canvas (600 x 1000) with the face centred on (300, 215). The expression
overlays repeat the face, the features and the fringe exactly, so laid over the picture they
replace its face and nothing else.
"""
from svg import g, path, circle, ellipse, smooth, shade, n, INK
import palette as P

CX, CY = 300.0, 215.0
LW = 4.0
EYE_L, EYE_R, EYE_Y = 265.0, 335.0, 232.0

FACE = [(230, 196), (236, 156), (262, 134), (300, 126), (338, 134), (364, 156), (370, 196), (364, 240),
        (346, 272), (320, 293), (300, 298), (280, 293), (254, 272), (236, 240)]


def face_shape(skin):
    return g([ellipse(231, 232, 11, 18, skin, INK, LW), ellipse(369, 232, 11, 18, skin, INK, LW),
              path(smooth(FACE), skin, INK, LW)])


def eye(cx, side, iris, kind):
    """One eye. side is -1 for her right (viewer's left) and 1 for the other."""
    out = []
    if kind == "happy":
        return path(f"M{n(cx - 19)} {n(EYE_Y + 4)} Q{n(cx)} {n(EYE_Y - 16)} {n(cx + 19)} {n(EYE_Y + 4)}", "none", INK, LW * 1.6)
    if kind == "shut":
        return path(f"M{n(cx - 18)} {n(EYE_Y - 8 * -side)} L{n(cx + 16 * side)} {n(EYE_Y)} L{n(cx - 18)} {n(EYE_Y + 8 * -side)}"
                    if side < 0 else f"M{n(cx + 18)} {n(EYE_Y - 8)} L{n(cx - 16)} {n(EYE_Y)} L{n(cx + 18)} {n(EYE_Y + 8)}",
                    "none", INK, LW * 1.4)
    rx, ry = 17.0, 22.0
    iy = EYE_Y + 2
    look = 0.0
    if kind == "wide":
        rx, ry = 18.0, 24.0
    if kind == "aside":
        look = 6.0
    # white, iris (two tones), pupil, highlights
    out.append(path(f"M{n(cx - rx)} {n(iy)} Q{n(cx - rx)} {n(iy - ry)} {n(cx)} {n(iy - ry)} Q{n(cx + rx)} {n(iy - ry)} {n(cx + rx)} {n(iy)} "
                    f"Q{n(cx + rx)} {n(iy + ry)} {n(cx)} {n(iy + ry)} Q{n(cx - rx)} {n(iy + ry)} {n(cx - rx)} {n(iy)} Z",
                    P.WHITE, None))
    if kind == "wide":
        out.append(circle(cx, iy + 2, 9, iris, INK, LW * 0.6))
        out.append(circle(cx, iy + 2, 4, INK, None))
        out.append(circle(cx - 3, iy - 2, 2.5, P.WHITE, None))
    else:
        ix = cx + look
        out.append(ellipse(ix, iy + 2, 14, 19, iris, None))
        out.append(ellipse(ix, iy + 8, 11, 11, shade(iris, 1.4), None))
        out.append(ellipse(ix, iy, 6.5, 9, shade(iris, 0.45), None))
        out.append(circle(ix - 6, iy - 8, 5, P.WHITE, None))
        out.append(circle(ix + 5, iy + 9, 2.4, P.WHITE, None))
    # lashes: a heavy upper line with a flick at the outer corner, a light lower line
    top = iy - ry + (6 if kind == "narrow" else 0)
    out.append(path(f"M{n(cx - rx - 4)} {n(iy - 4)} Q{n(cx - rx + 2)} {n(top - 2)} {n(cx)} {n(top)} "
                    f"Q{n(cx + rx - 2)} {n(top - 2)} {n(cx + rx + 4)} {n(iy - 6)}", "none", INK, LW * 1.6))
    oc = cx + side * (rx + 4)
    out.append(path(f"M{n(oc)} {n(iy - 6)} L{n(oc + side * 7)} {n(iy - 12)}", "none", INK, LW * 1.1))
    out.append(path(f"M{n(cx - 8)} {n(iy + ry - 1)} Q{n(cx)} {n(iy + ry + 1)} {n(cx + 8)} {n(iy + ry - 1)}", "none", INK_SOFT(), LW * 0.7))
    if kind == "narrow":
        # a flat lid over the top of the iris reads as a glare
        out.append(path(f"M{n(cx - rx - 2)} {n(iy - ry + 8)} L{n(cx + rx + 2)} {n(iy - ry + 8)} L{n(cx + rx + 2)} {n(iy - ry - 2)} "
                        f"L{n(cx - rx - 2)} {n(iy - ry - 2)} Z", "none", None))
    return g(out)


def INK_SOFT():
    return P.INK_SOFT


BROWS = {
    "calm": ("M246 194 Q262 186 280 191", "M320 191 Q338 186 354 194"),
    "angry": ("M248 186 Q266 192 282 200", "M318 200 Q334 192 352 186"),
    "sad": ("M248 196 Q266 192 282 184", "M318 184 Q334 192 352 196"),
    "up": ("M246 182 Q262 172 280 178", "M320 178 Q338 172 354 182"),
}


def features(expr, iris, brow_col):
    """Eyes, brows, nose, mouth and cheeks for expression 0..5."""
    kind, brows = {0: ("open", "calm"), 1: ("happy", "calm"), 2: ("narrow", "angry"), 3: ("open", "sad"),
                   4: ("wide", "up"), 5: ("aside", "sad")}[expr]
    out = [eye(EYE_L, -1, iris, kind), eye(EYE_R, 1, iris, kind)]
    out += [path(b, "none", brow_col, LW * 1.2) for b in BROWS[brows]]
    out.append(path("M301 252 L298 258", "none", shade(P.SKIN, 0.7), LW * 0.7))
    blush = 0.55 if expr != 5 else 0.95
    out += [ellipse(252, 262, 17, 8, P.BLUSH, None, opacity=str(blush)), ellipse(348, 262, 17, 8, P.BLUSH, None, opacity=str(blush))]
    if expr == 5:
        out += [path(f"M{x} 256 l-5 10 M{x + 9} 256 l-5 10 M{x + 18} 256 l-5 10", "none", "#e0706a", LW * 0.6)
                for x in (242, 338)]
        out.append(path("M378 170 Q386 184 378 190 Q370 184 378 170 Z", "#bfe6f4", INK, LW * 0.7))
    out.append(mouth(expr))
    if expr == 3:
        out += [path(f"M{x - 6} 254 Q{x} 268 {x} 276 Q{x + 6} 268 {x + 6} 254", "#bfe6f4", INK, LW * 0.6) for x in (252, 342)]
    if expr == 2:
        out.append(path("M352 150 l8 8 m0 -8 l-8 8 M360 142 l4 -6 M348 146 l-6 -4", "none", P.RED, LW * 0.9))
    return g(out)


def mouth(expr):
    if expr == 0:
        return path("M287 272 Q300 282 313 272", "none", INK, LW * 0.9)
    if expr == 1:
        return g([path("M280 266 Q300 268 320 266 Q318 292 300 292 Q282 292 280 266 Z", "#b8443e", INK, LW),
                  path("M288 284 Q300 278 312 284 Q306 291 300 291 Q294 291 288 284 Z", "#f08a8a", None)])
    if expr == 2:
        return g([path("M288 280 Q300 270 312 280", "none", INK, LW * 0.9),
                  ellipse(322, 272, 9, 7, shade(P.SKIN, 0.94), None)])
    if expr == 3:
        return path("M288 280 Q294 274 300 278 Q306 274 312 280", "none", INK, LW * 0.9)
    if expr == 4:
        return ellipse(300, 278, 8, 11, "#b8443e", INK, LW)
    return path("M290 275 Q295 279 300 275 Q305 279 310 275", "none", INK, LW * 0.8)


# --- hair -----------------------------------------------------------------------------------
def hair_back(style, col):
    dark = shade(col, 0.8)
    cap = path(smooth([(222, 230), (218, 160), (246, 118), (300, 100), (354, 118), (382, 160), (378, 230),
                       (360, 200), (240, 200)]), col, INK, LW)
    if style == "long":
        return g([path(smooth([(226, 150), (208, 300), (200, 520), (214, 640), (300, 660), (386, 640), (400, 520),
                               (392, 300), (374, 150)]), dark, INK, LW), cap])
    if style == "low_bun":
        return g([path(smooth([(226, 170), (214, 260), (226, 330), (262, 320), (338, 320), (374, 330), (386, 260),
                               (374, 170)]), dark, INK, LW),
                  circle(388, 300, 40, col, INK, LW), path("M362 286 Q388 270 414 292", "none", dark, LW * 0.9), cap])
    if style == "ponytail":
        return g([path(smooth([(330, 110), (398, 96), (440, 170), (446, 320), (430, 480), (414, 400), (404, 260),
                               (380, 170)]), dark, INK, LW),
                  path(smooth([(222, 230), (214, 300), (240, 330), (250, 260)]), dark, INK, LW), cap,
                  circle(378, 120, 12, P.RED, INK, LW)])
    if style == "wavy_short":
        return g([path(smooth([(222, 170), (206, 250), (214, 320), (244, 340), (270, 300), (330, 300), (356, 340),
                               (390, 322), (396, 250), (378, 170)]), dark, INK, LW), cap])
    if style == "bob":
        return g([path(smooth([(224, 170), (212, 250), (216, 318), (252, 326), (348, 326), (386, 318), (390, 250),
                               (376, 170)]), dark, INK, LW), cap])
    if style == "twintails":
        return g([path(smooth([(236, 150), (190, 170), (164, 260), (170, 400), (192, 470), (206, 360), (222, 240)]), dark, INK, LW),
                  path(smooth([(364, 150), (410, 170), (436, 260), (430, 400), (408, 470), (394, 360), (378, 240)]), dark, INK, LW),
                  cap, circle(236, 152, 12, P.PINK, INK, LW), circle(364, 152, 12, P.PINK, INK, LW)])
    return cap


FRINGES = {
    # swept fringe parted to one side, strands ending in soft points
    "swept": [(226, 214), (224, 160), (250, 118), (300, 104), (352, 116), (378, 158), (376, 214), (364, 176),
              (352, 196), (342, 160), (324, 188), (310, 150), (284, 186), (270, 150), (254, 196), (246, 170)],
    "straight": [(226, 214), (224, 160), (250, 118), (300, 104), (350, 118), (376, 160), (374, 214), (362, 188),
                 (352, 176), (340, 192), (326, 176), (312, 192), (298, 176), (284, 192), (270, 176), (256, 192),
                 (244, 178)],
    "messy": [(224, 220), (220, 160), (246, 114), (300, 98), (356, 112), (382, 160), (380, 222), (366, 184),
              (358, 202), (346, 164), (330, 194), (318, 158), (300, 190), (284, 158), (268, 194), (256, 164),
              (244, 204)],
    "side": [(226, 224), (224, 160), (250, 118), (300, 104), (352, 116), (378, 160), (376, 206), (356, 170),
             (330, 160), (300, 168), (276, 182), (258, 200), (244, 222)],
}


def fringe(style, col):
    pts = FRINGES[style]
    locks = [path(smooth([(232, 180), (224, 260), (230, 310), (246, 300), (244, 240), (246, 190)]), col, INK, LW),
             path(smooth([(368, 180), (376, 260), (370, 310), (354, 300), (356, 240), (354, 190)]), col, INK, LW)]
    return g(locks + [path(smooth(pts), col, INK, LW),
                      path("M262 132 Q300 116 338 132", "none", shade(col, 1.5), LW * 1.4, opacity="0.55")])
