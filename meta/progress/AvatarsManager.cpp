/*
 * Decides which of the player's avatars are unlocked and which still count as new, by weighing
 * unlock rules against flags saved per avatar id. The newness checks go through GetAvatarSave,
 * which makes a missing save on first sight and stamps it with the lock state of that moment. An
 * avatar first seen locked therefore turns up as new once it unlocks: first by its preview flag,
 * then by Showed.
 */
#include "meta/progress/AvatarsManager.h"

#include "core/app/PlayerLevel.h"

#include "core/app/IGameService.h"
#include "core/app/ILocationsService.h"
#include "core/app/Services.h"
#include "core/storage/GameStorage.h"
#include "core/storage/Storages.h"
#include "meta/castle/CastlesManager.h"

namespace Vantu::Managers {

namespace {

int CurrentLocationIndex() {
    if (ILocationsService* locations = Services::Locations()) return locations->GetCurrentLocationIndex();
    return CastlesManager::GetCurrentCastleIndex();
}

}  // namespace

// The reference points into the saved vector, so a later call that adds a save can invalidate it.
AvatarsStorage::AvatarSave& AvatarsManager::GetAvatarSave(const PlayerAvatarInfo& avatar) {
    const std::string id = avatar.GetAvatarID();
    std::vector<AvatarsStorage::AvatarSave>& saves = AvatarsStorage::Data().AvatarSaves;
    for (AvatarsStorage::AvatarSave& save : saves) {
        if (save.AvatarName == id) return save;
    }
    AvatarsStorage::AvatarSave created(id);
    const bool unlocked = IsAvatarAvailable(avatar);
    created.Showed = unlocked;
    created.PreviewShowed = unlocked;
    saves.push_back(std::move(created));
    // Kept at once: a save first made after the avatar unlocked would hide it as new.
    Storages::Save<AvatarsStorage>();
    return saves.back();
}

bool AvatarsManager::IsAvatarAvailableAtLevel(const PlayerAvatarInfo& avatar, int level) {
    const MetaConfig::UnlockVariant& unlock = avatar.UnlockVariant;
    if (unlock.ProgressionVariant == MetaConfig::UnlockVariant::ProgressionType::ByLevelsProgression) {
        return level >= unlock.UnlockIndex;
    }
    // Progress compares by location first, then by building. With UnlockBase 2 and UnlockIndex 3,
    // location 1 is locked, location 3 is open and location 2 opens at building index 3; `level`
    // plays no part.
    const int location = CurrentLocationIndex();
    if (unlock.UnlockBase < location) return true;
    if (unlock.UnlockBase > location) return false;
    return CastlesManager::GetCurrentCastleBuildingIndex() >= unlock.UnlockIndex;
}

bool AvatarsManager::IsAvatarAvailable(const PlayerAvatarInfo& avatar) {
    return IsAvatarAvailableAtLevel(avatar, PlayerLevel());
}

bool AvatarsManager::IsAvailableAndNotShowed(const PlayerAvatarInfo& avatar) {
    // The save is looked up first so that a locked avatar gets its record too; testing
    // availability first would skip that.
    return !GetAvatarSave(avatar).Showed && IsAvatarAvailable(avatar);
}

bool AvatarsManager::IsPreviewNotShowedAndUnlocked(const PlayerAvatarInfo& avatar) {
    return !GetAvatarSave(avatar).PreviewShowed && IsAvatarAvailable(avatar);
}

const PlayerAvatarInfo* AvatarsManager::GetNewAvatar() {
    for (const PlayerAvatarInfo& avatar : GetUserAvatars()) {
        if (IsPreviewNotShowedAndUnlocked(avatar)) return &avatar;
    }
    return nullptr;
}

void AvatarsManager::SetAllNewAvatarsPreviewShowed() {
    for (const PlayerAvatarInfo& avatar : GetUserAvatars()) {
        if (!IsPreviewNotShowedAndUnlocked(avatar)) continue;
        GetAvatarSave(avatar).PreviewShowed = true;
        Storages::Save<AvatarsStorage>();
    }
}

bool AvatarsManager::HasNewAvatar() {
    // Every avatar's save is made on this first look, locked ones included:
    // that is what lets one that unlocks later show as new.
    bool found = false;
    for (const PlayerAvatarInfo& avatar : GetUserAvatars()) {
        const AvatarsStorage::AvatarSave& save = GetAvatarSave(avatar);
        // Counts only avatars whose preview was already shown; GetNewAvatar finds those still
        // waiting for it.
        if (!save.Showed && save.PreviewShowed && IsAvatarAvailable(avatar)) found = true;
    }
    return found;
}

}  // namespace Vantu::Managers
