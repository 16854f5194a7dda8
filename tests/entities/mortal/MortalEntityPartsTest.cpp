/*
 * Checks that an entity finds the parts in its children, makes itself known to them and resets
 * them whenever it is taken from the pool. The parts are put on the pool's template, so the
 * spawned knight has its own copies. The test follows one knight through spawn, death and a second
 * spawn and reads the counters of its parts.
 */
#include "entities/mortal/MortalEntity.h"

#include "entities/framework/MortalEntityPart.h"
#include "entities/units/Knight.h"

#include "tests/entities/mortal/MortalTestWorld.h"

#include <engine/serialization/TypeRegistry.h>

using namespace MortalTests;

namespace {

/// A part that counts what its owner tells it.
class CountingPart : public MortalEntityPart {
public:
    int resets = 0;
    int deaths = 0;
    void OnReset() override { ++resets; }
    void OnEntityDied() override { ++deaths; }
};

class MortalEntityPartsTest : public MortalWorldTest {};

TEST_F(MortalEntityPartsTest, PartsInChildrenLearnTheirOwnerOnceAndAreResetAtEveryTake) {
    TypeRegistry::RegisterComponent<CountingPart>("CountingPart");
    Knight* knightTemplate = pools.AddUnitTemplate<Knight>("GroundUnit");
    // The children have to be on the template before the first spawn, as the test looks for their
    // parts on the copy.
    GameObject* holder = GameObject::Create("PartHolder", knightTemplate->transform());
    holder->AddComponent<CountingPart>();
    GameObject* hidden = GameObject::Create("HiddenPart", knightTemplate->transform());
    hidden->AddComponent<CountingPart>();
    // Inactive on purpose, so that a search limited to active children would find one part instead
    // of two.
    hidden->SetActive(false);

    auto* knight = Spawn<Knight>(ArmyType::Player, Vector3(0, 0, 0));
    ASSERT_NE(knight, nullptr);
    ASSERT_EQ(knight->Parts().size(), 2u) << "inactive children's parts count too";
    for (const auto& entry : knight->Parts()) {
        auto* part = dynamic_cast<CountingPart*>(entry.Get());
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->GetMortalEntity(), knight);
        EXPECT_EQ(part->resets, 1) << "reset when taken from the pool";
    }

    knight->Die();
    for (const auto& entry : knight->Parts()) {
        // Die on a plain knight does not call OnEntityDied on its parts, so the counter stays at
        // 0.
        EXPECT_EQ(dynamic_cast<CountingPart*>(entry.Get())->deaths, 0) << "the base death leaves the parts to the kinds";
    }
    // A dead character lies 1.5 s and sinks for 1 s before it goes back.
    for (int i = 0; i < 60 * 3 && knight->gameObject()->activeSelf(); ++i) World::Step();
    // The wait ends as soon as the knight is inactive. Its limit of 180 steps is 3 s at 60 frames
    // a second, longer than the 2.5 s needed.
    auto* again = Spawn<Knight>(ArmyType::Player, Vector3(0, 0, 0));
    ASSERT_EQ(again, knight) << "the same pooled copy";
    // One reset for each of the two spawns. The counters carry over because the parts are the same
    // objects.
    for (const auto& entry : knight->Parts()) EXPECT_EQ(dynamic_cast<CountingPart*>(entry.Get())->resets, 2);
}

}  // namespace
