#pragma once
#include "ui/widgets/cards/UnitRarityBaseUI.h"

#include <engine/core/Ref.h>
#include <engine/core/Transform.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

#include <vector>

namespace Vantu::UI {

/// Shows the one object of the card's rarity among one object per rarity.
/// A view switched off (`_active` false) keeps everything hidden.
class UnitRarityUI : public UnitRarityBaseUI {
public:
    void SetRarity(MortalEntityRarity mortalEntityRarity) override;
    /// Hides every rarity object.
    void DisableAll();

    VANTU_FIELDS(UnitRarityBaseUI, _active, _rarityObjects)
    const char* TypeName() const override { return "UnitRarityUI"; }

protected:
    void OnEnable() override;

    bool _active = true;
    /// One per rarity, in rarity order.
    std::vector<Ref<Transform>> _rarityObjects;
};

}  // namespace Vantu::UI
