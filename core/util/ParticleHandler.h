#pragma once
#include <engine/core/Behaviour.h>
#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

class GameObject;

/// A three-phase effect: a cast particle, then a looping one beside it,
/// then an end particle alone. The sequence starts each time the component
/// is enabled; `Cast` starts it over from the cast phase. The objects and
/// durations come from the template.
class ParticleHandler : public Behaviour {
public:
    Ref<GameObject> castParticle;
    /// Seconds of scaled time before the loop joins in.
    float castFXDuration = 0.0f;
    Ref<GameObject> loopingParticle;
    /// Seconds of scaled time before the end particle takes over.
    float loopDuration = 0.0f;
    Ref<GameObject> endParticle;

    /// Stops the running sequence and starts it again.
    void Cast();

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "ParticleHandler"; }

protected:
    void OnEnable() override;

private:
    Routine Sequence();
};
