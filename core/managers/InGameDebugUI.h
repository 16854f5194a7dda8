#pragma once

namespace Vantu::Managers {

/// The in-battle debug overlay, as far as the battle flow asks: its battle
/// timer stops when the fighting stops. Counted only until the overlay exists.
// STAND-IN: debug tools
class InGameDebugUI {
public:
    static void StopTimer();
    /// How many stops were asked for since start-up.
    static int TimerStops();
};

}  // namespace Vantu::Managers
