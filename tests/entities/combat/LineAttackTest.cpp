#include "entities/combat/LineAttack.h"

#include "tests/entities/combat/ModificatorTestWorld.h"

#include <vector>

using namespace CombatTests;

namespace {

class LineAttackTest : public ModificatorWorldTest {};

// The host faces +z one unit up, level with the middle of the capsules, so
// the closest points lie in its horizontal plane.
TEST_F(LineAttackTest, TheBeamTakesWhatIsAheadWithinTheRadiusAndBeamWidthOnceMoreForTheMainTarget) {
    Knight* host = PlaceHost<LineAttack>(Vector3(0, 1, 0));
    auto* beam = host->gameObject()->GetComponent<LineAttack>();
    Archer* enemy = Victim(Vector3(0, 0, 1.5f));
    struct Case {
        const char* name;
        Vector3 position;
        bool inBeam;
    };
    const Case cases[] = {
        {"ahead", Vector3(0, 0, 3), true},
        {"ahead, a little aside", Vector3(0.8f, 0, 3), true},  // about 0.67 off the line
        {"aside", Vector3(2, 0, 2), false},                     // about 1.65 off
        {"behind", Vector3(0, 0, -3), false},
        {"ahead beyond the radius", Vector3(0, 0, 5.7f), false},
    };
    std::vector<Archer*> victims;
    for (const Case& c : cases) victims.push_back(Victim(c.position));
    host->FindTargets();
    ASSERT_EQ(host->NearTargets().size(), 6u);

    for (std::size_t i = 0; i < victims.size(); ++i)
        EXPECT_EQ(beam->IsInBeam(victims[i], 5.0f), cases[i].inBeam) << cases[i].name;

    host->StartAttackHit(*Blow(host), enemy);
    for (std::size_t i = 0; i < victims.size(); ++i)
        EXPECT_FLOAT_EQ(Lost(victims[i]), cases[i].inBeam ? 7.0f : 0.0f) << cases[i].name;
    // Once by the beam at the full factor, once by the ordinary hit at the
    // factor the beam left on the shared command.
    EXPECT_FLOAT_EQ(Lost(enemy), 17.0f);
}

}  // namespace
