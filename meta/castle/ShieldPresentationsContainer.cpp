/*
 * Keeps a row of shield items in step with the invasions manager's shield counts. UpdateItems sets
 * the whole row at once, without animation, when the container starts. ShowShield and HideShield
 * then move the shared index by one and animate the item there, leaving the manager's counts
 * alone.
 */
#include "meta/castle/ShieldPresentationsContainer.h"

#include "core/managers/InvasionsManager.h"
#include "meta/castle/ShieldPresentationItem.h"

#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(ShieldPresentationsContainer, Entity, _shieldItems)

void ShieldPresentationsContainer::Start() { UpdateItems(); }

ShieldPresentationItem* ShieldPresentationsContainer::ItemAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_shieldItems.size())) return nullptr;
    return _shieldItems[static_cast<std::size_t>(index)].Get();
}

void ShieldPresentationsContainer::UpdateItems() {
    using Invasions = Managers::InvasionsManager;
    // With 3 shields held, 1 of them new, the index is 3 - 1 - 1 = 1: items 0 and 1 stand shown,
    // and the next ShowShield grows item 2.
    _lastActiveShieldIndex = Invasions::GetCurrentShieldsCount() - Invasions::GetNewShieldsCount() - 1;
    for (int i = 0; i < static_cast<int>(_shieldItems.size()); ++i) {
        ShieldPresentationItem* item = ItemAt(i);
        if (item == nullptr) continue;
        if (i <= _lastActiveShieldIndex) {
            item->Show(true);
        } else {
            item->Hide(true);
        }
    }
}

void ShieldPresentationsContainer::ShowShield() {
    // Moves on even where the row has no item, so each later HideShield undoes exactly one
    // ShowShield.
    ++_lastActiveShieldIndex;
    if (ShieldPresentationItem* item = ItemAt(_lastActiveShieldIndex)) item->Show(false);
}

void ShieldPresentationsContainer::HideShield() {
    if (ShieldPresentationItem* item = ItemAt(_lastActiveShieldIndex)) item->Hide(false);
    // Never below "none": a hide with nothing shown leaves the count alone.
    if (_lastActiveShieldIndex >= 0) --_lastActiveShieldIndex;
}

}  // namespace Vantu::Entities
