/*
 * Reparents its object once, in Awake; with no parent set the object stays where it is.
 */
#include "core/util/ParentChanger.h"

#include <engine/core/Transform.h>
#include <engine/serialization/FieldVisitor.h>

VANTU_DEFINE_FIELDS(ParentChanger, Behaviour, _parent)

void ParentChanger::Awake() {
    Transform* parent = _parent.Get();
    if (parent == nullptr) return;
    transform()->SetParent(parent, true);
}
