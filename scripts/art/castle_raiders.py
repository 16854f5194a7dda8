#!/usr/bin/env python3
"""Puts the raiders and the shields into every castle template.

Each data/resources/Castles/<Location>.json gets, under its root, an
"Invasions" child (a raiders' camera point and one raider per raid a batch
can hold) and a "Shields" child (one shield per shield a player can hold).
The raiders' poles are cut from the location's own wood; their banners and
the shields share one look everywhere, so a raid reads the same in every
land. Rerunning replaces the two children, so it never duplicates them.
Plain Python 3:
    scripts/art/castle_raiders.py
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
RESOURCES = os.path.join(ROOT, "data", "resources")
LOCATIONS = ["Forest", "Desert", "Snow", "Beach", "Jungle", "Volcano"]
OWN_CHILDREN = ("Invasions", "Shields")

# The most raids of one batch and the most shields held: one object each.
RAIDERS = json.load(open(os.path.join(RESOURCES, "InvasionsConfig.json")))["MaxInvasionsCount"]
SHIELDS = 3

# On the meadow, clear of the castle and of the menu's panels below it: the
# menu camera (32 units out, 6 up, tilted down) shows the ground in front of
# the castle under the chests' label, so the raiders stand beside its front
# towers, and the third further back on the left, drawn larger for the
# distance so its portrait reads as well. Item k shows raid k.
RAIDER_PLACES = [[-7.5, 0, -3.4], [7.5, 0, -3.4], [-13, 0, 17]]
# A person-sized banner: the root's scale is its full size (it grows in from nothing).
RAIDER_SCALES = [1.0, 1.0, 1.3]

# A row floating beside the castle's percentage, pulled towards the camera so
# they read at the size of the name's letters: the percentage and the shields
# held make one line.
SHIELD_PLACES = [[1.9, 9.8, -6], [3.15, 9.8, -6], [4.4, 9.8, -6]]
SHIELD_SCALE = 0.8

BANNER = "Materials/Castles/Raiders/Banner"
SHIELD_FACE = "Materials/Castles/Shields/Face"
SHIELD_RIM = "Materials/Castles/Shields/Rim"
SHIELD_BOSS = "Materials/Castles/Shields/Boss"
DEFAULT_AVATAR = "Avatars/Enemy"


def ref(path, kind):
    return {"ref": path, "type": kind}


def mesh(name, primitive, material, position, scale, rotation=None):
    node = {"name": name, "position": position, "scale": scale}
    if rotation is not None:
        node["rotation"] = rotation
    node["components"] = [
        {"type": "MeshFilter", "primitive": primitive},
        {"type": "MeshRenderer", "sharedMaterial": material},
    ]
    return node


def puff(index):
    # A short cloud of dust where the raider lands.
    return {
        "name": "Puff",
        "position": [0, 0.2, 0],
        "rotation": [-90, 0, 0],
        "components": [{
            "type": "ParticleSystem",
            "main": {
                "duration": 0.4, "loop": False, "playOnAwake": False,
                "startLifetime": {"mode": "TwoConstants", "constantMin": 0.4, "constantMax": 0.7},
                "startSpeed": {"mode": "TwoConstants", "constantMin": 1.5, "constantMax": 3},
                "startSize": {"mode": "TwoConstants", "constantMin": 0.3, "constantMax": 0.6},
                "startColor": [0.78, 0.72, 0.62, 1], "gravityModifier": 0.3,
                "simulationSpace": "World", "maxParticles": 24,
            },
            "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 18}]},
            "shape": {"shapeType": "Cone", "radius": 0.6, "angle": 60},
            "colorOverLifetime": {"enabled": True, "color": {"mode": "Gradient", "gradientMax": {
                "alphaKeys": [{"alpha": 0.9, "time": 0}, {"alpha": 0, "time": 1}]}}},
            "randomSeed": 21 + index, "useAutoRandomSeed": False,
            "renderer": {"material": "Materials/Visuals/Particle"},
        }],
    }


def raider(index, location):
    base = "Invasions/Raider%d/" % (index + 1)
    wood = "Materials/Castles/%s/Wood" % location
    return {
        "name": "Raider%d" % (index + 1),
        "position": RAIDER_PLACES[index],
        "scale": [RAIDER_SCALES[index]] * 3,
        "components": [
            {"type": "InvasionPresentationItem",
             "_avatarSprite": ref(base + "Avatar", "SpriteRenderer"),
             "_explosionEffect": ref(base + "Puff", "ParticleSystem"),
             "_animation": ref(base[:-1], "Animation")},
            {"type": "Animation", "playAutomatically": False,
             "clips": [{"name": "RaiderAppear", "length": 0.6, "loop": False}]},
        ],
        "children": [
            # The pole is driven into the ground, a crossbar carries the
            # banner, and the raider's portrait is pinned to the cloth.
            mesh("Mound", "Cylinder", wood, [0, 0.05, 0], [0.7, 0.05, 0.7]),
            mesh("Pole", "Cylinder", wood, [0, 1.5, 0.1], [0.14, 1.5, 0.14]),
            mesh("Crossbar", "Cube", wood, [0, 2.95, 0.1], [1.9, 0.12, 0.12]),
            mesh("Banner", "Cube", BANNER, [0, 2.05, 0.05], [1.7, 1.75, 0.06]),
            {"name": "Avatar", "position": [0, 2.05, -0.03], "scale": [1.15, 1.15, 1],
             "components": [{"type": "SpriteRenderer", "sprite": DEFAULT_AVATAR, "color": [1, 1, 1, 1]}]},
            puff(index),
        ],
    }


def invasions(location):
    items = [ref("Invasions/Raider%d" % (k + 1), "InvasionPresentationItem") for k in range(RAIDERS)]
    return {
        "name": "Invasions",
        "_comment": "One raider per raid of the day's batch, item k showing raid k; each stands on a banner pole "
                    "with its portrait and grows in when its raid is shown. The raiders' camera frames them "
                    "and the castle a little closer than the menu's shot; the raids screen raises it.",
        "components": [{
            "type": "InvasionPresentationsContainer",
            "_invasionsCamera": ref("Invasions/RaidersCamera", "GameObject"),
            "_presentationItems": items,
        }],
        # Rests below the menu's own shot; the raids screen raises it.
        "children": [{"name": "RaidersCamera", "position": [0, 5, -30], "rotation": [12, 0, 0],
                      "components": [{"type": "VirtualCamera", "priority": -1, "lens": {"fieldOfView": 60}}]}]
                    + [raider(k, location) for k in range(RAIDERS)],
    }


def shield(index):
    return {
        "name": "Shield%d" % (index + 1),
        "position": SHIELD_PLACES[index],
        "scale": [SHIELD_SCALE] * 3,
        "components": [
            {"type": "ShieldPresentationItem", "_showAnimationName": "ShieldShow", "_hideAnimationName": "ShieldHide",
             "_animation": ref("Shields/Shield%d" % (index + 1), "Animation")},
            {"type": "Animation", "playAutomatically": False,
             "clips": [{"name": "ShieldShow", "length": 0.5, "loop": False},
                       {"name": "ShieldHide", "length": 0.5, "loop": False}]},
        ],
        "children": [
            # A steel rim round a glassy blue face with a golden boss.
            mesh("Rim", "Cylinder", SHIELD_RIM, [0, 0, 0.06], [1.25, 0.05, 1.45], [90, 0, 0]),
            mesh("Face", "Sphere", SHIELD_FACE, [0, 0, -0.02], [1.1, 1.3, 0.3]),
            mesh("Boss", "Sphere", SHIELD_BOSS, [0, 0, -0.14], [0.32, 0.32, 0.2]),
        ],
    }


def shields():
    return {
        "name": "Shields",
        "_comment": "The shields the player holds, one object each in order: a row beside the castle's percentage, "
                    "each at its full size here (it grows in from nothing when it is shown).",
        "components": [{
            "type": "ShieldPresentationsContainer",
            "_shieldItems": [ref("Shields/Shield%d" % (k + 1), "ShieldPresentationItem") for k in range(SHIELDS)],
        }],
        "children": [shield(k) for k in range(SHIELDS)],
    }


def main():
    for location in LOCATIONS:
        path = os.path.join(RESOURCES, "Castles", location + ".json")
        with open(path) as file:
            castle = json.load(file)
        children = [c for c in castle["children"] if c.get("name") not in OWN_CHILDREN]
        castle["children"] = children + [invasions(location), shields()]
        with open(path, "w") as file:
            file.write(json.dumps(castle, indent=1, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
