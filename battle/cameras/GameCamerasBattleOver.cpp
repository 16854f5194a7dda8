// The battle-over camera: a copy of the game camera that frames every
// surviving character once the battle is over.
#include "battle/cameras/GameCameras.h"

#include "entities/framework/army/ArmyController.h"
#include "entities/framework/army/ArmyManager.h"
#include "entities/units/Character.h"

#include <engine/cameras/CameraNoise.h>
#include <engine/cameras/CameraTargetGroup.h>
#include <engine/cameras/VirtualCamera.h>
#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/loop/Waits.h>
#include <engine/serialization/Instantiate.h>

namespace Vantu {

// The copy is made on the first successful call and reused by later ones. It is taken before the
// game camera's priority drops to -1, then gets priority 10 itself.
void GameCameras::EnableBattleOverCamera() {
    if (_battleOverCamera.Get() == nullptr) CreateBattleOverCamera();
    if (VirtualCamera* game = _gameCamera.Get()) game->SetPriority(HIDDEN_PRIORITY);
    if (VirtualCamera* battleOver = _battleOverCamera.Get()) battleOver->SetPriority(SHOWN_PRIORITY);
}

void GameCameras::CreateBattleOverCamera() {
    VirtualCamera* game = _gameCamera.Get();
    // Leaving here keeps _battleOverCamera null, so the next EnableBattleOverCamera call tries
    // again.
    if (game == nullptr || !isActiveAndEnabled()) return;
    GameObject* copy = Instantiate(game->gameObject(), game->transform()->parent());
    copy->SetName("BattleOverCamera");
    VirtualCamera* camera = copy->GetComponent<VirtualCamera>();
    if (camera == nullptr) return;
    // The offset is added to the copied distance: with the default -10, a distance of 30 becomes
    // 20. The rotation below is likewise relative to the game camera's local angles.
    camera->SetCameraDistance(camera->cameraDistance() + _battleOverDistanceMod);
    Transform* t = copy->transform();
    t->SetLocalEulerAngles(t->localEulerAngles() + _battleOverRotationMod);
    if (CameraTargetGroup* group = _battleOverTargetsGroup.Get()) camera->SetFollow(group->transform());
    camera->SetFramingMinFieldOfView(BATTLE_OVER_MIN_FIELD_OF_VIEW);
    // The copy would otherwise keep, unchanging, whatever a running impact
    // shake had left on the game camera's noise.
    if (CameraNoise* noise = copy->GetComponent<CameraNoise>()) {
        noise->SetAmplitudeGain(0.0f);
        noise->SetFrequencyGain(0.0f);
    }
    _battleOverCamera = camera;
    StartRoutine(BattleOverTargetsUpdater());
}

Routine GameCameras::BattleOverTargetsUpdater() {
    // This first wait lets EnableBattleOverCamera raise the priority to 10 before the loop tests
    // it. A copied priority below 2 would otherwise end the routine at once.
    co_await NextFrame{};
    while (true) {
        VirtualCamera* camera = _battleOverCamera.Get();
        // The test comes before the wait, so one more fill can follow a drop in priority.
        if (camera == nullptr || camera->priority() < UPDATER_MIN_PRIORITY) co_return;
        co_await NextFrame{};
        FillBattleOverTargets();
    }
}

void GameCameras::FillBattleOverTargets() {
    CameraTargetGroup* group = _battleOverTargetsGroup.Get();
    if (group == nullptr) return;
    // Rebuilding the group from nothing drops characters that have died since the last frame and
    // keeps survivors from being added twice.
    group->ClearMembers();
    const auto& armies = Managers::ArmyManager::Armies();
    for (ArmyType side : {ArmyType::Player, ArmyType::Enemy}) {
        auto it = armies.find(side);
        // A side with no army is skipped, and the other side is still framed.
        if (it == armies.end() || it->second == nullptr) continue;
        for (const Ref<Entities::Character>& ref : it->second->AllCharacters()) {
            Entities::Character* character = ref.Get();
            if (character == nullptr || !character->IsAlive() || !character->gameObject()->activeInHierarchy()) continue;
            group->AddMember(character->transform(), 1.0f, 1.0f);
        }
    }
}

}  // namespace Vantu
