/*
 * Checks how a pool makes, hands out, takes back, clears and destroys copies of a template, and
 * how its counts hold up when objects are destroyed behind its back. Tests build a pool through
 * MakePool, or from MakeTemplate directly when the template needs another field set, then drive it
 * with TakeElement, FillPool or InstantiateStartElements and give copies back with ReturnToPool.
 * Three counts carry the assertions: what the pool owns, what is taken and what waits ready.
 */
#include "tests/core/services/pools/PoolTestTypes.h"

#include "core/services/pools/Pool.h"

#include "tests/support/ScenarioTest.h"

#include <engine/core/GameObject.h>
#include <engine/core/Object.h>
#include <engine/core/Ref.h>
#include <engine/core/Transform.h>
#include <engine/loop/World.h>
#include <engine/math/Vector3.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Vantu;
using namespace PoolTests;

namespace {

class PoolTest : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        // Has to run before the first MakePool, because MakeTemplate names its object through
        // TypeRegistry::NameOf.
        RegisterPoolTestTypes();
    }

    template <class T>
    static std::shared_ptr<Pool> MakePool(int startCount = 0, bool manual = false) {
        return std::make_shared<Pool>(MakeTemplate<T>(startCount, manual));
    }
};

TEST_F(PoolTest, TakingFromAnEmptyPoolMakesExactlyOneCopy) {
    auto pool = MakePool<Dart>();

    Pool::Poolable* taken = pool->TakeElement(nullptr);

    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(pool->ElementsCount(), 1);
    EXPECT_EQ(pool->TakenCount(), 1);
    EXPECT_EQ(pool->ReadyCount(), 0);
    EXPECT_TRUE(taken->gameObject()->activeSelf());
    EXPECT_EQ(taken->GetPool(), pool.get());
    // The template is not handed out; the caller gets a copy of it.
    EXPECT_NE(taken, pool->Reference());
}

TEST_F(PoolTest, TheCopyThatWaitedLongestIsTakenFirst) {
    auto pool = MakePool<Dart>();
    Pool::Poolable* a = pool->TakeElement(nullptr);
    Pool::Poolable* b = pool->TakeElement(nullptr);

    // Given back in the order a, b, so first-in first-out yields a and then b, where a stack would
    // yield b first.
    a->ReturnToPool();
    b->ReturnToPool();

    EXPECT_EQ(pool->TakeElement(nullptr), a);
    EXPECT_EQ(pool->TakeElement(nullptr), b);
    // Still 2, because both later takes reused waiting copies.
    EXPECT_EQ(pool->ElementsCount(), 2);
}

TEST_F(PoolTest, PreCreateSeesTheCopyInactiveUnderItsContainerAndTheTakeHookSeesItActive) {
    auto pool = MakePool<Dart>(2);
    pool->InstantiateStartElements(0);
    // Starts at the value the test rejects, so the check also fails if the callback never runs.
    bool sawActive = true;
    Transform* sawParent = nullptr;

    auto* taken = static_cast<Dart*>(pool->TakeElement([&](Pool::Poolable* copy) {
        sawActive = copy->gameObject()->activeSelf();
        sawParent = copy->transform()->parent();
        copy->transform()->SetPosition(Vector3{4, 5, 6});
    }));

    EXPECT_FALSE(sawActive);
    EXPECT_EQ(sawParent, pool->Container()->transform());
    // OnTakeFromPool adds one entry per call, so a single true shows that the hook ran once and
    // that the object was active by then.
    EXPECT_EQ(taken->activeOnTake, std::vector<bool>{true});
    EXPECT_EQ(taken->transform()->parent(), pool->Container()->transform()) << "taking does not move the copy";
    EXPECT_EQ(taken->transform()->position(), (Vector3{4, 5, 6}));
}

TEST_F(PoolTest, PreloadCountIsTheStartCountButAtLeastOne) {
    struct Case {
        int startCount, preload;
    };
    for (auto [startCount, preload] : {Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{30, 30}}) {
        SCOPED_TRACE(startCount);
        EXPECT_EQ(MakePool<Dart>(startCount)->PreloadCount(), preload);
    }
}

TEST_F(PoolTest, FillingCountsAgainstWhatThePoolOwnsUnlessFilledByHand) {
    struct Case {
        const char* what;
        bool manual;
        bool byHand;  // Pool::FillPool rather than the start-count fill
        int expectedNew;
    };
    for (const Case& c : {Case{"start fill tops up to the start count", false, false, 3},
                          Case{"a manual pool makes none", true, false, 0},
                          Case{"filling by hand makes exactly that many", false, true, 5},
                          Case{"filling a manual pool by hand too", true, true, 5}}) {
        SCOPED_TRACE(c.what);
        auto pool = MakePool<Dart>(10, c.manual);
        // Works on manual pools too, so each case starts from the same 7 copies.
        pool->FillPool(7);
        ASSERT_EQ(pool->ElementsCount(), 7);

        if (c.byHand) {
            pool->FillPool(5);
        } else {
            pool->InstantiateStartElements(5);
        }

        // With a start count of 10 and 7 owned, the start fill adds 10 - 7 = 3 although 5 is
        // passed. FillPool(5) ignores the start count and ends at 12.
        EXPECT_EQ(pool->ElementsCount() - 7, c.expectedNew);
        EXPECT_EQ(pool->ReadyCount(), pool->ElementsCount());
    }
}

TEST_F(PoolTest, StartFillNeverRemovesCopies) {
    auto pool = MakePool<Dart>(1);
    pool->FillPool(4);

    // The pool already owns 4 against a start count of 1, so the shortfall is 1 - 4 = -3, which
    // must count as nothing to do.
    pool->InstantiateStartElements(2);

    EXPECT_EQ(pool->ElementsCount(), 4);
}

TEST_F(PoolTest, ReadyCopiesAreInactiveUnderTheContainerNamedAfterTheClass) {
    auto pool = MakePool<Dart>();
    pool->FillPool(2);

    ASSERT_NE(pool->Container(), nullptr);
    EXPECT_EQ(pool->Container()->name(), "pool.Dart");
    EXPECT_NE(pool->Container()->GetComponent<Pool::Poolable>(), nullptr);
    // The true argument includes inactive objects; without it the waiting copies would not be
    // found.
    auto children = pool->Container()->GetComponentsInChildren<Dart>(true);
    ASSERT_EQ(children.size(), 2u);
    for (Dart* copy : children) EXPECT_FALSE(copy->gameObject()->activeSelf());
}

TEST_F(PoolTest, ReturningTheSameCopyTwiceLeavesItReadyOnce) {
    auto pool = MakePool<Dart>();
    Pool::Poolable* copy = pool->TakeElement(nullptr);

    copy->ReturnToPool();
    // The copy is already waiting here. If it were queued again, two later takes would hand one
    // object to two users.
    copy->ReturnToPool();

    EXPECT_EQ(pool->ReadyCount(), 1);
    EXPECT_EQ(pool->TakenCount(), 0);
    EXPECT_EQ(pool->TakeElement(nullptr), copy);
    EXPECT_NE(pool->TakeElement(nullptr), copy) << "it was ready only once";
    EXPECT_EQ(pool->ElementsCount(), 2);
}

TEST_F(PoolTest, AHandPlacedPoolableGivenBackIsOnlyDeactivated) {
    GameObject* holder = GameObject::Create("Holder");
    GameObject* placed = GameObject::Create("Placed", holder->transform());
    auto* poolable = placed->AddComponent<Dart>();

    // No pool made this Dart, so there is no container to move it to and it stays under Holder.
    poolable->ReturnToPool();

    EXPECT_FALSE(placed->activeSelf());
    EXPECT_EQ(poolable->GetPool(), nullptr);
    EXPECT_EQ(placed->transform()->parent(), holder->transform());
    // Gives a deferred destruction the chance to happen, so a poolable that was destroyed instead
    // of deactivated would be noticed.
    World::Step();
    EXPECT_TRUE(Object::IsAlive(placed->GetInstanceID()));
}

TEST_F(PoolTest, GivingBackACopyWhoseObjectIsGoneDoesNothing) {
    auto pool = MakePool<Dart>();
    Pool::Poolable* copy = pool->TakeElement(nullptr);
    Object::DestroyImmediate(copy->gameObject());

    copy->ReturnToPool();

    EXPECT_EQ(pool->ReadyCount(), 0);
}

TEST_F(PoolTest, ClearingGivesBackEveryTakenCopy) {
    auto pool = MakePool<Dart>();
    for (int i = 0; i < 3; ++i) pool->TakeElement(nullptr);

    pool->ClearPool();

    EXPECT_EQ(pool->TakenCount(), 0);
    EXPECT_EQ(pool->ReadyCount(), 3);
    for (Dart* copy : pool->Container()->GetComponentsInChildren<Dart>(true)) {
        EXPECT_FALSE(copy->gameObject()->activeSelf());
    }
}

TEST_F(PoolTest, ClearingForgetsATakenCopyWhoseObjectWasDestroyed) {
    auto pool = MakePool<Dart>();
    Pool::Poolable* lost = pool->TakeElement(nullptr);
    Pool::Poolable* kept = pool->TakeElement(nullptr);
    Object::DestroyImmediate(lost->gameObject());
    // From here on lost dangles and must not be dereferenced, by the test or by the pool.
    World::Step();  // the memory goes too

    pool->ClearPool();  // must end

    EXPECT_EQ(pool->TakenCount(), 0);
    EXPECT_EQ(pool->ElementsCount(), 1);
    EXPECT_EQ(pool->TakeElement(nullptr), kept);
}

TEST_F(PoolTest, ClearingEndsWhenACopyCannotComeBack) {
    auto pool = MakePool<Dart>();
    pool->TakeElement(nullptr);
    Object::DestroyImmediate(pool->Container());  // nowhere to put it back

    // A clear that looped until each copy was back in the container would never finish here.
    pool->ClearPool();  // must end

    EXPECT_EQ(pool->TakenCount(), 0);
}

TEST_F(PoolTest, TakingSkipsAReadyCopyWhoseObjectWasDestroyed) {
    auto pool = MakePool<Dart>();
    pool->FillPool(2);
    auto ready = pool->Container()->GetComponentsInChildren<Dart>(true);
    Object::DestroyImmediate(ready[0]->gameObject());

    EXPECT_EQ(pool->TakeElement(nullptr), ready[1]);
    // The dead copy is also dropped from the count: 2 made, 1 lost, 1 left.
    EXPECT_EQ(pool->ElementsCount(), 1);
}

TEST_F(PoolTest, DestroyingRemovesEveryCopyAndThePoolMakesNewOnesLater) {
    auto pool = MakePool<Dart>();
    // A Ref reads as null once its object is gone, so it can still be asked after the step, unlike
    // a raw pointer.
    Ref<Pool::Poolable> taken = pool->TakeElement(nullptr);
    pool->FillPool(2);

    // The pool owns 3 copies at this point, 1 taken and 2 ready, and both kinds have to go.
    pool->DestroyPool();
    World::Step();

    EXPECT_EQ(pool->ElementsCount(), 0);
    EXPECT_EQ(taken.Get(), nullptr);
    EXPECT_EQ(pool->Container()->transform()->childCount(), 0);
    ASSERT_NE(pool->TakeElement(nullptr), nullptr);
    EXPECT_EQ(pool->ElementsCount(), 1);
}

TEST_F(PoolTest, CopiesThatAskForItAreParkedFarAwayWhileWaiting) {
    auto* reference = MakeTemplate<Dart>();
    // Parked is listed in VANTU_FIELDS, so copies made from this template carry it. It is set
    // before the pool makes its first copy.
    reference->Parked = true;
    auto pool = std::make_shared<Pool>(reference);
    Pool::Poolable* copy = pool->TakeElement(nullptr);
    copy->transform()->SetPosition(Vector3{1, 2, 3});

    copy->ReturnToPool();

    EXPECT_EQ(copy->transform()->position(), (Vector3{-100, -100, -100}));
}

TEST_F(PoolTest, ACopyOutlivingItsPoolHasNoPool) {
    auto pool = MakePool<Dart>();
    Pool::Poolable* copy = pool->TakeElement(nullptr);
    // Moved out of the container so that the copy does not depend on it once the pool ends.
    copy->transform()->SetParent(nullptr);

    pool.reset();

    // The copy must not keep a stale pointer to the pool that has just gone.
    EXPECT_EQ(copy->GetPool(), nullptr);
    copy->ReturnToPool();  // only deactivated
    EXPECT_FALSE(copy->gameObject()->activeSelf());
}

}  // namespace
