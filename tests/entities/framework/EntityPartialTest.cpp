/*
 * Checks when an entity's phase methods run while it is pooled, placed, broken or failing.
 * Recorder entities append names to one shared log, the tests move them through the pool, the
 * world's steps or a controller called directly, and then compare the log. Draining it between
 * actions ties each expected list to one action. The log is a static that outlives a test, so the
 * fixture empties it before and after.
 */
#include "tests/entities/framework/PhaseRecorders.h"

#include "core/services/pools/Pool.h"
#include "entities/framework/EntityPartial.h"
#include "entities/framework/PartialController.h"

#include "tests/support/ScenarioTest.h"

#include <engine/core/GameObject.h>
#include <engine/core/Object.h>
#include <engine/loop/World.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Vantu;
using namespace PhaseTests;
using Phase = PartialController::SubscribeSettings;

namespace {

using Log = std::vector<std::string>;

// What one activation writes: the OnEnable phase, then Reset with the derived methods first.
// Base.ResetStun is absent because DerivedRecorder overrides it.
const Log RESET{"Base.OnEnableBase", "Derived.ResetDerived", "Derived.ResetStun", "Base.ResetBase"};

Log Concat(std::initializer_list<Log> parts) {
    Log all;
    for (const Log& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

class EntityPartialTest : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        RegisterPhaseTestTypes();
        PhaseLog().clear();
        World::SetFixedFrameDelta(0.05f);  // one fixed step per frame
    }
    void TearDown() override {
        // The log is cleared after the base teardown, since an entity that goes down during it can
        // still write its last phases.
        ScenarioTest::TearDown();
        PhaseLog().clear();
    }

    template <class T>
    static std::shared_ptr<Pool> MakePool() {
        return std::make_shared<Pool>(World::CreateDormant("Template")->AddComponent<T>());
    }

    /// The log since the last call.
    static Log Drain() {
        Log entries = std::move(PhaseLog());
        // A moved-from vector has unspecified contents; the clear is what guarantees that the next
        // call starts from an empty log.
        PhaseLog().clear();
        return entries;
    }
};

TEST_F(EntityPartialTest, APooledEntityRunsItsPhasesInLifecycleOrder) {
    auto pool = MakePool<DerivedRecorder>();
    auto preCreate = [](Pool::Poolable* copy) {
        PhaseLog().push_back(copy->gameObject()->activeSelf() ? "preCreate(active)" : "preCreate(inactive)");
    };

    // Making the copy awakens, enables and resets it once, then disables it. It was never taken,
    // so neither Subscribe nor Unsubscribe appears.
    pool->FillPool(1);
    EXPECT_EQ(Drain(), Concat({{"Base.AwakeBase"}, RESET, {"Base.OnDisableBase"}})) << "made, then put away";

    Pool::Poolable* copy = pool->TakeElement(preCreate);
    EXPECT_EQ(Drain(), Concat({{"preCreate(inactive)"}, RESET, {"Base.SubscribeBase", "Base.OnTakeFromPoolBase"}}));

    // Start waited for this step: neither FillPool nor TakeElement ran it.
    World::Step();
    EXPECT_EQ(Drain(), (Log{"Base.StartBase", "Base.FixedUpdateBase", "Derived.UpdateDerived", "Base.UpdateBase",
                            "Base.LateUpdateBase"}));

    copy->ReturnToPool();
    EXPECT_EQ(Drain(), (Log{"Base.OnDisableBase", "Base.UnsubscribeBase", "Base.OnReturnToPoolBase"}));

    EXPECT_EQ(pool->TakeElement(preCreate), copy);
    World::Step();
    EXPECT_EQ(Drain(), Concat({{"preCreate(inactive)"},
                               RESET,
                               {"Base.SubscribeBase", "Base.OnTakeFromPoolBase", "Base.FixedUpdateBase",
                                "Derived.UpdateDerived", "Base.UpdateBase", "Base.LateUpdateBase"}}))
        << "no second Start";

    // A copy destroyed while taken is disabled and unsubscribed, but it never goes back, so
    // OnReturnToPool stays out.
    Object::DestroyImmediate(copy->gameObject());
    EXPECT_EQ(Drain(), (Log{"Base.OnDisableBase", "Base.UnsubscribeBase"}));
}

// The pool makes a single copy here, so ready=0 means that copy is still out and ready=1 that the
// pool already counts it.
TEST_F(EntityPartialTest, UnsubscribeRunsBeforeTheCopyIsBackAndTheReturnPhaseAfter) {
    auto pool = MakePool<ReturnProbe>();
    pool->TakeElement(nullptr)->ReturnToPool();

    EXPECT_EQ(Drain(), (Log{"Unsubscribe ready=0", "OnReturnToPool ready=1"}));
}

TEST_F(EntityPartialTest, StartRunsOncePerLifeHoweverOftenTheCopyIsTaken) {
    auto pool = MakePool<DerivedRecorder>();
    for (int i = 0; i < 3; ++i) {
        Pool::Poolable* copy = pool->TakeElement(nullptr);
        World::StepFrames(2);
        copy->ReturnToPool();
    }

    Log log = Drain();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Base.StartBase"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Base.OnTakeFromPoolBase"), 3);
}

// Subscribe and OnTakeFromPool belong to being taken from a pool, so an entity added straight to
// an object goes from Awake, OnEnable and Reset to Start.
TEST_F(EntityPartialTest, APlacedEntityNeverSubscribes) {
    GameObject::Create("Placed")->AddComponent<DerivedRecorder>();
    World::Step();

    EXPECT_EQ(Drain(), Concat({{"Base.AwakeBase"},
                               RESET,
                               {"Base.StartBase", "Base.FixedUpdateBase", "Derived.UpdateDerived", "Base.UpdateBase",
                                "Base.LateUpdateBase"}}));
}

TEST_F(EntityPartialTest, DerivedMethodsComeFirstAndAnOverrideIsTakenOnceAtItsPosition) {
    auto* entity = GameObject::Create("Unit")->AddComponent<DerivedRecorder>();
    ASSERT_NE(entity->Controller(), nullptr);
    Drain();

    entity->Controller()->InvokeMethods(Phase::Reset);

    // Both classes list ResetStun. The four Reset names give three entries, and the override keeps
    // the place it has in the derived list.
    EXPECT_EQ(Drain(), (Log{"Derived.ResetDerived", "Derived.ResetStun", "Base.ResetBase"}));
    EXPECT_EQ(entity->Controller()->Methods(Phase::Reset).size(), 3u);
    // UpdateDerived and UpdateBase. LateUpdateBase and FixedUpdateBase contain the word too, but
    // do not begin with it.
    EXPECT_EQ(entity->Controller()->Methods(Phase::Update).size(), 2u);
}

TEST_F(EntityPartialTest, AnEntityWithoutPhaseMethodsHasTwelveEmptyLists) {
    auto pool = MakePool<PlainPartial>();
    Pool::Poolable* copy = pool->TakeElement(nullptr);
    World::StepFrames(2);
    copy->ReturnToPool();

    auto* plain = static_cast<PlainPartial*>(copy);
    ASSERT_NE(plain->Controller(), nullptr);
    for (int phase = 0; phase < PartialController::PHASE_COUNT; ++phase) {
        EXPECT_TRUE(plain->Controller()->Methods(static_cast<Phase>(phase)).empty()) << phase;
    }
    EXPECT_EQ(pool->ReadyCount(), 1);
}

TEST_F(EntityPartialTest, AMisnamedPhaseMethodStopsTheTableAtItsName) {
    GameObject* holder = GameObject::Create("Holder");
    // Inactive before the component is added, so the entity does not wake and build its own table;
    // the constructor called below is the one that throws.
    holder->SetActive(false);
    auto* entity = holder->AddComponent<MisnamedPartial>();

    try {
        PartialController controller(entity);
        FAIL() << "no exception";
    } catch (const std::logic_error& e) {
        // The first bad name is reported: nothing after it was looked at.
        EXPECT_STREQ(e.what(), "Partial subscribe match didn't found in method - HandleHit");
    }
}

TEST_F(EntityPartialTest, AnEntityWhoseTableFailedIsBrokenButItsHooksAreHarmless) {
    ExpectErrorContaining("Partial subscribe match didn't found in method - HandleHit");
    GameObject* holder = GameObject::Create("Holder");
    holder->SetActive(false);
    auto* entity = holder->AddComponent<MisnamedPartial>();

    holder->SetActive(true);  // creation: the table fails, the engine logs it
    World::Step();
    holder->SetActive(false);

    EXPECT_EQ(entity->Controller(), nullptr);
    EXPECT_TRUE(log().Contains("Partial subscribe match didn't found in method - HandleHit"));
    // AwakeFirst has a good name and is listed ahead of HandleHit, yet it did not run either: a
    // table that fails partway runs nothing.
    EXPECT_TRUE(PhaseLog().empty());
}

TEST_F(EntityPartialTest, AFailingPhaseMethodEndsThatPhaseCall) {
    struct Thrower : BaseRecorder {
        void ResetThrow() { throw std::runtime_error("reset failed"); }
        void ResetAfter() { PhaseLog().push_back("Thrower.ResetAfter"); }
        VANTU_PHASE_METHODS(Thrower, BaseRecorder, ResetThrow, ResetAfter)
    };
    GameObject* holder = GameObject::Create("Holder");
    holder->SetActive(false);
    auto* entity = holder->AddComponent<Thrower>();
    PartialController controller(entity);

    // Derived methods lead and ResetThrow is listed first, so the empty log shows that ResetAfter,
    // ResetStun and ResetBase were all skipped. The exception reaches the caller of InvokeMethods.
    EXPECT_THROW(controller.InvokeMethods(Phase::Reset), std::runtime_error);
    EXPECT_TRUE(PhaseLog().empty());
}

}  // namespace
