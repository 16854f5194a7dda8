#pragma once
#include "entities/skills/PassiveEntitySkill.h"

#include <engine/core/Ref.h>

namespace Vantu::Entities {

class EntityLifeTimer;

/// Stretches (or shortens) the life timer of a summoned unit by a factor,
/// just after the timer has started for the new use.
class LifeTimeMultiplierSkill : public PassiveEntitySkill {
public:
    /// After the host's enable and reset have restarted the timer.
    static constexpr float APPLY_DELAY = 0.01f;

    void ApplyPassiveEffect() override;

    VANTU_DECLARE_FIELDS()

private:
    Ref<EntityLifeTimer> _lifeTimer;
    float _multiplier = 1.0f;
};

}  // namespace Vantu::Entities
