#pragma once
// Spells cast on the tower world: spell templates built in code the way the
// shipped ones are (the spell, a projectile attack aimed at a target position
// with its projectile, a destination attack, a projectile position above the
// spell), the projectile and effect pools they take from, spell settings that
// hold only each spell's radius, and recorders of the spell events.

#include "core/events/GameEvents.h"
#include "entities/combat/CombatTypes.h"
#include "entities/combat/DestinationAttack.h"
#include "entities/combat/ProjectileAttack.h"
#include "entities/combat/ProjectilePosition.h"
#include "entities/combat/projectiles/PlainShots.h"
#include "entities/combat/projectiles/Projectile.h"
#include "entities/combat/projectiles/ProjectileTypes.h"
#include "entities/combat/projectiles/SpellPointProjectiles.h"
#include "entities/combat/spells/SpellEntity.h"
#include "entities/combat/spells/SpellTypes.h"
#include "entities/effects/EffectTypes.h"
#include "entities/effects/CombatParticles.h"
#include "entities/framework/army/ArmyController.h"

#include "tests/entities/mortal/CombatZoneWorld.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/loop/Time.h>

#include <functional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace SpellTests {

using namespace CombatZoneTests;

/// The test pools as the game sees them, remembering the last copy taken of
/// each class (a spell keeps the effects it takes to itself).
class RecordingPools : public IPoolService {
public:
    explicit RecordingPools(IPoolService& inner) : _inner(inner) {}

    float PoolsLoadProgress() const override { return _inner.PoolsLoadProgress(); }
    void UpdatePools(bool loadAsync) override { _inner.UpdatePools(loadAsync); }
    Pool::Poolable* TakeElement(std::type_index type, std::function<void(Pool::Poolable*)> preCreate) override {
        Pool::Poolable* taken = _inner.TakeElement(type, std::move(preCreate));
        _last.emplace_back(type, taken);
        return taken;
    }
    void FillPool(std::type_index type, int count) override { _inner.FillPool(type, count); }
    void ClearPool(std::type_index type) override { _inner.ClearPool(type); }
    void DestroyPool(std::type_index type) override { _inner.DestroyPool(type); }
    void ClearPools() override { _inner.ClearPools(); }

    /// The last copy of T taken, or null.
    template <class T>
    T* LastTaken() const {
        for (auto it = _last.rbegin(); it != _last.rend(); ++it) {
            if (it->first == std::type_index(typeid(T))) return dynamic_cast<T*>(it->second);
        }
        return nullptr;
    }

private:
    IPoolService& _inner;
    std::vector<std::pair<std::type_index, Pool::Poolable*>> _last;
};

/// One spell event as raised.
struct SpellEvent {
    std::string name;
    ArmyType side = ArmyType::Neutral;
    float time = 0.0f;
};

class SpellWorldTest : public CombatZoneWorldTest {
protected:
    void SetUp() override {
        CombatZoneWorldTest::SetUp();
        // Pools copy their templates through the registry.
        RegisterCombatTypes();
        RegisterProjectileTypes();
        RegisterSpellTypes();
        RegisterEffectTypes();
        // The spells' settings sit beside the ones the base world loaded.
        Resources::SetDataRoot(std::string(VANTU_SOURCE_DIR) + "/tests/fixtures/spells");
        Managers::StatsManager::Init();
        pools.AddTemplate<SpellFireballTargetParticle>();
        pools.AddTemplate<SpellArrowsTargetParticle>();
        pools.AddTemplate<SpellIceRainParticles>();
        pools.AddTemplate<SpellFireBallParticle>();
        pools.AddTemplate<SpellFireballTrailParticle>();
        pools.AddTemplate<SpellEnergyBottleParticle>();
        Services::Provide<IPoolService>(&recording);
        RecordSpellEvents();
    }

    /// A projectile template of kind P with `speed`.
    template <class P>
    P* AddProjectile(float speed) {
        P* projectile = pools.AddTemplate<P>();
        projectile->Speed = speed;
        return projectile;
    }

    /// A spell template of kind T; with a projectile, it launches it from
    /// `height` above itself at its own position.
    template <class T>
    T* AddSpell(Projectile* projectile, float height, bool destinationAttack) {
        T* spell = pools.AddTemplate<T>();
        GameObject* root = spell->gameObject();
        if (projectile != nullptr) {
            auto* attack = root->AddComponent<ProjectileAttack>();
            attack->ProjectileReference = projectile;
            ReadRecordJson(R"({"_destinationType": 1})", [attack](FieldVisitor& v) { attack->VisitFields(v); },
                           nullptr);
            GameObject* muzzle = World::CreateDormant("ProjectilePosition", root->transform());
            muzzle->transform()->SetLocalPosition(Vector3(0.0f, height, 0.0f));
            muzzle->AddComponent<ProjectilePosition>();
        }
        if (destinationAttack) root->AddComponent<DestinationAttack>();
        return spell;
    }

    /// A spell of kind T for `side` at `point` whose attack power is `power`.
    template <class T>
    T* Cast(ArmyType side, Vector3 point, float power) {
        MortalEntityStats stats = FighterStats(100.0f, power);
        stats.AggroRadius = 0.0f;
        stats.AttackRadius = 0.0f;
        return Spawn<T>(side, point, stats);
    }

    template <class T>
    int Taken() const {
        const Pool* pool = pools.PoolOf<T>();
        return pool != nullptr ? pool->TakenCount() : -1;
    }

    static bool IsListedWith(MortalEntity* entity, ArmyType side) {
        const auto& listed = Managers::ArmyManager::Armies().at(side)->AllEntities();
        for (const Ref<MortalEntity>& entry : listed) {
            if (entry.Raw() == entity) return true;
        }
        return false;
    }

    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const SpellEvent& event : spellEvents) names.push_back(event.name);
        return names;
    }

    RecordingPools recording{pools};
    std::vector<SpellEvent> spellEvents;

private:
    void RecordSpellEvents() {
        GameEvents::OnSpellDestinated->Subscribe(Handler<ArmyType, MortalEntityType>::Closure(
            ++_token,
            [this](ArmyType side, MortalEntityType type) {
                spellEvents.push_back({std::string("Spell:") + ToString(type), side, Time::time()});
            },
            "SpellWorldTest"));
        const auto bySide = [this](const char* name) {
            return Handler<ArmyType>::Closure(
                ++_token, [this, name](ArmyType side) { spellEvents.push_back({name, side, Time::time()}); },
                "SpellWorldTest");
        };
        GameEvents::OnFireBallSpellDestinated->Subscribe(bySide("FireBall"));
        GameEvents::OnArrowsHeilSpellDestinated->Subscribe(bySide("ArrowsHeil"));
        GameEvents::OnRageSpellDestinated->Subscribe(bySide("Rage"));
    }
};

}  // namespace SpellTests
