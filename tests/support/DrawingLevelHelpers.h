#pragma once
// What a scenario that draws on a story level's battle needs to find: the
// hand's knight card, a UI element's path for tapping it, and where a point
// of the field is on the screen now (the camera follows the front).

#include "battle/drawing/HandCardsUI.h"
#include "ui/widgets/cards/UnitCard.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/render/Camera.h>

#include <string>

namespace TestSupport {

inline Vantu::UI::UnitCard* HandKnightCard() {
    for (Vantu::UI::UnitCard* card : Vantu::UI::HandCardsUI::Instance()->GetCards())
        if (card->GetEntityType() == Vantu::MortalEntityType::Knight) return card;
    return nullptr;
}

/// "Root/Child/Object", as GameObject::Find and the tapping helpers take it.
inline std::string PathOf(Transform* transform) {
    std::string path = transform->gameObject()->name();
    for (Transform* up = transform->parent(); up != nullptr; up = up->parent())
        path = up->gameObject()->name() + "/" + path;
    return path;
}

inline Vector2 OnScreen(const Vector3& world) {
    const Vector3 screen = Camera::main()->WorldToScreenPoint(world);
    return Vector2(screen.x, screen.y);
}

}  // namespace TestSupport
