/*
 * Tests the list of entities a listener keeps, and how an entity's return to its pool takes it off
 * that list. Knights are added, removed and given back, and after each step the whole list is
 * compared, order included. Because a pool hands out the same object again, a pointer may stand
 * for a later use of a unit, and the first test relies on that.
 */
#include "entities/zones/EntityListenerBase.h"

#include "tests/entities/zones/ZonesWorld.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ZoneTests;

namespace {

class ProbeListener : public EntityListenerBase {};

class EntityListenerBaseTest : public ZonesWorldTest {
protected:
    ProbeListener* Listener() { return GameObject::Create("Listener")->AddComponent<ProbeListener>(); }

    static std::vector<MortalEntity*> Listed(const EntityListenerBase* listener) {
        std::vector<MortalEntity*> listed;
        for (const Ref<MortalEntity>& entry : listener->GetEntities()) listed.push_back(entry.Get());
        return listed;
    }
};

TEST_F(EntityListenerBaseTest, AnEntityIsListedOnceAndForgottenWhenItGoesBackToItsPool) {
    ProbeListener* listener = Listener();
    Knight* first = Unit(ArmyType::Player, Vector3(0, 0, 0));
    Knight* second = Unit(ArmyType::Player, Vector3(3, 0, 0));
    listener->AddEntity(first);
    listener->AddEntity(second);
    listener->AddEntity(first);
    EXPECT_EQ(Listed(listener), (std::vector<MortalEntity*>{first, second}));

    // Whoever hears of the return after the listener still hears of it.
    int heardAfter = 0;
    // Subscribed after AddEntity, so it stands behind the listener's own handler; the count would
    // stay 0 if the listener's removal during the event cut off later ones.
    first->OnReturnedToPoolEvent +=
        Handler<MortalEntity*>::Closure(++_token, [&heardAfter](MortalEntity*) { ++heardAfter; }, "after");
    first->ReturnToPool();
    EXPECT_EQ(Listed(listener), (std::vector<MortalEntity*>{second}));
    EXPECT_EQ(heardAfter, 1);

    // Its next use, listed again, is forgotten again at its next return.
    Knight* next = Unit(ArmyType::Player, Vector3(6, 0, 0));
    ASSERT_EQ(next, first) << "the only copy waiting in the pool";
    listener->AddEntity(next);
    // The reused knight now comes after second, which shows that its old entry is gone and a new
    // one was appended.
    EXPECT_EQ(Listed(listener), (std::vector<MortalEntity*>{second, next}));
    next->ReturnToPool();
    EXPECT_EQ(Listed(listener), (std::vector<MortalEntity*>{second}));
}

TEST_F(EntityListenerBaseTest, RemovingStopsListeningAndADisabledListenerKeepsItsListUnheard) {
    ProbeListener* listener = Listener();
    Knight* removed = Unit(ArmyType::Player, Vector3(0, 0, 0));
    Knight* kept = Unit(ArmyType::Player, Vector3(3, 0, 0));
    listener->AddEntity(removed);
    listener->AddEntity(kept);
    listener->RemoveEntity(removed);
    // Removing an entity that is no longer listed has to be harmless.
    listener->RemoveEntity(removed);
    EXPECT_EQ(Listed(listener), (std::vector<MortalEntity*>{kept}));

    listener->SetEnabled(false);
    kept->ReturnToPool();
    EXPECT_EQ(Listed(listener), (std::vector<MortalEntity*>{kept})) << "not listening while disabled";
    listener->SetEnabled(true);
    // The return went unheard while disabled, so the entry is taken out by hand.
    listener->RemoveEntity(kept);
    EXPECT_TRUE(Listed(listener).empty());
}

}  // namespace
