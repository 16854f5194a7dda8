/*
 * Creates unit cards and files them under category blocks. Enabling the list initialises the
 * blocks; CreateCard then sets each card up and hands it to the block for its category, while
 * empty cards skip that sorting. Without configured blocks, cards stay where the list put them.
 */
#include "ui/widgets/cards/CardsList.h"

#include "entities/units/StatsManager.h"

#include <typeinfo>
#include <utility>

namespace Vantu::UI {

std::type_index CardsList::GetItemType() const {
    if (const UnitCard* reference = _customReference.Get()) return typeid(*reference);
    return typeid(UnitCard);
}

void CardsList::OnEnable() {
    ItemsList<UnitCard>::OnEnable();
    for (const UnitCategory& category : _unitCategories) {
        if (InventoryCategory* block = category.Category.Get()) block->Init(category.MortalEntityCategory);
    }
}

UnitCard* CardsList::CreateEmptyCard() {
    UnitCard* card = InstantiateItem();
    if (card != nullptr) card->DisableContainers();
    return card;
}

UnitCard* CardsList::CreateCard(MortalEntityType entityType, UnitCard::ClickHandler onClick) {
    UnitCard* card = InstantiateItem();
    if (card == nullptr) return nullptr;
    // Init must come first, because the sorting reads the entity type it stores on the card.
    card->Init(entityType, std::move(onClick), false);
    PlaceInCategory(card);
    return card;
}

void CardsList::PlaceInCategory(UnitCard* card) {
    if (_unitCategories.empty()) return;
    const MortalEntityCategory kindCategory = Managers::StatsManager::GetSettings(card->GetEntityType())->Category;
    // The last block is the fallback; when two blocks share a category, the first one wins.
    const UnitCategory* target = &_unitCategories.back();
    for (const UnitCategory& category : _unitCategories) {
        if (category.MortalEntityCategory != kindCategory) continue;
        target = &category;
        break;
    }
    if (InventoryCategory* block = target->Category.Get()) block->PlaceUnit(card);
}

}  // namespace Vantu::UI
