/*
 * Moves a HUD element under a new parent before ordering it, since sibling position counts only
 * within the current parent.
 */
#include "core/app/BattleUI.h"

#include "core/entity/Entity.h"

#include <engine/core/Transform.h>

namespace Vantu {

void IBattleUI::AttachUnder(Transform* parent, Entity* element, bool lastSibling) {
    Transform* child = element->transform();
    child->SetParent(parent, false);
    if (lastSibling) {
        child->SetAsLastSibling();
    } else {
        child->SetAsFirstSibling();
    }
}

}  // namespace Vantu
