#pragma once
#include "core/entity/Entity.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

class FieldVisitor;
class GameObject;
class Transform;

namespace Vantu::BuildingMeta {

/// The menu scene's castle. Only what the menu screens ask of it is here:
/// showing and hiding its scenery (no build, decrease or location-change
/// sequences).
// STAND-IN: castle building
class BuildingSequence : public Entity {
public:
    /// The sequence of the loaded menu; null when there is none.
    static BuildingSequence* Instance();

    /// Activates or deactivates the background sphere and both castle
    /// parents, each only when it is set.
    void SetObjectsActive(bool active);

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "BuildingSequence"; }

protected:
    void Awake() override;

private:
    Ref<GameObject> _backSphere;
    Ref<Transform> _currentCastleParent;
    Ref<Transform> _nextCastleParent;
};

}  // namespace Vantu::BuildingMeta
