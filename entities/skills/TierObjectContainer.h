#pragma once
#include "core/types/EntityTypes.h"
#include "entities/framework/MortalEntityPart.h"

#include <engine/serialization/FieldMacros.h>

namespace Vantu::Entities {

/// A piece of a unit's model shown only at certain upgrade tiers: exactly at
/// its tier, or from it on. The host shows or hides it at every new use; the
/// menus' unit previews ask it by type instead.
class TierObjectContainer : public MortalEntityPart {
public:
    /// Registered with a side and the host's tier fits.
    virtual bool CanUseObject();
    /// Shows the container's object exactly when CanUseObject.
    void OnReset() override;
    /// Shows it by the player's tier of the type.
    void UpdateByEntityType(MortalEntityType type);
    /// Shows it by the type's last saved unlocked tier (menu previews).
    void UpdateLastSavedByEntityType(MortalEntityType type);

    VANTU_DECLARE_FIELDS()

private:
    bool FitsTier(int tier) const { return _useOnHigher ? tier >= _objectTier : tier == _objectTier; }

    int _objectTier = 0;
    bool _useOnHigher = false;
};

}  // namespace Vantu::Entities
