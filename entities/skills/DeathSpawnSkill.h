#pragma once
#include "entities/skills/DeathEffectSkill.h"

namespace Vantu::Entities {

/// A unit that breaks into small ones when it dies: they come out behind it,
/// of its side; the player's are announced as a drawn wave.
class DeathSpawnSkill : public DeathEffectSkill {
public:
    /// How far behind the host the small ones come out, and how far around that point they scatter.
    static constexpr float SPAWN_BACK_OFFSET = 1.5f;
    static constexpr float SPAWN_SCATTER = 0.5f;

    void ApplyEffect() override;

    VANTU_DECLARE_FIELDS()

private:
    int _spawnCount = 3;
};

}  // namespace Vantu::Entities
