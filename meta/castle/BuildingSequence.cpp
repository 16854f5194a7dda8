#include "meta/castle/BuildingSequence.h"

#include <engine/core/GameObject.h>
#include <engine/core/StaticSlot.h>
#include <engine/core/Transform.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::BuildingMeta {
namespace {

Ref<BuildingSequence>& InstanceRef() {
    static StaticSlot<Ref<BuildingSequence>> slot("BuildingSequence.Instance");
    return *slot;
}

}  // namespace

VANTU_DEFINE_FIELDS(BuildingSequence, Entity, _backSphere, _currentCastleParent, _nextCastleParent)

BuildingSequence* BuildingSequence::Instance() { return InstanceRef().Get(); }

void BuildingSequence::Awake() {
    Entity::Awake();
    InstanceRef() = Ref<BuildingSequence>(this);
}

void BuildingSequence::SetObjectsActive(bool active) {
    if (GameObject* sphere = _backSphere.Get()) sphere->SetActive(active);
    for (const Ref<Transform>& parent : {_currentCastleParent, _nextCastleParent}) {
        if (Transform* live = parent.Get()) live->gameObject()->SetActive(active);
    }
}

}  // namespace Vantu::BuildingMeta
