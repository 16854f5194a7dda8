#include "meta/shop/VIPManager.h"

namespace Vantu::Managers {

// STAND-IN: VIP
bool VIPManager::TryApplyRewards() { return false; }

}  // namespace Vantu::Managers
