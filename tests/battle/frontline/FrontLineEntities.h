#pragma once
// The mortal test world with front units: units and towers built in code,
// each carrying a FrontUnit of a chosen radius before it registers with its
// army, so the front line sees them register as the game's do.
#include "battle/frontline/FrontLine.h"
#include "battle/frontline/FrontUnit.h"
#include "core/storage/StorageTypes.h"
#include "entities/mortal/Tower.h"

#include "tests/entities/mortal/MortalTestWorld.h"
#include "tests/support/BattlefieldTowers.h"
#include "tests/support/FrontLineWorld.h"

#include <engine/serialization/JsonRecord.h>

#include <memory>
#include <string>

namespace FrontLineTests {

using namespace MortalTests;
using Grid = Vantu::Frontline::FrontLine;
using Vantu::Frontline::FrontUnit;
using TestSupport::FrontLineWorld;

class FrontLineEntitiesTest : public MortalWorldTest {
protected:
    void SetUp() override {
        MortalWorldTest::SetUp();
        RegisterStorageTypes();  // towers read the saves
        _league = TestSupport::BattlefieldTowers::UseLeague(1000);
    }

    /// An entity of kind T of `side` at `position` with a FrontUnit of
    /// `radius` (none when `radius` is negative), registered with its army.
    template <class T>
    T* Unit(ArmyType side, Vector3 position, float radius = 2.0f, const MortalEntityStats& stats = FighterStats()) {
        T* entity = Unregistered<T>(position, radius);
        entity->InitStats(stats);
        Managers::CharacterManager::DistributeEntity(entity, side);
        entity->ResetEntity();
        return entity;
    }

    /// A tower of `side` at `position` whose FrontUnit claims the circle of `radius`.
    Tower* MakeTower(ArmyType side, Vector3 position, float radius, bool capturable = false) {
        Tower* tower = Unregistered<Tower>(position, radius);
        const std::string fields = std::string(R"({"_capturable": )") + (capturable ? "true" : "false") + "}";
        ReadRecordJson(fields, [tower](FieldVisitor& v) { tower->VisitFields(v); }, nullptr);
        Managers::CharacterManager::DistributeEntity(tower, side);
        tower->ResetEntity();
        tower->TakenFromPool();
        return tower;
    }

    static FrontUnit* FrontUnitOf(MortalEntity* entity) { return entity->gameObject()->GetComponent<FrontUnit>(); }

private:
    template <class T>
    T* Unregistered(Vector3 position, float radius) {
        GameObject* object = GameObject::Create(std::string("FrontUnit") + std::to_string(++_made));
        object->SetActive(false);
        object->transform()->SetPosition(position);
        T* entity = object->AddComponent<T>();
        if (radius >= 0.0f) object->AddComponent<FrontUnit>()->Radius = radius;
        object->SetActive(true);
        return entity;
    }

    std::unique_ptr<::LeaderboardConfig> _league;
    int _made = 0;
};

}  // namespace FrontLineTests
