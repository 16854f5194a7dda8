#pragma once
#include "entities/framework/MortalEntityPart.h"

#include <engine/serialization/FieldMacros.h>

#include <memory>

namespace Vantu::Entities {

class EntityTimer;

/// The life time of a summoned entity: a countdown restarted at every new
/// use; when it runs out the nearest living tower of another side strikes
/// the entity down (and is credited with it). A life that has no such tower
/// at its end goes on.
// STAND-IN: entity rewards and life timer (the countdown sprite is not built)
class EntityLifeTimer : public MortalEntityPart {
public:
    /// The damage of the closing blow: enough for anything.
    static constexpr float END_DAMAGE = 100000000.0f;

    /// Seconds of one life, set on the template.
    float LifeTime = 0.0f;

    /// Makes the countdown on the host, stopped.
    void Init(MortalEntity* mortalEntity) override;
    /// A full life for the new use.
    void OnReset() override;
    void OnEntityDied() override;
    /// A life of LifeTime × `multiplier`, from its start.
    void MultiplyLifetimer(float multiplier);
    /// Time left over the life's time: 1 at the start, 0 at the end.
    float GetTimerProgress() const;
    EntityTimer* Timer() const { return _lifeTimer.get(); }

    VANTU_DECLARE_FIELDS()

private:
    void OnLifeTimeEnded();

    std::shared_ptr<EntityTimer> _lifeTimer;
};

}  // namespace Vantu::Entities
