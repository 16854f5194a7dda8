#pragma once

namespace Vantu {

/// Registers the advertisement components (AdsService, RewardStatus) and the
/// wallet service with the engine's type registry.
void RegisterAdsTypes();

}  // namespace Vantu
