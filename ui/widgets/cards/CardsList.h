#pragma once
#include "ui/widgets/cards/InventoryCategory.h"
#include "ui/framework/lists/ItemsList.h"
#include "ui/widgets/cards/UnitCard.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

#include <typeindex>
#include <vector>

namespace Vantu::UI {

/// A list of unit cards, optionally sorted into unit category blocks: a
/// card goes into the block of its kind's category, or the last block
/// when none matches. Cards come from the pool of `_customReference`'s
/// class when one is set, else from the plain card pool.
class CardsList : public ItemsList<UnitCard> {
public:
    /// One category block of the list.
    struct UnitCategory {
        ::Vantu::MortalEntityCategory MortalEntityCategory = ::Vantu::MortalEntityCategory::Infantry;
        Ref<InventoryCategory> Category;
        VANTU_RECORD(MortalEntityCategory, Category)
    };

    std::type_index GetItemType() const override;

    /// A card of the kind with the click handler (or none), placed in its category block.
    UnitCard* CreateCard(MortalEntityType entityType, UnitCard::ClickHandler onClick);
    /// An empty slot: a card with every badge hidden.
    UnitCard* CreateEmptyCard();
    const std::vector<UnitCategory>& GetUnitCategories() const { return _unitCategories; }

    VANTU_FIELDS(ItemsList<UnitCard>, _customReference, _unitCategories)
    const char* TypeName() const override { return "CardsList"; }

protected:
    void OnEnable() override;

    /// Optional: a card template whose class replaces the plain card.
    Ref<UnitCard> _customReference;
    std::vector<UnitCategory> _unitCategories;

private:
    void PlaceInCategory(UnitCard* card);
};

}  // namespace Vantu::UI
