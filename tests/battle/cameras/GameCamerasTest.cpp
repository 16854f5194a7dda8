#include "battle/cameras/GameCameras.h"

#include "tests/support/WorldTest.h"

#include <engine/core/GameObject.h>
#include <engine/core/Object.h>
#include <engine/loop/World.h>

#include <gtest/gtest.h>

namespace Vantu {
namespace {

class GameCamerasTest : public WorldTest {};

TEST_F(GameCamerasTest, TheRigIsCurrentOnlyWhileItExists) {
    EXPECT_EQ(GameCameras::Current(), nullptr) << "none outside a battle";
    GameObject* first = GameObject::Create("Cameras");
    auto* rig = first->AddComponent<GameCameras>();
    EXPECT_EQ(GameCameras::Current(), rig);

    // A newer rig stays current when the older one goes.
    auto* next = GameObject::Create("NextCameras")->AddComponent<GameCameras>();
    Object::Destroy(first);
    World::Step();
    EXPECT_EQ(GameCameras::Current(), next);

    Object::Destroy(next->gameObject());
    World::Step();
    EXPECT_EQ(GameCameras::Current(), nullptr);
}

TEST_F(GameCamerasTest, StandInRecordsTheShakesAskedFor) {
    auto* rig = GameObject::Create("Cameras")->AddComponent<GameCameras>();
    const int before = rig->shakeCount();
    GameCameras::Current()->ImpactShake(GameCameras::ShakePower::Hight, true);
    EXPECT_EQ(rig->lastShakePower(), GameCameras::ShakePower::Hight);
    EXPECT_EQ(rig->shakeCount(), before + 1);
}

}  // namespace
}  // namespace Vantu
