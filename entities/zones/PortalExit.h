#pragma once
#include "entities/mortal/Interactable.h"

namespace Vantu::Entities {

/// Where a portal leads: its entry sends the characters out here. It only
/// keeps who touches it, as every interactable does.
class PortalExit : public Interactable {};

}  // namespace Vantu::Entities
