/*
 * Sends a knight through a linked pair of portals and checks where it ends up. Contact with the
 * entry starts a timed shrink, and only after that tween is the unit moved to the exit. One test
 * follows the full trip, the other gives the unit back to its pool halfway and watches the next
 * use of the same copy.
 */
#include "entities/zones/PortalEntry.h"
#include "entities/zones/PortalExit.h"

#include "tests/entities/zones/ZonesWorld.h"

#include <gtest/gtest.h>

using namespace ZoneTests;

namespace {

class PortalTest : public ZonesWorldTest {};

TEST_F(PortalTest, AUnitComesOutAsFarBeyondTheExitAsItStoodBeforeTheEntry) {
    auto* exit = PlaceZone<PortalExit>("Exit", Vector3(10, 0, 0), 1.5f);
    GameObject* entryParticles = GameObject::Create("EntryParticles");
    entryParticles->SetActive(false);
    auto* entry = PlaceZone<PortalEntry>("Entry", Vector3(0, 0, 0), 1.5f,
                                         R"({"_exit": )" + IdOf(exit) + R"(, "_entryParticles": )" +
                                             IdOf(entryParticles) + "}");
    Knight* unit = Unit(ArmyType::Player, Vector3(-1, 0, 0));
    StepUntil([entry, unit] { return entry->IsInContact(unit); }, 10);
    // StepUntil can run out of its limit without contact, so the condition is checked again.
    ASSERT_TRUE(entry->IsInContact(unit));
    EXPECT_TRUE(entryParticles->activeSelf()) << "the portal's effects play";
    EXPECT_EQ(unit->transform()->position(), Vector3(-1, 0, 0)) << "it shrinks away first";

    World::StepSeconds(Character::PORTAL_TWEEN_DURATION + 0.05f);
    const Vector3 out = unit->transform()->position();
    // The unit stood 1 before the entry's centre (0 - (-1) = 1), so it comes out 1 past the exit:
    // 10 + 1 = 11.
    EXPECT_NEAR(out.x, 11.0f, 1e-4f);
    EXPECT_NEAR(out.y, 0.0f, 1e-4f);
    EXPECT_NEAR(out.z, 0.0f, 1e-4f);
    World::StepFrames(3);
    EXPECT_FALSE(entry->IsInContact(unit)) << "it left the entry";
    EXPECT_TRUE(exit->IsInContact(unit));
}

TEST_F(PortalTest, AUnitGivenBackWhileItShrinksStaysWhereItsNextUseIsPlaced) {
    auto* exit = PlaceZone<PortalExit>("Exit", Vector3(10, 0, 0), 1.5f);
    auto* entry = PlaceZone<PortalEntry>("Entry", Vector3(0, 0, 0), 1.5f, R"({"_exit": )" + IdOf(exit) + "}");
    Knight* unit = Unit(ArmyType::Player, Vector3(-1, 0, 0));
    StepUntil([entry, unit] { return entry->IsInContact(unit); }, 10);
    ASSERT_TRUE(entry->IsInContact(unit));
    unit->ReturnToPool();
    Knight* next = Unit(ArmyType::Player, Vector3(0, 0, 20));
    // The test means something only if the pool hands back the very copy whose shrink was cut
    // short.
    ASSERT_EQ(next, unit);
    World::StepSeconds(Character::PORTAL_TWEEN_DURATION + 0.2f);
    EXPECT_EQ(next->transform()->position(), Vector3(0, 0, 20));
}

}  // namespace
