/*
 * Checks that a DestinationAttack hits entities around a point instead of one target, leaving out
 * the host's own side, the spared kinds and whatever lies beyond the radius. The host stands 20
 * units off, so its own surroundings play no part. The first test changes the spared kinds between
 * blows on the same victims; the second crowds the point to reach the collider limit.
 */
#include "entities/combat/DestinationAttack.h"

#include "entities/combat/StunAttack.h"

#include "tests/entities/combat/ModificatorTestWorld.h"

#include <vector>

using namespace CombatTests;

namespace {

class DestinationAttackTest : public ModificatorWorldTest {
protected:
    /// A host far from the point its attacks land on; its template spares Wolves.
    Knight* AreaHost(float radius) {
        return PlaceHost<DestinationAttack, StunAttack>(Vector3(0, 0, -20), HostStats(), [radius](GameObject* object) {
            auto* area = object->GetComponent<DestinationAttack>();
            area->Radius = radius;
            // Set before the host is added, this list is the one DefaultExcludeDamage brings back
            // later.
            area->OverrideExcludeDamage({MortalEntityType::Wolf});
        });
    }
};

TEST_F(DestinationAttackTest, AHitOnAPointStrikesWhatTheHostMayHitAroundItButTheSparedKinds) {
    Knight* host = AreaHost(3.0f);
    auto* area = host->gameObject()->GetComponent<DestinationAttack>();
    Archer* archer = Victim(Vector3(1, 0, 0));
    Knight* knight = Spawn<Knight>(ArmyType::Enemy, Vector3(-1, 0, 0), FighterStats(1000.0f));
    Archer* friendly = Victim(Vector3(0, 0, 1), ArmyType::Player);
    Archer* outside = Victim(Vector3(5, 0, 0));
    // The sub-type case below spares both victims only if the Knight, too, counts as a GroundUnit.
    ASSERT_EQ(knight->GetMortalEntitySubType(), MortalEntityType::GroundUnit);

    struct Case {
        const char* name;
        std::vector<MortalEntityType> spared;  // empty: the template's list
        bool archerHit;
        bool knightHit;
    };
    const Case cases[] = {
        {"the template's list", {}, true, true},
        {"a kind", {MortalEntityType::Knight}, true, false},
        {"a sub-type", {MortalEntityType::GroundUnit}, false, false},
        {"back to the template's", {}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.spared.empty()) {
            area->DefaultExcludeDamage();
        } else {
            area->OverrideExcludeDamage(c.spared);
        }
        // Losses add up over the cases, so each is compared with the state before its own blow: 10
        // for a hit at factor 1, else 0.
        const float archerBefore = Lost(archer);
        const float knightBefore = Lost(knight);
        host->ApplyDestinationAttackHit(*Blow(host), Vector3(0, 0, 0));
        EXPECT_FLOAT_EQ(Lost(archer) - archerBefore, c.archerHit ? 10.0f : 0.0f);
        EXPECT_FLOAT_EQ(Lost(knight) - knightBefore, c.knightHit ? 10.0f : 0.0f);
    }
    EXPECT_EQ(area->ExcludedTypes(), (std::vector<MortalEntityType>{MortalEntityType::Wolf}));
    EXPECT_FLOAT_EQ(Lost(friendly), 0.0f) << "the host's target rules";
    EXPECT_FLOAT_EQ(Lost(outside), 0.0f);
    EXPECT_TRUE(archer->IsStunned()) << "each victim takes the attack-hit stage of the host's modificators";
}

TEST_F(DestinationAttackTest, OnlyTheFirstFortyCollidersAroundThePointCount) {
    Knight* host = AreaHost(6.0f);
    std::vector<Archer*> victims;
    // Columns and rows run from -3 to 3, so the farthest corner is about 4.2 from the point and
    // all 45 lie within the radius of 6; only the limit can spare some.
    for (int i = 0; i < 45; ++i) victims.push_back(Victim(Vector3(static_cast<float>(i % 7 - 3),
                                                                   0, static_cast<float>(i / 7 - 3))));
    host->ApplyDestinationAttackHit(*Blow(host), Vector3(0, 0, 0));
    int hit = 0;
    for (Archer* victim : victims) hit += Lost(victim) > 0.0f ? 1 : 0;
    EXPECT_EQ(hit, DestinationAttack::COLLIDERS_COUNT);
}

}  // namespace
