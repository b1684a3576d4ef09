"""The UI skin: buttons, panels, boxes, tabs, bookmarks, icons, the logo and the title art.

Pieces that the code tints (White, Progress_Fill) are drawn light so a tint shows true.
Rounded shapes with the shared brown outline and a darker lip at the bottom, like the wood and
paper of the shop.
"""
from svg import doc, g, path, circle, ellipse, rect, star, heart, shade, text, n, INK, lin_grad, smooth, poly
import palette as P

LW = 4.0


def pill(w, h, face, lip=8, r=None):
    """A raised rounded button face: a darker lip under a lighter top, with a shine line."""
    r = h / 2 if r is None else r
    return g([rect(LW, LW + lip, w - 2 * LW, h - 2 * LW - lip, shade(face, 0.78), rx=r, sw=LW),
              rect(LW, LW, w - 2 * LW, h - 2 * LW - lip, face, rx=r, sw=LW),
              path(f"M{n(r * 0.9)} {n(LW + 12)} L{n(w - r * 0.9)} {n(LW + 12)}", "none", shade(face, 1.45), 6,
                   opacity="0.8")])


def button_main():
    return doc(480, 120, pill(480, 120, P.LANTERN_DEEP))


def button_small():
    return doc(240, 96, pill(240, 96, P.TEAL_DEEP))


def button_round():
    return doc(128, 128, g([circle(64, 70, 56, shade(P.AMBER_DEEP, 0.78)), circle(64, 62, 56, P.AMBER_DEEP),
                            path("M34 40 Q64 20 94 40", "none", shade(P.AMBER_DEEP, 1.5), 7, opacity="0.8")]))


def dialog_panel():
    w, h = 600, 800
    return doc(w, h, g([rect(LW, 14, w - 2 * LW, h - 14 - LW, shade(P.PAPER, 0.8), rx=36, sw=LW),
                        rect(LW, LW, w - 2 * LW, h - 18, P.CREAM, rx=36, sw=LW),
                        rect(24, 24, w - 48, h - 60, "none", rx=24, stroke=P.WOOD_LIGHT, sw=4, stroke_dasharray="14 10"),
                        star(48, 48, 12, P.GOLD, INK, 3), star(w - 48, 48, 12, P.GOLD, INK, 3)]))


def bookmark(active):
    col = P.LANTERN if active else "#c9b8a6"
    return doc(96, 160, g([path("M8 4 L88 4 L88 152 L48 122 L8 152 Z", col, INK, LW),
                           star(48, 60, 20, P.GOLD if active else P.CREAM, INK, 3.5)]))


def tab(active):
    col = P.CREAM if active else "#e2cfb6"
    return doc(200, 80, g([path("M4 78 L4 24 Q4 4 24 4 L176 4 Q196 4 196 24 L196 78", col, INK, LW),
                           path("M20 16 L180 16", "none", P.LANTERN if active else "none", 6)]))


def badge():
    # Deep red, no mark of its own: white counts read on it.
    return doc(48, 48, g([circle(24, 24, 20, P.RED_DEEP, INK, LW)]))


def label_plate():
    """Dark wood under the white caption of a round button, whatever lies behind."""
    return doc(160, 48, g([rect(LW, LW, 152, 40, P.WOOD_NIGHT, rx=20, sw=LW)]))


def progress(fill):
    col = "#ffffff" if fill else "#7a5346"
    inner = "#f4c04e" if fill else "#e9dccb"
    return doc(480, 40, g([rect(2, 2, 476, 36, col, rx=18, sw=LW), rect(10, 10, 460, 20, inner, rx=10, stroke=None)]))


def name_box():
    # Light paper on a wood lip, like the dialogue box it sits on: the name is read in dark ink.
    return doc(280, 80, g([rect(LW, LW + 6, 272, 66, P.WOOD, rx=20, sw=LW),
                           rect(LW, LW, 272, 66, P.PAPER, rx=20, sw=LW),
                           path("M24 14 L256 14", "none", P.WOOD_LIGHT, 4)]))


def dialogue_box(theme):
    # Both themes are light and opaque: the story's one dark ink reads on either, and nothing of
    # the picture behind shows through the lines. The viewpoint theme is moonlit paper.
    face, edge = (P.CREAM, P.WOOD) if theme == 0 else ("#e4e9f6", "#5d6fb4")
    w, h = 700, 300
    return doc(w, h, g([rect(LW, LW, w - 2 * LW, h - 2 * LW, face, rx=32, stroke=INK, sw=LW),
                        rect(16, 16, w - 32, h - 32, "none", rx=24, stroke=edge, sw=5),
                        star(40, h - 40, 12, P.GOLD, INK, 3), star(w - 40, 40, 12, P.GOLD, INK, 3)]))


def caption_box():
    return doc(640, 120, g([rect(LW, LW, 632, 112, "#2e2a3a", rx=20, stroke=INK, sw=LW, opacity="0.85"),
                            path("M30 24 L610 24 M30 96 L610 96", "none", P.GOLD, 3, opacity="0.8")]))


def next_marker():
    return doc(48, 48, g([path("M8 12 L40 12 L24 38 Z", P.LANTERN, INK, LW)]))


def bubble(to_left=False):
    # the tail near the lower right, leaning left toward the speaker: the bubble sits over the head
    # of a girl on the left half of the page; mirrored for one on the right half
    shape = path("M30 4 L290 4 Q316 4 316 30 L316 120 Q316 146 290 146 L286 146 L250 176 L242 146 L30 146 "
                 "Q4 146 4 120 L4 30 Q4 4 30 4 Z", P.WHITE, INK, LW)
    return doc(320, 180, g([shape], "translate(320 0) scale(-1 1)" if to_left else None))


def input_field():
    return doc(520, 100, g([rect(LW, LW, 512, 92, P.WHITE, rx=24, sw=LW), rect(14, 14, 492, 10, "#efe6da", rx=5, stroke=None)]))


def white():
    return doc(4, 4, rect(0, 0, 4, 4, "#ffffff", stroke=None))


# --- icons: 128 x 128, one idea each, read at 48 px -------------------------------------------
def icon(body):
    return doc(128, 128, g(body))


def icon_money():
    return icon([circle(64, 70, 48, shade(P.GOLD, 0.78)), circle(64, 62, 48, P.GOLD),
                 circle(64, 62, 34, "none", P.GOLD_DARK, 4), text(64, 80, "星", 44, INK)])


def icon_achievement():
    return icon([path("M40 84 L30 122 L50 112 L60 126 L64 90 Z M88 84 L98 122 L78 112 L68 126 L64 90 Z", P.LANTERN, INK, LW),
                 circle(64, 58, 42, P.GOLD, INK, LW), star(64, 58, 26, P.CREAM, INK, 3.5)])


def icon_product():
    return icon([rect(24, 44, 80, 72, "#e2b94a", rx=8, sw=LW), rect(18, 30, 92, 26, P.LANTERN, rx=6, sw=LW),
                 path("M64 30 L64 116", "none", P.LANTERN, 10), path("M64 30 L64 116", "none", INK, 2),
                 path("M64 30 Q40 4 36 24 Q40 34 64 30 Q88 4 92 24 Q88 34 64 30 Z", P.LANTERN, INK, LW)])


def icon_story():
    return icon([path("M14 30 Q40 20 64 34 L64 112 Q40 98 14 108 Z", P.CREAM, INK, LW),
                 path("M114 30 Q88 20 64 34 L64 112 Q88 98 114 108 Z", P.PAPER, INK, LW),
                 heart(40, 62, 12, P.PINK, INK, 3), path("M76 52 L102 48 M76 68 L102 64 M76 84 L100 80", "none", P.INK_SOFT, 4)])


def icon_work():
    # the luck mallet
    return icon([path("M40 108 L80 58", "none", INK, 16), path("M40 108 L80 58", "none", P.WOOD_LIGHT, 8),
                 g([rect(-34, -22, 68, 44, P.LANTERN, rx=14, sw=LW), path("M-12 -22 L-12 22 M12 -22 L12 22", "none", P.GOLD, 6)],
                   "translate(82 46) rotate(-51)")])


def icon_home():
    return icon([path("M16 62 L64 20 L112 62", "none", INK, 14), path("M16 62 L64 20 L112 62", "none", P.ROOF, 6),
                 rect(28, 58, 72, 56, P.CREAM, rx=6, sw=LW), rect(54, 78, 22, 36, P.WOOD, rx=4, sw=LW * 0.8),
                 star(64, 48, 10, P.GOLD, INK, 3)])


def icon_event():
    return icon([path("M64 104 L64 70 M64 70 L32 40 M64 70 L96 40", "none", INK, 8),
                 circle(64, 106, 14, P.TEAL, INK, LW), circle(32, 36, 16, P.LANTERN, INK, LW), circle(96, 36, 16, P.GOLD, INK, LW)])


def icon_gallery():
    return icon([rect(14, 24, 100, 84, P.CREAM, rx=10, sw=LW), path("M24 96 L52 60 L72 84 L86 70 L104 96 Z", P.LEAF, INK, 3.5),
                 circle(88, 48, 10, P.GOLD, INK, 3)])


def icon_settings():
    import math
    teeth = []
    for i in range(8):
        a = math.radians(i * 45)
        teeth.append(rect(-9, -54, 18, 24, "#9aa0b0", rx=4, sw=LW, transform=f"translate(64 64) rotate({i * 45})"))
    return icon(teeth + [circle(64, 64, 38, "#9aa0b0", INK, LW), circle(64, 64, 14, P.CREAM, INK, LW)])


def icon_auto():
    return icon([circle(64, 64, 48, P.TEAL, INK, LW), path("M50 40 L90 64 L50 88 Z", P.WHITE, INK, 3.5),
                 path("M22 40 A48 48 0 0 1 64 16", "none", P.CREAM, 5)])


def icon_publicity():
    return icon([path("M20 52 L56 52 L96 24 L96 104 L56 76 L20 76 Z", P.LANTERN, INK, LW),
                 rect(28, 76, 20, 30, P.LANTERN, rx=4, sw=LW), path("M106 48 Q118 64 106 80", "none", INK, 5)])


# --- logo and title --------------------------------------------------------------------------
def logo():
    return doc(512, 512, g([circle(256, 256, 220, P.CREAM, INK, 8), circle(256, 256, 196, "none", P.GOLD, 6),
                            star(256, 220, 110, P.GOLD, INK, 8, inner=0.5),
                            circle(226, 214, 10, INK, None), circle(286, 214, 10, INK, None),
                            path("M236 244 Q256 262 276 244", "none", INK, 6),
                            ellipse(208, 240, 12, 7, P.BLUSH, None), ellipse(304, 240, 12, 7, P.BLUSH, None),
                            text(256, 420, "星仔雜貨店", 54, INK)]))


def title():
    w, h = 640, 360
    letters = "星仔雜貨店"
    parts = [lin_grad("tg", [(0, "#fff3c4"), (1, "#f4c04e")]),
             path("M40 100 Q320 40 600 100 L600 250 Q320 300 40 250 Z", P.LANTERN, INK, 8),
             path("M60 116 Q320 60 580 116", "none", shade(P.LANTERN, 1.4), 6, opacity="0.7")]
    for i, ch in enumerate(letters):
        x = 96 + i * 112
        y = 210 + (-10 if i % 2 else 0)
        parts.append(text(x, y, ch, 104, "url(#tg)", weight="900", stroke=INK, sw=14))
    parts += [star(40, 80, 30, P.GOLD, INK, 6), star(606, 270, 24, P.GOLD, INK, 5), star(580, 64, 16, P.CREAM, INK, 4),
              lantern_icon(320, 318)]
    return doc(w, h, g(parts))


# --- the story reader's controls: small pills over the dialogue box's top edge ---------------
def button_reader(lit):
    """Paper when idle, lantern gold while its mode runs."""
    return doc(136, 64, pill(136, 64, P.GOLD if lit else P.CREAM, lip=6))


def icon_fast_forward():
    return icon([poly([(22, 34), (64, 64), (22, 94)], P.LANTERN, INK, 6),
                 poly([(62, 34), (104, 64), (62, 94)], P.LANTERN, INK, 6)])


def icon_auto_play():
    return icon([path("M64 18 A46 46 0 1 1 20 52", "none", P.TEAL_DARK, 10),
                 poly([(6, 52), (34, 52), (20, 28)], P.TEAL_DARK, None),
                 poly([(50, 42), (86, 64), (50, 86)], P.LANTERN, INK, 6)])


def icon_backlog():
    return icon([rect(22, 14, 84, 100, P.WHITE, rx=10, sw=6),
                 path("M38 42 L90 42 M38 64 L90 64 M38 86 L72 86", "none", P.WOOD, 8)])


def icon_back():
    """A curved arrow turning back: the reader's step back."""
    return icon([path("M104 86 A40 40 0 1 0 40 40", "none", P.TEAL_DARK, 11),
                 poly([(14, 30), (52, 20), (44, 58)], P.TEAL_DARK, None)])


def icon_records():
    """A ribboned medal over an open ledger: the records page."""
    return icon([rect(18, 58, 92, 56, P.WHITE, rx=8, sw=5), path("M64 60 L64 112", "none", P.WOOD, 5),
                 path("M30 76 L54 76 M30 92 L54 92 M74 76 L98 76 M74 92 L98 92", "none", P.WOOD_LIGHT, 5),
                 poly([(46, 8), (60, 8), (64, 34), (50, 36)], P.LANTERN, INK, 3),
                 poly([(82, 8), (68, 8), (64, 34), (78, 36)], P.TEAL, INK, 3),
                 circle(64, 42, 18, P.GOLD, INK, LW), star(64, 42, 9, P.CREAM, None)])


def slider_knob():
    return doc(64, 64, g([circle(32, 35, 26, shade(P.GOLD, 0.78), INK, LW), circle(32, 30, 26, P.GOLD, INK, LW),
                          circle(32, 30, 9, P.CREAM, None)]))


def lantern_icon(x, y):
    return g([ellipse(x, y, 30, 24, P.GOLD, INK, 5), text(x, y + 12, "福", 30, INK)])


def pointer_up():
    # the tutorial's arrow up at the counters
    return doc(72, 80, path("M36 4 L68 40 L50 40 L50 76 L22 76 L22 40 L4 40 Z", "#ff8a5c", INK, 5))


def images():
    s = {
        "Button_Main": button_main, "Button_Small": button_small, "Button_Round": button_round,
        "Dialog_Panel": dialog_panel, "Bookmark": lambda: bookmark(False), "Bookmark_Active": lambda: bookmark(True),
        "Tab": lambda: tab(False), "Tab_Active": lambda: tab(True), "Badge": badge, "Label_Plate": label_plate,
        "Progress_Back": lambda: progress(False), "Progress_Fill": lambda: progress(True),
        "Icon_Money": icon_money, "Icon_Achievement": icon_achievement, "Icon_Product": icon_product,
        "Icon_Story": icon_story, "Icon_Work": icon_work, "Icon_Home": icon_home, "Icon_Event": icon_event,
        "Icon_Gallery": icon_gallery, "Icon_Settings": icon_settings, "Icon_Auto": icon_auto,
        "Icon_Publicity": icon_publicity, "Name_Box": name_box, "Dialogue_Box": lambda: dialogue_box(0),
        "Dialogue_Box_View": lambda: dialogue_box(1), "Caption_Box": caption_box, "Next_Marker": next_marker,
        "Bubble": bubble, "Bubble_ToLeft": lambda: bubble(True), "Input_Field": input_field, "White": white, "Logo": logo, "Title": title,
        "Button_Reader": lambda: button_reader(False), "Button_Reader_On": lambda: button_reader(True),
        "Pointer_Up": pointer_up, "Icon_FastForward": icon_fast_forward, "Icon_AutoPlay": icon_auto_play, "Icon_Backlog": icon_backlog,
        "Icon_Back": icon_back, "Icon_Records": icon_records, "Slider_Knob": slider_knob,
    }
    return {f"Image/UI/{k}": v for k, v in s.items()}
