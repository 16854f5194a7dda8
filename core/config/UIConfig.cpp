/*
 * Returns card data by value, so changes to the result never reach CardsData.
 */
#include "core/config/UIConfig.h"

UIConfig::CardImage UIConfig::GetCardData(Vantu::MortalEntityType mortalEntityType) const {
    for (const CardImage& card : CardsData) {
        if (card.EntityType == mortalEntityType) return card;
    }
    return {};
}
