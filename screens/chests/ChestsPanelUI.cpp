/*
 * Looks up the slot list among the panel's children in Awake and leaves it to the chests manager
 * whether the panel may show.
 */
#include "screens/chests/ChestsPanelUI.h"

#include "core/managers/ChestsManager.h"
#include "screens/chests/ChestItemsList.h"

#include <engine/core/GameObject.h>

namespace Vantu::UI {

void ChestsPanelUI::Awake() {
    ScreenPartUI::Awake();
    _chestsContainer = gameObject()->GetComponentInChildren<ChestItemsList>(true);
}

bool ChestsPanelUI::IsShowAvailable() const { return Managers::ChestsManager::IsChestsEnabled(); }

}  // namespace Vantu::UI
