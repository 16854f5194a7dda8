/*
 * Hosts the battle HUD: it chooses the enemy tower the compass item is given, shows the enemy's
 * avatar and puts pooled clouds under its own transform. OnInit registers the object as the shared
 * instance and OnDestroy withdraws it. OnShowed and each tower capture choose the compass target
 * again. Energy and target clouds appear only while the HUD is shown, and target clouds are also
 * spaced out by a timer that Update advances.
 */
#include "battle/screens/hud/BattleUI.h"

#include "battle/screens/hud/CompasItem.h"
#include "battle/screens/hud/EnergyCloud.h"
#include "battle/screens/hud/OneShotCloud.h"
#include "battle/screens/hud/TargetCloud.h"
#include "core/app/BattleSequence.h"
#include "core/app/IBattleSequence.h"
#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/config/GameConfig.h"
#include "core/events/GameEvents.h"
#include "core/managers/LevelsManager.h"
#include "core/services/pools/IPoolService.h"
#include "core/storage/GameStorage.h"
#include "entities/mortal/Tower.h"
#include "ui/widgets/avatars/AvatarDataUI.h"

#include <engine/core/GameObject.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/core/Transform.h>
#include <engine/loop/Time.h>

#include <algorithm>
#include <vector>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(BattleUI, ScreenPartUI, _compasItemAvatar, _avatarData)

namespace {
// A fallen tower sorts after every living one.
constexpr float NOT_ALIVE_TOWER_KEY = 9999.0f;
}  // namespace

// The instance is held by the class of the same name in the outer namespace; the cast gives null
// when none is set or it is of another type.
BattleUI* BattleUI::Instance() { return dynamic_cast<BattleUI*>(Vantu::BattleUI::Instance()); }

void BattleUI::OnInit() {
    ScreenPartUI::OnInit();
    Vantu::BattleUI::SetInstance(this);
}

void BattleUI::OnDestroy() {
    // Withdrawn before the base class tears down, so that Instance does not hand out a
    // half-destroyed HUD.
    Vantu::BattleUI::ClearInstance(this);
    ScreenPartUI::OnDestroy();
}

void BattleUI::Subscribe() {
    ScreenPartUI::Subscribe();
    GameEvents::OnTowerCaptured = GameEvents::OnTowerCaptured + HANDLER(this, BattleUI::OnTowerCaptured);
    GameEvents::OnDeepDebugStateChanged = GameEvents::OnDeepDebugStateChanged + HANDLER(this, BattleUI::UpdateDebugInfo);
}

void BattleUI::Unsubscribe() {
    ScreenPartUI::Unsubscribe();
    GameEvents::OnTowerCaptured = GameEvents::OnTowerCaptured - HANDLER(this, BattleUI::OnTowerCaptured);
    GameEvents::OnDeepDebugStateChanged = GameEvents::OnDeepDebugStateChanged - HANDLER(this, BattleUI::UpdateDebugInfo);
}

// Only counts up; SpawnTargetCloud compares it with the interval and sets it back to 0.
void BattleUI::Update() { _targetTimer += Time::deltaTime(); }

bool BattleUI::IsHudShown() const { return IsShowed() && gameObject()->activeInHierarchy(); }

void BattleUI::OnShowed() {
    ScreenPartUI::OnShowed();
    transform()->SetAsFirstSibling();
    const bool badge = Managers::LevelsManager::IsDefaultLevel() || Managers::LevelsManager::IsPvPLevel();
    if (CompasItem* item = _compasItemAvatar.Get()) item->gameObject()->SetActive(badge);
    if (AvatarDataUI* panel = _avatarData.Get()) {
        panel->gameObject()->SetActive(badge);
        IGameService* game = Services::Game();
        // Set even when the panel is hidden; without a game service it is given null.
        panel->SetAvatar(game != nullptr ? game->GetEnemyAvatar() : nullptr);
    }
    // Has to follow the activation above, because it returns early while the avatar panel is
    // inactive.
    UpdateCompasTarget();
    UpdateDebugInfo();
}

void BattleUI::OnTowerCaptured(Entities::Tower* /*tower*/) { UpdateCompasTarget(); }

void BattleUI::UpdateCompasTarget() {
    AvatarDataUI* panel = _avatarData.Get();
    CompasItem* item = _compasItemAvatar.Get();
    IBattleSequence* sequence = BattleSequence::Instance();
    if (panel == nullptr || item == nullptr || sequence == nullptr || !panel->gameObject()->activeInHierarchy()) return;
    std::vector<Entities::Tower*> towers = sequence->GetTowersByArmy(ArmyType::Enemy);
    // The sort key dereferences each tower, so null entries must go first.
    std::erase(towers, nullptr);
    // With no enemy towers listed, the compass item keeps its previous target.
    if (towers.empty()) return;
    const auto key = [](Entities::Tower* tower) {
        // Living towers at z 40 and 25 and a fallen one at z 10 get the keys 40, 25 and 10009, so
        // the one at 25 is chosen. If all have fallen, the one with the lowest z is still picked.
        return tower->Position().z + (tower->IsAlive() ? 0.0f : NOT_ALIVE_TOWER_KEY);
    };
    // A stable order: of two towers with the same key the first listed wins.
    std::stable_sort(towers.begin(), towers.end(),
                     [&key](Entities::Tower* a, Entities::Tower* b) { return key(a) < key(b); });
    item->Init(towers.front());
}

void BattleUI::UpdateDebugInfo() {
    AvatarDataUI* panel = _avatarData.Get();
    if (panel == nullptr) return;
    const ::GameConfig* config = Configs::Get<::GameConfig>();
    // Both the config's debug flag and the stored setting must be on; a missing config counts as
    // off.
    if (config != nullptr && config->IsDebug && GameStorage::Data().DeepDebugEnabled) {
        panel->UpdateBattleInfo();
        panel->EnableCardsPower();
    } else {
        panel->DisableArmyContainer();
    }
}

// Passing false keeps the element's local placement instead of preserving its world position under
// the new parent.
void BattleUI::Adopt(Entity* element) { element->transform()->SetParent(transform(), false); }

void BattleUI::SpawnEnergyCloud(Entities::MortalEntity* entity, float energyGain) {
    IPoolService* pools = Services::Pools();
    // Checked before the pool is asked, so a gain that is too small does not take out a cloud that
    // nobody would set up.
    if (pools == nullptr || !IsHudShown() || energyGain < Vantu::BattleUI::MIN_ENERGY_CLOUD_GAIN) return;
    // Parenting is done in the callback handed to the pool, while Init follows once the element
    // has been returned.
    EnergyCloud* cloud = pools->TakeElement<EnergyCloud>([this](EnergyCloud* taken) { Adopt(taken); });
    if (cloud != nullptr) cloud->Init(entity, energyGain);
}

void BattleUI::SpawnTargetCloud(Entities::MortalEntity* entity, Entities::MortalEntity* target) {
    IPoolService* pools = Services::Pools();
    // One timer serves the whole HUD, so clouds of different entities share the interval. A
    // request that comes too early is dropped, not queued.
    if (pools == nullptr || !IsHudShown() || _targetTimer < TARGET_CLOUD_INTERVAL) return;
    TargetCloud* cloud = pools->TakeElement<TargetCloud>([this](TargetCloud* taken) { Adopt(taken); });
    if (cloud != nullptr) cloud->Init(entity, target);
    // Restarted even when the pool returned nothing, so the next try also waits a full interval.
    _targetTimer = 0.0f;
}

void BattleUI::SpawnOneShotCloud(Entities::MortalEntity* target) {
    IPoolService* pools = Services::Pools();
    // Unlike the other two clouds, this one depends neither on the HUD being shown nor on the
    // timer.
    if (pools == nullptr) return;
    OneShotCloud* cloud = pools->TakeElement<OneShotCloud>([this](OneShotCloud* taken) { Adopt(taken); });
    if (cloud != nullptr) cloud->Init(target);
}

// Uses the HUD's own transform as the parent, as Adopt does, and passes the caller's choice of
// sibling order on.
void BattleUI::Attach(Entity* element, bool lastSibling) { AttachUnder(transform(), element, lastSibling); }

}  // namespace Vantu::UI
