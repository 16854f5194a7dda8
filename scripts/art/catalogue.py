"""Every named sprite: its path (under data/assets, without .png), its size and how it is drawn."""
import raster as r
from glyphs import *  # noqa: F401,F403
from kinds import KINDS, ROLES, ROLE_OF
from skills import SKILLS
from powerups import POWERUPS
import paint
from frames import frames

PLAYER, ENEMY, NEUTRAL = hx("3f7fe0"), hx("d9473f"), hx("8d969e")
TIERS = [BRONZE, SILVER, GOLD, hx("b57cf2")]
CARD_UNITS = ["Archer", "Ballista", "Bomberman", "Catapult", "Cleric", "Knight", "Mammoth", "Marksman", "Ninja",
              "Shieldman", "Wasp", "Wolf"]
CARD_SPELLS = ["EnergyBottleSpell", "FireballSpell", "IceRainSpell", "TotemSpell"]
AVATAR_UNITS = ["Archer", "Catapult", "Knight", "Mammoth", "Marksman", "Shieldman", "Wasp", "Wolf"]
COUNTRIES = {"North": hx("5a8fc8"), "West": hx("5aa469"), "South": hx("e0913a"), "East": hx("c8506a")}
RARITY = {"Small": hx("7fb35a"), "Rare": hx("3f8fe0"), "Epic": hx("9b59d6"), "Legendary": hx("f0a028"),
          "Victory": hx("e0c341"), "Bonus": hx("3fc1b0")}
LEAGUES = {"Wood": WOOD, "Bronze": BRONZE, "Silver": SILVER, "Gold": GOLD, "Diamond": GEM, "Legend": hx("b57cf2")}


def skipit(b):
    return [(b.circle(0, 0, 0.4), hx("3fc1e0")), (b.circle(0, 0, 0.33), hx("7fe0f5")),
            (b.poly([(-0.22, -0.18), (0.0, 0.0), (-0.22, 0.18)]), WHITE), (b.poly([(0.0, -0.18), (0.22, 0.0), (0.0, 0.18)]), WHITE)]


def coins(b):
    return coin(b, 0, 0, 0.38)


def coin_pile(count):
    spots = [(0, 0.16), (-0.22, 0.2), (0.22, 0.2), (-0.1, -0.06), (0.12, -0.04), (0, -0.26)][:count]
    return lambda b: [layer for x, y in spots for layer in coin(b, x, y, 0.2 if count > 1 else 0.38)]


def gem_pile(count):
    spots = [(0, 0.05), (-0.24, 0.2), (0.24, 0.2), (-0.12, -0.2), (0.14, -0.22)][:count]
    return lambda b: [layer for x, y in spots for layer in gem(b, x, y, 0.44 if count > 1 else 0.8)]


def gems(b):
    return gem(b, 0, 0, 0.8)


def skipit_pile(count):
    return lambda b: [layer for i in range(count) for layer in
                      [(shape, color) for shape, color in skipit(Box(b.cx + (i - (count - 1) / 2) * b.s * 0.3, b.cy, b.s * (0.8 if count == 1 else 0.6)))]]


def card_stack(b):
    return card(b, -0.12, 0.02, 0.42, hx("3f7fe0"), -12) + card(b, 0.12, 0.0, 0.42, hx("d8467a"), 10)


def card_pack(color):
    def draw(b):
        return [(b.poly([(-0.3, -0.42), (0.3, -0.42), (0.34, 0.42), (-0.34, 0.42)]), r.shade(color, 0.75)),
                (b.poly([(-0.26, -0.36), (0.26, -0.36), (0.29, 0.36), (-0.29, 0.36)]), color),
                (b.rrect(-0.34, -0.44, 0.34, -0.34, 0.02), r.shade(color, 1.3)), (b.rrect(-0.36, 0.34, 0.36, 0.44, 0.02), r.shade(color, 1.3)),
                (b.star(0, 0, 0.18, 0.08), WHITE)]
    return draw


def chest_of(body, band, lock):
    return lambda b: chest(b, 0, 0.04, 0.8, body, band, lock)


WOODEN, SILVER_CHEST, GOLDEN = chest_of(WOOD, STEEL_DARK, SILVER), chest_of(hx("8a99a8"), STEEL, GOLD), chest_of(hx("e0a13a"), hx("b06a1a"), hx("fff1a0"))


def shield_item(b):
    return heater(b, 0, 0, 0.66, 0.8, hx("4fb3e8"), STEEL)


def bricks(b):
    return brick(b, -0.2, 0.2, 0.4) + brick(b, 0.2, 0.2, 0.4) + brick(b, 0, -0.02, 0.4)


def ticket_item(b):
    return ticket(b, 0, 0, 0.8, hx("e0505a")) + sword(b, -0.05, 0.02, 0.34, -40) + sword(b, 0.05, 0.02, 0.34, 40)


def raid_point(b):
    return [(b.rrect(-0.3, -0.42, -0.24, 0.44, 0.02), WOOD_DARK), (b.poly([(-0.24, -0.4), (0.36, -0.26), (-0.24, -0.06)]), hx("e0505a"))]


def no_ads(b):
    return [(b.rrect(-0.38, -0.26, 0.38, 0.26, 0.08), WHITE), (b.rrect(-0.3, -0.18, 0.3, 0.18, 0.05), INK),
            (b.poly([(-0.22, 0.1), (-0.12, -0.12), (-0.02, 0.1)]), WHITE), (b.rrect(0.04, -0.12, 0.2, 0.1, 0.06), WHITE),
            (b.ring(0, 0, 0.44, 0.07), hx("e53935")), (b.line(-0.3, 0.3, 0.3, -0.3, 0.07), hx("e53935"))]


def unit_unlock(b):
    return padlock(b, 0, 0.05, 0.8, True)


def booster(picture):
    return lambda b: [(b.circle(0, 0, 0.42), hx("3a2e5a"))] + picture(Box(b.cx, b.cy, b.s * 0.7))


def some_booster(b):
    return [(b.circle(0, 0, 0.42), hx("3a2e5a")), (b.star(0, 0, 0.3, 0.13), GOLD)]


def builder(b):
    return bricks(Box(b.cx, b.cy + b.s * 0.1, b.s * 0.8)) + hammer(b, 0.1, -0.1, 0.7)


def rocket_item(b):
    return rocket(b, 0, -0.04, 0.85)


def late_rocket(b):
    return rocket(b, 0, -0.04, 0.85, GOLD, hx("8e44d1"))


def mega(b):
    return GOLDEN(b) + [(b.star(0.3, -0.32, 0.14, 0.06), WHITE)]


def spells_offer(b):
    return potion(b, -0.2, 0.05, 0.6, hx("2f9bff")) + potion(b, 0.2, 0.05, 0.6, hx("e53935"))


def gems_chest(b):
    return GOLDEN(b) + gem(b, 0, -0.32, 0.4)


def energy_tip(b):
    return [(b.rrect(-0.42, 0.18, 0.42, 0.36, 0.08), INK), (b.rrect(-0.38, 0.22, -0.2, 0.32, 0.05), hx("e53935"))] + bolt(b, 0, -0.14, 0.55)


def card_tip(b):
    return card(b, -0.06, 0.0, 0.5, hx("3f7fe0"), -8) + padlock(b, 0.22, 0.2, 0.42, True)


def flag(stripes):
    """A waving flag on a pole; `stripes` draws the cloth's pattern into the cloth's rectangle."""
    def draw(canvas):
        w = canvas.width
        b = Box(w / 2, w / 2, w)
        cloth = b.rrect(-0.34, -0.36, 0.42, 0.16, 0.04)
        canvas.fill(b.rrect(-0.42, -0.44, -0.36, 0.46, 0.02), WOOD_DARK)
        canvas.fill(b.circle(-0.39, -0.44, 0.04), GOLD)
        canvas.fill(offset(cloth, w * 0.012, w * 0.02), (0, 0, 0, 60))
        for shape, color in stripes(b):
            canvas.fill(shape & cloth, color)
    return draw


FLAGS = {
    "North": flag(lambda b: [(b.rect_all(), hx("2f6f7a")), (b.rrect(-0.18, -0.4, -0.06, 0.2), hx("f2c94c")), (b.rrect(-0.4, -0.16, 0.5, -0.04), hx("f2c94c"))]),
    "West": flag(lambda b: [(b.rect_all(), hx("2f8f4f")), (b.rrect(-0.4, -0.16, 0.5, -0.04), GOLD)]),
    "South": flag(lambda b: [(b.rect_all(), hx("e0913a")), (b.poly([(-0.4, 0.2), (0.5, -0.4), (0.5, 0.2)]), hx("c0392b"))]),
    "East": flag(lambda b: [(b.rect_all(), hx("7a3f8f")), (b.star(0.04, -0.1, 0.16, 0.07), WHITE)]),
    "Unknown": flag(lambda b: [(b.rect_all(), hx("cfd6dc")), (b.rrect(-0.02, -0.32, 0.1, -0.06, 0.04), INK), (b.circle(0.04, 0.04, 0.05), INK),
                               (b.arc(0.04, -0.22, 0.09, -90, 100, 0.06), INK)]),
}
Box.rect_all = lambda self: self.rrect(-0.5, -0.5, 0.5, 0.5)


# ---- how each family is laid out -------------------------------------------

def soft_particle(canvas):
    """A white disc whose alpha falls smoothly to nothing at its rim: what a particle without a picture of its own draws."""
    centre, rings = canvas.width / 2.0, 32

    def alpha(d):  # the wanted opacity at a fraction d of the radius from the centre
        return 0.98 * (1.0 - d) ** 1.6

    covered = 0.0
    for i in range(rings):
        # Translucent discs, widest first; each adds what the profile asks at its inner neighbour's radius.
        wanted = alpha(1.0 - (i + 1) / rings)
        step = 1.0 - (1.0 - wanted) / (1.0 - covered)
        covered = wanted
        canvas.fill(r.circle(centre, centre, centre * (1.0 - i / rings)), (255, 255, 255, max(1, int(round(step * 255)))))


def icon(picture, color, round_=False):
    def draw(canvas):
        (paint.disc if round_ else paint.badge)(canvas, color)
        w = canvas.width
        paint.glyph(canvas, picture, w / 2, w / 2, w * 0.7, r.shade(color, 0.72))
    return draw


def item(picture):
    """A free-standing object, no background: currencies, chests, rewards."""
    def draw(canvas):
        w = canvas.width
        paint.glyph(canvas, picture, w / 2, w / 2, w * 0.92, (0, 0, 0, 55))
    return draw


def received(picture):
    def draw(canvas):
        w = canvas.width
        paint.glyph(canvas, picture, w / 2, w / 2, w * 0.92, (0, 0, 0, 55))
        canvas.fill(r.circle(w * 0.74, w * 0.74, w * 0.2), WHITE)
        canvas.fill(r.circle(w * 0.74, w * 0.74, w * 0.16), hx("3fb35a"))
        canvas.fill(r.polyline([(w * 0.66, w * 0.74), (w * 0.72, w * 0.8), (w * 0.83, w * 0.67)], w * 0.045), WHITE)
    return draw


def unit_card(kind, side, tier=None):
    def draw(canvas):
        w = canvas.width
        rim = TIERS[tier - 1] if tier else r.shade(side, 0.65)
        canvas.fill(r.rounded_rect(0, 0, w, w, w * 0.12), rim)
        canvas.fill(r.rounded_rect(w * 0.06, w * 0.06, w * 0.94, w * 0.94, w * 0.08), r.shade(side, 1.25), r.shade(side, 0.85))
        paint.glyph(canvas, KINDS[kind], w / 2, w * (0.45 if tier else 0.5), w * 0.66, r.shade(side, 0.6))
        if tier:
            paint.pips(canvas, tier, TIERS[tier - 1], 0.84, 0.09)
    return draw


def target_marker(kind, side):
    def draw(canvas):
        w = canvas.width
        canvas.fill(r.circle(w / 2, w / 2, w * 0.47), WHITE)
        canvas.fill(r.circle(w / 2, w / 2, w * 0.41), side)
        paint.glyph(canvas, KINDS[kind], w / 2, w / 2, w * 0.6, r.shade(side, 0.65))
    return draw


def preview(kind):
    def draw(canvas):
        w = canvas.width
        paint.scene(canvas, hx("7cc4f5"), hx("d5f0ff"), hx("6fbf3f"))
        canvas.fill(r.ellipse(w * 0.5, w * 0.8, w * 0.26, w * 0.06), (0, 0, 0, 50))
        paint.glyph(canvas, KINDS[kind], w / 2, w * 0.5, w * 0.62, (0, 0, 0, 40))
    return draw


def portrait(picture, color, size=0.62):
    def draw(canvas):
        w = canvas.width
        paint.disc(canvas, color)
        paint.glyph(canvas, picture, w / 2, w / 2, w * size, r.shade(color, 0.72))
    return draw


def person(country, index):
    """A head and shoulders, varied by index: skin, hair and shirt."""
    # Past the sixth, the colours would repeat: each further round shifts hair, shirt and cut.
    round_ = index // 7
    skin = SKINS[(index * 2 + len(country)) % 6]
    hair, shirt = HAIR[(index + len(country) + round_ * 3) % 6], SHIRTS[(index * 5 + round_ * 2) % 6]
    long_hair = (index + round_) % 2 == 0

    def picture(b):
        out = [(b.ellipse(0, 0.46, 0.36, 0.26), shirt)]
        if long_hair:
            out.append((b.rrect(-0.25, -0.28, 0.25, 0.2, 0.12), hair))
        out += [(b.circle(0, -0.04, 0.22), skin), (b.ellipse(0, -0.2, 0.24, 0.12) & b.rrect(-0.3, -0.4, 0.3, -0.14), hair)]
        return out + face_eyes(b, 0, -0.02, 0.5)
    return portrait(picture, COUNTRIES[country], 0.9)


def league(color):
    def draw(canvas):
        w = canvas.width
        b = Box(w / 2, w / 2, w)
        paint.layers(canvas, heater(b, 0, 0.02, 0.8, 0.92, r.shade(color, 1.15), r.shade(color, 0.7)), (0, 0, 0, 50))
        paint.layers(canvas, [(b.star(0, -0.06, 0.2, 0.09), WHITE)])
    return draw


def bar_reward(level):
    chests = [WOODEN, SILVER_CHEST, GOLDEN, mega]
    return item(chests[level - 1])


def scene_image(picture, top, bottom):
    def draw(canvas):
        w = canvas.width
        canvas.fill(r.rounded_rect(0, 0, w, canvas.height, w * 0.08), top, bottom)
        canvas.fill(r.circle(w / 2, canvas.height / 2, w * 0.4), r.shade(top, 1.25))
        paint.glyph(canvas, picture, w / 2, canvas.height / 2, w * 0.7, (0, 0, 0, 50))
    return draw


def backdrop(sky_top, sky_bottom, far, near, wall, night=False):
    """A full-screen portrait backdrop: sky, two rows of hills and a castle on the far one."""
    def draw(canvas):
        w, h = canvas.width, canvas.height
        canvas.fill(r.rect(0, 0, w, h), sky_top, sky_bottom)
        if night:
            for i in range(24):
                x, y = (i * 0.618 + 0.05) % 1.0, ((i * i * 0.137 + i * 0.41) % 1.0) * 0.45
                canvas.fill(r.star(w * x, h * y, w * 0.012, w * 0.005, 4), hx("fff6d0"))
            canvas.fill(r.circle(w * 0.78, h * 0.12, w * 0.07), hx("fff3c0"))
        else:
            canvas.fill(r.circle(w * 0.78, h * 0.12, w * 0.08), hx("fff1a8"))
            for cx, cy, s in ((0.22, 0.16, 1.0), (0.6, 0.26, 0.7)):
                canvas.fill(r.union(r.circle(w * cx, h * cy, w * 0.06 * s), r.circle(w * (cx + 0.07 * s), h * cy - w * 0.03 * s, w * 0.07 * s),
                                    r.circle(w * (cx + 0.15 * s), h * cy, w * 0.055 * s)), hx("ffffff", 230))
        canvas.fill(r.ellipse(w * 0.2, h * 0.72, w * 0.8, h * 0.16), far)
        canvas.fill(r.ellipse(w * 0.95, h * 0.74, w * 0.7, h * 0.14), far)
        b = Box(w * 0.62, h * 0.57, w * 0.42)
        paint.layers(canvas, [(b.rrect(-0.42, -0.3, -0.18, 0.5, 0), wall), (b.rrect(0.18, -0.3, 0.42, 0.5, 0), wall),
                              (b.rrect(-0.3, -0.05, 0.3, 0.5, 0), r.shade(wall, 0.9)),
                              (b.poly([(-0.46, -0.3), (-0.3, -0.62), (-0.14, -0.3)]), r.shade(wall, 0.75)),
                              (b.poly([(0.14, -0.3), (0.3, -0.62), (0.46, -0.3)]), r.shade(wall, 0.75)),
                              (b.rrect(-0.1, 0.2, 0.1, 0.5, 0.1), r.shade(wall, 0.55))])
        canvas.fill(r.ellipse(w * 0.7, h * 1.0, w * 0.95, h * 0.26), near, r.shade(near, 0.7))
    return draw


def sky_decor(canvas):
    """Clouds and a sun on a clear ground: the menu castle's background, laid over the 3D sky."""
    w, h = canvas.width, canvas.height
    canvas.fill(r.circle(w * 0.8, h * 0.22, w * 0.07), hx("fff1a8"))
    for cx, cy, s in ((0.12, 0.3, 1.0), (0.5, 0.14, 0.8), (0.66, 0.55, 0.6)):
        canvas.fill(r.union(r.circle(w * cx, h * cy, w * 0.05 * s), r.circle(w * (cx + 0.06 * s), h * cy - w * 0.025 * s, w * 0.06 * s),
                            r.circle(w * (cx + 0.13 * s), h * cy, w * 0.045 * s)), hx("ffffff", 235))


def catalogue():
    """path -> (width, height, draw)."""
    sprites = {}

    def add(path, size, draw):
        sprites[path] = (size, size, draw)

    for kind, picture in KINDS.items():
        add("Icons/Abilities/" + kind, 128, icon(picture, ROLES[ROLE_OF[kind]]))
    for name, picture in SKILLS.items():
        add("Icons/Skills/" + name, 128, icon(picture, hx("5a4696"), True))
    add("Icons/Targets/Ground", 128, icon(lambda b: [(b.rrect(-0.42, 0.26, 0.42, 0.36, 0.03), WOOD)] + KINDS["Knight"](Box(b.cx, b.cy - b.s * 0.08, b.s * 0.7)), hx("5a8a3a"), True))
    add("Icons/Targets/GroundAndAir", 128, icon(lambda b: [(b.rrect(-0.42, 0.26, 0.42, 0.36, 0.03), WOOD)] + KINDS["Knight"](Box(b.cx - b.s * 0.16, b.cy, b.s * 0.55))
                                              + KINDS["Wasp"](Box(b.cx + b.s * 0.2, b.cy - b.s * 0.22, b.s * 0.4)), hx("3a7aa8"), True))
    add("Icons/Targets/Buildings", 128, icon(lambda b: castle(b, 0, 0, 0.8), hx("8a5a3a"), True))

    for kind in CARD_UNITS + CARD_SPELLS:
        add("Cards/" + kind, 128, unit_card(kind, PLAYER))
        add("Cards/%s_Enemy" % kind, 128, unit_card(kind, ENEMY))
        add("Cards/Targets/%s_Player" % kind, 128, target_marker(kind, PLAYER))
        add("Cards/Targets/%s_Enemy" % kind, 128, target_marker(kind, ENEMY))
        add("Cards/Previews/" + kind, 256, preview(kind))
    for kind in CARD_UNITS:
        for tier in range(1, 5):
            add("Cards/%s_T%d" % (kind, tier), 128, unit_card(kind, PLAYER, tier))
            add("Cards/%s_Enemy_T%d" % (kind, tier), 128, unit_card(kind, ENEMY, tier))

    for kind in AVATAR_UNITS:
        add("Avatars/Player/" + kind, 128, portrait(KINDS[kind], PLAYER))
        add("Avatars/Player/%s_Big" % kind, 256, portrait(KINDS[kind], PLAYER))
    add("Avatars/Bot", 128, portrait(lambda b: robot(b, 0, 0.08, 0.8), NEUTRAL))
    add("Avatars/Enemy", 128, portrait(KINDS["Knight"], ENEMY))
    add("Avatars/Story", 128, portrait(lambda b: [head(b, 0, 0.1, 0.6)] + face_eyes(b, 0, 0.1, 0.5) + crown(b, 0, -0.26, 0.5), hx("6a4a9a")))
    for country in COUNTRIES:
        for index in range(1, 11):
            add("Avatars/Countries/%s/%d" % (country, index), 128, person(country, index))
    for name, draw in FLAGS.items():
        add("Flags/" + name, 128, draw)

    for name, color in RARITY.items():
        add("Packs/%s_Big" % name, 256, item(card_pack(color)))
        add("Packs/%s_Small" % name, 128, item(card_pack(color)))
    for name, picture in (("ChestWooden", WOODEN), ("ChestSilver", SILVER_CHEST), ("ChestGolden", GOLDEN)):
        add("Packs/%s_Big" % name, 256, item(picture))
        add("Packs/%s_Small" % name, 128, item(picture))

    offers = {"Builder": (builder, hx("e0913a")), "EarlyBoost": (rocket_item, hx("3f8fe0")), "GemsChest": (gems_chest, hx("2fb2b8")),
              "LateBoost": (late_rocket, hx("8e44d1")), "Mega": (mega, hx("e0505a")), "Spells": (spells_offer, hx("5a4696"))}
    for name, (picture, color) in offers.items():
        add("Offers/" + name, 256, scene_image(picture, r.shade(color, 1.2), r.shade(color, 0.7)))
        add("Offers/%s_Small" % name, 128, scene_image(picture, r.shade(color, 1.2), r.shade(color, 0.7)))
        add("Offers/%s_Reward" % name, 128, item(picture))

    for i, count in enumerate((1, 2, 4, 6)):
        add("Shop/Coins%d" % i, 128, item(coin_pile(count)))
    for i, count in enumerate((1, 2, 3, 4, 5), 1):
        add("Shop/Gems%d" % i, 128, item(gem_pile(count)))
    for i, count in enumerate((1, 2), 1):
        add("Shop/Skipits%d" % i, 128, item(skipit_pile(count)))

    loot = {"Booster": some_booster, "CardPackVictory": card_pack(RARITY["Victory"]), "CardPackWooden": card_pack(WOOD),
            "CoinsBig": coin_pile(6), "CoinsSmall": coin_pile(2), "Gems": gems, "Shield": shield_item, "Skipit": skipit}
    for name, picture in loot.items():
        add("Loot/" + name, 128, item(picture))
        add("Loot/%s_Received" % name, 128, received(picture))
    for level in range(1, 5):
        add("Invasions/BarReward%d" % level, 128, bar_reward(level))
    for name, color in LEAGUES.items():
        add("Leagues/" + name, 128, league(color))

    rewards = {"BoosterArrows": booster(KINDS["ArrowsHeilSpell"]), "BoosterMeteor": booster(KINDS["MeteorSpell"]),
               "BoosterRage": booster(KINDS["RageSpell"]), "Bricks": bricks, "Cards": card_stack, "CardsPack": card_pack(RARITY["Rare"]),
               "Chest": WOODEN, "Coins": coins, "Gems": gems, "NoAds": no_ads, "PvpTickets": ticket_item, "RaidPoint": raid_point,
               "Shield": shield_item, "Skipit": skipit, "SomeBooster": some_booster, "UnitUnlock": unit_unlock}
    for name, picture in rewards.items():
        add("Rewards/" + name, 128, item(picture))
    sprites["UI/Backgrounds/Splash"] = (270, 480, backdrop(hx("1b2140"), hx("4a3a6a"), hx("2b2f4a"), hx("1c2033"), hx("3a3f5c"), True))
    sprites["Castles/Backdrop"] = (512, 256, sky_decor)
    sprites["UI/Backgrounds/Menu"] = (270, 480, backdrop(hx("6fb8ee"), hx("d4efff"), hx("8cc66a"), hx("5fa347"), hx("d9d2c5")))
    add("Tutorial/CardUnlockTip", 128, icon(card_tip, hx("3f8fe0"), True))
    add("Tutorial/NoEnergyTip", 128, icon(energy_tip, hx("e0913a"), True))
    add("Particles/Soft", 64, soft_particle)
    for name, (picture, color, mark, mark_color) in POWERUPS.items():
        add("Powerups/" + name, 256, icon(picture, color))
        add("Powerups/%s_Type" % name, 128, icon(mark, mark_color, True))
    sprites.update(frames())
    return sprites
