/*
 * Looks up its host once at setup and, after the base death handling, tells it that the dummy
 * died; without a host, nothing is told.
 */
#include "entities/units/Dummy.h"

#include "entities/units/IDummyHost.h"

#include <engine/core/GameObject.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(Dummy, MortalEntity, _aggredUnits)

void Dummy::AwaketSetup() {
    MortalEntity::AwaketSetup();
    _host = dynamic_cast<Component*>(gameObject()->GetComponentInParent<IDummyHost>(true));
}

void Dummy::Die() {
    MortalEntity::Die();
    if (auto* host = dynamic_cast<IDummyHost*>(_host.Get())) host->DummyDied();
}

}  // namespace Vantu::Entities
