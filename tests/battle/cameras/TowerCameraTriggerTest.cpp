/*
 * Checks how a tower trigger turns the distance of the nearest player unit into the blend value it
 * sends to the cameras. Recording cameras and a fixed front line replace the real ones, and
 * contacts are handed straight to the trigger, without any physics. Each World::Step then lets the
 * trigger drop departed units, measure the rest and ease the blend towards its target. The single
 * test follows that cycle from the first contact until the list is empty.
 */
#include "battle/cameras/GameCameras.h"
#include "battle/cameras/TowerCameraTrigger.h"
#include "core/app/FrontLine.h"
#include "core/config/Configs.h"
#include "core/config/GameConfig.h"
#include "core/config/remote/RemoteVersionConfigs.h"
#include "entities/framework/army/ArmyExtensions.h"

#include "tests/entities/framework/BattleEntityFixture.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/loop/World.h>
#include <engine/physics/BoxCollider.h>
#include <engine/physics/SphereCollider.h>

#include <gtest/gtest.h>

namespace Vantu {
namespace {

using FrameworkTests::BattleEntityTest;
using FrameworkTests::ProbeKnight;

/// Lets the test hand the trigger its contacts.
class ProbeTrigger : public TowerCameraTrigger {
public:
    using TowerCameraTrigger::OnTriggerEnter;
};

// Keeps what the trigger sends. The blend starts at -1, so a value that was never sent cannot be
// mistaken for an eased zero, and the counter tells a repeated equal value from no call at all.
struct RecordingCameras : IGameCameras {
    Transform* endTarget = nullptr;
    float blend = -1.0f;
    int blends = 0;
    void ImpactShake(CameraShakePower, bool) override {}
    void SetEndTowerCameraBlendValue01(float value) override {
        blend = value;
        ++blends;
    }
    void SetEndTowerCameraTarget(Transform* target) override { endTarget = target; }
};

/// The player's units are behind the camera's line: the end-tower mix is allowed.
struct ClosingFront : IFrontLine {
    // GetGridPoint returns a reference, so the point has to be a member that outlives the call.
    FrontLineGridPoint point;
    bool TryGetGridPositionByPoint(const Vector3&, int&, int&) override { return false; }
    bool Raycast(int, int, int, int, int, int&, int&) override { return false; }
    const FrontLineGridPoint& GetGridPoint(int, int) override { return point; }
    float PlayerMaxZPosition() override { return 0.0f; }
    float CurrentCameraZPosition() override { return 0.0f; }
};

class TowerCameraTriggerTest : public BattleEntityTest {
protected:
    void SetUp() override {
        BattleEntityTest::SetUp();
        // Configs in code: the trigger asks the level kind, the probes their
        // target layers, and nothing is read from the data folder.
        Configs::Set<Remote::RemoteVersionConfigs>(&versions);
        Configs::Set<GameConfig>(&gameConfig);
        // The cameras and the front line are in place before the trigger exists, because by the
        // end of the first step it has already passed its transform to the current cameras.
        GameCameras::SetCurrent(&cameras);
        FrontLine::SetInstance(&front);
        GameObject* object = GameObject::Create("EndTowerCameraTrigger");
        // The radius is the divisor of the blend target, so every expected value in the test is
        // worked out from this 10.
        object->AddComponent<SphereCollider>()->SetRadius(10.0f);
        trigger = object->AddComponent<ProbeTrigger>();
        World::Step();
    }
    void TearDown() override {
        // Both were registered by address and are members of this fixture. They are withdrawn here
        // so that nothing reaches them after the fixture is gone.
        GameCameras::SetCurrent(nullptr);
        FrontLine::SetInstance(nullptr);
        BattleEntityTest::TearDown();
    }

    // Side, life and position are all set before the contact is reported, so the trigger meets a
    // finished unit. The collider is added only to be passed as the contact.
    ProbeKnight* Unit(ArmyType side, const Vector3& position) {
        ProbeKnight* unit = Spawn<ProbeKnight>();
        unit->SetEnabled(false);  // stands still: only its side, place and life matter here
        unit->RegisterArmyController(Entities::ArmyExtensions::GetArmyController(side));
        unit->EntityData.IsAlive = true;
        unit->transform()->SetPosition(position);
        trigger->OnTriggerEnter(unit->gameObject()->AddComponent<BoxCollider>());
        return unit;
    }

    Remote::RemoteVersionConfigs versions;
    GameConfig gameConfig;
    RecordingCameras cameras;
    ClosingFront front;
    ProbeTrigger* trigger = nullptr;
};

TEST_F(TowerCameraTriggerTest, TheMixFollowsTheNearestPlayerUnitAndEasesBackToZeroWhenTheyAreGone) {
    EXPECT_EQ(cameras.endTarget, trigger->transform()) << "it makes itself the end-tower camera's target";

    // The enemy is the closest of all at distance 1. If it were tracked, the target would be 0.9
    // instead of the 0.5 expected below.
    Unit(ArmyType::Enemy, {0, 0, 1});
    ProbeKnight* near = Unit(ArmyType::Player, {0, 0, 5});
    ProbeKnight* far = Unit(ArmyType::Player, {0, 0, 8});
    trigger->OnTriggerEnter(near->GetComponent<BoxCollider>());  // listed once
    EXPECT_EQ(trigger->trackedCount(), 2u) << "only the player's units, each once";

    World::Step();
    // The trigger stands at the origin and the nearest player unit at 5, so the target is 1 - 5 /
    // 10.
    EXPECT_FLOAT_EQ(trigger->targetValue(), 0.5f) << "1 - nearest distance / radius";
    EXPECT_NEAR(cameras.blend, 0.5f * (5.0f / 60.0f), 1e-5f) << "eased by frame time times the mixer speed";
    // Each frame closes a twelfth of the remaining gap, so two seconds leave far less than the
    // tolerance.
    for (int i = 0; i < 120; ++i) World::Step();
    EXPECT_NEAR(cameras.blend, 0.5f, 1e-3f);

    // Dead, then out past the radius plus the margin: one departure a frame.
    near->EntityData.IsAlive = false;
    // The count is taken before the step because an unchanged blend value alone would not prove
    // that no call was made.
    const int blends = cameras.blends;
    World::Step();
    EXPECT_EQ(trigger->trackedCount(), 1u);
    EXPECT_EQ(cameras.blends, blends) << "a pass stopped by a departure before any measure leaves the mix";
    // At 10.9 the target is 1 - 1.09 = -0.09: still tracked, though outside the radius. At 11.5
    // the unit is beyond the margin too and gets dropped.
    far->transform()->SetPosition({0, 0, 10.9f});
    World::Step();
    EXPECT_EQ(trigger->trackedCount(), 1u) << "inside the margin it still counts";
    EXPECT_LT(trigger->targetValue(), 0.0f) << "past the radius the target falls below 0";
    far->transform()->SetPosition({0, 0, 11.5f});
    World::Step();
    EXPECT_EQ(trigger->trackedCount(), 0u);
    // With nobody tracked the target returns to exactly 0, and four seconds of easing bring the
    // blend close to it.
    for (int i = 0; i < 240; ++i) World::Step();
    EXPECT_LT(cameras.blend, 1e-3f);
    EXPECT_EQ(trigger->targetValue(), 0.0f);
}

}  // namespace
}  // namespace Vantu
