/*
 * Switches the objects that make up a cup's look and answers questions about it from their active
 * flags, so no separate state has to be kept in step.
 */
#include "battle/screens/finish/WinStreakCup.h"

#include <engine/serialization/FieldVisitor.h>
#include <engine/core/GameObject.h>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(WinStreakCup, UIElement, _cupImage, _emptyImage, _crossImage)


namespace {
void SetObjectActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* live = object.Get()) live->SetActive(active);
}
bool IsObjectActive(const Ref<GameObject>& object) {
    GameObject* live = object.Get();
    return live != nullptr && live->activeSelf();
}
}  // namespace

void WinStreakCup::Init(bool enabled) {
    SetObjectActive(_cupImage, enabled);
    SetObjectActive(_emptyImage, !enabled);
    // Redrawing a cup also removes the cross of an earlier defeat.
    SetObjectActive(_crossImage, false);
}

// The cup or empty look underneath stays as Init left it.
void WinStreakCup::ActivateCross() { SetObjectActive(_crossImage, true); }

// STAND-IN: menu screens (the cup's fill animation clip comes with the menu art)
void WinStreakCup::PlayAnimation() {}

bool WinStreakCup::IsFilled() const { return IsObjectActive(_cupImage); }
bool WinStreakCup::IsCrossed() const { return IsObjectActive(_crossImage); }

}  // namespace Vantu::UI
