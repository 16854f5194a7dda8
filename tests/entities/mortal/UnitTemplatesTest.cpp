// The shipped unit templates against the rules the battle relies on.
#include "app/EntryPoints.h"
#include "core/config/GameConfig.h"
#include "entities/units/Character.h"
#include "entities/units/MortalEntityExtensions.h"
#include "entities/units/StatsManager.h"

#include "tests/support/ScenarioTest.h"

#include <engine/core/GameObject.h>
#include <engine/math/LayerMask.h>
#include <engine/physics/Collider.h>
#include <engine/physics/Rigidbody.h>
#include <engine/resources/EngineData.h>
#include <engine/resources/Resources.h>

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace Vantu;
using namespace Vantu::Entities;

namespace {

class UnitTemplatesTest : public ScenarioTest {};

TEST_F(UnitTemplatesTest, EveryUnitKindWithSettingsHasATargetableKinematicTemplate) {
    // "Poolable/" also holds the UI's pooled widgets and effects: every game type is needed to load it.
    App::RegisterGameTypes();
    std::string error;
    ASSERT_TRUE(EngineData::Mount(std::string(VANTU_SOURCE_DIR) + "/data", &error)) << error;
    const GameConfig* config = Resources::Load<GameConfig>("GameConfig");
    ASSERT_NE(config, nullptr);

    std::set<MortalEntityType> templated;
    for (Pool::Poolable* poolable : Resources::LoadAll<Pool::Poolable>("Poolable")) {
        auto* unit = dynamic_cast<Character*>(poolable);
        if (unit == nullptr) continue;
        const std::string name = unit->gameObject()->name();
        templated.insert(MortalEntityExtensions::GetMortalEntityType(*unit));
        const Collider* collider = unit->gameObject()->GetComponent<Collider>();
        ASSERT_NE(collider, nullptr) << name;
        EXPECT_TRUE(config->UnitTargetsMask.Contains(unit->gameObject()->layer())) << name << " is seen by searches";
        const Rigidbody* body = unit->gameObject()->GetComponent<Rigidbody>();
        ASSERT_NE(body, nullptr) << name;
        EXPECT_TRUE(body->isKinematic()) << name;
        EXPECT_FALSE(body->useGravity()) << name;
        // The large kinds that many attack at once keep fewer copies ready.
        const bool large = name == "Catapult" || name == "Mammoth";
        EXPECT_EQ(unit->GetPoolStartElementsCount(), large ? 10 : 30) << name;
        EXPECT_TRUE(unit->IsManualFill()) << name;
    }
    for (const auto& [kind, path] : Managers::StatsManager::SettingsPaths()) {
        const std::type_index unitClass = MortalEntityExtensions::GetMortalEntityClass(kind);
        const MortalEntityType group = MortalEntityExtensions::GetMortalEntitySubType(unitClass);
        if (group != MortalEntityType::GroundUnit && group != MortalEntityType::AirUnit) continue;
        EXPECT_TRUE(templated.count(kind) == 1) << ToString(kind) << " has no template";
    }
}

}  // namespace
