#pragma once
#include "core/app/CurrentInstance.h"
#include "core/app/IFrontLine.h"

namespace Vantu {

/// Where the front line is reached; null until the battle's front line sets
/// itself (outside a battle there is none, and entities then see everything).
class FrontLine : public CurrentInstance<IFrontLine> {};

}  // namespace Vantu
