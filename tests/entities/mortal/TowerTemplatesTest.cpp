// The shipped tower templates against what a battle scene relies on.
#include "app/EntryPoints.h"
#include "core/config/GameConfig.h"
#include "entities/mortal/MountPoint.h"
#include "entities/mortal/Tower.h"
#include "entities/mortal/TowerHealthStates.h"
#include "entities/units/CastleDefence.h"
#include "entities/units/EntitySetuper.h"

#include "tests/support/ScenarioTest.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/physics/Collider.h>
#include <engine/resources/EngineData.h>
#include <engine/resources/Resources.h>

#include <gtest/gtest.h>

#include <string>

using namespace Vantu;
using namespace Vantu::Entities;

namespace {

class TowerTemplatesTest : public ScenarioTest {};

// Reads the templates as loaded from the shipped data, not the test fixtures, and never places one
// in a scene. An ASSERT guards each pointer used later, so the first missing part ends the test,
// and the trace names the template.
TEST_F(TowerTemplatesTest, EveryPlacedTowerHasItsSideLooksAndADefenderSeat) {
    App::RegisterGameTypes();
    std::string error;
    ASSERT_TRUE(EngineData::Mount(std::string(VANTU_SOURCE_DIR) + "/data", &error)) << error;
    const GameConfig* config = Resources::Load<GameConfig>("GameConfig");
    ASSERT_NE(config, nullptr);

    // The capturable tower starts on the enemy's side like the plain enemy one; only the flag sets
    // them apart.
    struct Case {
        const char* path;
        ArmyType side;
        bool capturable;
    } cases[] = {
        {"Towers/PlayerTower", ArmyType::Player, false},
        {"Towers/EnemyTower", ArmyType::Enemy, false},
        {"Towers/NeutralTower", ArmyType::Neutral, false},
        {"Towers/CapturableTower", ArmyType::Enemy, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto* tower = Resources::Load<Tower>(c.path);
        ASSERT_NE(tower, nullptr);
        GameObject* root = tower->gameObject();
        // A tower on a layer outside this mask would stand in the scene without ever being found
        // as a target.
        EXPECT_TRUE(config->UnitTargetsMask.Contains(root->layer())) << "attackers' searches see it";
        EXPECT_NE(root->GetComponent<Collider>(), nullptr);
        ASSERT_NE(root->GetComponent<EntitySetuper>(), nullptr);
        EXPECT_EQ(root->GetComponent<EntitySetuper>()->ArmyType(), c.side);
        EXPECT_EQ(tower->IsCapturable(), c.capturable);
        Transform* visual = tower->GetVisualParent();
        // GetVisualParent may not give back the tower's own transform, since scaling that would
        // scale the collider on the root as well.
        ASSERT_NE(visual, tower->transform()) << "the squash moves the model, not the collider";

        auto* states = root->GetComponent<TowerHealthStates>();
        ASSERT_NE(states, nullptr);
        ASSERT_EQ(states->HealthStates().size(), 3u);
        for (std::size_t i = 0; i < states->HealthStates().size(); ++i) {
            const auto& state = states->HealthStates()[i];
            ASSERT_NE(state.StateObject.Get(), nullptr) << i;
            // Each look hangs directly under the visual parent, so it moves with the squash
            // whichever state is shown.
            EXPECT_EQ(state.StateObject.Get()->transform()->parent(), visual) << i;
            // The first state has none before it to compare with. The order is strict, so two
            // states with equal health fail too.
            if (i > 0) {
                EXPECT_LT(state.StateHealth, states->HealthStates()[i - 1].StateHealth) << "healthiest first";
            }
        }

        MountPoint* seat = root->GetComponentInChildren<MountPoint>(true);
        ASSERT_NE(seat, nullptr);
        // Passing true lets the lookup find inactive objects; without it the defender, which has
        // to be inactive, would seem to be missing.
        auto* defender = seat->GetComponentInChildren<CastleDefence>(true);
        ASSERT_NE(defender, nullptr);
        EXPECT_FALSE(defender->gameObject()->activeSelf()) << "it wakes only when castle defence seats it";
    }
}

}  // namespace
