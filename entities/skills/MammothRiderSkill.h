#pragma once
#include "entities/skills/PassiveEntitySkill.h"

#include <engine/core/Ref.h>

class GameObject;

namespace Vantu::Entities {

/// A mammoth that comes with an archer on its back: the saddle shows while
/// the skill is available, and each new use seats a new archer of the
/// mammoth's side on it.
class MammothRiderSkill : public PassiveEntitySkill {
public:
    void ApplyPassiveEffect() override;
    /// Shows the saddle exactly when the skill is available.
    virtual void UpdateContainerState();

    VANTU_DECLARE_FIELDS()

protected:
    void OnEnable() override;

private:
    Ref<GameObject> _mountingContainer;
};

}  // namespace Vantu::Entities
