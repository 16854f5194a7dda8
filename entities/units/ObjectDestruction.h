#pragma once
#include <engine/core/Behaviour.h>
#include <engine/core/Ref.h>
#include <engine/math/Quaternion.h>
#include <engine/math/Vector3.h>
#include <engine/serialization/FieldMacros.h>

#include <vector>

class GameObject;
class Rigidbody;

namespace Vantu::Entities {

/// Breaks a model apart when its entity dies and puts it back for the
/// entity's next use: the intact pieces are hidden and the loose debris
/// bodies are shown and flung; a reset shows the intact pieces again and
/// lays the debris back where it was made, at rest.
class ObjectDestruction : public Behaviour {
public:
    /// Hides the intact model, shows the debris and flings every piece in a
    /// random direction at a speed between the minimum and maximum force,
    /// spinning about that same direction.
    void Destroy();
    /// Shows the intact model, hides the debris and puts each piece back at
    /// its recorded local pose, motionless.
    void ResetObject();
    bool IsDestroyed() const { return _isDestroyed; }

    VANTU_DECLARE_FIELDS()

protected:
    /// Records the debris' local poses.
    void Awake() override;

private:
    void Show(bool destroyed);

    std::vector<Ref<GameObject>> _original;
    std::vector<Ref<Rigidbody>> _destroyed;
    float _minForce = 0.1f;
    float _maxForce = 0.2f;
    std::vector<Vector3> _destroyedLocalPositions;
    std::vector<Quaternion> _destroyedLocalRotations;
    bool _isDestroyed = false;
};

}  // namespace Vantu::Entities
