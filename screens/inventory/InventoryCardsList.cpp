/*
 * Tells the card list which component type its rows have, as a type index.
 */
#include "screens/inventory/InventoryCardsList.h"

#include "screens/inventory/InventoryCard.h"

#include <typeinfo>

namespace Vantu::UI {

std::type_index InventoryCardsList::GetItemType() const { return typeid(InventoryCard); }

}  // namespace Vantu::UI
