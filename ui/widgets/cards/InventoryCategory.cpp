/*
 * Keeps one titled block of cards with an unlocked and a total count. Init sets the title and
 * empties the kinds list, PlaceUnit adds cards one by one, and disabling zeroes the counts for the
 * next filling.
 */
#include "ui/widgets/cards/InventoryCategory.h"

#include "core/app/Services.h"
#include "core/services/localisation/ILocalisationService.h"
#include "core/util/ExtensionMethods.h"
#include "core/managers/InventoryManager.h"
#include "ui/widgets/cards/UnitCard.h"

#include <engine/text/Format.h>

#include <string>

namespace Vantu::UI {

void InventoryCategory::Init(MortalEntityCategory category) {
    // Stays empty without a localisation service, which blanks the label.
    std::string title;
    if (ILocalisationService* localisation = Services::Localisation()) {
        localisation->TryGetLocalizedValue(ExtensionMethods::GetCategoryLocalisationID(category), title);
    }
    if (Text* text = _categoryName.Get()) text->SetText(title);
    _units.clear();
}

void InventoryCategory::PlaceUnit(UnitCard* unitCard) {
    if (unitCard == nullptr) return;
    unitCard->transform()->SetParent(transform(), false);
    const MortalEntityType kind = unitCard->GetEntityType();
    if (Managers::InventoryManager::IsUnitUnlocked(kind)) ++_unlockedUnitsCount;
    // Kinds are not deduplicated: two cards of one kind add two entries and raise the total by 2.
    _units.push_back(kind);
    ++_unitsCount;
    if (Text* text = _countText.Get()) text->SetText(Format("{0}/{1}", _unlockedUnitsCount, _unitsCount));
}

void InventoryCategory::OnDisable() {
    BaseUI::OnDisable();
    _unlockedUnitsCount = 0;
    _unitsCount = 0;
}

}  // namespace Vantu::UI
