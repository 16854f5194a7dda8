#pragma once
#include "ui/widgets/cards/UnitRarityBaseUI.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/Image.h>
#include <engine/ui/Sprite.h>

#include <vector>

namespace Vantu::UI {

/// Gives an image the sprite of the card's rarity.
class UnitRaritySpriteUI : public UnitRarityBaseUI {
public:
    void SetRarity(MortalEntityRarity mortalEntityRarity) override;

    VANTU_FIELDS(UnitRarityBaseUI, _raritySprites, _graphic)
    const char* TypeName() const override { return "UnitRaritySpriteUI"; }

protected:
    /// One per rarity, in rarity order.
    std::vector<Ref<Sprite>> _raritySprites;
    Ref<Image> _graphic;
};

}  // namespace Vantu::UI
