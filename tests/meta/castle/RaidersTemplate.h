#pragma once
// The raiders and shields of a test castle template, as data: an `Invasions`
// child with `raiders` raider objects (each an avatar sprite, an appear clip
// and a puff) and a `Shields` child with `shields` shields (show and hide
// clips of half a second).

#include <string>

namespace Vantu::Testing {

inline std::string RaidersChildren(int raiders, int shields) {
    std::string raiderObjects, shieldObjects, shieldRefs;
    for (int i = 0; i < raiders; ++i) {
        const std::string name = "Raider" + std::to_string(i);
        raiderObjects += (i > 0 ? ", " : "") + std::string(R"({"name": ")") + name + R"(", "position": [)" +
                         std::to_string(3 * i - 3) + R"(, 0, -6], "components": [
            {"type": "InvasionPresentationItem", "_avatarSprite": {"ref": "Invasions/)" + name +
                         R"(", "type": "SpriteRenderer"}, "_explosionEffect": {"ref": "Invasions/)" + name +
                         R"(/Puff", "type": "ParticleSystem"}},
            {"type": "SpriteRenderer"},
            {"type": "Animation", "playAutomatically": false, "clips": [{"name": "RaiderAppear", "length": 0.6}]}],
            "children": [{"name": "Puff", "components": [{"type": "ParticleSystem", "main": {"playOnAwake": false}}]}]})";
    }
    for (int i = 0; i < shields; ++i) {
        const std::string name = "Shield" + std::to_string(i);
        shieldRefs += (i > 0 ? ", " : "") + std::string(R"({"ref": "Shields/)") + name +
                      R"(", "type": "ShieldPresentationItem"})";
        shieldObjects += (i > 0 ? ", " : "") + std::string(R"({"name": ")") + name + R"(", "components": [
            {"type": "ShieldPresentationItem", "_showAnimationName": "ShieldShow", "_hideAnimationName": "ShieldHide"},
            {"type": "Animation", "playAutomatically": false,
             "clips": [{"name": "ShieldShow", "length": 0.5}, {"name": "ShieldHide", "length": 0.5}]}]})";
    }
    return R"({"name": "Invasions", "components": [{"type": "InvasionPresentationsContainer",
               "_invasionsCamera": {"ref": "Invasions/RaidersCamera", "type": "GameObject"}}],
             "children": [{"name": "RaidersCamera"}, )" +
           raiderObjects + R"(]},
            {"name": "Shields", "components": [{"type": "ShieldPresentationsContainer", "_shieldItems": [)" +
           shieldRefs + R"(]}], "children": [)" + shieldObjects + "]}";
}

/// A castle template of no parts carrying the raiders and the shields.
inline std::string RaidedCastleTemplate(int raiders, int shields) {
    return R"({"name": "RaidedCastle", "components": [{"type": "BuildHub"}], "children": [)" +
           RaidersChildren(raiders, shields) + "]}";
}

}  // namespace Vantu::Testing
