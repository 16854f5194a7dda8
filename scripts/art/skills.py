"""One picture per unit skill."""
import math

import raster as r
from glyphs import *  # noqa: F401,F403
import kinds


def bubble(b):
    return [(b.circle(0, 0, 0.38), hx("9fdcff")), (b.circle(0, 0, 0.32), hx("c9ecff")),
            (b.ellipse(-0.14, -0.16, 0.1, 0.06), WHITE)]


def cluster_bomb(b):
    return bomb(b, -0.18, 0.16, 0.17) + bomb(b, 0.2, 0.2, 0.14) + bomb(b, 0.0, -0.18, 0.14)


def coming_soon(b):
    return [(b.poly([(-0.26, -0.42), (0.26, -0.42), (0.0, 0.0)]), GOLD), (b.poly([(0.0, 0.0), (0.26, 0.42), (-0.26, 0.42)]), GOLD),
            (b.rrect(-0.32, -0.46, 0.32, -0.38, 0.03), WOOD), (b.rrect(-0.32, 0.38, 0.32, 0.46, 0.03), WOOD),
            (b.poly([(-0.14, 0.34), (0.14, 0.34), (0.0, 0.16)]), hx("fff0b3"))]


def crumbs(b):
    return [(b.regular(x, y, s, 5, x * 3), c) for x, y, s, c in
            ((-0.2, -0.1, 0.12, BREAD), (0.15, -0.2, 0.09, CRUST), (0.05, 0.15, 0.14, BREAD), (-0.25, 0.25, 0.07, CRUST),
             (0.3, 0.2, 0.08, BREAD))]


def death_stun(b):
    return [(b.ellipse(0, 0.12, 0.4, 0.14) - b.ellipse(0, 0.12, 0.32, 0.08), ZAP)] + \
        [(b.star(x, y, 0.12, 0.05), ZAP) for x, y in ((-0.28, 0.02), (0.28, 0.02), (0, 0.26))] + \
        [(b.circle(0, -0.18, 0.2), WHITE), (b.rrect(-0.1, -0.06, 0.1, 0.06, 0.02), WHITE),
         (b.circle(-0.07, -0.2, 0.05), INK), (b.circle(0.07, -0.2, 0.05), INK)]


def discharge(b):
    return [(b.ring(0, 0, 0.42, 0.06), ZAP)] + bolt(b, 0, 0, 0.7)


def double_bolt(b):
    return arrow(b, -0.36, 0.2, 0.36, -0.28, 0.05) + arrow(b, -0.36, 0.38, 0.36, -0.1, 0.05)


def explosion(b):
    return [(b.star(0, 0, 0.46, 0.26, 9), FIRE), (b.star(0, 0, 0.3, 0.18, 9, 0.2), FLAME), (b.circle(0, 0, 0.1), WHITE)]


def fire_arrows(b):
    return flame(b, 0.22, -0.22, 0.42) + arrow(b, -0.38, 0.38, 0.28, -0.28, 0.06)


def headshot(b):
    return [(b.circle(0, 0.05, 0.3), SKIN), (b.ring(0, 0.05, 0.2, 0.05), hx("e53935")),
            (b.line(0, -0.45, 0, -0.1, 0.05), hx("e53935")), (b.circle(0, 0.05, 0.05), hx("e53935"))]


def incendiary_ball(b):
    return flame(b, 0, -0.12, 0.7) + [(b.circle(0, 0.18, 0.22), STEEL_DARK), (b.circle(-0.06, 0.12, 0.06), STEEL)]


def invisible(b):
    eye = b.ellipse(0, 0, 0.4, 0.22)
    return [(eye, WHITE), (b.circle(0, 0, 0.14), INK), (b.line(-0.36, 0.32, 0.36, -0.32, 0.08), hx("e53935"))]


def multiarrow(b):
    return [layer for a in (-25, 0, 25) for layer in
            arrow(b, -math.sin(math.radians(a)) * 0.1, 0.4, math.sin(math.radians(a)) * 0.42, -0.42 * math.cos(math.radians(a)), 0.05)]


def pierce_bolt(b):
    return [(b.ring(-0.1, 0, 0.18, 0.05), STEEL_DARK), (b.ring(0.18, 0, 0.14, 0.05), STEEL_DARK)] + arrow(b, -0.46, 0, 0.46, 0, 0.06)


def poison(b):
    return [(b.poly([(0, -0.44), (0.26, 0.02), (0.26, 0.14), (0.14, 0.32), (0, 0.38), (-0.14, 0.32), (-0.26, 0.14), (-0.26, 0.02)]), hx("8bd33b")),
            (b.circle(-0.08, 0.08, 0.07), hx("c8f28a")), (b.circle(0.3, -0.3, 0.06), hx("8bd33b"))]


def rider(b):
    return [(b.arc(0, 0.02, 0.32, -130, 130, 0.14), STEEL)] + \
        [(b.circle(0.3 * math.sin(math.radians(a)), 0.02 - 0.32 * math.cos(math.radians(a)), 0.035), INK) for a in (-100, -60, 60, 100)]


def shield_bash(b):
    return heater(b, 0.05, 0.04, 0.52, 0.66, hx("5b8def"), STEEL) + \
        [(b.line(-0.42, y, -0.28, y, 0.05), WHITE) for y in (-0.2, 0.0, 0.2)]


def sweep(b):
    return [(b.arc(0.05, 0.1, 0.38, -100, 40, 0.1), WHITE), (b.arc(0.05, 0.1, 0.26, -90, 30, 0.05), hx("cfe9ff"))] + sword(b, 0.0, 0.05, 0.6, 45)


def taunt(b):
    return [(b.rrect(-0.08, -0.42, 0.08, 0.14, 0.06), hx("ffdd33")), (b.circle(0, 0.3, 0.09), hx("ffdd33"))]


def thick_hide(b):
    plates = [(b.regular(x, y, 0.15, 6), FUR) for x, y in ((-0.15, -0.2), (0.15, -0.2), (-0.3, 0.06), (0.0, 0.06), (0.3, 0.06), (-0.15, 0.32), (0.15, 0.32))]
    return [(b.regular(x, y, 0.17, 6), FUR_DARK) for x, y in ((-0.15, -0.2), (0.15, -0.2), (-0.3, 0.06), (0.0, 0.06), (0.3, 0.06), (-0.15, 0.32), (0.15, 0.32))] + plates


def veteran(b):
    return [(b.lines([(-0.32, y + 0.14), (0, y - 0.1), (0.32, y + 0.14)], 0.11), GOLD) for y in (-0.2, 0.04, 0.28)]


def whirlwind(b):
    return [(b.arc(0, 0, radius, start, start + 250, 0.07), WHITE) for radius, start in ((0.4, 0), (0.28, 120), (0.16, 240))]


SKILLS = {
    "Bubble": bubble, "ClusterBomb": cluster_bomb, "ComingSoon": coming_soon, "Crumbs": crumbs, "DeathStun": death_stun,
    "Discharge": discharge, "DoubleBolt": double_bolt, "Explosion": explosion, "FireArrows": fire_arrows,
    "Headshot": headshot, "IncendiaryBall": incendiary_ball, "Invisible": invisible, "Multiarrow": multiarrow,
    "PierceBolt": pierce_bolt, "Poison": poison, "Rage": kinds.rage, "Rider": rider, "ShieldBash": shield_bash,
    "Sweep": sweep, "Taunt": taunt, "ThickHide": thick_hide, "Veteran": veteran, "Whirlwind": whirlwind,
}
