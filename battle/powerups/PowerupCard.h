#pragma once
#include <typeindex>
#include <typeinfo>

namespace Vantu {

/// A powerup offered in the pre-battle choice. Only the powerup it offers so
/// far; the battle screens make it the pooled card widget.
class PowerupCard {
public:
    /// The class of the offered powerup (as the powerups manager keys it);
    /// `void` for a card that offers none.
    std::type_index Powerup = typeid(void);
};

}  // namespace Vantu
