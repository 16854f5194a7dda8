/*
 * Checks the table that ties entity kinds to classes, and the lookups built on it. A kind leads to
 * its class and back; a class that is not listed is resolved through the classes it derives from,
 * and a second lookup gives the broad group, such as ground unit or building. The order of the
 * table matters, since a class can derive from several listed ones. The plain tests ask by type,
 * while the world tests make real entities and ask by object.
 */
#include "entities/units/MortalEntityExtensions.h"

#include "tests/support/WorldTest.h"

#include "entities/combat/spells/FireballConsumableSpell.h"
#include "entities/combat/spells/SpellEntity.h"
#include "entities/combat/spells/TotemSpell.h"
#include "entities/mortal/Cannon.h"
#include "entities/mortal/CoinsChestObstacle.h"
#include "entities/mortal/ObstacleBuilding.h"
#include "entities/mortal/Tower.h"
#include "entities/mortal/UnitsSpawnBuilding.h"
#include "entities/units/Dummy.h"
#include "entities/units/GroundUnit.h"
#include "entities/units/Jellyfish.h"
#include "entities/units/Knight.h"
#include "entities/units/KnightHero.h"
#include "entities/units/Wasp.h"

#include <engine/core/GameObject.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeindex>

namespace Vantu {
namespace {

using namespace Entities;
using T = MortalEntityType;

// A kind the table does not list, derived from one it does.
class DrillKnight : public Knight {};
// A mortal entity outside every group.
class Stray : public MortalEntity {
public:
    float GetHitDelay() override { return 0.0f; }
};

// Returns the text of the exception the call throws, or an empty string when nothing is thrown, so
// a missing exception shows up as a failed comparison. Anything not derived from std::exception
// passes through.
std::string ThrownText(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

TEST(MortalEntityExtensions, TheTableKeepsItsInsertionOrder) {
    const auto& keys = MortalEntityExtensions::MortalEntityTypeKeys();
    // The size and the indexes below are fixed by position. A kind put into the middle of the
    // table shifts the later ones, and these numbers must then move with it.
    ASSERT_EQ(keys.size(), 42u);
    EXPECT_EQ(keys.front(), T::Knight);
    EXPECT_EQ(keys[3], T::MiniBread);
    EXPECT_EQ(keys[12], T::Tower);
    EXPECT_EQ(keys[30], T::Building);
    EXPECT_EQ(keys[33], T::FireballConsumSpell);
    EXPECT_EQ(keys.back(), T::Spell);
    EXPECT_EQ(MortalEntityExtensions::MortalEntityTypeKeysReversed().front(), T::Spell);
    EXPECT_EQ(MortalEntityExtensions::MortalEntityTypeKeysReversed().back(), T::Knight);
}

TEST(MortalEntityExtensions, KindsAndClassesMapBothWays) {
    struct Case {
        T type;
        std::type_index entityClass;
    };
    const Case cases[] = {
        {T::Knight, typeid(Knight)},
        {T::CoinsChest, typeid(CoinsChestObstacle)},
        {T::SpawnBuilding, typeid(UnitsSpawnBuilding)},
        {T::FireballConsumSpell, typeid(FireballConsumableSpell)},
        {T::Spell, typeid(SpellEntity)},
        {T::GroundUnit, typeid(GroundUnit)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.type));
        // Both directions are asked for the same pair, so a class listed under two kinds, or a
        // kind with the wrong class, fails in one of them.
        EXPECT_EQ(MortalEntityExtensions::GetMortalEntityClass(c.type), c.entityClass);
        EXPECT_EQ(MortalEntityExtensions::GetMortalEntityType(c.entityClass), c.type);
    }
    // These are values of the enum without a class in the table. A missing kind fails with
    // out_of_range, whereas a class that cannot be resolved fails with runtime_error.
    EXPECT_THROW(MortalEntityExtensions::GetMortalEntityClass(T::HeroSpell), std::out_of_range);
    EXPECT_THROW(MortalEntityExtensions::GetMortalEntityClass(T::None), std::out_of_range);
}

TEST(MortalEntityExtensions, EveryClassFallsInItsGroup) {
    struct Case {
        std::type_index entityClass;
        T group;
    };
    const Case cases[] = {
        {typeid(Knight), T::GroundUnit},
        {typeid(KnightHero), T::GroundUnit},
        {typeid(Wasp), T::AirUnit},
        {typeid(Jellyfish), T::AirUnit},
        {typeid(Tower), T::Building},
        {typeid(Cannon), T::Building},
        {typeid(ObstacleBuilding), T::Building},
        // It derives from the obstacle, which comes earlier in the table than Building.
        {typeid(CoinsChestObstacle), T::Building},
        {typeid(UnitsSpawnBuilding), T::Building},
        {typeid(Dummy), T::Dummy},
        {typeid(TotemSpell), T::Spell},
        {typeid(FireballConsumableSpell), T::Spell},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entityClass.name());
        // The group is never the class's own kind: a knight gives GroundUnit here, though the kind
        // lookup gives Knight.
        EXPECT_EQ(MortalEntityExtensions::GetMortalEntitySubType(c.entityClass), c.group);
    }
}

TEST(MortalEntityExtensions, ClassesOutsideTheTableFailWithTheirName) {
    // The expected text holds the readable class name with its namespaces, so moving or renaming
    // the class changes it. The two lookups word their failure differently, which tells them apart
    // in a log.
    EXPECT_EQ(ThrownText([] { MortalEntityExtensions::GetMortalEntityType(typeid(Stray)); }),
              "Vantu::(anonymous namespace)::Stray has not type or subtype!");
    EXPECT_EQ(ThrownText([] { MortalEntityExtensions::GetMortalEntitySubType(typeid(Stray)); }),
              "Vantu::(anonymous namespace)::Stray has not subtype!");
    // The groups themselves have no group above them.
    EXPECT_EQ(ThrownText([] { MortalEntityExtensions::GetMortalEntitySubType(typeid(Building)); }),
              "Vantu::Entities::Building has not subtype!");
}

class MortalEntityExtensionsWorldTest : public WorldTest {
protected:
    // The object is switched off before the component is added, so the entity exists without being
    // woken and needs no armies or stats. The game object keeps ownership; the reference is good
    // only while the world holds it.
    template <class C> C& MakeDormant() {
        GameObject* object = GameObject::Create("Entity");
        object->SetActive(false);
        return *object->AddComponent<C>();
    }
};

TEST_F(MortalEntityExtensionsWorldTest, AnEntityOfADerivedClassTakesItsNearestListedKind) {
    DrillKnight& drill = MakeDormant<DrillKnight>();
    // The drill is not in the table, so the search goes up to Knight. The lookup has to use the
    // object's real class, as the listed chest below must also give its own kind and not that of
    // the obstacle it derives from.
    EXPECT_EQ(MortalEntityExtensions::GetMortalEntityType(drill), T::Knight);
    EXPECT_EQ(MortalEntityExtensions::GetMortalEntitySubType(drill), T::GroundUnit);

    CoinsChestObstacle& chest = MakeDormant<CoinsChestObstacle>();
    EXPECT_EQ(MortalEntityExtensions::GetMortalEntityType(chest), T::CoinsChest);
    EXPECT_EQ(MortalEntityExtensions::GetMortalEntitySubType(chest), T::Building);

    Stray& stray = MakeDormant<Stray>();
    // Stray derives straight from the common base, so no listed class lies above it and both
    // lookups throw.
    EXPECT_THROW(MortalEntityExtensions::GetMortalEntityType(stray), std::runtime_error);
    EXPECT_THROW(MortalEntityExtensions::GetMortalEntitySubType(stray), std::runtime_error);
}

}  // namespace
}  // namespace Vantu
