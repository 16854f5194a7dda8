#pragma once
#include "entities/skills/EntitySkill.h"

namespace Vantu::Entities {

/// A skill applied at every enable of its host while it is available; some
/// kinds also react to the host's events.
class PassiveEntitySkill : public EntitySkill {
public:
    virtual void ApplyPassiveEffect() {}
};

}  // namespace Vantu::Entities
