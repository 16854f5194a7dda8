#pragma once
#include "core/app/IFrontLine.h"

namespace Vantu {

/// Where the front line is reached; null until the battle's front line sets
/// itself (outside a battle there is none, and entities then see everything).
class FrontLine {
public:
    static IFrontLine* Instance();
    static void SetInstance(IFrontLine* frontLine);
    /// Forgets `frontLine` if it is the current one.
    static void ClearInstance(IFrontLine* frontLine);
};

}  // namespace Vantu
