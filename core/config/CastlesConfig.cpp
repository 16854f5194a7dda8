/*
 * Clamps both castle rewards on enabling: 0 or -5 becomes 1, 10 stays.
 */
#include "core/config/CastlesConfig.h"

#include <algorithm>

namespace Vantu::Configs {

void CastlesConfig::OnEnable() {
    RewardByPartCompleted = std::max(RewardByPartCompleted, 1);
    RewardByCastleCompleted = std::max(RewardByCastleCompleted, 1);
}

}  // namespace Vantu::Configs
