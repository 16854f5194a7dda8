#pragma once
#include "core/util/EnumNames.h"
#include <engine/core/Ref.h>
#include <engine/serialization/FieldVisitor.h>

#include "ui/particles/IModule.h"

#include <utility>
#include <vector>

namespace Vantu::VFX {

#define VANTU_VFX_SUB_EMITTER_TRIGGER_MEMBERS(X) \
    X(Birth, 0)                                  \
    X(Death, 1)
enum class SubEmitterTrigger { VANTU_VFX_SUB_EMITTER_TRIGGER_MEMBERS(VANTU_ENUM_MEMBER) };

}  // namespace Vantu::VFX

template <> struct EnumNames<Vantu::VFX::SubEmitterTrigger> {
    static constexpr auto entries =
        VANTU_ENUM_NAME_TABLE(Vantu::VFX::SubEmitterTrigger, VANTU_VFX_SUB_EMITTER_TRIGGER_MEMBERS);
};
#undef VANTU_VFX_SUB_EMITTER_TRIGGER_MEMBERS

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
