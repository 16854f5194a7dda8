"""One picture per unit, spell and building kind, shared by every sprite that shows the kind
(ability icons, cards, avatars, previews, target markers)."""
import raster as r
from glyphs import *  # noqa: F401,F403 (the parts and the palette)


def knight(b):
    return heater(b, -0.12, 0.06, 0.5, 0.62, STEEL, GOLD_DARK) + sword(b, 0.18, 0.0, 0.85, 20)


def knight_hero(b):
    return knight(b) + crown(b, -0.12, -0.36, 0.34)


def archer(b):
    return bow(b, -0.05, 0.0, 0.85, 20) + arrow(b, -0.28, 0.28, 0.3, -0.3)


def archer_hero(b):
    return archer(b) + crown(b, 0.22, 0.28, 0.28)


def marksman(b):
    return [(b.ring(0, 0, 0.36, 0.07), INK), (b.line(0, -0.46, 0, -0.14, 0.06), INK), (b.line(0, 0.14, 0, 0.46, 0.06), INK),
            (b.line(-0.46, 0, -0.14, 0, 0.06), INK), (b.line(0.14, 0, 0.46, 0, 0.06), INK), (b.circle(0, 0, 0.07), hx("e53935"))]


def shieldman(b):
    return [(b.rrect(-0.3, -0.42, 0.3, 0.42, 0.1), STEEL_DARK), (b.rrect(-0.24, -0.36, 0.24, 0.36, 0.07), STEEL),
            (b.line(0, -0.36, 0, 0.36, 0.08), STEEL_DARK), (b.line(-0.24, 0, 0.24, 0, 0.08), STEEL_DARK), (b.circle(0, 0, 0.1), GOLD)]


def mammoth(b):
    return [(b.ellipse(-0.22, -0.05, 0.16, 0.22), FUR_DARK), (b.ellipse(0.22, -0.05, 0.16, 0.22), FUR_DARK),
            (b.circle(0, -0.08, 0.28), FUR),
            (b.lines([(0, 0.05), (0.02, 0.25), (-0.04, 0.4), (-0.12, 0.42)], 0.13), FUR),
            (b.arc(-0.2, 0.08, 0.2, 180, 260, 0.07), WHITE), (b.arc(0.2, 0.08, 0.2, 100, 180, 0.07), WHITE)] + \
        face_eyes(b, 0, -0.12, 0.5)


def wasp(b):
    body = b.ellipse(0.05, 0.1, 0.2, 0.28)
    stripes = [(body & b.rrect(-0.3, y, 0.4, y + 0.08, 0), INK) for y in (0.0, 0.16, 0.3)]
    return [(b.ellipse(-0.16, -0.22, 0.2, 0.11), hx("e6f6ff")), (b.ellipse(0.24, -0.22, 0.2, 0.11), hx("e6f6ff")),
            (body, hx("ffc107"))] + stripes + [(b.circle(0.05, -0.22, 0.13), INK),
                                                (b.poly([(0.0, 0.36), (0.1, 0.36), (0.05, 0.5)]), INK)]


def wolf(b):
    return [(b.poly([(-0.34, -0.42), (-0.1, -0.2), (-0.34, -0.05)]), FUR_DARK),
            (b.poly([(0.34, -0.42), (0.1, -0.2), (0.34, -0.05)]), FUR_DARK),
            (b.poly([(-0.36, -0.12), (0, -0.28), (0.36, -0.12), (0.3, 0.12), (0.1, 0.42), (-0.1, 0.42), (-0.3, 0.12)]), FUR),
            (b.poly([(-0.14, 0.12), (0.14, 0.12), (0.08, 0.42), (-0.08, 0.42)]), hx("dfe3e8")),
            (b.circle(0, 0.36, 0.06), INK)] + face_eyes(b, 0, -0.05, 0.7, hx("ffd54f"))


def bread(b):
    return [(b.rrect(-0.4, -0.22, 0.4, 0.26, 0.2), CRUST), (b.rrect(-0.36, -0.2, 0.36, 0.2, 0.17), BREAD)] + \
        [(b.line(x - 0.06, -0.1, x + 0.06, 0.1, 0.05), CRUST) for x in (-0.2, 0, 0.2)]


def mini_bread(b):
    return [(b.rrect(-0.26, -0.26, 0.26, 0.26, 0.1), CRUST), (b.rrect(-0.2, -0.2, 0.2, 0.2, 0.07), hx("fbe3b6")),
            (b.circle(-0.06, -0.04, 0.04), CRUST), (b.circle(0.08, 0.06, 0.04), CRUST)]


def melee_bot(b):
    return robot(b, 0, 0.05, 0.75) + [(b.circle(0.3, 0.3, 0.14), STEEL_DARK)]


def range_bot(b):
    return robot(b, -0.06, 0.05, 0.7, hx("4ee1ff")) + [(b.rrect(0.2, 0.18, 0.48, 0.3, 0.04), INK)]


def scorpion(b):
    tail = [(0.0, 0.2), (0.3, 0.15), (0.38, -0.1), (0.25, -0.3), (0.05, -0.32)]
    return [(b.lines(tail, 0.1), hx("c9822b")), (b.poly([(0.05, -0.4), (0.1, -0.26), (-0.06, -0.3)]), INK),
            (b.ellipse(-0.08, 0.22, 0.24, 0.14), hx("d99a3d")),
            (b.arc(-0.36, 0.02, 0.1, 200, 520, 0.07), hx("c9822b")), (b.arc(-0.1, -0.02, 0.1, 200, 520, 0.07), hx("c9822b"))]


def jellyfish(b):
    tentacles = [(b.lines([(x, 0.05), (x + 0.05, 0.2), (x - 0.04, 0.33), (x + 0.03, 0.45)], 0.05), VIOLET) for x in (-0.2, -0.07, 0.07, 0.2)]
    return tentacles + [(b.ellipse(0, 0.0, 0.34, 0.3) & b.rrect(-0.4, -0.35, 0.4, 0.08, 0), PINK),
                        (b.ellipse(-0.1, -0.12, 0.08, 0.06), hx("ffd1ea"))]


def cleric(b):
    return [(b.circle(0, 0, 0.38), hx("fff3c4")), (b.rrect(-0.07, -0.28, 0.07, 0.28, 0.02), GOLD_DARK),
            (b.rrect(-0.22, -0.1, 0.22, 0.04, 0.02), GOLD_DARK)]


def electro(b):
    return [(b.circle(0, 0, 0.38), hx("3949ab"))] + bolt(b, 0, 0, 0.75)


def catapult(b):
    return [(b.rrect(-0.38, 0.18, 0.38, 0.3, 0.03), WOOD_DARK), (b.circle(-0.26, 0.32, 0.09), WOOD_DARK), (b.circle(0.26, 0.32, 0.09), WOOD_DARK),
            (b.line(-0.1, 0.2, 0.0, -0.02, 0.07), WOOD), (b.line(0.1, 0.2, 0.0, -0.02, 0.07), WOOD),
            (b.line(0.3, 0.1, -0.3, -0.3, 0.07), WOOD), (b.circle(-0.3, -0.36, 0.11), STEEL_DARK)]


def ballista(b):
    return [(b.arc(0, 0.25, 0.42, -70, 70, 0.08, 0.3), WOOD), (b.line(-0.4, 0.04, 0.4, 0.04, 0.02), WHITE),
            (b.rrect(-0.06, -0.3, 0.06, 0.42, 0.02), WOOD_DARK)] + arrow(b, 0, 0.3, 0, -0.46, 0.05)


def bomb_kind(b):
    return bomb(b, -0.05, 0.08, 0.3)


def bomberman(b):
    return [head(b, -0.08, -0.06, 0.6), (b.rrect(-0.36, -0.16, 0.2, -0.02, 0.06), INK),
            (b.circle(-0.22, -0.09, 0.06), hx("9fe3ff")), (b.circle(0.04, -0.09, 0.06), hx("9fe3ff"))] + bomb(b, 0.22, 0.26, 0.16)


def ninja(b):
    return [head(b, 0, 0, 0.8, INK), (b.rrect(-0.34, -0.1, 0.34, 0.08, 0.06), SKIN),
            (b.circle(-0.13, -0.01, 0.05), INK), (b.circle(0.13, -0.01, 0.05), INK),
            (b.poly([(0.3, -0.2), (0.5, -0.34), (0.44, -0.18)]), hx("e53935"))]


def dummy(b):
    return [(b.rrect(-0.04, -0.1, 0.04, 0.46, 0.02), WOOD_DARK), (b.rrect(-0.36, -0.06, 0.36, 0.04, 0.02), WOOD),
            (b.circle(0, -0.22, 0.18), hx("e8d29a")), (b.ring(0, -0.22, 0.12, 0.04), hx("e53935")), (b.circle(0, -0.22, 0.04), hx("e53935"))]


def castle_defence(b):
    return castle(b, 0, 0.04, 0.8)


def cannon_kind(b):
    return cannon(b, 0, 0.05, 0.9)


def cannon_temporary(b):
    hourglass = [(b.poly([(0.16, -0.44), (0.44, -0.44), (0.3, -0.3)]), GOLD), (b.poly([(0.3, -0.3), (0.44, -0.16), (0.16, -0.16)]), GOLD)]
    return cannon(b, -0.05, 0.1, 0.8) + hourglass


def arrows_hail(b):
    return [layer for x in (-0.24, 0, 0.24) for layer in arrow(b, x, -0.4 + abs(x) * 0.4, x, 0.3 + abs(x) * 0.4, 0.05)]


def energy_bottle(b):
    return potion(b, 0, 0.04, 0.9, hx("2f9bff")) + bolt(b, 0, 0.12, 0.35, WHITE)


def fireball(b):
    return [(b.poly([(-0.42, -0.36), (0.0, -0.12), (0.12, 0.1)]), FLAME), (b.poly([(-0.2, -0.44), (0.12, -0.08), (0.05, 0.05)]), FIRE),
            (b.circle(0.1, 0.12, 0.26), FIRE), (b.circle(0.14, 0.16, 0.15), FLAME)]


def fireball_consumable(b):
    return fireball(b) + [(b.rrect(-0.42, 0.18, -0.14, 0.26, 0.02), WHITE), (b.rrect(-0.32, 0.08, -0.24, 0.36, 0.02), WHITE)]


def ice_rain(b):
    return snowflake(b, 0, -0.08, 0.3) + [(b.line(x, 0.3, x - 0.06, 0.44, 0.05), ICE) for x in (-0.2, 0.0, 0.2)]


def meteor(b):
    return [(b.line(-0.42, -0.42, 0.0, 0.0, 0.1), FLAME), (b.line(-0.2, -0.45, 0.08, -0.1, 0.06), FIRE),
            (b.line(-0.45, -0.2, -0.1, 0.08, 0.06), FIRE),
            (b.regular(0.1, 0.1, 0.26, 7, 0.3), hx("8d6e63")), (b.circle(0.16, 0.16, 0.07), hx("6d4c41")),
            (b.circle(0.02, 0.04, 0.05), hx("6d4c41"))]


def rage(b):
    return flame(b, 0, 0.05, 0.95, hx("e53935"), hx("ff9e40")) + [
        (b.poly([(-0.2, -0.02), (-0.04, 0.06), (-0.2, 0.08)]), INK), (b.poly([(0.2, -0.02), (0.04, 0.06), (0.2, 0.08)]), INK)]


def totem(b):
    return [(b.rrect(-0.2, -0.44, 0.2, 0.46, 0.04), WOOD), (b.rrect(-0.36, -0.2, 0.36, -0.1, 0.03), WOOD_DARK),
            (b.circle(-0.08, -0.3, 0.05), INK), (b.circle(0.08, -0.3, 0.05), INK),
            (b.rrect(-0.1, 0.04, 0.1, 0.1, 0.02), INK), (b.circle(-0.08, 0.22, 0.05), GREEN), (b.circle(0.08, 0.22, 0.05), GREEN)]


KINDS = {
    "Knight": knight, "KnightHero": knight_hero, "Archer": archer, "ArcherHero": archer_hero, "Marksman": marksman,
    "Shieldman": shieldman, "Mammoth": mammoth, "Wasp": wasp, "Wolf": wolf, "Bread": bread, "MiniBread": mini_bread,
    "MeleeBot": melee_bot, "RangeBot": range_bot, "Scorpion": scorpion, "Jellyfish": jellyfish, "Cleric": cleric,
    "Electro": electro, "Catapult": catapult, "Ballista": ballista, "Bomb": bomb_kind, "Bomberman": bomberman,
    "Ninja": ninja, "Dummy": dummy, "CastleDefence": castle_defence, "Cannon": cannon_kind,
    "CannonTemporary": cannon_temporary, "ArrowsHeilSpell": arrows_hail, "EnergyBottleSpell": energy_bottle,
    "FireballSpell": fireball, "FireballConsumSpell": fireball_consumable, "IceRainSpell": ice_rain,
    "MeteorSpell": meteor, "RageSpell": rage, "TotemSpell": totem,
}

# The badge colour of a kind's role, so a glance tells melee from ranged, spells from buildings.
ROLES = {
    "melee": hx("4a78d6"), "ranged": hx("3aa76d"), "tank": hx("8a5cc7"), "flier": hx("e0a21f"),
    "siege": hx("c8663a"), "support": hx("2fb2b8"), "spell": hx("d8467a"), "building": hx("6b7b8c"),
}
ROLE_OF = {
    "Knight": "melee", "KnightHero": "melee", "Wolf": "melee", "Ninja": "melee", "MeleeBot": "melee", "Scorpion": "melee",
    "Archer": "ranged", "ArcherHero": "ranged", "Marksman": "ranged", "RangeBot": "ranged", "Electro": "ranged",
    "Shieldman": "tank", "Mammoth": "tank", "Bread": "tank", "MiniBread": "tank", "Dummy": "tank",
    "Wasp": "flier", "Jellyfish": "flier",
    "Catapult": "siege", "Ballista": "siege", "Bomb": "siege", "Bomberman": "siege",
    "Cleric": "support", "CastleDefence": "building", "Cannon": "building", "CannonTemporary": "building",
    "ArrowsHeilSpell": "spell", "EnergyBottleSpell": "spell", "FireballSpell": "spell", "FireballConsumSpell": "spell",
    "IceRainSpell": "spell", "MeteorSpell": "spell", "RageSpell": "spell", "TotemSpell": "spell",
}
