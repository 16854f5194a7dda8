#pragma once

namespace Vantu::PreludeSeason {

/// Registers the season's data assets (chapters and every mission kind) by
/// their class names, the "$class" of their files.
void RegisterSeasonAssetTypes();

}  // namespace Vantu::PreludeSeason
