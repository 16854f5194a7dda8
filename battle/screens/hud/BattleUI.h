#pragma once
#include "core/app/BattleUI.h"
#include "ui/framework/panels/ScreenPartUI.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

namespace Vantu::Entities {
class Tower;
}  // namespace Vantu::Entities

namespace Vantu::UI {

class AvatarDataUI;
class CompasItem;

/// The battle HUD: a screen part drawn behind the others, under which the
/// bars, badges and clouds that follow battle entities are put, and which
/// hangs the opponent's avatar badge over the nearest living enemy tower.
/// It is the entities' battle UI from the moment the UI controller
/// initialises it; clouds that need the HUD shown check that themselves.
class BattleUI : public ScreenPartUI, public IBattleUI {
public:
    /// At most one target cloud in this many seconds of the HUD's activity.
    static constexpr float TARGET_CLOUD_INTERVAL = 2.0f;

    /// The one HUD, or null before the UI controller initialised it.
    static BattleUI* Instance();

    /// Nothing while the HUD is hidden (the holder drops gains below one).
    void SpawnEnergyCloud(Entities::MortalEntity* entity, float energyGain) override;
    /// Nothing while the HUD is hidden or within 2 s of the last one.
    void SpawnTargetCloud(Entities::MortalEntity* entity, Entities::MortalEntity* target) override;
    /// Made whether the HUD is shown or not.
    void SpawnOneShotCloud(Entities::MortalEntity* target) override;
    /// Under the HUD: first child (drawn beneath the rest) or last.
    void Attach(Entity* element, bool lastSibling) override;

    bool IsHudShown() const;
    float TargetTimer() const { return _targetTimer; }
    CompasItem* CompasItemAvatar() const { return _compasItemAvatar.Get(); }

    void OnInit() override;
    void OnShowed() override;
    void Subscribe() override;
    void Unsubscribe() override;

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "BattleUI"; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnTowerCaptured(Entities::Tower* tower);
    /// The badge's owner: the living enemy tower nearest the player's side.
    void UpdateCompasTarget();
    void UpdateDebugInfo();
    /// Puts a pooled element under the HUD with its world pose dropped.
    void Adopt(Entity* element);

    Ref<CompasItem> _compasItemAvatar;
    Ref<AvatarDataUI> _avatarData;
    float _targetTimer = 0.0f;
};

}  // namespace Vantu::UI
