/*
 * Registers FeedbackService under the same string that its TypeName() returns.
 */
#include "core/services/haptics/HapticsTypes.h"

#include "core/services/haptics/FeedbackService.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu {

void RegisterHapticsTypes() { TypeRegistry::RegisterComponent<FeedbackService>("FeedbackService"); }

}  // namespace Vantu
