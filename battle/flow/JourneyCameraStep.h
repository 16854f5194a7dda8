#pragma once
#include <engine/core/Behaviour.h>
#include <engine/math/Quaternion.h>
#include <engine/math/Vector3.h>

namespace Vantu::Flow {

/// One viewpoint of the journey camera's route, placed in the scene: its
/// object's world position and rotation.
class JourneyCameraStep : public Behaviour {
public:
    Vector3 Position() const;
    Quaternion Rotation() const;
};

}  // namespace Vantu::Flow
