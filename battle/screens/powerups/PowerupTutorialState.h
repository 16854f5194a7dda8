#pragma once

namespace Vantu::UI {

/// What the powerup choice asks of the tutorials: whether one runs, whether
/// it is the powerup tutorial, and the request to run that one. The tutorial
/// service has no operations yet, so the answers are held here, untouched by
/// the game (no tutorial ever runs) and set by tests that play a tutorial.
// STAND-IN: tutorial service
class PowerupTutorialState {
public:
    /// A tutorial is running.
    static bool HasActiveTutorial();
    /// The running tutorial is the powerup tutorial.
    static bool IsPowerUpTutorialActive();
    /// Asks for the powerup tutorial, forced: it starts when it is due.
    static void CallPowerUpTutorial();

    /// The running tutorial: none, another one, or the powerup tutorial.
    static void SetActive(bool anyTutorial, bool powerUpTutorial);
};

}  // namespace Vantu::UI
