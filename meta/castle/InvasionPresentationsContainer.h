#pragma once
#include "core/entity/Entity.h"
#include "core/storage/InvasionsStorage.h"
#include "meta/castle/CastleShots.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

#include <vector>

class GameObject;

namespace Vantu::UI {
class ScreenUI;
}
namespace Vantu::BuildingMeta {
class BuildHub;
}

namespace Vantu::Entities {

class InvasionPresentationItem;

/// The raiders around a castle hub: item k shows the raid at position k of
/// the saved raid list, so a hub carries at least the configured most raids
/// of a batch. Presenting a succeeded raid is where it takes effect: it
/// breaks a held shield or takes its bricks out of the castle, and the menu
/// castle then sinks to its new height.
class InvasionPresentationsContainer : public Entity {
public:
    static constexpr int CAMERA_ACTIVE_PRIORITY = BuildingMeta::SHOT_ACTIVE_PRIORITY;
    static constexpr int CAMERA_INACTIVE_PRIORITY = BuildingMeta::SHOT_INACTIVE_PRIORITY;

    /// The item at the raid's index in the saved raid list; null when the
    /// raid is not in the list or the hub has too few items.
    InvasionPresentationItem* GetPresentationItem(const Managers::InvasionData& invasion);
    /// Activates the raid's item and applies the raid: a succeeded raid
    /// breaks the hub's last shown shield when a shield is held, or takes
    /// its bricks and starts the castle's decrease. Returns the item.
    InvasionPresentationItem* ShowInvasion(const Managers::InvasionData& invasion);
    /// The first item showing a raid of the same raider, after it leaves;
    /// null (and nothing changes) when none does.
    InvasionPresentationItem* InvasionRevenged(const Managers::InvasionData& invasion);
    /// Every item off, then one raider per presented raid not yet revenged.
    void UpdateInvasions();
    void SetInvasionsCameraState(bool active);
    /// The raiders' camera priority as last set.
    int CameraPriority() const { return _cameraPriority; }

    const std::vector<Ref<InvasionPresentationItem>>& Items() const { return _presentationItems; }
    BuildingMeta::BuildHub* ParentHub() const;

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "InvasionPresentationsContainer"; }

protected:
    void Awake() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnScreenChanged(UI::ScreenUI* previous, UI::ScreenUI* next);
    void FindItems();

    Ref<::GameObject> _invasionsCamera;
    std::vector<Ref<InvasionPresentationItem>> _presentationItems;
    Ref<BuildingMeta::BuildHub> _parentHub;
    int _cameraPriority = CAMERA_INACTIVE_PRIORITY;
    bool _subscribed = false;
};

}  // namespace Vantu::Entities
