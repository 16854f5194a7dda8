/*
 * Makes other particle systems emit at the position where a particle is born or dies. Apply checks
 * the entries in list order, and several may fire for one particle.
 */
#include "ui/particles/SubEmittersModule.h"

#include "ui/particles/ParticleSystemUI.h"

namespace Vantu::VFX {

void SubEmitter::VisitFields(FieldVisitor& v) {
    Visit(v, "ParticleSystem", ParticleSystem);
    Visit(v, "Trigger", Trigger);
    Visit(v, "Count", Count);
}

void SubEmittersModule::Apply(ParticleSystemUI& context, ParticleUI& particle) {
    for (const SubEmitter& emitter : Emitters) {
        ParticleSystemUI* system = emitter.ParticleSystem.Get();
        // Emitting into the context would add particles to the same system whose particle is being
        // handled.
        if (system == nullptr || system == &context) continue;
        bool fires = emitter.Trigger == SubEmitterTrigger::Birth ? particle.IsBorn : particle.IsDead();
        if (fires) system->Emit(emitter.Count, particle.Position);
    }
}

void SubEmittersModule::VisitFields(FieldVisitor& v) {
    Visit(v, "Enabled", Enabled);
    Visit(v, "Emitters", Emitters);
}

}  // namespace Vantu::VFX
