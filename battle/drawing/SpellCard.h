#pragma once
#include "core/types/EntityTypes.h"
#include "ui/framework/panels/BaseUI.h"

#include <functional>

namespace Vantu::UI {

/// A card of the spell bar: its reload fill, the ready overlay with its
/// glow, the uses left of a consumable spell and the selection frame.
class SpellCard : public BaseUI {
public:
    using ClickHandler = std::function<void(SpellCard*)>;

    MortalEntityType SpellType() const { return _spellType; }
    MortalEntityType GetEntityType() const { return _spellType; }
    /// The player's reload progress of the spell.
    float FillProgress() const;
    virtual void Init(ClickHandler onClick);
    void SetClickable(bool clickable);
    virtual void SetSelected(bool selected);
    bool IsSelected() const { return _isSelected; }
    void SetAds(bool available);
    void SetIsPointerDownClick(bool pointerDownClick);

    const char* TypeName() const override { return "SpellCard"; }

protected:
    MortalEntityType _spellType = MortalEntityType::None;
    bool _isSelected = false;
    ClickHandler _onClick;
};

}  // namespace Vantu::UI
