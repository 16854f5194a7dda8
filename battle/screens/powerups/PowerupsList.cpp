/*
 * Decides which card class the list makes and gives each new card its powerup and click handler.
 */
#include "battle/screens/powerups/PowerupsList.h"

#include <typeinfo>
#include <utility>

namespace Vantu::UI {

std::type_index PowerupsList::GetItemType() const {
    // Dereferencing yields the template's runtime class, not plain PowerupCard.
    if (const PowerupCard* reference = _customReference.Get()) return typeid(*reference);
    return typeid(PowerupCard);
}

PowerupCard* PowerupsList::CreateCard(std::type_index powerup, PowerupCard::ClickHandler onClick) {
    PowerupCard* card = InstantiateItem();
    if (card != nullptr) card->Init(powerup, std::move(onClick));
    return card;
}

}  // namespace Vantu::UI
