#pragma once
#include "battle/powerups/PowerupCard.h"
#include "ui/framework/lists/ItemsList.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

#include <typeindex>

namespace Vantu::UI {

/// The cards of the powerup choice. Cards come from the pool of
/// `_customReference`'s class when one is set, else from the plain card
/// pool; the list gives them back when it is disabled.
class PowerupsList : public ItemsList<PowerupCard> {
public:
    std::type_index GetItemType() const override;

    /// A card for the powerup class, set up with the click handler.
    PowerupCard* CreateCard(std::type_index powerup, PowerupCard::ClickHandler onClick);

    VANTU_FIELDS(ItemsList<PowerupCard>, _customReference)
    const char* TypeName() const override { return "PowerupsList"; }

protected:
    /// Optional: a card template whose class replaces the plain card.
    Ref<PowerupCard> _customReference;
};

}  // namespace Vantu::UI
