#include "battle/frontline/FrontGroupUnit.h"

namespace Vantu::Frontline {

// STAND-IN: front units (contract stub; the front units' own work replaces it).

bool FrontGroupUnit::TryGetWeight(const Vector3&, float& weight) const {
    weight = 0.0f;
    return false;
}
float FrontGroupUnit::WeightMultiplier() const { return static_cast<float>(_units.size()) * 0.25f; }

}  // namespace Vantu::Frontline
