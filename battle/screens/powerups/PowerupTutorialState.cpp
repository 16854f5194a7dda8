/*
 * Keeps two flags in one static slot that the class's static methods read and write, so all
 * callers share the same answer.
 */
#include "battle/screens/powerups/PowerupTutorialState.h"

#include <engine/core/StaticSlot.h>

namespace Vantu::UI {

namespace {

struct ActiveTutorial {
    bool any = false;
    bool powerUp = false;
};

ActiveTutorial& Active() {
    static StaticSlot<ActiveTutorial> slot("PowerupTutorialState");
    return *slot;
}

}  // namespace

bool PowerupTutorialState::HasActiveTutorial() { return Active().any; }

bool PowerupTutorialState::IsPowerUpTutorialActive() { return Active().any && Active().powerUp; }

// Nothing is due while no tutorial can run.
void PowerupTutorialState::CallPowerUpTutorial() {}

void PowerupTutorialState::SetActive(bool anyTutorial, bool powerUpTutorial) {
    // The powerup tutorial counts as a running one, so SetActive(false, true) sets both flags.
    Active().any = anyTutorial || powerUpTutorial;
    Active().powerUp = powerUpTutorial;
}

}  // namespace Vantu::UI
