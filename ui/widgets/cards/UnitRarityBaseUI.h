#pragma once
#include "core/types/MortalEntityRarity.h"
#include "ui/framework/panels/BaseUI.h"

namespace Vantu::UI {

/// A view that follows the rarity of the card it sits on: the card tells
/// every one of its rarity views when its rarity changes.
class UnitRarityBaseUI : public BaseUI {
public:
    virtual void SetRarity(MortalEntityRarity mortalEntityRarity) = 0;

    /// The index of a rarity in a list of `count` entries per rarity, clamped
    /// to the list; -1 for an empty list.
    static int RarityIndex(MortalEntityRarity rarity, int count);
};

}  // namespace Vantu::UI
