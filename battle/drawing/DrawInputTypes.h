#pragma once

namespace Vantu {

/// Registers the drawing part and its pooled stroke trail with the type registry.
void RegisterDrawInputTypes();

}  // namespace Vantu
