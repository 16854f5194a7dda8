#pragma once
// A mortal-entity world with a tower at each end of the field (the player's
// in the south, the enemy's in the north), for blows that are credited to
// the nearest tower of another side (damage zones) or need a battle sequence
// (spells), and helpers to record the damage entities take.

#include "core/app/IGameService.h"
#include "core/storage/StorageTypes.h"
#include "entities/mortal/Tower.h"
#include "entities/units/Knight.h"

#include "tests/support/LevelGame.h"
#include "tests/entities/mortal/MortalTestWorld.h"
#include "tests/support/BattlefieldTowers.h"

#include <engine/core/GameObject.h>
#include <engine/loop/Time.h>
#include <engine/scene/SceneManager.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/serialization/JsonRecord.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace CombatZoneTests {

using namespace MortalTests;

/// One blow as its receiver saw it.
struct Blow {
    int frame = 0;
    MortalEntity* receiver = nullptr;
    float damage = 0.0f;
    MortalEntity* sender = nullptr;
};

class CombatZoneWorldTest : public MortalWorldTest {
protected:
    void SetUp() override {
        MortalWorldTest::SetUp();
        RegisterStorageTypes();
        Services::Provide<IGameService>(&game);
        sequence.MakeCurrent();
        league = TestSupport::BattlefieldTowers::UseLeague(1000);
        pools.AddUnitTemplate<Knight>("GroundUnit");
    }
    void TearDown() override {
        sequence.ClearCurrent();
        MortalWorldTest::TearDown();
    }

    /// A tower of `side` at `position`, listed with the sequence.
    Tower* PlaceTower(ArmyType side, Vector3 position) {
        Tower* tower = TestSupport::BattlefieldTowers::Make(side, position, false);
        sequence.RegisterTower(tower);
        return tower;
    }

    /// A standing knight that looks for nobody, with plenty of hit points, its blows recorded.
    MortalEntity* Bystander(ArmyType side, Vector3 position, float hitPoints = 1000.0f) {
        MortalEntityStats stats = FighterStats(hitPoints, 0.0f);
        stats.AggroRadius = 0.0f;
        stats.AttackRadius = 0.0f;
        MortalEntity* knight = Spawn<Knight>(side, position, stats);
        Record(knight);
        return knight;
    }

    /// Records every blow `entity` takes from now on.
    void Record(MortalEntity* entity) {
        entity->OnDamageReceivedFrom += Handler<float, MortalEntity*>::Closure(
            ++_token,
            [this, entity](float damage, MortalEntity* sender) {
                blows.push_back(Blow{Time::frameCount(), entity, damage, sender});
            },
            "CombatZoneWorldTest::Record");
    }

    std::vector<Blow> BlowsOf(const MortalEntity* entity) const {
        std::vector<Blow> found;
        for (const Blow& blow : blows) {
            if (blow.receiver == entity) found.push_back(blow);
        }
        return found;
    }

    /// A component on a new object at `position`, its fields read from
    /// `fields` (JSON) before it wakes; `prepare` adds what must be there
    /// first (a collider).
    template <class T>
    T* Build(const std::string& name, Vector3 position, const std::string& fields,
             const std::function<void(GameObject*)>& prepare = {}) {
        GameObject* root = nullptr;
        T* component = nullptr;
        {
            World::BuildScope build(SceneManager::GetActiveScene());
            root = GameObject::Create(name);
            root->transform()->SetPosition(position);
            if (prepare) prepare(root);
            component = root->AddComponent<T>();
            std::string error;
            if (!ReadRecordJson(fields, [component](FieldVisitor& v) { component->VisitFields(v); }, &error))
                throw std::runtime_error("fields of " + name + ": " + error);
        }
        World::Activate(root);
        return component;
    }

    TestSupport::LevelGame game;
    TestSupport::TowerBattleSequence sequence;
    std::unique_ptr<LeaderboardConfig> league;
    std::vector<Blow> blows;
    std::uintptr_t _token = 0;
};

}  // namespace CombatZoneTests
