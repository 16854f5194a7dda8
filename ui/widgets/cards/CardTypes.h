#pragma once

namespace Vantu::UI {

/// Registers the unit card, its rarity views and badges, the card lists,
/// the inventory's category block and the screen shells the cards ask
/// about. Safe to call again: a second registration replaces the first.
void RegisterCardTypes();

}  // namespace Vantu::UI
