#pragma once

namespace Vantu::Frontline {

/// Registers the front line's scene components for the scene files and
/// templates. Safe to call again.
void RegisterFrontlineTypes();

}  // namespace Vantu::Frontline
