#pragma once
#include "core/services/pools/IPoolService.h"
#include "core/services/pools/Pool.h"
#include "entities/bars/BarTypes.h"
#include "entities/bars/EnergyBar.h"
#include "entities/bars/HealthBar.h"
#include "entities/bars/TimerBar.h"
#include "entities/bars/UnitLevelBadge.h"
#include "entities/bars/UniversalBar.h"
#include "entities/effects/EffectTypes.h"
#include "entities/effects/SpawnParticles.h"
#include "entities/effects/CombatParticles.h"

#include <engine/core/GameObject.h>
#include <engine/loop/World.h>
#include <engine/math/LayerMask.h>
#include <engine/physics/CapsuleCollider.h>
#include <engine/physics/Rigidbody.h>
#include <engine/physics/SphereCollider.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace TestSupport {

/// Pools by class over unit templates built in code, in place of the pool
/// service: shared by the battle scenario tests and the benchmarks.
class UnitPools : public Vantu::IPoolService {
public:
    float PoolsLoadProgress() const override { return 1.0f; }
    void UpdatePools(bool) override {}
    Vantu::Pool::Poolable* TakeElement(std::type_index type,
                                       std::function<void(Vantu::Pool::Poolable*)> preCreate) override {
        Vantu::Pool* pool = Find(type);
        if (pool == nullptr && AddPresentationTemplate(type)) pool = Find(type);
        if (pool == nullptr) throw std::runtime_error("Poolable null");
        return pool->TakeElement(preCreate);
    }
    void FillPool(std::type_index type, int count) override {
        if (Vantu::Pool* pool = Find(type)) pool->FillPool(count);
    }
    void ClearPool(std::type_index type) override {
        if (Vantu::Pool* pool = Find(type)) pool->ClearPool();
    }
    void DestroyPool(std::type_index type) override {
        if (Vantu::Pool* pool = Find(type)) pool->DestroyPool();
    }
    void ClearPools() override {
        for (auto& entry : _pools) entry.second->ClearPool();
    }

    /// A unit template: the kind's component on the named layer, a capsule
    /// (or a sphere for fliers) and a kinematic body.
    /// `Key` is the class the pool stands for (a probe subclass can stand in for its kind).
    template <class T, class Key = T>
    T* AddUnitTemplate(const char* layer, float radius = 0.5f) {
        GameObject* root = World::CreateDormant(typeid(T).name());
        root->SetLayer(LayerMask::NameToLayer(layer));
        T* entity = root->AddComponent<T>();
        if (std::string(layer) == "AirUnit") {
            root->AddComponent<SphereCollider>()->SetRadius(radius);
        } else {
            auto* capsule = root->AddComponent<CapsuleCollider>();
            capsule->SetRadius(radius);
            capsule->SetHeight(2.0f);
            capsule->SetCenter(Vector3(0.0f, 1.0f, 0.0f));
        }
        auto* body = root->AddComponent<Rigidbody>();
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        _pools.emplace_back(std::type_index(typeid(Key)), std::make_shared<Vantu::Pool>(entity));
        return entity;
    }

    /// A template of a pooled class that needs nothing beside its component (an effect).
    template <class T>
    T* AddTemplate() {
        GameObject* root = World::CreateDormant(typeid(T).name());
        T* element = root->AddComponent<T>();
        _pools.emplace_back(std::type_index(typeid(T)), std::make_shared<Vantu::Pool>(element));
        return element;
    }

    /// A template built elsewhere (loaded from text): `element`, on its root,
    /// stands for the pool of T.
    template <class T>
    T* AddTemplate(T* element) {
        _pools.emplace_back(std::type_index(typeid(T)), std::make_shared<Vantu::Pool>(element));
        return element;
    }

    /// A loaded template whose class is known only at run time: `element`
    /// stands for the pool of `type`.
    Vantu::Pool::Poolable* AddTemplate(std::type_index type, Vantu::Pool::Poolable* element) {
        _pools.emplace_back(type, std::make_shared<Vantu::Pool>(element));
        return element;
    }

    /// Calls `visit(type, pool)` for every pool, in the order they were added.
    template <class Visit>
    void ForEachPool(Visit visit) const {
        for (const auto& entry : _pools) visit(entry.first, *entry.second);
    }

    Vantu::Pool* Find(std::type_index type) const {
        for (const auto& entry : _pools) {
            if (entry.first == type) return entry.second.get();
        }
        return nullptr;
    }
    template <class T>
    Vantu::Pool* PoolOf() const {
        return Find(std::type_index(typeid(T)));
    }

private:
    // Every entity takes bars and plays its spawn and heal effects: their
    // pools are made bare on first use, so a test adds only what it studies.
    bool AddPresentationTemplate(std::type_index type) {
        using namespace Vantu::Entities;
        RegisterBarTypes();
        RegisterEffectTypes();
        return AddIf<Bars::PlayerHealthBar2D, Bars::EnemyHealthBar2D, Bars::PlayerTowerHealthBar2D,
                     Bars::EnemyTowerHealthBar2D, Bars::EnergyBar2D, Bars::TimerBar2D, Bars::UniversalBar2D,
                     Bars::PlayerUnitLevelBadge, Bars::EnemyUnitLevelBadge, SpawnParticlePlayer, SpawnParticleEnemy,
                     HealParticle, TotemParticle>(type);
    }
    template <class... T>
    bool AddIf(std::type_index type) {
        return ((type == std::type_index(typeid(T)) && AddTemplate<T>() != nullptr) || ...);
    }

    std::vector<std::pair<std::type_index, std::shared_ptr<Vantu::Pool>>> _pools;
};

}  // namespace TestSupport
