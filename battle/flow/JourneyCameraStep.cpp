/*
 * Reads the viewpoint live from the object's transform, so moving the object moves the viewpoint.
 */
#include "battle/flow/JourneyCameraStep.h"

#include <engine/core/Transform.h>

namespace Vantu::Flow {

Vector3 JourneyCameraStep::Position() const { return transform()->position(); }

Quaternion JourneyCameraStep::Rotation() const { return transform()->rotation(); }

}  // namespace Vantu::Flow
