/*
 * Exercises the pool service on small folders of templates: making pools, filling them at once or
 * over frames, lending copies and taking them back or destroying them. A test reaches the service
 * by direct calls or by raising ServicesEvents, which the service answers on its own. On a scene
 * load it asks the scene service from SetUp whether this is a battle, so `gameScene` has to be set
 * before SceneLoaded is raised. Most tests use the "battle" folder, where Dart starts with 3
 * copies and TestKnight is a manual pool with a start count of 30.
 */
#include "tests/support/BattleSceneFake.h"
#include "tests/core/services/pools/PoolTestTypes.h"

#include "core/app/Services.h"
#include "core/app/ISceneService.h"
#include "core/events/EventsService.h"
#include "core/events/ServicesEvents.h"
#include "core/managers/BotsManager.h"
#include "core/managers/InventoryManager.h"
#include "core/services/pools/PoolService.h"
#include "core/services/pools/UnitPoolClasses.h"
#include "core/storage/StorageTypes.h"

#include "tests/support/ScenarioTest.h"

#include <engine/core/GameObject.h>
#include <engine/core/Object.h>
#include <engine/core/Ref.h>
#include <engine/core/Transform.h>
#include <engine/loop/World.h>
#include <engine/platform/Application.h>
#include <engine/resources/Resources.h>
#include <engine/scene/SceneManager.h>

#include <gtest/gtest.h>

#include <optional>

#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

using namespace Vantu;
using namespace PoolTests;

namespace {

class FakeSceneService : public TestSupport::BattleSceneFake {
public:
    FakeSceneService() : BattleSceneFake(false) {}
};

class PoolServiceTest : public ScenarioTest {
protected:
    // The last test also calls this by hand after resetting the world, so every step here has to
    // bear being repeated within one test.
    void SetUp() override {
        ScenarioTest::SetUp();
        Application::SetIsPlaying(true);
        RegisterPoolTestTypes();
        EventsService::CollectEvents();
        // Services receives the address of the fixture's own member, so a change to `_scenes` is
        // what the pool service sees next.
        Services::Provide<ISceneService>(&_scenes);
    }

    // Points the resources at the folder before the service exists, so it finds the templates of
    // that folder. The service belongs to its game object, and the caller gets a plain pointer.
    PoolService* CreateService(const std::string& fixture) {
        Resources::SetDataRoot(PoolFixtureRoot(fixture));
        return GameObject::Create("Services")->AddComponent<PoolService>();
    }

    template <class T>
    static int Copies(PoolService* service) {
        // GetPool makes the pool if there is none yet, so calling this can raise PoolsCount.
        // ElementsCount includes the copies that are taken, not only the idle ones.
        return service->GetPool(std::type_index(typeid(T)))->ElementsCount();
    }

    FakeSceneService _scenes;
};

TEST_F(PoolServiceTest, TheServiceIsTheInstanceWhileItExists) {
    PoolService* service = CreateService("battle");

    EXPECT_EQ(PoolService::Instance(), service);
    Object::DestroyImmediate(service->gameObject());
    EXPECT_EQ(PoolService::Instance(), nullptr);
}

TEST_F(PoolServiceTest, UpdatingMakesAPoolPerTemplateAndFillsTheNonManualOnes) {
    PoolService* service = CreateService("battle");

    // With false the filling is complete when the call returns, so the counts are checked without
    // stepping the world.
    service->UpdatePools(false);

    EXPECT_EQ(service->PoolsCount(), 2);
    EXPECT_EQ(Copies<Dart>(service), 3);
    EXPECT_EQ(Copies<TestKnight>(service), 0) << "manual pools fill only in battle";
    EXPECT_TRUE(service->GetPool(typeid(TestKnight))->IsManualLoadPool());
    EXPECT_EQ(service->PoolsLoadProgress(), 0.0f) << "only the preload moves the progress";
}

TEST_F(PoolServiceTest, PoolContainersHangUnderOnePoolsContainer) {
    PoolService* service = CreateService("battle");
    service->UpdatePools(false);

    GameObject* container = GameObject::Find("PoolsContainer");
    ASSERT_NE(container, nullptr);
    // The children follow the order in which the pools were made, and each name is "pool."
    // followed by the class name.
    ASSERT_EQ(container->transform()->childCount(), 2);
    EXPECT_EQ(container->transform()->GetChild(0)->gameObject()->name(), "pool.Dart");
    EXPECT_EQ(container->transform()->GetChild(1)->gameObject()->name(), "pool.TestKnight");
}

TEST_F(PoolServiceTest, PoolsLiveInTheServicesSceneWhenItIsLoaded) {
    // A scene's build index is its position in this list, so Services is 2 and Menu is 3.
    SceneManager::SetBuildList({"scenes/Bootstrap", "scenes/Splash", "scenes/Services", "scenes/Menu"});
    for (const char* path : {"scenes/Bootstrap", "scenes/Splash", "scenes/Services", "scenes/Menu"}) {
        SceneManager::RegisterSceneBuilder(path, [](Scene) {});
    }
    SceneManager::LoadScene(2, LoadSceneMode::Single);
    SceneManager::LoadScene(3, LoadSceneMode::Additive);
    // Menu is the active scene from here on, so finding index 2 below shows that the pools follow
    // the Services scene and not the active one.
    SceneManager::SetActiveScene(SceneManager::GetSceneByBuildIndex(3));
    PoolService* service = CreateService("battle");

    Pool::Poolable* copy = service->TakeElement(typeid(Dart), nullptr);
    // Given back first, so that the scene is checked for a copy resting in its pool.
    copy->ReturnToPool();

    GameObject* container = GameObject::Find("PoolsContainer");
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->scene().buildIndex(), 2);
    EXPECT_EQ(copy->gameObject()->scene().buildIndex(), 2);
}

TEST_F(PoolServiceTest, TakingByClassSetsTheCopyUpBeforeActivatingIt) {
    PoolService* service = CreateService("battle");
    IPoolService* pools = service;
    // Starts as true, so the test also fails if the callback is never run.
    bool activeInPreCreate = true;

    Dart* arrow = pools->TakeElement<Dart>([&](Dart* copy) { activeInPreCreate = copy->gameObject()->activeSelf(); });

    ASSERT_NE(arrow, nullptr);
    EXPECT_FALSE(activeInPreCreate);
    EXPECT_TRUE(arrow->gameObject()->activeSelf());
    EXPECT_EQ(Copies<Dart>(service), 1) << "made on demand, the pool not filled to its start count";
}

TEST_F(PoolServiceTest, AClassWithoutATemplateIsPoolableNull) {
    PoolService* service = CreateService("battle");

    try {
        service->TakeElement(typeid(Orphan), nullptr);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Poolable null");
    }
    // The failed request must leave nothing behind, neither an empty pool nor the container.
    EXPECT_EQ(service->PoolsCount(), 0);
    EXPECT_EQ(GameObject::Find("PoolsContainer"), nullptr);
}

TEST_F(PoolServiceTest, FillingByClassFollowsTheStartCountRule) {
    PoolService* service = CreateService("battle");

    // The requested 5 replaces Dart's start count of 3. The same call leaves the manual TestKnight
    // pool empty, whereas FillPool on the pool itself does fill it, as other tests rely on.
    service->FillPool<Dart>(5);
    service->FillPool<TestKnight>(5);

    EXPECT_EQ(Copies<Dart>(service), 5);
    EXPECT_EQ(Copies<TestKnight>(service), 0);
}

TEST_F(PoolServiceTest, PreloadGivesLargePoolsAFrameOfTheirOwn) {
    PoolService* service = CreateService("preload");  // Dart 1, Smoke 30, Spark 1, in path order

    service->UpdatePools(true);

    // Progress is finished pools over all pools. Dart and Smoke are done, 2 of 3, and the 30
    // copies of Smoke end this frame's work, so Spark has to wait.
    EXPECT_FLOAT_EQ(service->PoolsLoadProgress(), 2.0f / 3.0f);
    EXPECT_EQ(Copies<Dart>(service), 1);
    EXPECT_EQ(Copies<Smoke>(service), 30);
    EXPECT_EQ(service->FindPool(typeid(Spark))->ElementsCount(), 0) << "waits for the next frame";

    World::Step();

    EXPECT_FLOAT_EQ(service->PoolsLoadProgress(), 1.0f);
    EXPECT_EQ(Copies<Spark>(service), 1);
    // What each pool's copies saw of the progress while they were made.
    auto progressOf = [service](std::type_index type) {
        Pool* pool = service->FindPool(type);
        // Takes an existing copy and reads the progress it noted when it was made, so the order of
        // filling can still be checked after the preload has ended.
        return static_cast<TestPoolable*>(pool->TakeElement(nullptr))->progressAtAwake;
    };
    EXPECT_FLOAT_EQ(progressOf(typeid(Dart)), 0.0f);
    // A pool counts as finished only after its last copy is made, so the copies of Smoke, the
    // second of three, saw 1/3.
    EXPECT_FLOAT_EQ(progressOf(typeid(Smoke)), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(progressOf(typeid(Spark)), 2.0f / 3.0f);
}

TEST_F(PoolServiceTest, AMenuLoadDestroysTheCopiesOfManualPoolsOnly) {
    PoolService* service = CreateService("battle");
    service->UpdatePools(false);
    Pool* knights = service->GetPool(typeid(TestKnight));
    knights->FillPool(2);
    // With two copies made and one taken, the pool holds a lent and an idle knight, and both have
    // to go. The Ref turns null when its copy is destroyed, so it can still be asked afterwards.
    Ref<Pool::Poolable> takenKnight = service->TakeElement(typeid(TestKnight), nullptr);
    Ref<Pool::Poolable> takenArrow = service->TakeElement(typeid(Dart), nullptr);

    _scenes.gameScene = false;
    ServicesEvents::SceneLoaded();
    // Lets destruction that waits for the end of the frame take effect before the copies and
    // children are counted.
    World::Step();

    EXPECT_EQ(knights->ElementsCount(), 0);
    EXPECT_EQ(takenKnight.Get(), nullptr);
    EXPECT_EQ(knights->Container()->transform()->childCount(), 0);
    EXPECT_EQ(Copies<Dart>(service), 3);
    EXPECT_NE(takenArrow.Get(), nullptr);
    EXPECT_TRUE(takenArrow->gameObject()->activeSelf()) << "other pools are not even cleared";
}

TEST_F(PoolServiceTest, ABattleLoadKeepsTheManualPools) {
    PoolService* service = CreateService("battle");
    // Two copies are fewer than the start count of 30 and stay two: a battle load tops up only
    // classes named by the deck or the predicted bot cards, and this test names none.
    service->GetPool(typeid(TestKnight))->FillPool(2);

    _scenes.gameScene = true;
    ServicesEvents::SceneLoaded();
    World::Step();

    EXPECT_EQ(Copies<TestKnight>(service), 2);
}

TEST_F(PoolServiceTest, ABattleLoadTopsUpTheClassesOfTheDeckAndOfThePredictedBotCards) {
    RegisterStorageTypes();
    // Translates a unit type into the class whose pool serves it. An empty answer means that the
    // unit has no pool to fill.
    UnitPoolClasses::SetResolver([](MortalEntityType type) -> std::optional<std::type_index> {
        if (type == MortalEntityType::Knight) return std::type_index(typeid(TestKnight));
        if (type == MortalEntityType::Wasp) return std::type_index(typeid(Dart));
        return std::nullopt;
    });
    // The archer has no class here: it is skipped. The knight comes twice.
    Managers::InventoryManager::GetDeckUnits() = {MortalEntityType::Knight, MortalEntityType::Archer};
    // The wasp is not in the deck, so the 3 Darts expected below can come only from the bot cards.
    Managers::BotsManager::SetPredictedSmartBotCards({MortalEntityType::Wasp, MortalEntityType::Knight});
    PoolService* service = CreateService("battle");
    // Ten copies exist already, so the top-up has to add 20 to reach 30, not 30 more. The second
    // knight finds the pool full and adds nothing.
    service->GetPool(typeid(TestKnight))->FillPool(10);

    _scenes.gameScene = true;
    // The top-up happens inside the event, so the counts are read without a World::Step.
    ServicesEvents::SceneLoaded();

    EXPECT_EQ(Copies<TestKnight>(service), 30) << "the manual pool made up to its start count, once";
    EXPECT_EQ(Copies<Dart>(service), 3);
}

TEST_F(PoolServiceTest, GameInitFillsThePoolsAndDeInitTakesEveryCopyBack) {
    PoolService* service = CreateService("battle");
    ServicesEvents::Init();
    ASSERT_EQ(Copies<Dart>(service), 3);
    // Init fills only the pool that is not manual, so the knight's pool gets its copy by hand.
    service->GetPool(typeid(TestKnight))->FillPool(1);
    Pool::Poolable* arrow = service->TakeElement(typeid(Dart), nullptr);
    Pool::Poolable* knight = service->TakeElement(typeid(TestKnight), nullptr);

    ServicesEvents::DeInit();

    // The copies are given back and not destroyed, so the plain pointers may still be used here.
    EXPECT_FALSE(arrow->gameObject()->activeSelf());
    EXPECT_FALSE(knight->gameObject()->activeSelf());
    EXPECT_EQ(service->GetPool(typeid(Dart))->TakenCount(), 0);
    EXPECT_EQ(service->GetPool(typeid(TestKnight))->TakenCount(), 0);
}

TEST_F(PoolServiceTest, ClearAndDestroyByClassReachOnlyThatPool) {
    PoolService* service = CreateService("battle");
    service->UpdatePools(false);
    Pool::Poolable* arrow = service->TakeElement(typeid(Dart), nullptr);
    service->GetPool(typeid(TestKnight))->FillPool(1);
    Pool::Poolable* knight = service->TakeElement(typeid(TestKnight), nullptr);

    // Giving back switches the arrow off but keeps it in the pool, which is why 3 Darts are still
    // counted at the end.
    service->ClearPool<Dart>();
    EXPECT_FALSE(arrow->gameObject()->activeSelf());
    EXPECT_TRUE(knight->gameObject()->activeSelf());

    // Destroys the copies even while one is taken, so `knight` must not be used from here on.
    service->DestroyPool<TestKnight>();
    World::Step();
    EXPECT_EQ(Copies<TestKnight>(service), 0);
    EXPECT_EQ(Copies<Dart>(service), 3);
}

TEST_F(PoolServiceTest, ACopyGivenBackThatTakesFromANewPoolDoesNotUpsetWalkingThePools) {
    // Each walk gives back the taken knight, whose return takes an arrow: the
    // arrows' pool is made while the pools are being walked.
    struct Case {
        const char* name;
        bool cleared;  // the walk gives back every copy, or destroys the manual pools
    };
    for (const Case& c : {Case{"clear", true}, Case{"menu load", false}}) {
        SCOPED_TRACE(c.name);
        // Each round needs its own world. Otherwise the first round's service would still be there
        // to answer SceneLoaded in the second.
        World::Reset();
        SetUp();
        PoolService* service = CreateService("battle");  // TestKnight is a manual pool
        auto* knight = static_cast<TestPoolable*>(service->TakeElement(typeid(TestKnight), nullptr));
        Pool::Poolable* arrow = nullptr;
        // Runs while the knight is being given back. Dart has no pool at that point, so the count
        // grows from 1 to 2 in the middle of the walk, which must not lose its place when the
        // pools change under it.
        knight->onReturned = [service, &arrow] { arrow = service->TakeElement(typeid(Dart), nullptr); };
        ASSERT_EQ(service->PoolsCount(), 1);

        if (c.cleared) {
            service->ClearPools();
        } else {
            _scenes.gameScene = false;
            ServicesEvents::SceneLoaded();
        }

        EXPECT_EQ(service->PoolsCount(), 2);
        // Holds in both rounds, as a knight destroyed by the menu load may not stay counted as
        // taken either.
        EXPECT_EQ(service->FindPool(typeid(TestKnight))->TakenCount(), 0);
        ASSERT_NE(arrow, nullptr);
        // Clearing walks the pool made during the walk too; the menu load
        // leaves a pool that is not manual alone.
        EXPECT_EQ(service->FindPool(typeid(Dart))->TakenCount(), c.cleared ? 0 : 1);
        // The arrow is active exactly while it is still lent: off after the clear, on after the
        // menu load.
        EXPECT_EQ(arrow->gameObject()->activeSelf(), !c.cleared);
    }
}

}  // namespace
