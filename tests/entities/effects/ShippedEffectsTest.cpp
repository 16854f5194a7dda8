// The shipped effect templates: each loads as its own class, pooled with its
// class's prewarm count, and plays a particle system of modest size drawn
// with the soft particle material; so do the effect objects of the entities.

#include "entities/effects/EntityParticle.h"
#include "entities/effects/EntityParticlesContainer.h"
#include "entities/effects/ParticlePoolable.h"

#include "tests/support/ShippedScenesTest.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/particles/ParticleSystem.h>
#include <engine/render/Material.h>
#include <engine/resources/Resources.h>
#include <engine/serialization/TypeRegistry.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeindex>

using namespace Vantu;
using namespace Vantu::Entities;

namespace {

// This path is used in two ways: to load the material itself, and as the text that a system's
// renderer.material has to equal. Renaming the material therefore means changing this constant and
// the templates together.
constexpr const char* PARTICLE_MATERIAL = "Materials/Visuals/Particle";

class ShippedEffectsTest : public ShippedScenesTest {
protected:
    // Checks the systems it finds under the root and passes when there are none. A template
    // without a particle system slips through here, so the callers test for presence themselves,
    // by a count or by a null check on the component.
    static void ExpectModestSystems(GameObject* root) {
        for (ParticleSystem* system : root->GetComponentsInChildren<ParticleSystem>(true)) {
            // The limit is inclusive: a system with exactly 60 particles passes and one with 61
            // fails. The object's name is appended because one template can hold several systems.
            EXPECT_LE(system->main.maxParticles, 60) << system->gameObject()->name();
            EXPECT_FALSE(system->useAutoRandomSeed) << "seeded, so a play repeats";
            EXPECT_EQ(system->renderer.material, PARTICLE_MATERIAL) << system->gameObject()->name();
        }
    }
};

TEST_F(ShippedEffectsTest, ParticleMaterialsDrawTheSoftSpriteBlended) {
    // The three army materials are checked beside the shared one because ExpectModestSystems
    // compares against PARTICLE_MATERIAL alone. A missing material ends the test at once, since
    // the lines after the null check read through the pointer.
    for (const char* path : {PARTICLE_MATERIAL, "Materials/Army/Player/InvadeParticles",
                             "Materials/Army/Enemy/InvadeParticles", "Materials/Army/Neutral/InvadeParticles"}) {
        SCOPED_TRACE(path);
        auto* material = Resources::Load<Material>(path);
        ASSERT_NE(material, nullptr);
        EXPECT_EQ(material->shader(), "Unlit/Transparent");
        EXPECT_NE(material->GetTexture("_MainTex"), nullptr);
    }
}

// Sweeps whatever LoadAll returns for the folder instead of a fixed list, so a newly added
// template is held to the same limits without touching this test.
TEST_F(ShippedEffectsTest, EveryParticleSystemOfTheTemplatesIsModestSeededAndSoft) {
    int systems = 0;
    for (GameObject* root : Resources::LoadAll<GameObject>("Poolable")) {
        SCOPED_TRACE(root->name());
        ExpectModestSystems(root);
        systems += static_cast<int>(root->GetComponentsInChildren<ParticleSystem>(true).size());
    }
    // Guards the loop above against passing on nothing: if the folder yielded no templates, no
    // expectation in it would run. At least 51 systems must turn up in total.
    EXPECT_GT(systems, 50);
}

// Looks up particle objects that sit inside the templates of entities, such as the tower's three
// effects, by template path and child path. Renaming or moving one of these children in a template
// breaks its row here.
TEST_F(ShippedEffectsTest, TheEntitiesEffectObjectsHoldAParticleSystem) {
    struct Effect {
        const char* templatePath;
        const char* object;
    };
    const Effect effects[] = {
        {"Poolable/Tower", "Effects/Invade"},
        {"Poolable/Tower", "Effects/Destroy"},
        {"Poolable/Tower", "Effects/Looting"},
        {"Poolable/Ninja", "InvisibleParticles"},
        {"Poolable/RangeBot", "AttackParticle"},
        {"Poolable/Cleric", "AttackParticle"},
        {"Poolable/Zones/Portal", "Entry/EntryParticles"},
        {"Poolable/Zones/Portal", "Exit/ExitParticles"},
        {"Poolable/Buildings/Cannon", "Visual/Turret/MuzzleSmoke"},
        {"Poolable/Buildings/CannonTemporary", "Visual/Turret/MuzzleSmoke"},
        {"Poolable/Buildings/StandaloneUnitSpawnBuilding", "SpawnPuff"},
    };
    for (const Effect& effect : effects) {
        SCOPED_TRACE(std::string(effect.templatePath) + " " + effect.object);
        auto* root = Resources::Load<GameObject>(effect.templatePath);
        ASSERT_NE(root, nullptr);
        // The child path is relative to the template's root and descends at each slash:
        // "Effects/Invade" is the child Invade of the root's child Effects.
        Transform* object = root->transform()->Find(effect.object);
        ASSERT_NE(object, nullptr);
        auto* system = object->gameObject()->GetComponent<ParticleSystem>();
        ASSERT_NE(system, nullptr);
        // Their owners play them when the moment comes, not when they wake.
        EXPECT_FALSE(system->main.playOnAwake);
    }
}

// Ties each row's name to three things at once: the resource path, the registered name of the
// component's class, and the expected prewarm count. A new effect class needs a row here, or the
// sweep at the end reports its template.
TEST_F(ShippedEffectsTest, EveryEffectClassHasATemplateOfItsClassWithItsPrewarmAndAParticleSystem) {
    struct Effect {
        const char* name;
        int prewarm;
    };
    const Effect effects[] = {
        {"AcidParticle", 2}, {"ArrowParticle", 10}, {"BarellDestructParticles", 1}, {"BombExplosionParticle", 4},
        {"BreadDeathParticle", 2}, {"BurnParticle", 2}, {"CannonBallParticle", 1}, {"CannonTargetParticle", 1},
        {"CaptureEnergyParticles", 1}, {"CaptureTowerParticles", 1}, {"CaptureUnitBoxParticles", 1},
        {"CastleBrickEndParticles", 1}, {"CastleDestroyParticle", 1}, {"CastleLooseBricksParticle", 4},
        {"CastlePartFireParticle", 2}, {"CastleProtectedParticles", 1}, {"CatapultBallIncendiaryParticle", 4},
        {"CatapultBallParticle", 4}, {"CatapultTargetParticle", 4}, {"CoinsChestParticles", 4},
        {"DoubleEnergyPowerupTowerParticles", 2}, {"FireBallParticle", 1}, {"FrostParticle", 2},
        {"GrenadeParticle", 3}, {"GyroDeathParticle", 3}, {"HealParticle", 2},
        {"MeteorShowerPowerupTowerParticles", 2}, {"PowerGatesDestructParticles", 2}, {"SkipitParticle", 1},
        {"SmallSpawnerDestructParticle", 1}, {"SpawnParticleEnemy", 10}, {"SpawnParticlePlayer", 10},
        {"SpawnPowerUpGatesParticle", 10}, {"SpeedX2PowerupParticles", 10}, {"SpeedX2PowerupTowerParticles", 2},
        {"SpellArrowsHailParticles", 3}, {"SpellArrowsTargetParticle", 3}, {"SpellEnergyBottleParticle", 1},
        {"SpellFireBallParticle", 1}, {"SpellFireballTargetParticle", 1}, {"SpellFireballTrailParticle", 2},
        {"SpellFireCircleParticle", 1}, {"SpellIceRainParticles", 1}, {"SpellKnightHeroParticle", 2},
        {"SplashParticle", 1}, {"StrongX2PowerupParticles", 10}, {"StrongX2PowerupTowerParticles", 2},
        {"StunDeathParticle", 3}, {"TotemParticle", 1}, {"WhirlwindParticle", 1},
    };
    // Effects of the UI draw no particles.
    const std::set<std::string> noParticles = {"SkipitParticle"};
    // These templates lie directly under Poolable, so the path is built differently for them:
    // AcidParticle loads from "Poolable/Effects/AcidParticle", but SkipitParticle from
    // "Poolable/SkipitParticle".
    const std::set<std::string> outsideEffects = {"BombExplosionParticle", "CatapultTargetParticle", "SkipitParticle"};
    std::set<std::string> found;
    for (const Effect& effect : effects) {
        SCOPED_TRACE(effect.name);
        const std::string path = std::string(outsideEffects.count(effect.name) ? "Poolable/" : "Poolable/Effects/") + effect.name;
        auto* root = Resources::Load<GameObject>(path);
        ASSERT_NE(root, nullptr) << path;
        // Asks for the base class, so whichever effect class the template carries is found here;
        // the exact class is settled by the typeid comparison below.
        auto* poolable = root->GetComponent<ParticlePoolable>();
        ASSERT_NE(poolable, nullptr);
        // typeid on the dereferenced pointer gives the object's real class, not ParticlePoolable.
        // A template that carries the wrong effect class fails here even though the lookup by base
        // class succeeded.
        EXPECT_EQ(TypeRegistry::NameOf(std::type_index(typeid(*poolable))), effect.name);
        EXPECT_EQ(poolable->GetPoolStartElementsCount(), effect.prewarm);
        const bool hasSystem = root->GetComponentInChildren<ParticleSystem>(true) != nullptr;
        // The comparison works in both directions: a listed exception must have no particle
        // system, and any other effect must have one.
        EXPECT_EQ(hasSystem, noParticles.count(effect.name) == 0);
        ExpectModestSystems(root);
        // Reached only when the template loaded and has its component. A failed assertion leaves
        // the whole test, so the sweep below runs only with a complete set of names.
        found.insert(effect.name);
    }
    // Nothing shipped beside them: every effect template is one of the table's.
    for (GameObject* root : Resources::LoadAll<GameObject>("Poolable/Effects")) {
        // Objects in the folder that are not poolable effects themselves are passed over, since
        // the table has no rows for them.
        if (root->GetComponent<ParticlePoolable>() == nullptr) continue;
        // The match is by the root object's name, so a template's root must be named exactly like
        // its row in the table.
        EXPECT_TRUE(found.count(root->name())) << root->name() << " is not an effect class of the table";
    }
}

// The container and its parts are separate components: the root carries EntityParticlesContainer,
// while each of the three named children needs both an EntityParticle and a ParticleSystem on the
// same object.
TEST_F(ShippedEffectsTest, TheEntityParticlesPartHoldsAHitAStunAndAShieldEffect) {
    auto* root = Resources::Load<GameObject>("Poolable/Effects/Parts/EntityParticles");
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->GetComponent<EntityParticlesContainer>(), nullptr);
    for (const char* name : {"Hit", "Stun", "Shield"}) {
        SCOPED_TRACE(name);
        Transform* child = root->transform()->Find(name);
        ASSERT_NE(child, nullptr);
        EXPECT_NE(child->gameObject()->GetComponent<EntityParticle>(), nullptr);
        EXPECT_NE(child->gameObject()->GetComponent<ParticleSystem>(), nullptr);
    }
    // Runs from the root, so it covers systems deeper than the three children checked above as
    // well.
    ExpectModestSystems(root);
}

}  // namespace
