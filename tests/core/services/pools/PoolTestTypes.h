#pragma once
// Small poolables for the pool tests: each is its own class (a pool is
// keyed by its template's exact class), with its start count and manual
// flag as fields so fixture templates can set them.
#include "core/services/pools/PoolService.h"
#include "core/services/pools/PoolTypes.h"
#include "core/entity/Element.h"

#include <engine/core/GameObject.h>
#include <engine/loop/World.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/TypeRegistry.h>

#include <functional>
#include <string>
#include <vector>

namespace PoolTests {

class TestPoolable : public Vantu::Element {
public:
    int StartCount = 0;
    bool Manual = false;
    bool Parked = false;

    /// What each copy saw: its object's activity when told it was taken,
    /// and the preload progress when it was made.
    std::vector<bool> activeOnTake;
    float progressAtAwake = -1.0f;

    int GetPoolStartElementsCount() const override { return StartCount; }
    bool IsManualFill() const override { return Manual; }
    bool IsParkedWhenPooled() const override { return Parked; }
    /// Runs when this copy is given back, after it is ready again (not copied to new copies).
    std::function<void()> onReturned;

    void OnTakeFromPool() override {
        activeOnTake.push_back(gameObject()->activeSelf());
        Element::OnTakeFromPool();
    }
    void OnReturnedToPool() override {
        Element::OnReturnedToPool();
        if (onReturned) onReturned();
    }

    VANTU_FIELDS(Vantu::Element, StartCount, Manual, Parked)

protected:
    void Awake() override {
        if (auto* pools = Vantu::PoolService::Instance()) progressAtAwake = pools->PoolsLoadProgress();
    }
};

class Dart : public TestPoolable {};
class Smoke : public TestPoolable {};
class Spark : public TestPoolable {};
class TestKnight : public TestPoolable {};
/// Has no template anywhere.
class Orphan : public TestPoolable {};

inline void RegisterPoolTestTypes() {
    Vantu::RegisterPoolTypes();
    TypeRegistry::RegisterComponent<Dart>("Dart");
    TypeRegistry::RegisterComponent<Smoke>("Smoke");
    TypeRegistry::RegisterComponent<Spark>("Spark");
    TypeRegistry::RegisterComponent<TestKnight>("TestKnight");
    TypeRegistry::RegisterComponent<Orphan>("Orphan");
}

/// A template made in code: a dormant object with one T.
template <class T>
T* MakeTemplate(int startCount = 0, bool manual = false) {
    T* poolable = World::CreateDormant(TypeRegistry::NameOf<T>())->template AddComponent<T>();
    poolable->StartCount = startCount;
    poolable->Manual = manual;
    return poolable;
}

inline std::string PoolFixtureRoot(const std::string& name) {
    return std::string(VANTU_SOURCE_DIR) + "/tests/fixtures/pools/" + name;
}

}  // namespace PoolTests
