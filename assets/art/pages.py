"""The gallery and settings pages: tabs, slot frames, the detail page's card, the sound switches,
the link button, a close button and two sound icons. Same wood, paper and ink as the UI skin."""
from svg import doc, g, path, circle, rect, star, shade, text, INK
import palette as P
from ui import pill

LW = 4.0


def gallery_tab(active):
    """A paper tab with a bookmark ribbon; the selected one is lighter and carries a gold star."""
    face = P.CREAM if active else "#dcc6a9"
    ribbon = P.LANTERN if active else "#b49c84"
    parts = [path("M4 78 L4 22 Q4 4 22 4 L178 4 Q196 4 196 22 L196 78", shade(face, 0.85), INK, LW),
             path("M4 70 L4 18 Q4 4 18 4 L182 4 Q196 4 196 18 L196 70", face, INK, LW),
             path("M20 16 L180 16", "none", shade(face, 1.2), 5, opacity="0.8"),
             path("M158 4 L158 40 L168 32 L178 40 L178 4", ribbon, INK, 3)]
    if active:
        parts.append(star(30, 40, 11, P.GOLD, INK, 3))
    return doc(200, 80, g(parts))


def gallery_slot():
    """A picture frame of wood with a see-through middle, laid over the slot's icon."""
    s, b = 180, 16
    return doc(s, s, g([path(f"M0 0 H{s} V{s} H0 Z M{b} {b} V{s - b} H{s - b} V{b} Z", P.WOOD, INK, LW,
                             fill_rule="evenodd"),
                        rect(b - 2, b - 2, s - 2 * b + 4, s - 2 * b + 4, "none", rx=4, stroke=P.WOOD_DARK, sw=3),
                        path(f"M6 6 H{s - 6}", "none", P.WOOD_LIGHT, 3),
                        star(10, 10, 7, P.GOLD, INK, 2), star(s - 10, 10, 7, P.GOLD, INK, 2),
                        star(10, s - 10, 7, P.GOLD, INK, 2), star(s - 10, s - 10, 7, P.GOLD, INK, 2)]))


def gallery_detail():
    """The detail page's card: a mount for the picture above a paper field for the text."""
    w, h = 640, 1040
    return doc(w, h, g([rect(LW, 16, w - 2 * LW, h - 16 - LW, shade(P.PAPER, 0.8), rx=36, sw=LW),
                        rect(LW, LW, w - 2 * LW, h - 20, P.CREAM, rx=36, sw=LW),
                        rect(92, 28, w - 184, 604, P.WOOD, rx=14, sw=LW),
                        rect(104, 40, w - 208, 580, shade(P.PAPER, 0.92), rx=8, stroke=P.WOOD_DARK, sw=3),
                        path(f"M60 672 H{w - 60}", "none", P.WOOD_LIGHT, 4, stroke_dasharray="14 10"),
                        star(48, 48, 12, P.GOLD, INK, 3), star(w - 48, 48, 12, P.GOLD, INK, 3),
                        star(48, h - 60, 10, P.GOLD, INK, 3), star(w - 48, h - 60, 10, P.GOLD, INK, 3)]))


def toggle(on):
    """A sliding switch: teal with the knob right and 開 when on, grey with the knob left and 關 when off."""
    w, h = 168, 84
    track = P.TEAL if on else "#b8aa9a"
    kx = w - 42 if on else 42
    label_x = 56 if on else w - 56
    return doc(w, h, g([rect(LW, 12, w - 2 * LW, h - 16, shade(track, 0.75), rx=34, sw=LW),
                        rect(LW, LW, w - 2 * LW, h - 16, track, rx=34, sw=LW),
                        text(label_x, 50, "開" if on else "關", 28, P.WHITE, stroke=INK, sw=3),
                        circle(kx, 38, 28, shade(P.CREAM, 0.85)), circle(kx, 34, 28, P.CREAM),
                        path(f"M{kx - 12} 22 Q{kx} 14 {kx + 12} 22", "none", P.WHITE, 4)]))


def button_link():
    """A wide button with a speech-bubble mark at its left: the maker's page."""
    w, h = 480, 120
    return doc(w, h, g([pill(w, h, P.SEA_DEEP),
                        path("M44 34 H116 Q128 34 128 46 V74 Q128 86 116 86 H74 L58 100 L60 86 H44 Q32 86 32 74 V46 "
                             "Q32 34 44 34 Z", P.WHITE, INK, LW),
                        circle(60, 60, 5, INK, None), circle(80, 60, 5, INK, None), circle(100, 60, 5, INK, None)]))


def button_close():
    return doc(96, 96, g([circle(48, 52, 42, shade(P.LANTERN, 0.75)), circle(48, 46, 42, P.LANTERN),
                          path("M32 30 L64 62 M64 30 L32 62", "none", P.WHITE, 10),
                          path("M32 30 L64 62 M64 30 L32 62", "none", INK, 3, opacity="0.4")]))


def icon_music():
    return doc(128, 128, g([path("M50 96 L50 30 L102 18 L102 84", "none", INK, 8),
                            circle(38, 98, 16, P.LANTERN, INK, LW), circle(90, 86, 16, P.LANTERN, INK, LW),
                            path("M50 44 L102 32", "none", INK, 8)]))


def icon_sound():
    return doc(128, 128, g([path("M20 50 L46 50 L76 24 L76 104 L46 78 L20 78 Z", P.GOLD, INK, LW),
                            path("M90 46 Q102 64 90 82", "none", INK, 6), path("M102 34 Q122 64 102 94", "none", INK, 6)]))


def images():
    s = {
        "Gallery_Tab": lambda: gallery_tab(False), "Gallery_Tab_Active": lambda: gallery_tab(True),
        "Gallery_Slot": gallery_slot, "Gallery_Detail": gallery_detail,
        "Toggle_On": lambda: toggle(True), "Toggle_Off": lambda: toggle(False),
        "Button_Link": button_link, "Button_Close": button_close, "Icon_Music": icon_music, "Icon_Sound": icon_sound,
    }
    return {f"Image/UI/{k}": v for k, v in s.items()}
