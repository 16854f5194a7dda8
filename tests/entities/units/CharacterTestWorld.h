#pragma once
// Characters on a small baked floor: a knight kind whose protected movement
// and ground steps the tests can call, a level sequence that hands out one
// global target, and a game service whose game-over flag the tests set.

#include "core/app/IGameService.h"
#include "core/app/ILevelSequence.h"
#include "core/app/LevelSequence.h"
#include "entities/units/Character.h"
#include "entities/units/Knight.h"

#include "tests/support/LevelGame.h"
#include "tests/entities/mortal/MortalTestWorld.h"

#include <engine/core/Transform.h>

#include <map>
#include <engine/physics/BoxCollider.h>
#include <engine/serialization/TypeRegistry.h>

namespace CharacterTests {

using namespace MortalTests;

class WalkingKnight : public Knight {
public:
    using Character::CalculatePath;
    using Character::FixedUpdateGround;
    using Character::UpdateTargetPosition;
};

class FakeLevelSequence : public ILevelSequence {
public:
    MortalEntity* target = nullptr;
    /// Targets by sender, before `target`.
    std::map<const MortalEntity*, MortalEntity*> targets;
    std::vector<MortalEntityType> levelUnits;

    std::vector<MortalEntityType> GetLevelUnits(ArmyType, bool) override { return levelUnits; }
    void RegisterStandaloneUnit(MortalEntity*) override {}
    void RegisterUnitsSpawnBuilding(UnitsSpawnBuilding*) override {}
    void RegisterNeutralUnityType(MortalEntityType) override {}
    bool TryGetNearTarget(MortalEntity* sender, MortalEntity*& nearTarget) override {
        auto it = targets.find(sender);
        nearTarget = it != targets.end() ? it->second : target;
        return nearTarget != nullptr;
    }
};

class FakeGame : public TestSupport::LevelGame {
public:
    bool gameOver = false;
    bool IsGameOver() const override { return gameOver; }
};

class CharacterWorldTest : public MortalWorldTest {
protected:
    void SetUp() override {
        MortalWorldTest::SetUp();
        LevelSequence::SetInstance(&sequence);
        Services::Provide<IGameService>(&game);
        TypeRegistry::RegisterComponent<WalkingKnight>("WalkingKnight");
        pools.AddUnitTemplate<WalkingKnight, Knight>("GroundUnit");
    }

    /// A walker of the player's side with speed `speed` at `position`.
    WalkingKnight* Walker(Vector3 position, float speed = 3.0f, ArmyType side = ArmyType::Player,
                          float hitPoints = 100.0f) {
        MortalEntityStats stats = FighterStats(hitPoints);
        stats.MoveSpeed = speed;
        stats.AggroRadius = 3.0f;
        stats.AttackRadius = 1.0f;
        return dynamic_cast<WalkingKnight*>(Spawn<Knight>(side, position, stats));
    }

    /// A box of rock on the obstacle layer.
    static void Rock(Vector3 center, Vector3 size) {
        GameObject* rock = GameObject::Create("Rock");
        rock->SetLayer(LayerMask::NameToLayer("GroundUnitObstacle"));
        rock->transform()->SetPosition(center);
        rock->AddComponent<BoxCollider>()->SetSize(size);
    }

    /// Bakes agent kind 0 from the floor and the rocks.
    NavMeshSurface* BakeWithRocks() {
        NavMeshSurface* surface = BakeFloor();
        surface->layerMask = LayerMask(LayerMask::GetMask({"Ground", "GroundUnitObstacle"}));
        surface->BuildNavMesh();
        return surface;
    }

    static float FlatDistance(Vector3 a, Vector3 b) {
        a.y = 0.0f;
        b.y = 0.0f;
        return Vector3::Distance(a, b);
    }

    FakeLevelSequence sequence;
    FakeGame game;
};

}  // namespace CharacterTests
