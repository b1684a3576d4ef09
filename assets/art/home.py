"""Home scene pictures: 阿星 in her nine looks, idling and walking about the shop floor."""
from svg import doc, g, circle, star, INK
import palette as P
from chibi import pose, Figure, place
import people

GIRL_W, GIRL_H, GIRL_PX = 256, 340, 3.0


def girl_poses(look):
    hold = look.get("hold")
    af = 30 if hold else 8
    return {
        "Idle_0": pose(lf=(5, 0), lb=(-5, 0), ab=(-6, 14), af=(6, af), hold=hold),
        "Idle_1": pose(lf=(5, 0), lb=(-5, 0), ab=(-10, 20), af=(10, af + 8), bob=-1.5, tilt=5, mouth="open", hold=hold),
        "Walk_0": pose(lf=(24, 8), lb=(-22, 6), ab=(24, 10), af=(-14 + af * 0.3, af), hold=hold),
        "Walk_1": pose(lf=(4, 0), lb=(14, 55), ab=(4, 10), af=(0 + af * 0.3, af), bob=-2.5, hold=hold),
        "Walk_2": pose(lf=(-22, 6), lb=(24, 8), ab=(-20, 10), af=(16 + af * 0.3, af), hold=hold),
        "Walk_3": pose(lf=(14, 55), lb=(4, 0), ab=(4, 10), af=(0 + af * 0.3, af), bob=-2.5, hold=hold),
    }


def sparkles(look):
    # her true form shimmers: a few stars float around her
    if not look.get("true_form"):
        return ""
    return g([star(40, 120, 10, P.GOLD, INK, 2.5), star(214, 90, 8, P.GOLD, INK, 2.2),
              star(200, 210, 6, "#fff3c4", INK, 2), circle(60, 40 + 150, 4, "#fff3c4", None)])


def girl_frame(look, p):
    body = place(Figure(look, GIRL_PX).draw(p), GIRL_W / 2, GIRL_H, GIRL_PX)
    return doc(GIRL_W, GIRL_H, g([sparkles(look), body]))


def images():
    out = {}
    for level in range(9):
        look = people.axing_look(level)
        for name, p in girl_poses(look).items():
            out[f"Image/Main/Girl/Girl{level}_{name}"] = lambda look=look, p=p: girl_frame(look, p)
    return out
