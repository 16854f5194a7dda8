#pragma once
#include "core/types/EntityTypes.h"
#include "core/types/MetaTypes.h"
#include "ui/framework/panels/ScreenUI.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

#include <vector>

class ScrollRect;
class Text;

namespace Vantu::UI {

class AnimatedCountUI;
class CardsList;
class InventoryCard;
class UnitCard;

/// The card collection screen, reached through the menu bar's Inventory
/// tab: every unit of the game as an inventory card, the collection count
/// and the deck power. Its cards are built afresh at every show and
/// refreshed when cards, coins or levels change; a card runs its own
/// upgrade and the screen follows its start and end.
// STAND-IN: menu screens (the unit preview, the card-pack booster, the rarity-up, tier and league follow-ups of an upgrade)
class InventoryUI : public ScreenUI {
public:
    PanelKind Kind() const override { return PanelKind::Inventory; }

    void Subscribe() override;
    void Unsubscribe() override;
    void OnShowed() override;

    /// The live cards of the list.
    std::vector<UnitCard*> GetCards() const;
    /// Whether a card of the list is in its upgrade: the menu bar ignores
    /// tab presses meanwhile.
    bool IsSomeUpgradeProgress() const;
    /// The position of the unit's card in the list, or -1.
    int GetUnitListIndex(MortalEntityType unitType) const;
    /// The deck power, cut to a multiple of 5.
    void UpdateDeckPowerText(bool animated);

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "InventoryUI"; }

protected:
    Ref<::ScrollRect> _scrollRect;
    Ref<CardsList> _cardsList;
    Ref<Text> _collectionText;
    Ref<AnimatedCountUI> _deckPowerText;

private:
    void CreateCards(bool animated);
    /// Every card set up again (a card in its upgrade keeps its state).
    void UpdateCards();
    void OnUnitUpgraded(MortalEntityType unitType, CurrencyFlowReason flowReason);
    void OnUnitEndUpgrading(UnitCard* card);
    void OnCardClicked(UnitCard* card);
};

}  // namespace Vantu::UI
