#pragma once
#include "ui/framework/panels/ScreenPartUI.h"

namespace Vantu::UI {

/// The pre-game card selection, as far as a battle needs it: when shown it
/// fills the hand at once and leaves the start of the game to the caller.
/// With deck selection the hand is the deck and every card of it is
/// announced; otherwise the ready units are picked in order, up to the hand size.
// STAND-IN: card selection (no samples to pick from, no powerup choice, no start)
class CardsSelectUI : public ScreenPartUI {
public:
    void OnShowed() override;

    const char* TypeName() const override { return "CardsSelectUI"; }

private:
    static void AnnounceHand();
    static void PickReadyUnits();
};

}  // namespace Vantu::UI
