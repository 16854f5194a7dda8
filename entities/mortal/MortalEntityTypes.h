#pragma once

namespace Vantu::Entities {

/// Registers the battle entity classes of every unit, building, tower and
/// spell kind so that templates can name them (the group classes are no
/// kinds of their own and stay out). Idempotent.
void RegisterMortalEntityTypes();

}  // namespace Vantu::Entities
