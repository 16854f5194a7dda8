#pragma once
// A small world for the attack modificator tests: a hand-placed Knight host
// that carries the modificators under test (added before the host, so its
// creation gathers them), pooled Archer and Knight victims with capsules on
// the unit layer, and pools of the effects the modificators show.
#include "entities/combat/AttackCommand.h"
#include "entities/combat/AttackModificator.h"
#include "entities/combat/CombatTypes.h"
#include "entities/effects/CombatParticles.h"
#include "entities/effects/EffectTypes.h"
#include "entities/framework/CharacterManager.h"
#include "entities/units/Archer.h"
#include "entities/units/Knight.h"

#include "tests/entities/mortal/MortalTestWorld.h"

#include <engine/loop/Time.h>
#include <engine/serialization/JsonFields.h>
#include <engine/serialization/JsonValue.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace CombatTests {

using namespace MortalTests;

/// A host that reaches far: the modificators' geometry, not its own, decides.
inline MortalEntityStats HostStats(float attackRadius = 5.0f) {
    MortalEntityStats stats = FighterStats(100.0f, 10.0f);
    stats.AttackRadius = attackRadius;
    return stats;
}

class ModificatorWorldTest : public MortalWorldTest {
protected:
    void SetUp() override {
        MortalWorldTest::SetUp();
        World::SetFixedFrameDelta(0.05f);
        RegisterCombatTypes();
        RegisterEffectTypes();
        pools.AddUnitTemplate<Archer>("GroundUnit");
        pools.AddUnitTemplate<Knight>("GroundUnit");
        pools.AddTemplate<SplashParticle>();
        pools.AddTemplate<BurnParticle>();
        pools.AddTemplate<FrostParticle>();
    }

    /// A player Knight placed at `position` beside new modificators of the
    /// kinds `Mods`, in that order; `configure` sees them before the host
    /// gathers them. It attacks what comes within its aggro radius of 6 as
    /// frames pass: tests that step frames keep it farther from the victims.
    template <class... Mods>
    Knight* PlaceHost(Vector3 position, const MortalEntityStats& stats = HostStats(),
                      const std::function<void(GameObject*)>& configure = {}) {
        GameObject* object = GameObject::Create("Host" + std::to_string(++_hosts));
        // Built inactive, as a template is copied: every field is set before any hook runs.
        object->SetActive(false);
        object->transform()->SetPosition(position);
        (object->AddComponent<Mods>(), ...);
        if (configure) configure(object);
        auto* host = object->AddComponent<Knight>();
        object->SetActive(true);
        host->InitStats(stats);
        Managers::CharacterManager::DistributeEntity(host, ArmyType::Player);
        host->ResetEntity();
        return host;
    }

    /// A pooled enemy Archer at `position` with plenty of hit points.
    Archer* Victim(Vector3 position, ArmyType side = ArmyType::Enemy) {
        return Spawn<Archer>(side, position, FighterStats(1000.0f));
    }

    static float Lost(const MortalEntity* entity) { return 1000.0f - entity->EntityData.CurrentHitPoints; }

    static std::shared_ptr<AttackCommand> Blow(MortalEntity* host, float factor = 1.0f) {
        return std::make_shared<AttackCommand>(host, factor, -1.0f);
    }

    /// Steps frames until scaled time reaches `seconds`.
    void StepTo(float seconds) {
        StepUntil([seconds] { return Time::time() >= seconds; }, 10000);
    }

    int _hosts = 0;
};

/// Sets a component's serialized fields as a template would; a reference
/// is written `{"id": <instance id>}`.
inline void SetFields(Component& component, const std::string& json) {
    class ById : public ReferenceSink {
    public:
        void Reference(const ObjectRefSlot& slot, const WrittenRef& ref, FieldFlags, const std::string&) override {
            slot.set(slot.field, ref.byId ? Object::Find(ref.id) : nullptr);
        }
    } references;
    FieldReadOptions options;
    options.references = &references;
    std::string error;
    const std::optional<JsonValue> value = JsonValue::Parse(json, &error);
    ASSERT_TRUE(value.has_value()) << error;
    EXPECT_TRUE(ReadFields(*value, [&component](FieldVisitor& v) { component.VisitFields(v); }, options));
}

/// `{"id": <the object's instance id>}`.
inline std::string RefTo(const Object* object) {
    return "{\"id\": " + std::to_string(object->GetInstanceID()) + "}";
}

}  // namespace CombatTests
