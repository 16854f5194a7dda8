#pragma once
#include "ui/framework/panels/ScreenPartUI.h"

#include <engine/core/Ref.h>

#include <vector>

namespace Vantu::UI {

class SpellCard;

/// The battle screen's bar of spell cards: a card is selected only while
/// its spell is ready; selecting one clears the hand's selection.
class SpellsUI : public ScreenPartUI {
public:
    /// The one bar of the battle screen, or null.
    static SpellsUI* Instance();

    virtual void OnCardClicked(SpellCard* card);
    virtual void SelectCard(SpellCard* card);
    void ShowCards();
    void DeselectCards();
    void OnSpellUsed() { DeselectCards(); }
    SpellCard* GetSelectedCard() const { return _selectedCard.Get(); }
    bool IsSpellAvailableAtThisLevel() const;
    SpellCard* GetMeteorCard() const;
    SpellCard* GetArrowsHailCard() const;
    SpellCard* GetRageCard() const;
    const std::vector<Ref<SpellCard>>& Cards() const { return _spellsCard; }

    const char* TypeName() const override { return "SpellsUI"; }

protected:
    std::vector<Ref<SpellCard>> _spellsCard;
    Ref<SpellCard> _selectedCard;
};

}  // namespace Vantu::UI
