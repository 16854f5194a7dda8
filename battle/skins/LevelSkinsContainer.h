#pragma once
#include "core/entity/Entity.h"

namespace Vantu {

/// Holds the location-bound scenery of a battle scene: when the scene
/// starts, every LevelSkinsObject below it, inactive ones included, is
/// shown or hidden for the current location.
class LevelSkinsContainer : public Entity {
public:
    const char* TypeName() const override { return "LevelSkinsContainer"; }

protected:
    void Start() override;
};

}  // namespace Vantu
