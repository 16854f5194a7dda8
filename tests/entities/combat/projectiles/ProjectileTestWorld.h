#pragma once
// A small battle world for projectile tests: a shooter Knight that records
// the hits its projectiles hand back, an Archer pool for targets, and a
// frame delta of 1/64 s so that flight fractions add up exactly.

#include "entities/combat/AttackCommand.h"
#include "entities/combat/projectiles/Projectile.h"
#include "entities/combat/projectiles/ProjectileTypes.h"
#include "entities/effects/EffectTypes.h"
#include "entities/units/Archer.h"
#include "entities/units/Knight.h"

#include "tests/entities/mortal/MortalTestWorld.h"

#include <engine/core/Transform.h>
#include <engine/loop/Time.h>
#include <engine/render/RenderTypes.h>
#include <engine/serialization/JsonValue.h>
#include <engine/serialization/TemplateLoader.h>
#include <engine/serialization/TypeRegistry.h>

#include <memory>
#include <string>
#include <vector>

namespace ProjectileTests {

using namespace MortalTests;

/// A Knight whose attack pipeline records the hits projectiles hand back.
class ShooterKnight : public Knight {
public:
    struct MainHit {
        MortalEntity* enemy;
        Vector3 center;
        float damageFactor;
        /// Where the enemy and this shooter stood at the hit.
        Vector3 enemyAt;
        Vector3 shooterAt;
    };
    std::vector<MainHit> mainHits;
    std::vector<Vector3> destinationHits;
    std::vector<float> destinationFactors;

    void ApplyMainTargetAttackHit(AttackCommand& command, MortalEntity* enemy, Vector3 center) override {
        mainHits.push_back({enemy, center, command.DamageFactor, enemy->Position(), Position()});
        Knight::ApplyMainTargetAttackHit(command, enemy, center);
    }
    void ApplyDestinationAttackHit(AttackCommand& command, Vector3 center) override {
        destinationHits.push_back(center);
        destinationFactors.push_back(command.DamageFactor);
        Knight::ApplyDestinationAttackHit(command, center);
    }
};

/// A plain projectile that records where its flight took it.
class TracedProjectile : public Projectile {
public:
    std::vector<Vector3> path;

protected:
    void FlyPositionUpdated(Vector3 position) override { path.push_back(position); }
};

/// Stats that keep the units of a test from fighting each other on their own.
inline MortalEntityStats IdleStats(float hitPoints = 100.0f, float attackPower = 10.0f) {
    MortalEntityStats stats = FighterStats(hitPoints, attackPower);
    stats.AttackRadius = 0.1f;
    stats.AggroRadius = 0.1f;
    return stats;
}

class ProjectileWorldTest : public MortalWorldTest {
protected:
    static constexpr float FRAME = 1.0f / 64.0f;

    void SetUp() override {
        MortalWorldTest::SetUp();
        World::SetFixedFrameDelta(FRAME);
        RegisterEngineRenderTypes();
        RegisterEffectTypes();
        RegisterProjectileTypes();
        TypeRegistry::RegisterComponent<ShooterKnight>("ShooterKnight");
        TypeRegistry::RegisterComponent<TracedProjectile>("TracedProjectile");
        pools.AddUnitTemplate<ShooterKnight, Knight>("GroundUnit");
        pools.AddUnitTemplate<Archer>("GroundUnit");
        // Launches read the frame delta: one frame makes it the test's.
        World::Step();
    }

    ShooterKnight* Shooter(ArmyType side = ArmyType::Player, Vector3 at = Vector3(0, 0, 0),
                           float attackPower = 10.0f, float attackRadius = 0.1f) {
        MortalEntityStats stats = IdleStats(100.0f, attackPower);
        stats.AttackRadius = attackRadius;
        auto* shooter = dynamic_cast<ShooterKnight*>(Spawn<Knight>(side, at, stats));
        // The records belong to the object, which a test may take again.
        shooter->mainHits.clear();
        shooter->destinationHits.clear();
        shooter->destinationFactors.clear();
        return shooter;
    }
    Archer* Victim(Vector3 at, float hitPoints = 100.0f, ArmyType side = ArmyType::Enemy) {
        return Spawn<Archer>(side, at, IdleStats(hitPoints));
    }

    /// A copy of T from its pool placed at `at` before it is shown.
    template <class T>
    T* Take(Vector3 at) {
        return Services::Pools()->TakeElement<T>([at](T* p) { p->transform()->SetPosition(at); });
    }

    /// A pool of T over a template read from JSON text (its root holds the T).
    template <class T>
    T* AddTemplateFromText(const std::string& text) {
        const auto json = JsonValue::Parse(text);
        EXPECT_TRUE(json.has_value()) << text;
        if (!json.has_value()) return nullptr;
        std::string error;
        GameObject* root = TemplateLoader::Load(*json, "Test/Template", "Template.json", "Template", error);
        EXPECT_NE(root, nullptr) << error;
        T* element = root != nullptr ? root->GetComponent<T>() : nullptr;
        EXPECT_NE(element, nullptr);
        return element != nullptr ? pools.AddTemplate<T>(element) : nullptr;
    }

    static std::shared_ptr<AttackCommand> Command(MortalEntity* sender, float factor = 1.0f) {
        return std::make_shared<AttackCommand>(sender, factor, -1.0f);
    }

    /// The copies of T now taken from its pool (they wait and fly under its container).
    template <class T>
    std::vector<T*> Taken() const {
        Pool* pool = pools.Find(std::type_index(typeid(T)));
        GameObject* container = pool != nullptr ? pool->Container() : nullptr;
        return container != nullptr ? container->GetComponentsInChildren<T>(false) : std::vector<T*>{};
    }

    /// Steps until `projectile` is back in its pool; the frames stepped.
    int StepUntilDisposed(Projectile* projectile, int maxFrames = 1000) {
        return StepUntil([projectile] { return !projectile->gameObject()->activeSelf(); }, maxFrames);
    }
};

}  // namespace ProjectileTests
