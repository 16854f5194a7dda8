#pragma once
#include "entities/skills/PassiveEntitySkill.h"

#include <engine/core/Ref.h>

class GameObject;

namespace Vantu::Entities {

/// A ninja hidden from its spawn until its first attack: no enemy picks it
/// as a target meanwhile, and its haze plays.
class NinjaInvisibleSkill : public PassiveEntitySkill {
public:
    void Subscribe() override;
    void Unsubscribe() override;
    void ApplyPassiveEffect() override;

    VANTU_DECLARE_FIELDS()

private:
    void OnHostAttackStarted();

    // An effect object: its particle systems play while the ninja is hidden.
    Ref<GameObject> _invisibleParticles;
};

}  // namespace Vantu::Entities
