#pragma once
#include "core/types/EntityTypes.h"
#include "ui/framework/panels/ScreenPartUI.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

#include <initializer_list>
#include <vector>

namespace Vantu::UI {

class SpellCard;

/// The battle screen's bar of spell cards: a card is selected only while
/// its spell is ready; selecting one clears the hand's selection. Its cards
/// are set in the template; a card shows only where its spell is unlocked.
class SpellsUI : public ScreenPartUI {
public:
    /// The one bar of the battle screen while it is shown, or null.
    static SpellsUI* Instance();

    virtual void OnCardClicked(SpellCard* card);
    virtual void SelectCard(SpellCard* card);
    void ShowCards();
    void DeselectCards();
    void OnSpellUsed() { DeselectCards(); }
    SpellCard* GetSelectedCard() const { return _selectedCard.Get(); }
    /// False on a bonus level.
    bool IsSpellAvailableAtThisLevel() const;
    SpellCard* GetMeteorCard() const;
    SpellCard* GetArrowsHailCard() const;
    SpellCard* GetRageCard() const;
    const std::vector<Ref<SpellCard>>& Cards() const { return _spellsCard; }

    void OnInit() override;
    void OnShowed() override;

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "SpellsUI"; }

protected:
    void OnEnable() override;
    void OnDestroy() override;

    std::vector<Ref<SpellCard>> _spellsCard;
    Ref<SpellCard> _selectedCard;

private:
    /// The first card of one of `types`, or null.
    SpellCard* FindCard(std::initializer_list<MortalEntityType> types) const;
};

}  // namespace Vantu::UI
