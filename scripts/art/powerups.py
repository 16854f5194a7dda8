"""The powerup pictures: a big badge per powerup (the card's main icon and
the presentation's picture) and a small round mark of what it helps."""
from glyphs import *  # noqa: F401,F403
from kinds import KINDS


def meteors(b):
    # Three burning stones falling from the upper right.
    layers = []
    for x, y, s in ((0.16, -0.16, 0.5), (-0.2, 0.1, 0.36), (0.12, 0.3, 0.26)):
        layers += [(b.poly([(x + s * 0.1, y - s * 0.3), (x + s * 0.75, y - s * 0.9), (x + s * 0.3, y + s * 0.05)]), hx("ff9a3c", 190))]
        layers += [(b.circle(x, y, s * 0.38), EMBER), (b.circle(x - s * 0.08, y - s * 0.08, s * 0.26), FIRE),
                   (b.circle(x - s * 0.14, y - s * 0.14, s * 0.1), FLAME)]
    return layers


def double_energy(b):
    return bolt(b, -0.15, 0.02, 0.8, hx("fff3a0")) + bolt(b, 0.16, -0.02, 0.8)


def strong_x2(b):
    return sword(b, -0.04, 0.0, 0.86, -40) + sword(b, 0.04, 0.0, 0.86, 40) + \
        [(b.circle(0, 0.02, 0.1), GOLD), (b.circle(0, 0.02, 0.05), GOLD_DARK)]


def speed_x2(b):
    # Two chevrons racing right with speed lines behind them.
    def chevron(x):
        return (b.lines([(x - 0.14, -0.28), (x + 0.12, 0.0), (x - 0.14, 0.28)], 0.12), WHITE)
    return [(b.line(-0.42, -0.16, -0.2, -0.16, 0.05), hx("ffffff", 160)), (b.line(-0.46, 0.0, -0.18, 0.0, 0.05), hx("ffffff", 160)),
            (b.line(-0.42, 0.16, -0.2, 0.16, 0.05), hx("ffffff", 160)), chevron(0.02), chevron(0.26)]


# name -> (picture, badge colour, type mark picture, type mark colour)
POWERUPS = {
    "MeteorShowerPowerup": (meteors, hx("c0392b"), KINDS["MeteorSpell"], hx("8e44d1")),
    "DoubleEnergyPowerup": (double_energy, hx("2f80d1"), lambda b: bolt(b, 0, 0, 0.8), hx("e0913a")),
    "StrongX2Powerup": (strong_x2, hx("d35400"), lambda b: sword(b, 0, 0, 0.8, 45), hx("c0392b")),
    "SpeedX2Powerup": (speed_x2, hx("16a085"), lambda b: [(b.lines([(-0.16, -0.26), (0.12, 0.0), (-0.16, 0.26)], 0.14), WHITE)],
                       hx("2f80d1")),
}
