#pragma once
#include "core/entity/Entity.h"

namespace Vantu {

/// A testing aid placed in a scene by hand: both sides get 5 energy every
/// frame, never above their maximum.
class GameRulesChanger : public Entity {
public:
    const char* TypeName() const override { return "GameRulesChanger"; }

protected:
    void Update() override;
};

}  // namespace Vantu
