#pragma once
#include "ui/widgets/cards/CardsList.h"

namespace Vantu::UI {

/// The inventory's card list: its rows are inventory cards, taken from
/// their own pool. Naming the class here, rather than pointing at the pooled
/// template, keeps the screen's template free of the pool's folder.
class InventoryCardsList : public CardsList {
public:
    std::type_index GetItemType() const override;

    const char* TypeName() const override { return "InventoryCardsList"; }
};

}  // namespace Vantu::UI
