#pragma once

namespace Vantu {

/// Registers the locations service's component class for the scene files.
void RegisterLocationTypes();

}  // namespace Vantu
