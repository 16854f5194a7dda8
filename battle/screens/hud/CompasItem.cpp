/*
 * Keeps a badge over its owner yet inside the nearest CompasZone above it in the hierarchy.
 * LateUpdate runs the base placement, which calls back into the overrides here: the world point is
 * shifted by _hostOffset, projected, then clamped to the zone's anchors. Asking for the viewport
 * point also moves the arrow, so that call has a side effect.
 */
#include "battle/screens/hud/CompasItem.h"

#include "battle/screens/hud/CompasZone.h"
#include "entities/mortal/MortalEntity.h"

#include <engine/core/Transform.h>
#include <engine/math/Mathf.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/Image.h>
#include <engine/ui/RectTransform.h>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(CompasItem, BattleUiElement, _arrowImage, _hostOffset, _arrowRadius, _arrowLerpSpeed)

void CompasItem::Awake() {
    BattleUiElement::Awake();
    // The nearest zone up the chain: a badge may sit inside a smaller one.
    for (Transform* up = transform()->parent(); up != nullptr; up = up->parent()) {
        if (CompasZone* zone = up->gameObject()->GetComponent<CompasZone>()) {
            _parentZone = zone;
            break;
        }
    }
}

Vector3 CompasItem::GetTrackPosition() { return BattleUiElement::GetTrackPosition() + _hostOffset; }

Vector3 CompasItem::GetVieportPosition() {
    const Vector3 viewport = BattleUiElement::GetVieportPosition();
    CompasZone* zone = _parentZone.Get();
    ::RectTransform* zoneRect = zone != nullptr ? zone->RectTransform() : nullptr;
    if (zoneRect == nullptr) return viewport;
    const Vector2 low = zoneRect->anchorMin();
    const Vector2 high = zoneRect->anchorMax();
    const float x = Mathf::Clamp(viewport.x, low.x, high.x);
    const float y = Mathf::Clamp(viewport.y, low.y, high.y);
    if (::Image* arrow = _arrowImage.Get()) {
        // Only an owner at or above the zone's top edge turns the arrow up; inside the zone it
        // points down.
        const float side = viewport.y >= high.y ? _arrowRadius : -_arrowRadius;
        Transform* arrowTransform = arrow->transform();
        // Covers a share of the remaining way per call: from -65 toward 65 at 0.06, the first step
        // is 7.8, to -57.2.
        arrowTransform->SetLocalPosition(Vector3::Lerp(arrowTransform->localPosition(), Vector3(0.0f, side, 0.0f),
                                                       Mathf::Clamp01(_arrowLerpSpeed)));
    }
    return Vector3(x, y, viewport.z);
}

void CompasItem::LateUpdate() {
    if (Owner() != nullptr) UpdateTrackPosition();
}

}  // namespace Vantu::UI
