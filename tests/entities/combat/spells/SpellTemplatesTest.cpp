// The shipped spell templates against what the casts rely on.
#include "app/EntryPoints.h"
#include "entities/combat/DestinationAttack.h"
#include "entities/combat/ProjectileAttack.h"
#include "entities/combat/ProjectilePosition.h"
#include "entities/combat/projectiles/Projectile.h"
#include "entities/combat/spells/SpellEntity.h"
#include "entities/units/MortalEntityExtensions.h"

#include "tests/support/ScenarioTest.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/physics/Collider.h>
#include <engine/resources/EngineData.h>
#include <engine/resources/Resources.h>

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace Vantu;
using namespace Vantu::Entities;

namespace {

class SpellTemplatesTest : public ScenarioTest {};

TEST_F(SpellTemplatesTest, EverySpellHasATemplateThatCastsAtItsOwnPoint) {
    // Registered before the templates are loaded, since loading has to turn the type names in the
    // data into components.
    App::RegisterGameTypes();
    std::string error;
    ASSERT_TRUE(EngineData::Mount(std::string(VANTU_SOURCE_DIR) + "/data", &error)) << error;

    // Whether each spell kind's cast hits around its point.
    const std::map<MortalEntityType, bool> hitsAround{
        {MortalEntityType::FireballSpell, true},      {MortalEntityType::MeteorSpell, true},
        {MortalEntityType::FireballConsumSpell, true}, {MortalEntityType::IceRainSpell, true},
        {MortalEntityType::EnergyBottleSpell, false}, {MortalEntityType::TotemSpell, false},
        {MortalEntityType::RageSpell, false},         {MortalEntityType::ArrowsHeilSpell, false},
    };
    // Counts the templates found for each kind; a kind starts at zero when it is first looked up.
    std::map<MortalEntityType, int> templated;
    for (Pool::Poolable* poolable : Resources::LoadAll<Pool::Poolable>("Poolable")) {
        // The load returns poolables of many sorts, and those that are not spells are skipped.
        auto* spell = dynamic_cast<SpellEntity*>(poolable);
        if (spell == nullptr) continue;
        GameObject* root = spell->gameObject();
        const MortalEntityType kind = MortalEntityExtensions::GetMortalEntityType(*spell);
        SCOPED_TRACE(root->name());
        ++templated[kind];
        EXPECT_EQ(root->GetComponentInChildren<Collider>(true), nullptr) << "a spell is never a target";
        EXPECT_EQ(spell->GetPoolStartElementsCount(), 4);

        // at() throws for a kind that is not in the table, so a template of a new spell kind fails
        // the test until the table has a row for it.
        const bool around = hitsAround.at(kind);
        EXPECT_EQ(root->GetComponent<DestinationAttack>() != nullptr, around);
        auto* attack = root->GetComponent<ProjectileAttack>();
        // Rage and the arrows act straight from ApplySpell and carry no projectile attack. The
        // other kinds need one, including the bottle and the totem, which launch a shot but do not
        // hit around their point.
        const bool selfCast = kind != MortalEntityType::RageSpell && kind != MortalEntityType::ArrowsHeilSpell;
        // Checked in both directions: a missing attack fails, and so does one on a spell that
        // should have none. A failed ASSERT leaves the whole test, so later templates are not
        // looked at.
        ASSERT_EQ(attack != nullptr, selfCast);
        // Nothing below applies to a spell without a shot.
        if (attack == nullptr) continue;
        EXPECT_EQ(attack->GetDestinationType(), DestinationType::TargetPosition) << "a flight to the point, not homing";
        ASSERT_NE(attack->ProjectileReference.Get(), nullptr);
        auto* start = root->GetComponentInChildren<ProjectilePosition>(true);
        ASSERT_NE(start, nullptr);
        // Measured from the spell itself, because the start is a child and its local height is the
        // length of the fall.
        EXPECT_GE(start->transform()->localPosition().y, 5.0f) << "the shot falls from high above";
    }
    // Walks the table and not the templates found, so a kind with no template shows up as 0 and a
    // kind with two as 2.
    for (const auto& [kind, around] : hitsAround) EXPECT_EQ(templated[kind], 1) << ToString(kind);
}

}  // namespace
