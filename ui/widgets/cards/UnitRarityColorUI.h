#pragma once
#include "ui/widgets/cards/UnitRarityBaseUI.h"

#include <engine/core/Ref.h>
#include <engine/math/Color.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/Graphic.h>

#include <vector>

namespace Vantu::UI {

/// Colours a set of graphics with the colour of the card's rarity.
class UnitRarityColorUI : public UnitRarityBaseUI {
public:
    void SetRarity(MortalEntityRarity mortalEntityRarity) override;

    VANTU_FIELDS(UnitRarityBaseUI, _raritycolors, _graphics)
    const char* TypeName() const override { return "UnitRarityColorUI"; }

protected:
    /// One per rarity, in rarity order.
    std::vector<Color> _raritycolors;
    std::vector<Ref<Graphic>> _graphics;
};

}  // namespace Vantu::UI
