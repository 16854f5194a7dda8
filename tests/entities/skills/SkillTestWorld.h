#pragma once
// A small battle world for skill tests: the mortal-entity world with the
// skill, effect, modificator and projectile classes registered, tier
// thresholds at upgrade levels 3, 6 and 9, and helpers that set a template
// component's serialized fields from JSON (other objects named by instance
// id) and give stats a level.

#include "core/config/Configs.h"
#include "core/config/TiersConfig.h"
#include "core/storage/StorageTypes.h"
#include "entities/combat/AttackCommand.h"
#include "entities/combat/CombatTypes.h"
#include "entities/combat/projectiles/ProjectileTypes.h"
#include "entities/effects/EffectTypes.h"
#include "entities/skills/SkillTypes.h"

#include "tests/entities/mortal/MortalTestWorld.h"

#include <engine/loop/Time.h>
#include <engine/serialization/JsonFields.h>
#include <engine/serialization/JsonValue.h>
#include <engine/serialization/TypeRegistry.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace SkillTests {

using namespace MortalTests;

/// Resolves the `{"id": N}` references of test data to the live objects.
class IdReferences final : public ReferenceSink {
public:
    void Reference(const ObjectRefSlot& slot, const WrittenRef& ref, FieldFlags, const std::string& where) override {
        if (!ref.byId || !slot.set(slot.field, Object::Find(ref.id))) ADD_FAILURE() << "unresolved reference at " << where;
    }
};

/// Reads `json` into the serialized fields of `component`.
inline void SetFields(Component* component, const std::string& json) {
    const auto value = JsonValue::Parse(json);
    ASSERT_TRUE(value.has_value()) << json;
    IdReferences references;
    std::vector<std::string> errors;
    FieldReadOptions options;
    options.references = &references;
    options.unknownKeysAreErrors = true;
    options.errors = &errors;
    ReadFields(*value, [component](FieldVisitor& v) { component->VisitFields(v); }, options);
    for (const std::string& error : errors) ADD_FAILURE() << error;
}

/// `{"id": N}` for the object, to name it in SetFields data.
inline std::string IdOf(const Object* object) {
    return R"({"id": )" + std::to_string(object->GetInstanceID()) + "}";
}

class SkillWorldTest : public MortalWorldTest {
protected:
    void SetUp() override {
        MortalWorldTest::SetUp();
        RegisterStorageTypes();
        RegisterEffectTypes();
        RegisterCombatTypes();
        RegisterProjectileTypes();
        RegisterSkillTypes();
        _tiers = std::make_unique<TiersConfig>();
        _tiers->TiersByCardUpgrades = {3, 6, 9};
        Configs::Set<TiersConfig>(_tiers.get());
    }

    /// A component of class T on `unitTemplate`'s object with the given fields.
    template <class T>
    T* AddTo(Component* unitTemplate, const std::string& fields = "{}") {
        T* added = unitTemplate->gameObject()->template AddComponent<T>();
        SetFields(added, fields);
        return added;
    }

    /// `stats` of a unit at upgrade level `level` (its tier follows from it).
    static MortalEntityStats AtLevel(int level, MortalEntityStats stats = FighterStats()) {
        stats.SetCurrentLevel(level);
        return stats;
    }

    template <class T>
    int Taken() const {
        const Pool* pool = pools.PoolOf<T>();
        return pool != nullptr ? pool->TakenCount() : -1;
    }

    /// Steps frames until `seconds` of game time have passed.
    void StepSeconds(float seconds) {
        const float until = Time::time() + seconds;
        StepUntil([until] { return Time::time() >= until; }, 100000);
    }

    std::unique_ptr<TiersConfig> _tiers;
};

}  // namespace SkillTests
