#pragma once
#include <string>
#include <vector>

#include <engine/core/GameObject.h>
#include <engine/core/Ref.h>
#include <engine/core/Transform.h>
#include <engine/resources/AssetRef.h>
#include <engine/resources/EngineData.h>
#include <engine/resources/ScriptableObject.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/serialization/TypeRegistry.h>
#include "tests/support/HookProbe.h"
#include "tests/support/WorldTest.h"

// Small serializable classes for the serialization and resources tests, and
// the fixture data folder they load (tests/engine/fixtures/serialization).

class UnitSettings : public ScriptableObject {
public:
    int hp = 1;
    float speed = 1.0f;
    UnitSettings* next = nullptr;
    int enableCount = 0;
    VANTU_FIELDS(ScriptableObject, hp, speed, next)
    void OnEnable() override { ++enableCount; }
};

class OtherAsset : public ScriptableObject {};

/// Logs its hooks as "<object>.<Hook>" (HookProbe) and remembers whether its
/// references were already set when Awake ran.
class Spinner : public HookProbe {
public:
    float speed = 1.0f;
    int count = 0;
    std::string label;
    Ref<Transform> pivot;
    Ref<Spinner> partner;
    GameObject* target = nullptr;
    std::vector<Ref<GameObject>> list;
    bool partnerSetAtAwake = false;
    VANTU_FIELDS(HookProbe, speed, count, label, pivot, partner, target, list)

protected:
    void Awake() override {
        partnerSetAtAwake = partner.Get() != nullptr;
        HookProbe::Awake();
    }
};

class Tower : public HookProbe {
public:
    int health = 1;
    Ref<Spinner> spinner;
    UnitSettings* settings = nullptr;
    AssetRef<UnitSettings> lazySettings;
    Ref<GameObject> owner;
    VANTU_FIELDS(HookProbe, health, VANTU_FIELD_FLAGS(spinner, FieldFlags::Required), settings, lazySettings, owner)
};

inline void RegisterSerializationTestTypes() {
    TypeRegistry::RegisterComponent<Spinner>("Spinner");
    TypeRegistry::RegisterComponent<Tower>("Tower");
    TypeRegistry::RegisterAsset<UnitSettings>("UnitSettings");
    TypeRegistry::RegisterAsset<OtherAsset>("OtherAsset");
}

inline std::string SerializationFixtureRoot() {
    return std::string(VANTU_SOURCE_DIR) + "/tests/engine/fixtures/serialization";
}

/// A fresh world with the fixture data folder mounted and the hook log empty.
class DataTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        RegisterSerializationTestTypes();
        HookProbe::log().clear();
        std::string error;
        ASSERT_TRUE(EngineData::Mount(SerializationFixtureRoot(), &error)) << error;
    }
    void TearDown() override {
        WorldTest::TearDown();
        HookProbe::log().clear();
    }
};
