#pragma once
#include "core/app/BattleHand.h"
#include "core/types/EntityTypes.h"
#include "ui/framework/panels/ScreenPartUI.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

#include <vector>

namespace Vantu::UI {

class CardsList;
class UnitCard;

/// The player's hand of unit cards during a battle and its selection: the
/// card selection fills it one card at a time, a tap selects a card, and
/// the draw input spawns the selected card's unit. Linked to the pre-game
/// and the battle screens, so the hand filled before the game stays. It is
/// the battle hand the entities ask about the selected card.
class HandCardsUI : public ScreenPartUI, public IBattleHand {
public:
    /// The one hand of the battle screens while it is shown, or null.
    static HandCardsUI* Instance();

    virtual void OnCardAddedToHand(MortalEntityType unitType);
    virtual void OnStartGame(bool initial);
    virtual void OnCardClicked(UnitCard* card);
    virtual void SelectCard(UnitCard* card);
    virtual void CreateCards();
    void DeselectCards() { SelectCard(nullptr); }
    void SelectLastCard();
    std::vector<UnitCard*> GetCards() const;
    UnitCard* GetSelectedCard() const { return _selectedCard.Get(); }
    bool TryGetSelectedUnitType(MortalEntityType& unitType) const override;
    void SetClickable(bool clickable);
    void UpdateDebugInfo();

    void Subscribe() override;
    void Unsubscribe() override;
    void OnShowed() override;

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "HandCardsUI"; }

protected:
    void OnEnable() override;
    void OnDestroy() override;

    Ref<CardsList> _cardsList;
    Ref<UnitCard> _selectedCard;
    Ref<UnitCard> _lastSelectedCard;
    int _initedCardIndex = 0;
};

}  // namespace Vantu::UI
