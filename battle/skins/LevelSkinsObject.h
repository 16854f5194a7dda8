#pragma once
#include "battle/skins/LevelSkinsBase.h"
#include "core/types/BattleTypes.h"

namespace Vantu {

/// Scenery that belongs to one kind of location: shown only there. Its
/// container switches it, as it may start inactive.
///
/// Serialized fields: "LocationType".
class LevelSkinsObject : public LevelSkinsBase {
public:
    Vantu::LocationType LocationType = Vantu::LocationType::None;

    void ApplySkin(const LocationSettings& locationSettings) override;

    VANTU_FIELDS(LevelSkinsBase, LocationType)
    const char* TypeName() const override { return "LevelSkinsObject"; }
};

}  // namespace Vantu
