"""The event page: the desk it lies on, one tree page per route in its heroine's colours, the
chapter nodes (title plate, question card, answer items, the lines between them), the result node,
the bookmarks, the mode switch and the time-machine button.

Pieces the code tints (answer items, bookmarks, title plate, question card) are drawn light, so
the page's colours show true over them.
"""
from svg import doc, g, path, circle, ellipse, rect, star, heart, shade, text, n, INK, mix
import palette as P

LW = 4.0
LINE_COL = "#8a5a3a"

# Each route's page: (paper, border, accent) in the heroine's colours.
ROUTES = [
    ("#fbf0dc", P.WOOD, P.LANTERN),        # the common route: the shop's wood and lanterns
    ("#eef6f1", "#2f7873", P.GOLD),        # 蘅音: jade qipao with gold piping
    ("#eaf5f9", "#3d86a6", "#f4c04e"),     # 汐瑤: the sea, a sun-gold accent
    ("#f2eff8", "#4a4f7a", "#b48ad6"),     # 晴嵐: navy blazer, violet
    ("#eef1ee", "#3b6a5a", "#8fa6c9"),     # 翊: courier green, letter blue
]


def motif(i, x, y, s, col):
    """A small sign of each route for the page corners and the bookmarks."""
    if i == 0:
        return g([ellipse(x, y, 16 * s, 13 * s, col, INK, 3), path(f"M{n(x)} {n(y - 13 * s)} L{n(x)} {n(y - 20 * s)}",
                                                                    "none", INK, 3)])
    if i == 1:  # a moon lute
        return g([circle(x, y + 4 * s, 12 * s, col, INK, 3), path(f"M{n(x)} {n(y - 8 * s)} L{n(x)} {n(y - 22 * s)}",
                                                                 "none", INK, 4)])
    if i == 2:  # a wave
        return path(f"M{n(x - 18 * s)} {n(y + 4 * s)} Q{n(x - 9 * s)} {n(y - 10 * s)} {n(x)} {n(y + 4 * s)} "
                    f"Q{n(x + 9 * s)} {n(y + 16 * s)} {n(x + 18 * s)} {n(y + 2 * s)}", "none", col, 6 * s)
    if i == 3:  # a rising chart
        return path(f"M{n(x - 16 * s)} {n(y + 12 * s)} L{n(x - 4 * s)} {n(y)} L{n(x + 4 * s)} {n(y + 6 * s)} "
                    f"L{n(x + 16 * s)} {n(y - 10 * s)}", "none", col, 5 * s)
    return g([rect(x - 16 * s, y - 11 * s, 32 * s, 22 * s, col, rx=3, sw=3),  # a letter
              path(f"M{n(x - 16 * s)} {n(y - 11 * s)} L{n(x)} {n(y + 2 * s)} L{n(x + 16 * s)} {n(y - 11 * s)}",
                   "none", INK, 3)])


def background(h=1280):
    w = 720
    planks = [rect(0, y, w, 160, P.WOOD if k % 2 else shade(P.WOOD, 0.93), stroke=None) for k, y in
              enumerate(range(0, h, 160))]
    grain = [path(f"M0 {y + 60} Q180 {y + 48} 360 {y + 64} T720 {y + 58}", "none", P.WOOD_DARK, 2, opacity="0.35")
             for y in range(0, h, 160)]
    head = [rect(0, 0, w, 180, "#6b3f2a", stroke=None), path("M0 180 L720 180", "none", P.GOLD_DARK, 6),
            star(150, 60, 10, P.GOLD, INK, 2.5), star(600, 50, 8, P.GOLD, INK, 2.5)]
    return doc(w, h, g(planks + grain + head))


def footer():
    w, h = 720, 20
    return doc(w, h, g([rect(0, 0, w, h, P.WOOD, stroke=None), path("M0 2 L720 2", "none", P.WOOD_DARK, 3)]))


def page(i):
    paper, border, accent = ROUTES[i]
    # Full width and opaque: the desk's wood around the paper, so nothing under the page shows.
    w, h, m = 720, 932, 10
    corners = [motif(i, x, y, 1.2, accent) for x, y in ((54, 44), (w - 54, 44), (54, h - 44), (w - 54, h - 44))]
    return doc(w, h, g([rect(0, 0, w, h, P.WOOD, stroke=None),
                        rect(m + LW, LW, w - 2 * m - 2 * LW, h - 2 * LW, paper, rx=28, stroke=INK, sw=LW),
                        rect(m + 16, 16, w - 2 * m - 32, h - 32, "none", rx=20, stroke=border, sw=8),
                        rect(m + 28, 28, w - 2 * m - 56, h - 56, "none", rx=14, stroke=mix(border, paper, 0.5), sw=2,
                             stroke_dasharray="10 8")] + corners))


def bookmark(i):
    _, border, accent = ROUTES[i]
    body = mix(border, "#ffffff", 0.55)
    return doc(124, 138, g([path("M10 4 L114 4 L114 130 L62 108 L10 130 Z", body, INK, LW),
                            path("M10 4 L114 4 L114 22 L10 22 Z", mix(border, "#ffffff", 0.25), INK, 3),
                            motif(i, 62, 50, 0.9, accent)]))


def chapter_plate():
    w, h = 460, 66
    return doc(w, h, g([path(f"M4 {h / 2} L22 6 L{w - 22} 6 L{w - 4} {h / 2} L{w - 22} {h - 6} L22 {h - 6} Z",
                             "#7a4a26", INK, LW),
                        path(f"M30 10 L{w - 30} 10", "none", "#a8683e", 3, opacity="0.8")]))


def question_box():
    w, h = 624, 104
    return doc(w, h, g([rect(LW, LW + 4, w - 2 * LW, h - 2 * LW - 4, "#e8d6bc", rx=18, sw=LW),
                        rect(LW, LW, w - 2 * LW, h - 2 * LW - 4, "#fffaf0", rx=18, sw=LW),
                        circle(22, 22, 5, P.LANTERN, None), circle(w - 22, 22, 5, P.LANTERN, None)]))


def answer():
    w, h = 300, 88
    return doc(w, h, g([rect(LW, LW + 6, w - 2 * LW, h - 2 * LW - 6, "#d8d2cb", rx=30, sw=LW),
                        rect(LW, LW, w - 2 * LW, h - 2 * LW - 6, "#ffffff", rx=30, sw=LW),
                        path(f"M34 14 L{w - 34} 14", "none", "#ffffff", 5, opacity="0.9"),
                        circle(26, h / 2 - 3, 7, "#f0e8df", INK, 2.5)]))


def line_stub():
    return doc(12, 30, path("M6 0 L6 30", "none", LINE_COL, 6))


def line_split(mirror):
    # from the question's centre (right edge) down to the answer's centre (near the left edge)
    d = "M170 2 C170 26 14 16 14 42"
    body = path(d, "none", LINE_COL, 6)
    return doc(176, 44, g([body], "translate(176 0) scale(-1 1)" if mirror else None))


def line_join(mirror):
    # from an answer's foot down to the next title's centre, with a lantern dot on the way
    d = "M12 2 C12 70 170 40 170 106"
    body = [path(d, "none", LINE_COL, 6, stroke_dasharray="1 12"),
            path(d, "none", LINE_COL, 3), circle(91, 54, 7, P.LANTERN_GLOW, INK, 2.5)]
    return doc(176, 108, g(body, "translate(176 0) scale(-1 1)" if mirror else None))


def result_plate():
    w, h = 640, 210
    return doc(w, h, g([rect(LW, LW, w - 2 * LW, h - 2 * LW, "#fff3d6", rx=30, sw=LW),
                        rect(14, 14, w - 28, h - 28, "none", rx=22, stroke=P.GOLD_DARK, sw=3, stroke_dasharray="8 6"),
                        star(40, 40, 12, P.GOLD, INK, 3), star(w - 40, 40, 12, P.GOLD, INK, 3),
                        heart(w / 2 - 92, 46, 11, P.PINK, INK, 2.5), heart(w / 2 + 92, 46, 11, P.PINK, INK, 2.5)]))


def result_item():
    w, h = 290, 96
    return doc(w, h, g([rect(LW, LW + 6, w - 2 * LW, h - 2 * LW - 6, shade(P.GOLD, 0.8), rx=20, sw=LW),
                        rect(LW, LW, w - 2 * LW, h - 2 * LW - 6, "#ffe7a3", rx=20, sw=LW),
                        star(24, 24, 8, P.WHITE, INK, 2)]))


def toggle_back():
    w, h = 240, 76
    return doc(w, h, g([rect(LW, LW, w - 2 * LW, h - 2 * LW, "#e9dccb", rx=34, sw=LW),
                        path(f"M{w / 2} 14 L{w / 2} {h - 14}", "none", "#cbb89f", 3)]))


def toggle_knob(edit):
    w, h = 116, 64
    face = "#8fd3cb" if edit else P.GOLD  # light, under the dark word it carries
    return doc(w, h, g([rect(LW, LW + 4, w - 2 * LW, h - 2 * LW - 4, shade(face, 0.75), rx=26, sw=LW),
                        rect(LW, LW, w - 2 * LW, h - 2 * LW - 4, face, rx=26, sw=LW, opacity="0.9")]))


def close():
    return doc(88, 88, g([circle(44, 48, 38, shade(P.LANTERN, 0.75)), circle(44, 42, 38, P.LANTERN),
                          path("M30 28 L58 56 M58 28 L30 56", "none", P.WHITE, 9)]))


def clock(cx, cy, r):
    """The time machine's sign: a clock face whose hands turn back."""
    return g([circle(cx, cy, r, P.CREAM, INK, LW), circle(cx, cy, r * 0.78, "none", P.GOLD_DARK, 2.5),
              path(f"M{n(cx)} {n(cy)} L{n(cx)} {n(cy - r * 0.6)} M{n(cx)} {n(cy)} L{n(cx - r * 0.45)} {n(cy + r * 0.1)}",
                   "none", INK, 5),
              path(f"M{n(cx + r * 0.95)} {n(cy - r * 0.1)} A{n(r * 1.15)} {n(r * 1.15)} 0 0 0 {n(cx + r * 0.2)} "
                   f"{n(cy - r * 1.12)}", "none", P.LANTERN, 5),
              path(f"M{n(cx + r * 0.2)} {n(cy - r * 1.12)} l10 -8 M{n(cx + r * 0.2)} {n(cy - r * 1.12)} l10 8",
                   "none", P.LANTERN, 5)])


def jump_button():
    w, h = 200, 84
    return doc(w, h, g([rect(LW, LW + 8, w - 2 * LW, h - 2 * LW - 8, shade("#7a5ab0", 0.75), rx=34, sw=LW),
                        rect(LW, LW, w - 2 * LW, h - 2 * LW - 8, "#7a5ab0", rx=34, sw=LW),
                        path("M40 16 L160 16", "none", "#b9a2e0", 5, opacity="0.8")]))


def icon_jump():
    return doc(104, 104, clock(52, 56, 38))


def images():
    s = {
        "Event_Header": lambda: background(332), "Event_Footer": footer, "Chapter_Plate": chapter_plate, "Question_Box": question_box,
        "Answer": answer, "Line_Stub": line_stub, "Line_Split_L": lambda: line_split(False),
        "Line_Split_R": lambda: line_split(True), "Line_Join_L": lambda: line_join(False),
        "Line_Join_R": lambda: line_join(True), "Result_Plate": result_plate, "Result_Item": result_item,
        "Toggle_Back": toggle_back, "Toggle_Knob": lambda: toggle_knob(False),
        "Toggle_Knob_Edit": lambda: toggle_knob(True), "Close": close, "Jump_Button": jump_button,
        "Icon_Jump": icon_jump,
    }
    for i in range(5):
        s[f"Page_{i}"] = (lambda i=i: page(i))
        s[f"BookMark_{i}"] = (lambda i=i: bookmark(i))
    return {f"Image/Event/{k}": v for k, v in s.items()}
