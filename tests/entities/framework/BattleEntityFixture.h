#pragma once
// A bare battle for the framework tests: the event hubs filled, the three
// armies made from the shipped army settings, and small probe kinds that
// record what they saw. The probes derive from real kinds, so the type
// table names them (a ProbeKnight is a Knight).
#include "tests/support/LevelGame.h"
#include "tests/support/BattleSceneFake.h"
#include "core/app/IGameService.h"
#include "core/app/ISceneService.h"
#include "core/events/EventsService.h"
#include "core/services/pools/IPoolService.h"
#include "core/services/pools/Pool.h"
#include "core/storage/StorageTypes.h"
#include "entities/framework/army/ArmyManager.h"
#include "entities/framework/army/ArmyTypes.h"
#include "entities/mortal/Tower.h"
#include "entities/units/Knight.h"

#include "tests/support/ScenarioTest.h"
#include "tests/support/UnitPools.h"

#include <engine/core/GameObject.h>
#include <engine/loop/World.h>
#include <engine/platform/Application.h>
#include <engine/resources/Resources.h>
#include <engine/serialization/TypeRegistry.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

namespace FrameworkTests {

/// What an entity looked like when its reset phase ran.
struct ResetSeen {
    bool statsInited;
    bool hasArmy;
};

class ProbeKnight : public Vantu::Entities::Knight {
public:
    int deaths = 0;
    std::vector<bool> physicStates;
    std::vector<ResetSeen> resets;

    void Die() override {
        ++deaths;
        Knight::Die();
    }
    void SetPhysicState(bool enabled) override {
        physicStates.push_back(enabled);
        Knight::SetPhysicState(enabled);
    }

protected:
    void ResetProbe() { resets.push_back({EntityData.StatsInited, GetArmyController() != nullptr}); }

    VANTU_PHASE_METHODS(ProbeKnight, Knight, ResetProbe)
};

class ProbeTower : public Vantu::Entities::Tower {
public:
    int deaths = 0;

    void Die() override {
        ++deaths;
        Tower::Die();
    }
};

/// Hands out pools made from templates built in code, by the class asked for.
class FakePoolService : public Vantu::IPoolService {
public:
    /// Copies of `Probe` answer requests for `Kind`.
    template <class Kind, class Probe>
    Probe* AddPool() {
        Probe* reference = World::CreateDormant("Probe")->AddComponent<Probe>();
        _pools[std::type_index(typeid(Kind))] = std::make_shared<Vantu::Pool>(reference);
        return reference;
    }

    float PoolsLoadProgress() const override { return 1.0f; }
    void UpdatePools(bool) override {}
    Vantu::Pool::Poolable* TakeElement(std::type_index type,
                                       std::function<void(Vantu::Pool::Poolable*)> preCreate) override {
        auto found = _pools.find(type);
        // Bars and spawn effects come bare from the shared test pools.
        if (found == _pools.end()) return _presentation.TakeElement(type, std::move(preCreate));
        return found->second->TakeElement(preCreate);
    }
    void FillPool(std::type_index, int) override {}
    void ClearPool(std::type_index) override {}
    void DestroyPool(std::type_index) override {}
    void ClearPools() override {}

private:
    std::map<std::type_index, std::shared_ptr<Vantu::Pool>> _pools;
    TestSupport::UnitPools _presentation;
};

class FakeGameService : public TestSupport::LevelGame {
public:
    FakeGameService() : LevelGame(1) {}

    bool levelStarted = false;

    bool IsLevelStarted() const override { return levelStarted; }
};

class FakeSceneService : public TestSupport::BattleSceneFake {
public:
    FakeSceneService() : BattleSceneFake(true) {}
};

class BattleEntityTest : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        Application::SetIsPlaying(true);
        Vantu::RegisterStorageTypes();
        Vantu::EventsService::CollectEvents();
        Resources::SetDataRoot(std::string(VANTU_SOURCE_DIR) + "/data");
        Vantu::Entities::RegisterArmyTypes();
        TypeRegistry::RegisterComponent<ProbeKnight>("ProbeKnight");
        TypeRegistry::RegisterComponent<ProbeTower>("ProbeTower");
        Vantu::Managers::ArmyManager::Init();
    }

    /// A live probe placed in the scene (not pooled).
    template <class Probe>
    static Probe* Spawn(const char* name = "Probe") {
        return GameObject::Create(name)->AddComponent<Probe>();
    }
};

}  // namespace FrameworkTests
