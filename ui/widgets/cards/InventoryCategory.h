#pragma once
#include "core/types/EntityTypes.h"
#include "ui/framework/panels/BaseUI.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/Text.h>

#include <vector>

namespace Vantu::UI {

class UnitCard;

/// One category block of the inventory's card list: its localised title,
/// how many of its units are unlocked out of all placed in it, and the
/// kinds placed, in order. The card list fills it each time it is enabled.
class InventoryCategory : public BaseUI {
public:
    /// The category's localised title; forgets the kinds placed (the counts
    /// run on until the block is disabled).
    void Init(MortalEntityCategory category);
    /// Moves the card under this block, counts it and shows "unlocked/total".
    void PlaceUnit(UnitCard* unitCard);
    const std::vector<MortalEntityType>& GetUnitsList() const { return _units; }

    VANTU_FIELDS(BaseUI, _categoryName, _countText)
    const char* TypeName() const override { return "InventoryCategory"; }

protected:
    void OnDisable() override;

    Ref<Text> _categoryName;
    Ref<Text> _countText;
    std::vector<MortalEntityType> _units;
    int _unlockedUnitsCount = 0;
    int _unitsCount = 0;
};

}  // namespace Vantu::UI
