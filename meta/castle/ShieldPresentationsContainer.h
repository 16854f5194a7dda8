#pragma once
#include "core/entity/Entity.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

#include <vector>

namespace Vantu::Entities {

class ShieldPresentationItem;

/// The shields around a castle hub, shown in order. Shields won but not yet
/// shown in the shields popup wait hidden until the popup shows them.
class ShieldPresentationsContainer : public Entity {
public:
    /// The shields held before the new ones stand shown, the rest hidden.
    void UpdateItems();
    /// The next shield grows in.
    void ShowShield();
    /// The last shown shield shrinks away.
    void HideShield();
    /// Index of the last shield shown; -1 for none.
    int LastActiveShieldIndex() const { return _lastActiveShieldIndex; }
    const std::vector<Ref<ShieldPresentationItem>>& Items() const { return _shieldItems; }

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "ShieldPresentationsContainer"; }

protected:
    void Start() override;

private:
    ShieldPresentationItem* ItemAt(int index) const;

    std::vector<Ref<ShieldPresentationItem>> _shieldItems;
    int _lastActiveShieldIndex = -1;
};

}  // namespace Vantu::Entities
