#include "battle/drawing/SpellsUI.h"

#include "battle/drawing/SpellCard.h"

namespace Vantu::UI {

// STAND-IN: spells in battle (contract stub; the spell bar's own work replaces it).

SpellsUI* SpellsUI::Instance() { return nullptr; }
void SpellsUI::OnCardClicked(SpellCard* card) { SelectCard(card); }
void SpellsUI::SelectCard(SpellCard* card) { _selectedCard = card; }
void SpellsUI::ShowCards() {}
void SpellsUI::DeselectCards() { SelectCard(nullptr); }
bool SpellsUI::IsSpellAvailableAtThisLevel() const { return true; }
SpellCard* SpellsUI::GetMeteorCard() const { return nullptr; }
SpellCard* SpellsUI::GetArrowsHailCard() const { return nullptr; }
SpellCard* SpellsUI::GetRageCard() const { return nullptr; }

float SpellCard::FillProgress() const { return 0.0f; }
void SpellCard::Init(ClickHandler onClick) { _onClick = std::move(onClick); }
void SpellCard::SetClickable(bool) {}
void SpellCard::SetSelected(bool selected) { _isSelected = selected; }
void SpellCard::SetAds(bool) {}
void SpellCard::SetIsPointerDownClick(bool) {}

}  // namespace Vantu::UI
