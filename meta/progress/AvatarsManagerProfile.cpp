/*
 * Keeps the player's chosen name and avatar: builds the default name, stores and announces
 * changes, and turns the saved avatar id back into a config record. The config's first avatar is
 * the default, and an id that matches nothing resolves to it. Without a config the avatar list is
 * empty, so lookups give null.
 */
#include "meta/progress/AvatarsManager.h"

#include "core/config/Configs.h"
#include "core/events/GameEvents.h"
#include "core/managers/StatisticManager.h"
#include "core/storage/Storages.h"
#include "meta/config/AvatarsConfig.h"

#include <algorithm>
#include <cstddef>

namespace Vantu::Managers {

namespace {

const AvatarsConfig* Config() { return Configs::Get<AvatarsConfig>(); }

// The config's own defaults, for a run without the config.
constexpr const char* DEFAULT_PREFIX = "Player";
constexpr int DEFAULT_MAX_NAME_LENGTH = 13;

}  // namespace

std::string AvatarsManager::DefaultUserName() {
    const AvatarsConfig* config = Config();
    const std::string prefix = config != nullptr ? config->UserDefaultPrefix : DEFAULT_PREFIX;
    const int maxLength = config != nullptr ? config->MaxUserNameLenght : DEFAULT_MAX_NAME_LENGTH;
    std::string id = std::to_string(StatisticManager::GetUserRandomID());
    // The prefix is kept whole and the id gives way. With the built-in defaults, "Player" takes 6
    // of 13 characters, so id 123456789 is cut to 7 digits: Player1234567. A prefix that fills the
    // limit leaves no digits.
    const int room = std::max(maxLength - static_cast<int>(prefix.size()), 0);
    // Only a longer id is resized, as resizing a shorter one would pad it with null characters.
    if (static_cast<int>(id.size()) > room) id.resize(static_cast<std::size_t>(room));
    return prefix + id;
}

bool AvatarsManager::IsUserAvatarChanged() {
    const AvatarsStorage::AvatarsStorageData& data = AvatarsStorage::Data();
    const PlayerAvatarInfo* defaultAvatar = GetUserDefaultAvatar();
    // With no default avatar the id to compare is empty, so a non-empty saved id counts as
    // changed.
    const std::string defaultId = defaultAvatar != nullptr ? defaultAvatar->GetAvatarID() : std::string();
    return data.UserName != DefaultUserName() || data.UserAvatarName != defaultId;
}

void AvatarsManager::SaveUserName(const std::string& newUserName) {
    // Stored before the event is raised, so a handler that reads the storage finds the new name.
    AvatarsStorage::Data().UserName = newUserName;
    Storages::Save<AvatarsStorage>();
    Raise(GameEvents::OnUserNameChanged, newUserName);
}

void AvatarsManager::SaveUserAvatar(const PlayerAvatarInfo& avatarInfo) {
    AvatarsStorage::Data().UserAvatarName = avatarInfo.GetAvatarID();
    Storages::Save<AvatarsStorage>();
    // The event hands the avatar on by pointer; its handlers only read it.
    Raise(GameEvents::OnUserAvatarChanged, const_cast<PlayerAvatarInfo*>(&avatarInfo));
}

const std::vector<PlayerAvatarInfo>& AvatarsManager::GetUserAvatars() {
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<PlayerAvatarInfo> none;
    const AvatarsConfig* config = Config();
    return config != nullptr ? config->UserAvatars : none;
}

const PlayerAvatarInfo* AvatarsManager::GetUserDefaultAvatar() {
    const std::vector<PlayerAvatarInfo>& avatars = GetUserAvatars();
    return avatars.empty() ? nullptr : &avatars.front();
}

const PlayerAvatarInfo* AvatarsManager::GetUserAvatarByID(const std::string& id) {
    for (const PlayerAvatarInfo& avatar : GetUserAvatars()) {
        if (avatar.GetAvatarID() == id) return &avatar;
    }
    return GetUserDefaultAvatar();
}

const PlayerAvatarInfo* AvatarsManager::GetCurrentUserAvatar() {
    return GetUserAvatarByID(AvatarsStorage::Data().UserAvatarName);
}

const AvatarInfo* AvatarsManager::GetCurrentUserAvatarInfo() { return GetCurrentUserAvatar(); }

}  // namespace Vantu::Managers
