#include "battle/drawing/HandCardsUI.h"

#include "ui/widgets/cards/UnitCard.h"

namespace Vantu::UI {

// STAND-IN: hand of cards (contract stub; the hand's own work replaces it).

HandCardsUI* HandCardsUI::Instance() { return nullptr; }
void HandCardsUI::OnCardAddedToHand(MortalEntityType) {}
void HandCardsUI::OnStartGame(bool) {}
void HandCardsUI::OnCardClicked(UnitCard* card) { SelectCard(card); }
void HandCardsUI::SelectCard(UnitCard* card) {
    _selectedCard = card;
    if (card != nullptr) _lastSelectedCard = card;
}
void HandCardsUI::CreateCards() {}
void HandCardsUI::SelectLastCard() { SelectCard(_lastSelectedCard.Get()); }
std::vector<UnitCard*> HandCardsUI::GetCards() const { return {}; }
void HandCardsUI::SetClickable(bool) {}
void HandCardsUI::UpdateDebugInfo() {}

}  // namespace Vantu::UI
