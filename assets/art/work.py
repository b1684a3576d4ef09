"""Work scene pictures: the shopkeeper with the luck mallet, the guests, the special guest,
the shop floor, the counter, the foot shadow, the shop cat and the two coupon items."""
from svg import doc, g, path, circle, ellipse, rect, star, shade, n, INK, rad_grad, text, poly
import palette as P
import chibi
from chibi import pose, Figure, place, dizzy_stars
import people
import scenes

PLAYER_W, PLAYER_H, PLAYER_PX = 256, 240, 2.0
GUEST_W, GUEST_H, GUEST_PX = 280, 210, 1.7
LOOK_UNITS = {"octopus": 112}   # figures taller than 100 units are scaled down to the same height


def figure_px(look, px):
    return px * 100 / LOOK_UNITS.get(look.get("head"), 100)


def standing(look, p, w, h, px):
    px = figure_px(look, px)
    return doc(w, h, place(Figure(look, px).draw(p), w / 2, h, px))


# --- the shopkeeper --------------------------------------------------------------------------
def player_poses():
    # the mallet hangs forward from the hand while walking and waiting
    walk = [
        pose(lf=(24, 8), lb=(-22, 6), ab=(24, 10), af=(-14, 20), mallet=30, bob=0),
        pose(lf=(4, 0), lb=(14, 55), ab=(4, 10), af=(0, 20), mallet=40, bob=-2),
        pose(lf=(-22, 6), lb=(24, 8), ab=(-20, 10), af=(14, 20), mallet=52, bob=0),
        pose(lf=(14, 55), lb=(4, 0), ab=(4, 10), af=(0, 20), mallet=40, bob=-2),
    ]
    return {
        "Idle_0": pose(lf=(6, 0), lb=(-6, 0), ab=(-6, 14), af=(8, 22), mallet=40),
        "Idle_1": pose(lf=(6, 0), lb=(-6, 0), ab=(-8, 18), af=(10, 26), mallet=46, bob=-1.2, tilt=-3),
        **{f"Walk_{i}": p for i, p in enumerate(walk)},
        "Attack_0": pose(lf=(16, 10), lb=(-18, 4), ab=(-30, 40), af=(196, -6), mallet=212, lean=-12, arm_under=True,
                         eyes="determined", mouth="grit", tilt=-6),
        "Attack_1": pose(lf=(32, 14), lb=(-30, 0), ab=(-40, 20), af=(100, 0), mallet=100, lean=10,
                         eyes="shut", mouth="open", hip_drop=1.5, whoosh=True),
        "Attack_2": pose(lf=(42, 30), lb=(-34, 0), ab=(-50, 20), af=(52, 0), mallet=62, lean=20, hip_drop=4,
                         eyes="happy", mouth="open", tilt=6, impact=True),
        "Drag_0": pose(lf=(32, 0), lb=(-12, 30), ab=(74, 12), af=(80, 10), lean=-16, eyes="shut", mouth="grit",
                       sweat=True),
        "Drag_1": pose(lf=(22, 14), lb=(-26, 6), ab=(82, 8), af=(70, 16), lean=-20, bob=-1, eyes="shut",
                       mouth="grit", sweat=True, tilt=-4),
    }


def whoosh(px):
    # two speed arcs trailing the swing, drawn in canvas pixels
    cx, cy = PLAYER_W / 2 + 6 * px, PLAYER_H - 60 * px
    arcs = [path(f"M{n(cx - 10)} {n(cy - 58)} A62 62 0 0 1 {n(cx + 62)} {n(cy + 4)}", "none", "#ffffff", 9, opacity="0.85"),
            path(f"M{n(cx - 10)} {n(cy - 58)} A62 62 0 0 1 {n(cx + 62)} {n(cy + 4)}", "none", INK, 2.5),
            path(f"M{n(cx - 2)} {n(cy - 44)} A48 48 0 0 1 {n(cx + 48)} {n(cy + 2)}", "none", INK, 2.0, opacity="0.6")]
    return g(arcs)


def impact(px):
    x, y = PLAYER_W / 2 + 52 * px * 0.86, PLAYER_H - 10
    rays = [path(f"M{n(x + dx * 8)} {n(y + dy * 8)} L{n(x + dx * 22)} {n(y + dy * 22)}", "none", INK, 3)
            for dx, dy in ((-0.7, -0.7), (0, -1), (0.7, -0.7), (1, -0.2))]
    return g(rays + [star(x + 6, y - 30, 9, P.GOLD, INK, 2.5), star(x - 18, y - 22, 6, P.GOLD, INK, 2.2)])


def player_frame(p):
    fig = Figure(people.SHOPKEEPER, PLAYER_PX)
    body = []
    if p.get("whoosh"):
        body.append(whoosh(PLAYER_PX))
    body.append(place(fig.draw(p), PLAYER_W / 2, PLAYER_H, PLAYER_PX))
    if p.get("impact"):
        body.append(impact(PLAYER_PX))
    return doc(PLAYER_W, PLAYER_H, g(body))


# --- guests ----------------------------------------------------------------------------------
def guest_poses(look):
    stoop = look.get("stoop", 0)
    hold = look.get("hold")
    back_hold = look.get("hold_back")
    eyes = "closed" if look.get("tired") else "open"
    common = dict(lean=stoop, hold=hold, hold_back=back_hold)
    af_hold = 40 if hold in ("map", "mic", "phone", "camera") else 12
    return {
        "Walk_0": pose(lf=(22, 6), lb=(-20, 6), ab=(20, 12), af=(-10 + af_hold * 0.5, af_hold), eyes=eyes, wag=0, **common),
        "Walk_1": pose(lf=(-18, 6), lb=(22, 8), ab=(-16, 12), af=(12 + af_hold * 0.5, af_hold), bob=-2, eyes=eyes,
                       wag=-4, **common),
        "Idle_0": pose(lf=(5, 0), lb=(-5, 0), ab=(-4, 14), af=(6, af_hold), eyes=eyes, **common),
        "Idle_1": pose(lf=(5, 0), lb=(-5, 0), ab=(-6, 18), af=(8, af_hold + 6), bob=-1.2, tilt=4, eyes="open",
                       mouth="open" if not look.get("tired") else "o", wag=-5, **common),
        "Down_0": pose(lf=(26, 40), lb=(-6, 20), af=(150, 30), ab=(120, 40), eyes="dizzy", mouth="wavy", wag=6,
                       lying=True),
        "Up_0": pose(lf=(84, 6), lb=(78, 20), af=(-36, 10), ab=(-48, 0), hip_drop=21, lean=-22, eyes="shut",
                     mouth="wavy", tilt=-8),
        "Up_1": pose(lf=(80, 80), lb=(10, 100), af=(30, 30), ab=(-10, 30), hip_drop=10, lean=12, eyes="open",
                     mouth="smile", sweat=True, tilt=6, **{k: v for k, v in common.items() if k != "lean"}),
    }


def lying(look, p, w, h, px):
    """A knocked-down figure: on its back, head to the left, stars circling above the face."""
    px = figure_px(look, px)
    fig = Figure(look, px)
    units = LOOK_UNITS.get(look.get("head"), 100)
    foot = h - look.get("lie_depth", 19) * px
    cx = w / 2 + (units / 2 - 4) * px
    body = place(fig.draw(p), cx, foot, px, rotate=-90, rot_origin=(0, 0))
    head_x, head_y = cx - 80 * px, foot - 22 * px
    return doc(w, h, g([body, dizzy_stars(head_x, head_y - 14, 20 * px, 2.6, phase=20)]))


def guest_frames(prefix, look):
    out = {}
    for name, p in guest_poses(look).items():
        if name == "Down_0":
            out[f"{prefix}_{name}"] = lambda p=p: lying(look, p, GUEST_W, GUEST_H, GUEST_PX)
        elif name == "Up_0":
            out[f"{prefix}_{name}"] = lambda p=p: up_first(look, p)
        else:
            out[f"{prefix}_{name}"] = lambda p=p: standing(look, p, GUEST_W, GUEST_H, GUEST_PX)
    return out


def up_first(look, p):
    # still seeing a star or two while sitting up
    px = figure_px(look, GUEST_PX)
    fig = Figure(look, px)
    body = place(fig.draw(p), GUEST_W / 2 - 8 * px, GUEST_H, px)
    sx, sy = GUEST_W / 2 - 10 * px, GUEST_H - 95 * px
    return doc(GUEST_W, GUEST_H, g([body, star(sx - 14, sy, 7, P.GOLD, INK, 2.2), star(sx + 22, sy - 10, 5.5, P.GOLD, INK, 2)]))


# --- floor, counter, shadow, coupons ---------------------------------------------------------
def counter_svg(w=360, h=200):
    top = 34
    parts = [rect(6, top, w - 12, h - top - 4, P.WOOD, rx=10, sw=4),
             rect(6, top + 40, w - 12, 14, P.WOOD_DARK, rx=0, stroke=None),
             rect(0, 6, w, top + 8, P.WOOD_LIGHT, rx=10, sw=4)]
    for i in range(3):
        x = 26 + i * (w - 52) / 3
        parts.append(rect(x + 6, top + 66, (w - 52) / 3 - 12, h - top - 86, shade(P.WOOD, 0.9), rx=8, sw=3))
    # the cash box and a lucky-cat bell on top
    parts += [rect(w - 120, -30 + top, 80, 36, "#e2b94a", rx=6, sw=3.5),
              rect(w - 112, -24 + top, 64, 12, "#3b3f5c", rx=3, sw=2.5),
              circle(60, top - 16, 14, P.GOLD, INK, 3.5), path("M52 -8 L68 -8", "none", INK, 3)]
    parts.append(star(w / 2, top + 47, 10, P.GOLD, INK, 2.5))
    return g(parts)


def counter():
    w, h = 360, 230
    return doc(w, h, g(counter_svg(w, 200), "translate(0 30)"))


def shadow():
    return doc(128, 40, rad_grad("s", [(0, "#3a2418", 0.45), (0.7, "#3a2418", 0.25), (1, "#3a2418", 0)]) +
               ellipse(64, 20, 62, 18, "url(#s)", None))


def special_glow():
    # a warm ring of light on the floor under the special guest's feet
    return doc(160, 56, rad_grad("sg", [(0, "#fff3b0", 0.0), (0.55, "#ffd54a", 0.55), (0.8, "#ffb300", 0.35),
                                        (1, "#ffb300", 0)]) + ellipse(80, 28, 78, 26, "url(#sg)", None))


def special_marker():
    # a star over the special guest's head, with a soft halo, so it is found in a crowd
    return doc(96, 96, rad_grad("sm", [(0, "#fff6c8", 0.9), (0.6, "#ffd54a", 0.35), (1, "#ffd54a", 0)]) +
               circle(48, 48, 46, "url(#sm)", None) + star(48, 50, 30, P.GOLD, INK, 4) +
               circle(40, 42, 4, "#fffbe6", None))


def carry_marker():
    # a bouncing arrow over the guest on the shopkeeper's shoulder: the one being served
    return doc(80, 88, path("M16 14 L64 14 L64 40 L76 40 L40 80 L4 40 L16 40 Z", "#ff8a5c", INK, 5) +
               path("M24 22 L34 22 L34 44", "none", "#ffd9c4", 5))


CAT = "#f0a55a"
CAT_DARK = "#c97a3a"


def shop_cat(pose):
    """The shop's ginger cat, facing right: "Sit", "Nap", or a walk step "Walk_0" / "Walk_1"."""
    w, h = 160, 120
    parts = []
    if pose == "Nap":
        parts += [path("M36 96 Q10 92 22 74 Q30 66 40 76", "none", INK, 11),
                  path("M36 96 Q10 92 22 74 Q30 66 40 76", "none", CAT, 6),
                  ellipse(78, 90, 46, 22, CAT, INK, 4),
                  path("M62 74 Q66 90 60 108 M82 70 Q86 88 82 110", "none", CAT_DARK, 4),
                  circle(118, 88, 22, CAT, INK, 4),
                  poly([(104, 72), (106, 54), (118, 66)], CAT, INK, 4), poly([(122, 66), (134, 56), (134, 76)], CAT, INK, 4),
                  path("M106 90 Q111 94 116 90 M122 90 Q127 94 132 90", "none", INK, 3),
                  text(142, 50, "z", 22, P.INK_SOFT), text(154, 34, "z", 16, P.INK_SOFT)]
        return doc(w, h, g(parts))
    sitting = pose == "Sit"
    step = pose == "Walk_1"
    tail = "M40 84 Q8 70 20 36" if sitting else "M38 70 Q10 58 16 30"
    parts += [path(tail, "none", INK, 12), path(tail, "none", CAT, 7)]
    if sitting:
        parts += [ellipse(70, 86, 34, 28, CAT, INK, 4), ellipse(88, 108, 12, 7, CAT, INK, 4)]
    else:
        fore, hind = (0, 10) if step else (10, 0)
        for x, dx in ((50, hind), (62, -hind), (92, fore), (104, -fore)):
            parts.append(path(f"M{x} 88 L{x + dx} 112", "none", INK, 11))
            parts.append(path(f"M{x} 88 L{x + dx} 112", "none", CAT, 6))
        parts += [ellipse(76, 80, 40, 20, CAT, INK, 4)]
    parts += [path("M62 66 Q66 78 62 92 M80 64 Q84 76 80 94", "none", CAT_DARK, 4)]
    hx, hy = (92, 52) if sitting else (112, 62)
    parts += [circle(hx, hy, 22, CAT, INK, 4),
              poly([(hx - 16, hy - 10), (hx - 14, hy - 32), (hx - 2, hy - 20)], CAT, INK, 4),
              poly([(hx + 4, hy - 20), (hx + 16, hy - 32), (hx + 17, hy - 9)], CAT, INK, 4),
              circle(hx - 6, hy - 2, 3.2, INK, None), circle(hx + 9, hy - 2, 3.2, INK, None),
              path(f"M{hx - 2} {hy + 7} Q{hx + 1.5} {hy + 10} {hx + 5} {hy + 7}", "none", INK, 2.5),
              circle(hx - 12, hy + 6, 4, P.PINK, None), circle(hx + 15, hy + 6, 4, P.PINK, None)]
    return doc(w, h, g(parts))


def shop_floor():
    return scenes.wide_floor()


def coupon(kind):
    main = P.RED if kind == "discount" else P.TEAL
    parts = [g([path("M24 64 L232 64 L232 106 Q212 128 232 150 L232 192 L24 192 L24 150 Q44 128 24 106 Z",
                     shade(main, 1.0), INK, 5),
                path("M40 78 L216 78 L216 178 L40 178 Z", "none", shade(main, 1.5), 3, stroke_dasharray="8 6")],
               "rotate(-8 128 128)")]
    if kind == "discount":
        parts.append(g([circle(128, 128, 36, P.GOLD, INK, 4),
                        text(128, 144, "折", 44, INK)], "rotate(-8 128 128)"))
    else:
        parts.append(g([rect(94, 104, 68, 52, P.CREAM, rx=6, sw=4), path("M94 118 L162 118", "none", INK, 3),
                        path("M128 104 L128 156", "none", P.RED, 6), star(172, 92, 14, P.GOLD, INK, 3)],
                       "rotate(-8 128 128)"))
    return doc(256, 256, g(parts))


def images():
    out = {}
    for name, p in player_poses().items():
        out[f"Image/Work/Player/Player_{name}"] = lambda p=p: player_frame(p)
    for t, look in enumerate(people.GUESTS):
        for name, fn in guest_frames(f"Guest{t}", look).items():
            out[f"Image/Work/Guest/{name}"] = fn
    for name, fn in guest_frames("Special", people.SPECIAL).items():
        out[f"Image/Work/Special/{name}"] = fn
    out["Image/Work/Shop_Floor"] = shop_floor
    out["Image/Work/Counter"] = counter
    out["Image/Work/Shadow"] = shadow
    out["Image/Work/Special_Glow"] = special_glow
    out["Image/Work/Special_Marker"] = special_marker
    out["Image/Work/Carry_Marker"] = carry_marker
    for pose in ("Sit", "Nap", "Walk_0", "Walk_1"):
        out[f"Image/Work/Cat/Cat_{pose}"] = lambda pose=pose: shop_cat(pose)
    out["Image/Work/Item_Discount"] = lambda: coupon("discount")
    out["Image/Work/Item_Product"] = lambda: coupon("product")
    return out
