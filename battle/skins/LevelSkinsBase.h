#pragma once
#include "core/entity/Entity.h"
#include "core/types/LocationSettings.h"

namespace Vantu {

/// A part of a battle scene that takes the look of the location it is played in.
class LevelSkinsBase : public Entity {
public:
    virtual void ApplySkin(const LocationSettings& locationSettings) = 0;

protected:
    /// The current location's look, read afresh from the locations service;
    /// null when no service runs (a scene loaded outside the game).
    static const LocationSettings* CurrentSettings();
};

}  // namespace Vantu
