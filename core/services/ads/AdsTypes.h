#pragma once

namespace Vantu {

/// Registers the advertisement components (AdsService, RewardStatus) with the
/// engine's type registry.
void RegisterAdsTypes();

}  // namespace Vantu
