/*
 * Checks how a method name is matched to a lifecycle phase by its beginning, and pins some phase
 * numbers and a phase name.
 */
#include "entities/framework/PartialController.h"

#include <gtest/gtest.h>

#include <string>

using namespace Vantu;
using Phase = PartialController::SubscribeSettings;

namespace {

// The match is made at the start of the name, not anywhere in it: LateUpdateX is not Update, and
// UnsubscribeToFindGlobalTargets is not Subscribe. A name that is just the phase, such as Update,
// matches as well.
TEST(PartialController, AMethodBelongsToTheFirstPhaseThatPrefixesItsName) {
    struct Case {
        const char* method;
        Phase phase;
    };
    for (auto [method, phase] : {Case{"AwakeTargets", Phase::Awake},
                                 Case{"StartBars", Phase::Start},
                                 Case{"ResetStun", Phase::Reset},
                                 Case{"UpdateTargetPositions", Phase::Update},
                                 Case{"SubscribeToFindGlobalTargets", Phase::Subscribe},
                                 Case{"UnsubscribeToFindGlobalTargets", Phase::Unsubscribe},
                                 Case{"OnEnableVisuals", Phase::OnEnable},
                                 Case{"OnDisableVisuals", Phase::OnDisable},
                                 Case{"LateUpdateX", Phase::LateUpdate},
                                 Case{"FixedUpdateX", Phase::FixedUpdate},
                                 Case{"OnTakeFromPoolX", Phase::OnTakeFromPool},
                                 Case{"OnReturnToPoolX", Phase::OnReturnToPool},
                                 Case{"Update", Phase::Update}}) {
        SCOPED_TRACE(method);
        Phase found{};
        // ASSERT ends the whole test at the first name without a match, because `found` would then
        // hold only its initial value, which is Awake (0).
        ASSERT_TRUE(PartialController::TryMatchPhase(method, found));
        EXPECT_EQ(found, phase);
    }
}

TEST(PartialController, NamesThatBeginWithNoPhaseMatchNothing) {
    // Case counts (updateLower), a partial phase name is not enough (Awak), and OnReturnedToPoolX
    // parts from OnReturnToPool after "OnReturn".
    for (const char* method : {"updateLower", "HandleHit", "OnReturnedToPoolX", "Awak", ""}) {
        SCOPED_TRACE(method);
        Phase found{};
        EXPECT_FALSE(PartialController::TryMatchPhase(method, found));
    }
}

TEST(PartialController, PhasesKeepTheirNumbers) {
    EXPECT_EQ(static_cast<int>(Phase::Awake), 0);
    EXPECT_EQ(static_cast<int>(Phase::OnReturnToPool), 8);
    // Numbering starts at 0, so 11 belongs to the twelfth phase.
    EXPECT_EQ(static_cast<int>(Phase::FixedUpdate), 11);
    EXPECT_STREQ(PartialController::PhaseName(Phase::OnTakeFromPool), "OnTakeFromPool");
}

}  // namespace
