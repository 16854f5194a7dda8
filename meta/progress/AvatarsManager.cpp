#include "meta/progress/AvatarsManager.h"

#include "core/app/PlayerLevel.h"

#include "core/app/IGameService.h"
#include "core/app/ILocationsService.h"
#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "meta/config/AvatarsConfig.h"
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
    const int location = CurrentLocationIndex();
    if (unlock.UnlockBase < location) return true;
    if (unlock.UnlockBase > location) return false;
    return CastlesManager::GetCurrentCastleBuildingIndex() >= unlock.UnlockIndex;
}

bool AvatarsManager::IsAvatarAvailable(const PlayerAvatarInfo& avatar) {
    return IsAvatarAvailableAtLevel(avatar, PlayerLevel());
}

// STAND-IN: avatars
const PlayerAvatarInfo* AvatarsManager::GetNewAvatar() { return nullptr; }

// STAND-IN: avatars
EnemyAvatarInfo AvatarsManager::GetAvatarBySeed(int seed) { return GetAvatarByIndex(seed < 0 ? -(seed + 1) : seed); }

// STAND-IN: avatars
EnemyAvatarInfo AvatarsManager::GetAvatarByIndex(int index) {
    const AvatarsConfig* config = Configs::Get<AvatarsConfig>();
    if (config == nullptr) return {};
    const AvatarsData* pool = config->AvatarsData.Get();
    int count = 0;
    if (pool != nullptr) {
        for (const AvatarsData::CountryData& country : pool->Countries) {
            count += static_cast<int>(country.AvatarInfos.size());
        }
    }
    if (count == 0) return config->EnemyDefaultAvatar;
    int position = ((index % count) + count) % count;
    for (const AvatarsData::CountryData& country : pool->Countries) {
        const int size = static_cast<int>(country.AvatarInfos.size());
        if (position >= size) {
            position -= size;
            continue;
        }
        const AvatarsData::AvatarInfo& entry = country.AvatarInfos[static_cast<std::size_t>(position)];
        const std::string flag = country.CountryFlags.empty() ? std::string() : country.CountryFlags.front();
        return EnemyAvatarInfo(entry.Avatar, flag, entry.Name, entry.IsVIP);
    }
    return config->EnemyDefaultAvatar;
}

bool AvatarsManager::HasNewAvatar() {
    const AvatarsConfig* config = Configs::Get<AvatarsConfig>();
    if (config == nullptr) return false;
    // Every avatar's save is made on this first look, locked ones included:
    // that is what lets one that unlocks later show as new.
    bool found = false;
    for (const PlayerAvatarInfo& avatar : config->UserAvatars) {
        const AvatarsStorage::AvatarSave& save = GetAvatarSave(avatar);
        if (!save.Showed && save.PreviewShowed && IsAvatarAvailable(avatar)) found = true;
    }
    return found;
}

}  // namespace Vantu::Managers
