/*
 * Registers two components under the same strings their TypeName methods return, so both places
 * must change together.
 */
#include "battle/drawing/DrawInputTypes.h"

#include "battle/drawing/DrawTrail.h"
#include "battle/drawing/DrawUI.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu {

void RegisterDrawInputTypes() {
    TypeRegistry::RegisterComponent<UI::DrawUI>("DrawUI");
    TypeRegistry::RegisterComponent<DrawTrail>("DrawTrail");
}

}  // namespace Vantu
