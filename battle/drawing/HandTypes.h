#pragma once

namespace Vantu::UI {

/// Registers the battle hand, the spell bar and its cards, and the card
/// selection with the type registry, for scenes and templates.
void RegisterHandTypes();

}  // namespace Vantu::UI
