/*
 * Places a bar at a fixed offset from any entity and hides it once that entity's object is
 * inactive.
 */
#include "entities/bars/UniversalBar.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities::Bars {

VANTU_DEFINE_FIELDS(UniversalBar, EntityBar, _progress, _barOffset)

Vector3 UniversalBar::GetBarPosition() const {
    const Vantu::Entity* owner = Owner();
    return owner != nullptr ? owner->transform()->position() + _barOffset : _barOffset;
}

bool UniversalBar::ShouldHide() const {
    const Vantu::Entity* owner = Owner();
    // Having no owner is no reason to hide, and the show rule looks at progress alone.
    return owner != nullptr && !owner->gameObject()->activeInHierarchy();
}

}  // namespace Vantu::Entities::Bars
