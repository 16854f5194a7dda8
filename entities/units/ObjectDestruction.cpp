#include "entities/units/ObjectDestruction.h"

#include <engine/core/GameObject.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(ObjectDestruction, Behaviour, _original, _destroyed)

void ObjectDestruction::Destroy() { Show(true); }

void ObjectDestruction::ResetObject() { Show(false); }

void ObjectDestruction::Show(bool destroyed) {
    _isDestroyed = destroyed;
    for (const Ref<GameObject>& piece : _original) {
        if (GameObject* object = piece.Get()) object->SetActive(!destroyed);
    }
    for (const Ref<GameObject>& piece : _destroyed) {
        if (GameObject* object = piece.Get()) object->SetActive(destroyed);
    }
}

}  // namespace Vantu::Entities
