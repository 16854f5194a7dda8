/*
 * Feeds a health bar from its owner's hit points and shows the owner's level beside it. The level
 * is written once, when the owner is set, whereas health is read again on each update.
 */
#include "entities/bars/HealthBar.h"

#include "entities/mortal/MortalEntity.h"

#include <engine/core/GameObject.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/Text.h>

#include <string>

namespace Vantu::Entities::Bars {

VANTU_DEFINE_FIELDS(HealthBar, MortalEntityBar, _levelText, _levelParent)

void HealthBar::SetMortalEntity(MortalEntity* owner) {
    MortalEntityBar::SetMortalEntity(owner);
    if (owner == nullptr || _levelText.Get() == nullptr) return;
    const int level = owner->EntityData.CurrentStats.GetRareLevel();
    _levelText->SetText(std::to_string(level));
    // A level of 0 still writes its text but keeps the label's parent off, and level 3 turns it
    // on, whether or not the bar itself is showing yet.
    if (::GameObject* parent = _levelParent.Get()) parent->SetActive(level > 0);
}

void HealthBar::Hide() {
    MortalEntityBar::Hide();
    // The level has its own object, which the base class does not know about.
    if (::GameObject* parent = _levelParent.Get()) parent->SetActive(false);
}

Vector3 HealthBar::GetBarPosition() const {
    const MortalEntity* owner = Owner();
    return owner != nullptr ? owner->Position() + owner->GetHealthBarPosition() : Vector3();
}

float HealthBar::GetTargetProgress() const {
    const MortalEntity* owner = Owner();
    return owner != nullptr ? owner->EntityData.HitPointsRatio() : 0.0f;
}

bool HealthBar::ShouldShow() const {
    const MortalEntity* owner = Owner();
    // An owner at 80 of 100 hit points qualifies, one at 100 of 100 does not.
    return owner != nullptr && owner->IsAlive() &&
           owner->EntityData.CurrentHitPoints < owner->EntityData.CurrentStats.MaxHitPoints;
}

bool HealthBar::ShouldHide() const { return OwnerExistsAndDead(); }

}  // namespace Vantu::Entities::Bars
