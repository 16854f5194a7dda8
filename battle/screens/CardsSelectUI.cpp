#include "battle/screens/CardsSelectUI.h"

#include "core/events/GameEvents.h"
#include "core/managers/InventoryManager.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Vantu::UI {

using Managers::InventoryManager;

void CardsSelectUI::OnShowed() {
    ScreenPartUI::OnShowed();
    if (InventoryManager::DeckSelectAvailable()) {
        AnnounceHand();
    } else {
        PickReadyUnits();
    }
}

void CardsSelectUI::AnnounceHand() {
    for (MortalEntityType unit : InventoryManager::PlayerUnitsCopy()) Raise(GameEvents::OnCardAddedToHand, unit);
}

void CardsSelectUI::PickReadyUnits() {
    // Without deck selection every battle's hand is picked afresh; the
    // inventory empties it at each game initialisation.
    // STAND-IN: inventory
    InventoryManager::GetPlayerHandUnits().clear();
    const std::vector<MortalEntityType> ready = InventoryManager::GetReadyUnits();
    const std::size_t count = std::min<std::size_t>(ready.size(), InventoryManager::GetHandCardsMaxCount());
    for (std::size_t i = 0; i < count; ++i) InventoryManager::SelectCard(ready[i]);
}

}  // namespace Vantu::UI
