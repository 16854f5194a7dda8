#pragma once
#include <engine/core/Behaviour.h>
#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

#include <vector>

class SphereCollider;

namespace Vantu::Entities {
class MortalEntity;
}

namespace Vantu {

/// A sphere trigger at the enemy's end tower: as the player's units come in,
/// the game camera's view is mixed towards the end-tower camera (nearer the
/// tower, more), and eased back once they are gone. Off on journey levels.
///
/// Serialized fields: "_triggerOutOffset" (1, the margin past the radius at
/// which a unit stops counting), "_mixerSpeed" (5), "_collider" (the sphere;
/// the object's own when not set).
class TowerCameraTrigger : public Behaviour {
public:
    float mixValue() const { return _mixValue; }
    float targetValue() const { return _targetValue; }
    std::size_t trackedCount() const { return _playerCharacters.size(); }

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "TowerCameraTrigger"; }

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnTriggerEnter(Collider* other) override;

private:
    float _triggerOutOffset = 1.0f;
    float _mixerSpeed = 5.0f;
    std::vector<Ref<Entities::MortalEntity>> _playerCharacters;
    Ref<SphereCollider> _collider;
    float _minDistance = 0.0f;
    float _tempDistance = 0.0f;
    float _mixValue = 0.0f;
    float _targetValue = 0.0f;
};

}  // namespace Vantu
