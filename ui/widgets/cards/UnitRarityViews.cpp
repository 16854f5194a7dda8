// The three rarity views of a card.
#include "ui/widgets/cards/UnitRarityColorUI.h"
#include "ui/widgets/cards/UnitRaritySpriteUI.h"
#include "ui/widgets/cards/UnitRarityUI.h"

#include <engine/core/GameObject.h>

#include <algorithm>
#include <cstddef>

namespace Vantu::UI {

int UnitRarityBaseUI::RarityIndex(MortalEntityRarity rarity, int count) {
    // The early return also keeps std::clamp valid, which needs its upper bound, count - 1, to be
    // no less than 0.
    if (count <= 0) return -1;
    // With 4 entries, a rarity value of 6 gives index 3, so a list shorter than the rarities
    // repeats its last entry.
    return std::clamp(static_cast<int>(rarity), 0, count - 1);
}

void UnitRarityUI::SetRarity(MortalEntityRarity mortalEntityRarity) {
    if (!_active) return;
    const int index = RarityIndex(mortalEntityRarity, static_cast<int>(_rarityObjects.size()));
    if (index < 0) return;
    // Hides the previous rarity's object first, so at most one is visible; an empty reference at
    // the index leaves none.
    DisableAll();
    if (Transform* shown = _rarityObjects[static_cast<std::size_t>(index)].Get()) shown->gameObject()->SetActive(true);
}

void UnitRarityUI::DisableAll() {
    for (const Ref<Transform>& object : _rarityObjects) {
        if (Transform* live = object.Get()) live->gameObject()->SetActive(false);
    }
}

void UnitRarityUI::OnEnable() {
    UnitRarityBaseUI::OnEnable();
    // SetRarity returns early for a view switched off, so objects left visible in the template are
    // hidden here.
    if (!_active) DisableAll();
}

void UnitRarityColorUI::SetRarity(MortalEntityRarity mortalEntityRarity) {
    const int index = RarityIndex(mortalEntityRarity, static_cast<int>(_raritycolors.size()));
    if (index < 0) return;
    for (const Ref<Graphic>& graphic : _graphics) {
        // Every live graphic gets the same colour; the two lists need not have the same length.
        if (Graphic* live = graphic.Get()) live->SetColor(_raritycolors[static_cast<std::size_t>(index)]);
    }
}

void UnitRaritySpriteUI::SetRarity(MortalEntityRarity mortalEntityRarity) {
    const int index = RarityIndex(mortalEntityRarity, static_cast<int>(_raritySprites.size()));
    if (index < 0) return;
    if (Image* image = _graphic.Get()) image->SetSprite(_raritySprites[static_cast<std::size_t>(index)].Get());
}

}  // namespace Vantu::UI
