#include "core/util/ParticleHandler.h"

#include <engine/core/GameObject.h>
#include <engine/loop/Waits.h>
#include <engine/serialization/FieldVisitor.h>

namespace {

void SetActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* target = object.Get()) target->SetActive(active);
}

}  // namespace

VANTU_DEFINE_FIELDS(ParticleHandler, Behaviour, castParticle, castFXDuration, loopingParticle, loopDuration,
                    endParticle)

void ParticleHandler::OnEnable() { Cast(); }

void ParticleHandler::Cast() {
    // Only one sequence at a time: a recast cuts the running one short.
    StopAllRoutines();
    // A host outside the hierarchy cannot run the waits; it casts when enabled.
    if (!gameObject()->activeInHierarchy()) return;
    StartRoutine(Sequence());
}

Routine ParticleHandler::Sequence() {
    SetActive(endParticle, false);
    SetActive(castParticle, true);
    co_await WaitForSeconds(castFXDuration);
    SetActive(loopingParticle, true);
    co_await WaitForSeconds(loopDuration);
    SetActive(endParticle, true);
    SetActive(castParticle, false);
    SetActive(loopingParticle, false);
}
