/*
 * Drives a knight through different losses of health and checks which of its three child objects
 * is active afterwards. MakeUnit builds a new knight from a JSON template for each case, and Shown
 * turns the active children into a string that the test compares. The knight stands on the
 * player's side and the blow comes from an enemy, so the damage counts.
 */
#include "entities/mortal/EntityHealthStates.h"

#include "entities/combat/AttackCommand.h"
#include "entities/units/Knight.h"

#include "tests/entities/mortal/MortalTestWorld.h"

#include <engine/serialization/Instantiate.h>
#include <engine/serialization/JsonValue.h>
#include <engine/serialization/TemplateLoader.h>

#include <gtest/gtest.h>

#include <string>

using namespace MortalTests;

namespace {

class EntityHealthStatesTest : public MortalWorldTest {
protected:
    /// A knight with looks at 1.0, 0.5 and 0.2 of its health, on the player's side.
    Knight* MakeUnit() {
        // Each StateObject refers to one of the children by name, so these names, the children's
        // names and the list in Shown have to agree.
        const auto json = JsonValue::Parse(R"({"name": "Unit", "components": [{"type": "Knight"},
            {"type": "EntityHealthStates", "_states": [
                {"StateHealth": 1.0, "StateObject": {"ref": "Full", "type": "GameObject"}},
                {"StateHealth": 0.5, "StateObject": {"ref": "Half", "type": "GameObject"}},
                {"StateHealth": 0.2, "StateObject": {"ref": "Low", "type": "GameObject"}}]}],
            "children": [{"name": "Full"}, {"name": "Half"}, {"name": "Low"}]})");
        std::string error;
        GameObject* original = TemplateLoader::Load(*json, "Test/Unit", "Unit.json", "Unit", error);
        EXPECT_NE(original, nullptr) << error;
        auto* unit = Instantiate(original)->GetComponent<Knight>();
        unit->InitStats(FighterStats(100.0f));
        Managers::CharacterManager::DistributeEntity(unit, ArmyType::Player);
        return unit;
    }

    static std::string Shown(Knight* unit) {
        std::string shown;
        for (const char* name : {"Full", "Half", "Low"}) {
            // Names are joined, so two looks active at once would give "FullHalf" and fail the
            // comparison, and none would give an empty string.
            if (unit->transform()->Find(name)->gameObject()->activeSelf()) shown += name;
        }
        return shown;
    }
};

}  // namespace

TEST_F(EntityHealthStatesTest, EachLookShowsWithinItsBandOfHealth) {
    // The thresholds are hit exactly on purpose: 50 of 100 is 0.5 and already shows "Half", while
    // 21 is 0.21 and has not yet reached "Low".
    struct Case {
        float health;
        const char* shown;
    } cases[] = {{100.0f, "Full"}, {60.0f, "Full"}, {50.0f, "Half"}, {21.0f, "Half"}, {20.0f, "Low"}, {10.0f, "Low"}};
    Knight* enemy = Place<Knight>(ArmyType::Enemy, Vector3(0, 0, 9));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        Knight* unit = MakeUnit();
        EXPECT_EQ(Shown(unit), "Full") << "the stats' initialisation shows the first look";
        // The blow carries the loss itself, for example 100 - 60 = 40. Full health needs no loss,
        // so that case checks only the initial look.
        AttackCommand blow(enemy, 1.0f, 100.0f - c.health);
        if (c.health < 100.0f) unit->Hit(blow);
        EXPECT_EQ(Shown(unit), c.shown);
    }
}
