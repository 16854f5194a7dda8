/*
 * Binds a bar to its owner: stores it, sets the fill's range, shows the first value and then lets
 * the screen-space kind attach itself.
 */
#include "entities/bars/MortalEntityBar.h"

#include "entities/mortal/MortalEntity.h"
#include "ui/widgets/fills/UIFillBase.h"

namespace Vantu::Entities::Bars {

void MortalEntityBar::SetMortalEntity(MortalEntity* owner) {
    _owner = owner;
    if (UI::UIFillBase* fill = FillBar(); fill != nullptr && owner != nullptr)
        fill->SetMinMaxValue(0.0f, owner->EntityData.CurrentStats.MaxHitPoints);
    // Has to follow the assignment of _owner, because subclasses compute the target progress from
    // it.
    ResetCurrentProgress();
    OnOwnerSet();
}

bool MortalEntityBar::OwnerExistsAndDead() const {
    const MortalEntity* owner = _owner.Get();
    return owner != nullptr && !owner->IsAlive();
}

void EntityBar::SetEntity(Vantu::Entity* owner) {
    _owner = owner;
    if (UI::UIFillBase* fill = FillBar()) fill->SetMinMaxValue(0.0f, 1.0f);
    ResetCurrentProgress();
    OnOwnerSet();
}

}  // namespace Vantu::Entities::Bars
