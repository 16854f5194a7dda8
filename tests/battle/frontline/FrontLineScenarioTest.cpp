// The territory of a whole headless battle on the first story level: the
// shipped scene's front line initialises from its towers and start areas,
// both sides' units push their territory every frame as clusters, the front
// moves, the meshes follow the held cells and the camera target follows the
// front within its dead zones.

#include "app/EntryPoints.h"
#include "app/StoryLevelRun.h"
#include "battle/frontline/FrontGroupUnit.h"
#include "battle/frontline/FrontLine.h"
#include "battle/frontline/FrontLineDrawArea.h"
#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "entities/framework/CharacterManager.h"
#include "entities/mortal/MortalEntity.h"

#include "tests/support/StoryLevelTest.h"

#include <engine/boot/Startup.h>
#include <engine/core/Transform.h>
#include <engine/loop/World.h>
#include <engine/scene/SceneManager.h>

#include <gtest/gtest.h>

using namespace Vantu;
using Vantu::Frontline::FrontGroupUnit;
using Vantu::Frontline::FrontLineDrawArea;

namespace {

class FrontLineScenarioTest : public StoryLevelTest {
protected:
    void SetUp() override {
        ShippedGameTest::SetUp();
        StartStoryLevel(1, "Forest_01");
    }

    int Held(ArmyType side) const {
        int count = 0;
        for (int y = 0; y < front->Height(); ++y)
            for (int x = 0; x < front->Width(); ++x)
                if (front->GridPoint(x, y).Type == side) ++count;
        return count;
    }

    /// The furthest row (largest z) holding a point of `side` at column x = 0..width.
    float FurthestRowZ(ArmyType side) const {
        for (int y = front->Height() - 1; y >= 0; --y)
            for (int x = 0; x < front->Width(); ++x)
                if (front->GridPoint(x, y).Type == side) return front->GridPoint(x, y).Position.z;
        return -1.0e9f;
    }

    FrontLineDrawArea* DrawArea(ArmyType side) const {
        for (FrontLineDrawArea* area : front->DrawAreas())
            if (area->Type() == side) return area;
        return nullptr;
    }

    const FrontGroupUnit* LargestCluster(ArmyType side) const {
        const FrontGroupUnit* largest = nullptr;
        for (int i = 0; i < front->CurrentGroupsCount(); ++i) {
            const FrontGroupUnit* group = front->Groups()[static_cast<size_t>(i)].get();
            if (group->ArmyType() != side || !group->Active()) continue;
            if (largest == nullptr || group->Units().size() > largest->Units().size()) largest = group;
        }
        return largest;
    }

    /// Knights of the player in a tight block around (x, z).
    static void PlayerKnightsAt(float x, float z, int count) {
        for (int i = 0; i < count; ++i) {
            const Vector3 at(x + static_cast<float>(i % 4) - 1.5f, 0.0f, z - static_cast<float>(i / 4));
            Managers::CharacterManager::CreateMortalEntity(
                ArmyType::Player, MortalEntityType::Knight,
                [at](Entities::MortalEntity* unit) { unit->transform()->SetPosition(at); });
        }
    }
};

TEST_F(FrontLineScenarioTest, UnitsPushTheFrontTheMeshesFollowAndTheCameraTracksIt) {
    // The start: each side holds its start strip and its towers' areas.
    const int playerAtStart = Held(ArmyType::Player);
    const int enemyAtStart = Held(ArmyType::Enemy);
    EXPECT_GT(playerAtStart, 0);
    EXPECT_GT(enemyAtStart, 0);
    const float playerFrontAtStart = FurthestRowZ(ArmyType::Player);
    ASSERT_NE(DrawArea(ArmyType::Player), nullptr);
    ASSERT_NE(DrawArea(ArmyType::Enemy), nullptr);
    const int playerVerticesAtStart = DrawArea(ArmyType::Player)->VertexCount();
    EXPECT_GT(playerVerticesAtStart, 0);
    const float cameraAtStart = front->CurrentCameraZPosition();
    const Rect field = front->GetRect();
    EXPECT_FLOAT_EQ(cameraAtStart, field.yMin() + 5.0f);  // the bottom dead zone

    // A block of knights on the edge of the player's ground walks north.
    PlayerKnightsAt(-4.0f, -17.0f, 8);
    World::StepFrames(2);
    const FrontGroupUnit* cluster = LargestCluster(ArmyType::Player);
    ASSERT_NE(cluster, nullptr);
    EXPECT_GE(cluster->Units().size(), 2u);
    EXPECT_FLOAT_EQ(cluster->WeightMultiplier(), 0.25f * static_cast<float>(cluster->Units().size()));
    EXPECT_TRUE(cluster->ConnectedToTower());

    World::StepFrames(60 * 8);

    // The player's territory grew ahead of its units, the meshes with it.
    EXPECT_GT(Held(ArmyType::Player), playerAtStart);
    EXPECT_GT(FurthestRowZ(ArmyType::Player), playerFrontAtStart + 2.0f);
    EXPECT_GT(DrawArea(ArmyType::Player)->VertexCount(), playerVerticesAtStart);
    EXPECT_EQ(DrawArea(ArmyType::Player)->AreaTriangles().size() % 3, 0u);

    // The camera follows the front and stays within the dead zones.
    EXPECT_GT(front->CurrentCameraZPosition(), cameraAtStart);
    EXPECT_GE(front->CurrentCameraZPosition(), field.yMin() + 5.0f);
    EXPECT_LE(front->CurrentCameraZPosition(), field.yMax() - 5.0f);
    ASSERT_NE(front->GameCameraTarget(), nullptr);
    EXPECT_GT(front->GameCameraTarget()->position().z, field.yMin() + 5.0f);

    // The bot's waves gather into clusters that push too.
    EXPECT_TRUE(StepUntil([this] { return LargestCluster(ArmyType::Enemy) != nullptr; }, 60 * 30));
}

}  // namespace
