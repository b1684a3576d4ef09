"""Tutorial pictures (600 x 400): small illustrated explanations that sit above the tutorial
text, so they carry no words of their own, only shapes, arrows and a pointing hand."""
from svg import doc, g, path, circle, ellipse, rect, star, shade, text, n, INK
import palette as P
import scenes
import ui
import work
import people
from gallery import nest
from chibi import pose, Figure, place

W, H = 600, 400


def card(body):
    return doc(W, H, g([rect(4, 4, W - 8, H - 8, "#fdf3e3", rx=28, sw=6), g(body)]))


def finger(x, y, s=1.0, turn=-20):
    """A pointing hand whose fingertip is at (x, y)."""
    return g([path("M0 0 Q-8 -2 -9 10 L-10 52 Q-28 44 -34 56 Q-30 70 -12 84 L-2 100 L44 100 L52 70 L50 46 "
                   "Q44 38 36 44 Q34 34 24 38 Q20 30 10 34 L9 8 Q8 -2 0 0 Z", "#ffe1cb", INK, 4.5),
              path("M10 34 L12 60 M24 38 L25 60 M36 44 L37 62", "none", INK, 3),
              rect(-4, 98, 60, 26, P.TEAL, rx=6, sw=4.5)],
             f"translate({n(x)} {n(y)}) rotate({n(turn)}) scale({n(s)})")


def tap_rings(x, y):
    return g([circle(x, y, 22, "none", P.LANTERN, 5), circle(x, y, 38, "none", P.LANTERN, 3, opacity="0.5")])


def phone(x, y, w, h, inner):
    return g([rect(x - 8, y - 8, w + 16, h + 16, "#3b3f5c", rx=22, sw=5), g(inner), rect(x, y, w, h, "none", rx=14, sw=3)])


def scene_thumb(name, x, y, w, h, crop=(0, 0, 720, 1280)):
    return nest(doc(720, 1280, scenes.BACKGROUNDS[name]() if name in scenes.BACKGROUNDS else scenes.home_floor()),
                x, y, w, h, view=crop)


def chibi(look, p, x, foot, px):
    return place(Figure(look, px).draw(p), x, foot, px)


def arrow(d, col=P.LANTERN):
    return g([path(d, "none", INK, 18), path(d, "none", col, 10)])


def main_0():
    # the counters at the top of the page, pointed at: money with its coin, achievement with its
    # medal, the chapter's progress; below them the page's two long buttons
    panel = [rect(60, 30, 480, 170, P.CREAM, rx=22, sw=5),
             nest(ui.icon_money(), 86, 50, 64, 64), text(186, 100, "0", 44, INK),
             nest(ui.icon_achievement(), 306, 50, 64, 64), text(406, 100, "0", 44, INK),
             nest(ui.progress(True), 90, 140, 420, 34)]
    buttons = [wide_button(70, 300, 200, ui.icon_story()), wide_button(330, 300, 200, ui.icon_work())]
    return card(panel + buttons + [arrow("M300 24 L300 4"), tap_rings(118, 82), finger(126, 92, 0.9, -25),
                                   arrow("M300 214 Q300 250 300 282", P.TEAL)])


def main_1():
    btn = nest(ui.button_round(), 230, 120, 140, 140) + nest(ui.icon_work(), 250, 134, 100, 100)
    return card([btn, tap_rings(300, 200), finger(306, 210, 1.1)])


def main_2():
    guest = chibi(people.GUESTS[2], pose(eyes="open"), 380, 350, 2.6)
    keeper = chibi(people.SHOPKEEPER, pose(af=(100, 0), mallet=100, lean=10, lf=(30, 10), lb=(-25, 0), eyes="shut",
                                           mouth="open"), 190, 350, 2.6)
    return card([keeper, guest, tap_rings(380, 170), finger(420, 190, 1.0, -30), star(330, 110, 16, P.GOLD, INK, 3.5)])


def main_3():
    down = g(chibi(people.GUESTS[0], pose(eyes="dizzy", mouth="wavy", af=(150, 30), ab=(120, 40)), 0, 0, 1.6),
             "translate(270 330) rotate(-90)")
    counter = nest(doc(360, 230, g(scenes.shop_counter(), "translate(-20 -80)")), 400, 210, 180, 115)
    return card([down, counter, arrow("M160 200 Q300 120 450 200"), path("M430 170 L470 206 L424 222 Z", P.LANTERN, INK, 4),
                 finger(150, 240, 0.9, 10)])


def main_4():
    coins = [g([circle(0, 8, 34, shade(P.GOLD, 0.78)), circle(0, 0, 34, P.GOLD), text(0, 14, "星", 34, INK)],
               f"translate({x} {y})") for x, y in ((170, 260), (230, 220), (300, 270), (360, 200), (430, 250))]
    # a guest pays +5 at the counter: four of them make the 20 the step asks for
    return card(coins + [nest(ui.icon_money(), 60, 40, 110, 110), text(250, 130, "+5", 72, P.GOLD, stroke=INK, sw=10),
                         text(440, 130, "20", 72, P.GOLD, stroke=INK, sw=10), arrow("M320 106 Q350 80 380 106")])


def main_5():
    btn = nest(ui.button_round(), 230, 120, 140, 140) + nest(ui.icon_home(), 250, 134, 100, 100)
    return card([btn, tap_rings(300, 200), finger(306, 210, 1.1), chibi(people.axing_look(0), pose(af=(95, 25), eyes="happy", mouth="open"),
                                                                         110, 360, 2.4)])


def coin(x, y, r=30):
    return g([circle(0, r * 0.24, r, shade(P.GOLD, 0.78)), circle(0, 0, r, P.GOLD), text(0, r * 0.4, "星", r, INK)],
             f"translate({n(x)} {n(y)})")


def wide_button(x, y, w, icon):
    """The home page's long button with its icon, as the real one looks (its words are the game's own)."""
    return nest(ui.button_main(), x, y, w, w * 0.35) + nest(icon, x + w * 0.08, y + w * 0.05, w * 0.24, w * 0.24)


def round_button(x, y, size, icon):
    return nest(ui.button_round(), x, y, size, size) + nest(icon, x + size * 0.14, y + size * 0.1, size * 0.72, size * 0.72)


def main_6():
    # buying a chapter: coins go into the story button, a book opens above it
    book = g([path("M300 60 Q250 40 200 60 L200 170 Q250 150 300 170 Z", P.CREAM, INK, 4.5),
              path("M300 60 Q350 40 400 60 L400 170 Q350 150 300 170 Z", P.CREAM, INK, 4.5),
              path("M220 90 Q250 80 285 90 M220 115 Q250 105 285 115 M315 90 Q350 80 380 90 M315 115 Q350 105 380 115",
                   "none", shade(P.CREAM, 0.6), 3)])
    return card([book, wide_button(190, 220, 220, ui.icon_story()), coin(90, 260), coin(130, 320, 24),
                 arrow("M150 250 Q170 230 196 250"), tap_rings(330, 258), finger(336, 268, 0.9)])


def main_7():
    # publicity: taps on its button bring a crowd
    crowd = [chibi(people.GUESTS[i], pose(eyes="open", mouth="open"), x, 360, 1.5)
             for i, x in ((1, 330), (3, 410), (5, 490), (6, 560))]
    return card(crowd + [round_button(60, 150, 150, ui.icon_publicity()), tap_rings(135, 225), finger(140, 236, 1.0),
                         nest(ui.badge(), 160, 130, 80, 56), text(200, 170, "60", 30, "#ffffff", stroke=INK, sw=6),
                         arrow("M240 220 Q300 170 360 200")])


def main_8():
    # the two coupons: the discount one bought with achievement points, the product one a gift
    return card([nest(work.coupon("discount"), 60, 70, 220, 220), nest(work.coupon("product"), 320, 70, 220, 220),
                 nest(ui.icon_achievement(), 90, 290, 80, 80), text(220, 350, "800", 48, P.GOLD, stroke=INK, sw=8),
                 star(450, 330, 26, P.GOLD, INK, 4), star(520, 300, 16, P.GOLD, INK, 3)])


def main_9():
    # the special guest in his hood leaves a product coupon behind
    visitor = chibi(people.SPECIAL, pose(af=(120, 10), eyes="open"), 200, 370, 2.6)
    return card([visitor, g(nest(work.coupon("product"), 0, 0, 180, 180), "translate(330 100) rotate(12 90 90)"),
                 star(320, 90, 20, P.GOLD, INK, 4), star(540, 110, 16, P.GOLD, INK, 3), tap_rings(205, 275),
                 finger(243, 289, 0.9, -30)])


def main_10():
    # auto work: the keeper serves on his own while the clock runs
    keeper = chibi(people.SHOPKEEPER, pose(af=(100, 0), mallet=100, lean=10, eyes="happy", mouth="open"), 400, 360, 2.2)
    clock = g([circle(0, 0, 70, P.CREAM, INK, 6), path("M0 0 L0 -48 M0 0 L34 18", "none", INK, 7),
               circle(0, 0, 8, INK, stroke=None)], "translate(500 110)")
    return card([round_button(50, 120, 170, ui.icon_auto()), tap_rings(135, 205), finger(140, 216, 1.0), keeper, clock,
                 arrow("M230 200 Q270 160 310 200")])


def main_11():
    # time away: the clock runs on and the shop fills with guests
    crowd = [chibi(people.GUESTS[i % 8], pose(eyes="open"), 120 + i * 60, 330 + (i % 2) * 30, 1.3) for i in range(7)]
    moon = g([circle(0, 0, 44, P.GOLD, INK, 5), circle(22, -14, 40, "#fdf3e3", stroke=None)], "translate(100 100)")
    clock = g([circle(0, 0, 56, P.CREAM, INK, 5), path("M0 0 L0 -38 M0 0 L28 14", "none", INK, 6)],
              "translate(480 100)")
    return card([moon, clock, arrow("M180 110 Q300 60 410 110")] + crowd)


def main_12():
    # 阿星 waves by the story button: see you at home
    return card([chibi(people.axing_look(1), pose(af=(95, 25), eyes="happy", mouth="open"), 160, 370, 2.6),
                 wide_button(300, 200, 240, ui.icon_story()), coin(360, 120, 26), coin(430, 100, 22),
                 star(520, 90, 22, P.GOLD, INK, 4), star(280, 100, 16, P.GOLD, INK, 3)])


def node(x, y, col, w=110, h=56):
    return g([rect(x - w / 2, y - h / 2, w, h, col, rx=16, sw=4), rect(x - w / 2 + 14, y - 6, w - 28, 10, P.CREAM, rx=5, stroke=None)])


def tree(active=None):
    lines = "M300 70 L300 130 M300 170 L190 230 M300 170 L410 230 M190 270 L190 330 M410 270 L410 330"
    parts = [path(lines, "none", INK, 6)]
    spots = [(300, 60, P.TEAL), (300, 150, P.GOLD), (190, 250, P.LANTERN), (410, 250, "#c9b8a6"), (190, 350, "#c9b8a6"),
             (410, 350, "#c9b8a6")]
    for i, (x, y, c) in enumerate(spots):
        parts.append(node(x, y, c if active is None or i <= active else "#e2d6c6"))
    return g(parts)


def event_0():
    return card([tree(), star(80, 80, 24, P.GOLD, INK, 4)])


def event_1():
    return card([rect(140, 40, 320, 90, P.GOLD, rx=20, sw=5), rect(170, 72, 260, 20, P.CREAM, rx=10, stroke=None),
                 rect(140, 170, 320, 70, P.CREAM, rx=18, sw=4), rect(120, 280, 170, 70, P.LANTERN, rx=18, sw=4),
                 rect(310, 280, 170, 70, P.TEAL, rx=18, sw=4), text(205, 330, "A", 40, P.WHITE, stroke=INK, sw=6),
                 text(395, 330, "B", 40, P.WHITE, stroke=INK, sw=6), path("M300 130 L300 170 M300 240 L205 280 M300 240 L395 280",
                                                                           "none", INK, 5)])


def eye_icon(x, y):
    return g([path(f"M{x - 40} {y} Q{x} {y - 34} {x + 40} {y} Q{x} {y + 34} {x - 40} {y} Z", P.WHITE, INK, 4),
              circle(x, y, 14, P.TEAL, INK, 3), circle(x, y, 6, INK, None)])


def event_2():
    return card([g(tree(2), "translate(90 0) scale(0.9)"), rect(30, 150, 120, 100, P.CREAM, rx=20, sw=4), eye_icon(90, 200)])


def event_3():
    pencil = g([rect(-10, -50, 20, 90, P.GOLD, rx=4, sw=4), path("M-10 40 L0 60 L10 40 Z", P.CREAM, INK, 4)],
               "translate(90 200) rotate(30)")
    return card([g(tree(4), "translate(90 0) scale(0.9)"), pencil,
                 arrow("M460 330 Q560 200 400 140", P.TEAL), path("M410 120 L384 148 L420 160 Z", P.TEAL, INK, 4),
                 finger(470, 330, 0.8, -10)])


def event_4():
    marks = [nest(ui.bookmark(i == 1), 470, 50 + i * 100, 60, 100) for i in range(3)]
    return card([rect(60, 40, 420, 320, P.CREAM, rx=20, sw=4), g(tree(1), "translate(50 20) scale(0.8)")] + marks +
                [finger(530, 210, 0.8, -40)])


def images():
    main = [main_0, main_1, main_2, main_3, main_4, main_5, main_6, main_7, main_8, main_9, main_10, main_11,
            main_12]
    event = [event_0, event_1, event_2, event_3, event_4]
    out = {f"Image/Tutorial/Main/Tutorial_Main_{i}": f for i, f in enumerate(main)}
    out.update({f"Image/Tutorial/Event/Tutorial_Event_{i}": f for i, f in enumerate(event)})
    return out
