#pragma once
// Towers for the battle scenarios: a classic battle's sequence that lists the
// towers and answers the units' global targets, a league that gives the
// towers their health, and towers built in code on the test battlefield's
// footprints (side 0, the south, is the player's; side 1 the enemy's).
//
//     TestSupport::TowerBattleSequence sequence;   // before any unit is made:
//     sequence.MakeCurrent();                     // it empties the armies
//     auto league = TestSupport::BattlefieldTowers::UseLeague(1000);
//     auto field = TestSupport::TestBattlefield::Build();
//     auto towers = TestSupport::BattlefieldTowers::Place(field, sequence);
//     ...
//     sequence.ClearCurrent();

#include "core/app/BattleSequence.h"
#include "core/app/IBattleSequence.h"
#include "core/app/ILevelSequence.h"
#include "core/app/LevelSequence.h"
#include "core/config/Configs.h"
#include "entities/framework/CharacterManager.h"
#include "entities/mortal/Tower.h"
#include "meta/config/LeaderboardConfig.h"

#include "tests/support/TestBattlefield.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/math/LayerMask.h>
#include <engine/physics/BoxCollider.h>
#include <engine/serialization/JsonRecord.h>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace TestSupport {

/// The classic battle's sequence as far as towers and units ask it: towers
/// listed once, a side's towers alive while they have hit points, and each
/// unit's global target the nearest living tower of another side (the first
/// listed on a tie). It has no waves, no timer and no standalone units.
class TowerBattleSequence : public Vantu::IBattleSequence, public Vantu::ILevelSequence {
public:
    using Tower = Vantu::Entities::Tower;
    using MortalEntity = Vantu::Entities::MortalEntity;

    /// Becomes the battle and level sequence; a new level sequence empties every army.
    void MakeCurrent() {
        Vantu::LevelSequence::SetInstance(this);
        Vantu::BattleSequence::SetInstance(this);
    }
    void ClearCurrent() {
        Vantu::BattleSequence::ClearInstance(this);
        Vantu::LevelSequence::ClearInstance(this);
    }

    void RegisterTower(Tower* tower) override {
        if (tower != nullptr && std::find(towers.begin(), towers.end(), tower) == towers.end()) towers.push_back(tower);
    }
    bool HasTowersAliveByArmy(Vantu::ArmyType armyType) override {
        return std::any_of(towers.begin(), towers.end(),
                           [armyType](Tower* t) { return t->ArmyType == armyType && t->GetHitPoints() > 0.0f; });
    }
    bool TryGetNearTower(MortalEntity* entity, Tower*& tower) override {
        tower = Nearest(entity);
        return tower != nullptr;
    }

    std::vector<Vantu::MortalEntityType> GetLevelUnits(Vantu::ArmyType, bool) override { return {}; }
    void RegisterStandaloneUnit(MortalEntity*) override {}
    void RegisterUnitsSpawnBuilding(Vantu::Entities::UnitsSpawnBuilding*) override {}
    void RegisterNeutralUnityType(Vantu::MortalEntityType) override {}
    bool TryGetNearTarget(MortalEntity* sender, MortalEntity*& nearTarget) override {
        nearTarget = Nearest(sender);
        return nearTarget != nullptr;
    }

    std::vector<Tower*> towers;

private:
    Tower* Nearest(MortalEntity* entity) const {
        if (entity == nullptr) return nullptr;
        Vantu::ArmyType side = Vantu::ArmyType::Neutral;
        const bool sided = entity->TryGetArmyType(side);
        Tower* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (Tower* tower : towers) {
            if (!tower->IsAlive() || (sided && tower->ArmyType == side)) continue;
            const float distance = (tower->Position() - entity->Position()).sqrMagnitude();
            if (distance < best) {
                best = distance;
                nearest = tower;
            }
        }
        return nearest;
    }
};

class BattlefieldTowers {
public:
    /// One league for every score, whose tower health is `towerHealth`; the
    /// config stays in use while the returned object lives.
    static std::unique_ptr<::LeaderboardConfig> UseLeague(int towerHealth) {
        auto config = ScriptableObject::CreateInstance<::LeaderboardConfig>();
        ::LeaderboardConfig::League league;
        league.Points = Vector2Int(0, std::numeric_limits<int>::max());
        league.TowerHealth = towerHealth;
        config->Leagues = {league};
        Vantu::Configs::Set<::LeaderboardConfig>(config.get());
        return config;
    }

    /// A tower on each footprint of the field, set up as a placed tower is
    /// and listed with `sequence`: [side][footprint], the player's in the
    /// south. `capturableEnemy` makes the enemy's towers capturable.
    static std::array<std::array<Vantu::Entities::Tower*, 2>, 2> Place(const TestBattlefield::Layout& field,
                                                                        TowerBattleSequence& sequence,
                                                                        bool capturableEnemy = false) {
        std::array<std::array<Vantu::Entities::Tower*, 2>, 2> placed{};
        const Vantu::ArmyType sides[] = {Vantu::ArmyType::Player, Vantu::ArmyType::Enemy};
        for (int side = 0; side < 2; ++side) {
            for (int i = 0; i < 2; ++i) {
                const bool capturable = capturableEnemy && sides[side] == Vantu::ArmyType::Enemy;
                placed[side][i] = Make(sides[side], field.towers[side][i], capturable, field.root);
                sequence.RegisterTower(placed[side][i]);
            }
        }
        return placed;
    }

    static Vantu::Entities::Tower* Make(Vantu::ArmyType side, Vector3 position, bool capturable,
                                        GameObject* parent = nullptr) {
        GameObject* object = GameObject::Create(std::string("Tower") + Vantu::ToString(side),
                                                parent != nullptr ? parent->transform() : nullptr);
        object->SetLayer(LayerMask::NameToLayer("Tower"));
        object->transform()->SetPosition(position);
        auto* collider = object->AddComponent<BoxCollider>();
        collider->SetCenter(Vector3(0.0f, 2.5f, 0.0f));
        collider->SetSize(Vector3(TestBattlefield::TOWER_RADIUS * 2.0f, 5.0f, TestBattlefield::TOWER_RADIUS * 2.0f));
        auto* tower = object->AddComponent<Vantu::Entities::Tower>();
        const std::string fields = std::string(R"({"_capturable": )") + (capturable ? "true" : "false") + "}";
        ReadRecordJson(fields, [tower](FieldVisitor& v) { tower->VisitFields(v); }, nullptr);
        Vantu::Managers::CharacterManager::DistributeEntity(tower, side);
        tower->ResetEntity();
        tower->TakenFromPool();
        return tower;
    }
};

}  // namespace TestSupport
