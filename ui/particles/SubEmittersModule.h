#pragma once
#include <engine/core/Ref.h>
#include <engine/serialization/FieldVisitor.h>

#include "ui/particles/IModule.h"

#include <utility>
#include <vector>

namespace Vantu::VFX {

enum class SubEmitterTrigger {
    Birth = 0,
    Death = 1,
};

}  // namespace Vantu::VFX

template <> struct EnumNames<Vantu::VFX::SubEmitterTrigger> {
    static constexpr std::pair<Vantu::VFX::SubEmitterTrigger, const char*> entries[] = {
        {Vantu::VFX::SubEmitterTrigger::Birth, "Birth"},
        {Vantu::VFX::SubEmitterTrigger::Death, "Death"},
    };
};

namespace Vantu::VFX {

/// Another system that emits `Count` particles where a particle of this one
/// is born or dies. It emits with its own settings, limit and generator.
struct SubEmitter {
    Ref<ParticleSystemUI> ParticleSystem;
    SubEmitterTrigger Trigger = SubEmitterTrigger::Birth;
    int Count = 1;

    void VisitFields(FieldVisitor& v);
};

/// Fires the sub-emitters on a particle's first step (Birth) and on the step
/// it dies in (Death). An entry naming this very system is skipped.
struct SubEmittersModule : IModule {
    bool Enabled = false;
    std::vector<SubEmitter> Emitters;

    bool IsEnabled() const override { return Enabled; }
    void Apply(ParticleSystemUI& context, ParticleUI& particle) override;
    void VisitFields(FieldVisitor& v);
};

}  // namespace Vantu::VFX
