"""Gallery pictures (600 x 800) and their icons (160 x 160).

A picture is a scene crop with a figure in front; its icon is the same drawing cropped to the
face, so icon and picture always agree.
"""
import re
from svg import doc, g, rect, star, circle, path, n, INK
import palette as P
import scenes
import story
import people
from chibi import pose, Figure, place

PW, PH = 600, 800


def nest(svg_text, x, y, w, h, view=None):
    """Place a finished SVG inside another one as a nested viewport."""
    head, rest = svg_text.split(">", 1)
    head = re.sub(r' width="[^"]*" height="[^"]*"', f' x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}"', head, 1)
    if view:
        head = re.sub(r'viewBox="[^"]*"', 'viewBox="%s"' % " ".join(n(v) for v in view), head)
    return head + ">" + rest


def backdrop(name):
    # the middle of a 720 x 1280 scene, where its most telling part sits
    return g(scenes.BACKGROUNDS[name](), "translate(-60 -300)")


def frame():
    return g([rect(6, 6, PW - 12, PH - 12, "none", rx=24, sw=8), rect(18, 18, PW - 36, PH - 36, "none", rx=16, stroke=P.CREAM, sw=4),
              star(44, 44, 16, P.GOLD, INK, 3.5), star(PW - 44, PH - 44, 16, P.GOLD, INK, 3.5)])


def chibi_on(scene, look, p, px=6.2, foot=790):
    fig = place(Figure(look, px).draw(p), PW / 2, foot, px)
    head = (PW / 2 + 2 * px, foot - 79 * px)
    return g([backdrop(scene), fig]), head, 40 * px


def story_on(scene, name, y=0, scale=1.0, x=0, extra=""):
    pic = story.picture(story.CHARACTERS[name])
    body = g([backdrop(scene), nest(pic, x, y, 600 * scale, 1000 * scale), extra])
    face_y = (215 if name != "AXing" else 1000 - 785 * 0.8) * scale + y
    return body, (x + 300 * scale, face_y), 220 * scale


WAVE = pose(af=(95, 25), ab=(-10, 14), lf=(6, 0), lb=(-6, 0), eyes="happy", mouth="open", tilt=4)
CALM = pose(af=(10, 40), ab=(-8, 16), lf=(5, 0), lb=(-5, 0))


# The chapter entries that are 蘅音's: the evenings in the back room of chapters 2 and 6.
HENGYIN_ENTRIES = (2, 6)


def hengyin_picture(i):
    if i == 2:
        return story_on("Room", "HengYin")
    # Chapter 6: she fades into the sunset; a warm veil over the room, as the chapter tells it.
    dusk = rect(0, 0, PW, PH, P.SKY_DUSK, stroke=None, opacity="0.28")
    return story_on("Room", "HengYin", y=40, extra=dusk)


def girl_picture(i):
    if i in HENGYIN_ENTRIES:
        return hengyin_picture(i)
    if i <= 7:
        scene = ["Shop_Day", "Shop_Day", "Street", "Market", "Park", "Festival", "Riverside", "Rooftop"][i]
        p = dict(WAVE) if i % 2 == 0 else dict(CALM)
        look = people.axing_look(i)
        p["hold"] = look.get("hold")
        return chibi_on(scene, look, p)
    if i == 8:
        return story_on("Beach", "XiYao")
    if i == 9:
        waves = g([path("M0 560 q50 -30 100 0 t100 0 t100 0 t100 0 t100 0 t100 0 L600 800 L0 800 Z", P.SEA, INK, 4),
                   path("M0 620 q50 -24 100 0 t100 0 t100 0 t100 0 t100 0 t100 0", "none", P.WHITE, 6),
                   path("M0 700 q50 -24 100 0 t100 0 t100 0 t100 0 t100 0 t100 0", "none", P.WHITE, 6, opacity="0.7")])
        return story_on("Beach", "XiYao", y=120, extra=waves)
    if i == 10:
        return story_on("Rooftop", "QingLan")
    if i == 11:
        return story_on("Station", "QingLan")
    if i == 12:
        return story_on("Station", "Yi")
    if i == 13:
        body, face, size = story_on("Sky", "Yi", x=-90)
        ax = place(Figure(people.axing_look(7), 4.4).draw(dict(WAVE)), 440, 800, 4.4)
        return g([body, ax]), face, size
    return chibi_on("Sky", people.axing_look(8), dict(WAVE, hold="letter"))


def guest_picture(t):
    look = people.SPECIAL if t == 8 else people.GUESTS[t]
    scene = "Street" if t != 8 else "Festival"
    p = pose(lf=(5, 0), lb=(-5, 0), ab=(-6, 14), af=(8, 30), hold=look.get("hold"), hold_back=look.get("hold_back"),
             mouth="open")
    px = 5.2 * (100 / 112 if look.get("head") == "octopus" else 1)
    return chibi_on(scene, look, p, px=px, foot=780)


def guest_stage(t):
    """A guest of the shop as a story picture (600 x 1000, feet on the bottom edge, no backdrop), for
    the lines that guest speaks."""
    look = people.GUESTS[t]
    p = pose(lf=(5, 0), lb=(-5, 0), ab=(-6, 14), af=(8, 30), hold=look.get("hold"), hold_back=look.get("hold_back"),
             mouth="open")
    px = 8.0 * (100 / 112 if look.get("head") == "octopus" else 1)
    return doc(600, 1000, place(Figure(look, px).draw(p), 300, 990, px))


def picture_svg(made):
    body, _, _ = made
    return doc(PW, PH, g([body, frame()]))


def icon_svg(made):
    body, (hx, hy), size = made
    s = size * 1.5
    back = rect(-2000, -2000, 5000, 5000, P.CREAM, stroke=None)
    return doc(160, 160, g([back, body]), view=(hx - s / 2, hy - s / 2, s, s))


def images():
    out = {}
    for i in range(15):
        out[f"Image/Girl/Picture_{i}"] = lambda i=i: picture_svg(girl_picture(i))
        out[f"Image/Girl_Icon/Icon_{i}"] = lambda i=i: icon_svg(girl_picture(i))
    for t in range(9):
        out[f"Image/Guest/Picture_{t}"] = lambda t=t: picture_svg(guest_picture(t))
        out[f"Image/Guest_Icon/Icon_{t}"] = lambda t=t: icon_svg(guest_picture(t))
    for t in range(8):
        out[f"Image/StoryPic/Guest_{t}"] = lambda t=t: guest_stage(t)
    return out
