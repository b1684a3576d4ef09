"""Who the chibi figures are: the shopkeeper, the eight guest types, the special guest and
阿星's nine looks. Only colours and parts live here; poses live with the scenes."""
import palette as P

SHOPKEEPER = dict(skin=P.SKIN, hair="#5a3a2c", hair_style="short", eye="#6b3f2e", top="#fbf3e4",
                  sleeve="#fbf3e4", bottom="#4c5d7a", lower="pants", legs_col="#4c5d7a", shoes="#8a5234",
                  apron="#2f7873", extras=("apron",), hats=("headband",), band=P.RED)

# lie_depth: how high (in figure units) the body's middle line lies in the knocked-down frame, so
# whatever is behind the back or head (hair, pack, hood) rests on the bottom edge, not past it.
GUESTS = [
    # 0 an office worker on his way home from overtime: loose tie, briefcase, tired
    dict(skin=P.SKIN, hair="#4a3a36", hair_style="bald", eye="#4a3a36", top="#f4f1ea", sleeve="#f4f1ea",
         bottom="#6a6d7c", legs_col="#6a6d7c", shoes="#3d3433", extras=("collar", "tie"), tie="#3d6fa8",
         hats=("glasses",), hold="briefcase", tired=True, lie_depth=19.5),
    # 1 a high-school student after class: uniform, backpack, ponytail
    dict(skin=P.SKIN, hair="#3b2b2b", hair_style="ponytail", eye="#5b3a2e", top="#ffffff", sleeve="#ffffff",
         bottom="#34497a", lower="skirt", legs_col=P.SKIN, socks="#ffffff", shoes="#3d3433",
         extras=("sailor", "backpack"), collar="#34497a", tie=P.RED, pack="#e58a4a", hold="phone", lie_depth=26.5),
    # 2 a grandma with her market basket: grey bun, flowery top
    dict(skin=P.SKIN, hair="#c9c4c0", hair_style="bun", eye="#5b3a2e", top="#f0a3a8", sleeve="#f0a3a8",
         bottom="#6b5a6e", legs_col="#6b5a6e", shoes="#8a5234", extras=("buttons",), hold="basket", stoop=8, lie_depth=23),
    # 3 a fisherman just off the boat: tanned, rain jacket, boots, today's catch
    dict(skin=P.SKIN_TAN, hair="#3a2a22", hair_style="short", eye="#3a2a22", top="#f2c23c", sleeve="#f2c23c",
         bottom="#3d5a80", legs_col="#3d5a80", shoes="#2f4050", socks="#2f4050", hats=("fisher",), hat="#e0a92e",
         extras=("buttons",), hold="fish", lie_depth=22.5),
    # 4 an orange cat in a long coat
    dict(head="cat", skin="#f0a04a", skin_light=P.CREAM, hand="#f0a04a", top="#b98a5a", sleeve="#b98a5a",
         coat="#b98a5a", bottom="#b98a5a", legs_col="#f0a04a", shoes="#f0a04a", extras=("buttons", "scarf"),
         scarf="#2f7873", tail=True, hats=(), lie_depth=21.5),
    # 5 a lost tourist: bucket hat, loud shirt, shorts, camera and map
    dict(skin=P.SKIN, hair="#c9874a", hair_style="short", eye="#4a7ab0", top="#4fb0a5", sleeve="#4fb0a5",
         short_sleeve=True, bottom="#d8c49a", lower="shorts", legs_col=P.SKIN, socks="#ffffff", shoes="#b8443e",
         hats=("bucket",), hat="#e8dcb5", extras=("stripes", "backpack"), stripe="#f7e27a", pack="#7a8fb0",
         hold="map", hold_back="camera", lie_depth=23.5),
    # 6 an idol in disguise: cap, sunglasses, mask, fooling nobody
    dict(skin=P.SKIN, hair="#e07a9a", hair_style="long", eye="#8a4a7a", top="#b49ad6", sleeve="#b49ad6",
         bottom="#3b3348", lower="skirt", legs_col="#3b3348", shoes="#ffffff", hats=("cap", "sunglasses", "mask"),
         hat="#3b3348", badge=P.PINK, extras=("stripes",), stripe="#d6c6ee", hold="mic", lie_depth=24),
    # 7 an octopus gentleman in a top hat
    dict(head="octopus", skin="#c46a9a", skin2="#c46a9a", hand="#c46a9a", hair="#c46a9a", eye="#3b2b2b",
         top="#3b3f5c", sleeve="#3b3f5c", bottom="#3b3f5c", legs="tentacle", extras=("vest", "bowtie"),
         vest="#e2b94a", tie=P.RED, hats=("tophat", "monocle"), hat="#2b2b3a", band="#b8443e", hold="cane",
         lower="none", lie_depth=25.5),
]

SPECIAL = dict(head="hood", hood="#5b4a7a", skin=P.SKIN, hand=P.SKIN, top="#5b4a7a", sleeve="#5b4a7a",
               coat="#4a3c66", bottom="#4a3c66", legs_col="#3b3048", shoes="#6b4a3a", extras=("scarf", "bag"),
               scarf="#e0a92e", bag="#8a5234", hold="lamp", lie_depth=25)

# 阿星 gains one thing per common chapter; later looks keep what the earlier ones gave her.
AXING_BASE = dict(skin=P.SKIN, hair="#4b4a7e", hair_style="twintails", eye="#8a5a3a", top="#fde7a8",
                  sleeve="#fde7a8", bottom="#fde7a8", lower="dress", legs_col=P.SKIN, socks="#ffffff",
                  shoes="#c8664c", extras=(), hats=())

AXING_STEPS = [
    dict(hats=("old_pin",)),                                          # 0 a faded old star hairpin
    dict(extras=("apron",), apron="#fffaf2", apron_print="#f07f94"),      # 1 阿嬤's flowered apron
    dict(hats=("star_pin",)),                                         # 2 the new star pin replaces the old one
    dict(hold="lantern"),                                             # 3 a small lantern
    dict(extras=("apron", "scarf"), scarf=P.RED, scarf_tail=30),      # 4 a red scarf, far too long
    dict(hats=("star_pin", "tail_ribbons"), ribbon=P.GOLD),           # 5 gold festival ribbons in her tails
    dict(bells=True),                                                 # 6 little bells on her wrists
    dict(extras=("apron", "shawl", "scarf"), shawl="#4e62a8"),        # 7 a shawl sewn with stars
]


def axing_look(level):
    """阿星's look 0..8; 8 is her true form."""
    if level >= 8:
        return dict(AXING_BASE, hair="#f2d27a", eye="#c98f2b", top="#fffaf0", sleeve="#fffaf0", bottom="#fffaf0",
                    socks=None, shoes="#f4c04e", extras=("ribbon",), ribbon="#f4c04e",
                    hats=("star_pin", "crown_stars"), hold="letter", true_form=True)
    look = dict(AXING_BASE)
    for step in AXING_STEPS[:level + 1]:
        look.update(step)
    return look
