#pragma once
// The kinds of in-level hint, stored in the game save's list of hints shown.
// The tip component will name it as its nested `TipType`.

namespace Vantu {

enum class TipType : int {
    NeutralUnit = 0,
    NeutralEnergy = 1,
};

}  // namespace Vantu
