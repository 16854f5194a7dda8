#include "core/managers/AvatarsManager.h"

#include "core/config/Configs.h"
#include "meta/config/AvatarsConfig.h"

namespace Vantu::Managers {

namespace {
EnemyAvatarInfo FromConfig(EnemyAvatarInfo AvatarsConfig::*avatar) {
    const AvatarsConfig* config = Configs::Get<AvatarsConfig>();
    return config != nullptr ? config->*avatar : EnemyAvatarInfo{};
}
}  // namespace

EnemyAvatarInfo AvatarsManager::GetBotAvatar() { return FromConfig(&AvatarsConfig::BotAvatar); }

EnemyAvatarInfo AvatarsManager::GetStoryAvatar() { return FromConfig(&AvatarsConfig::StoryAvatar); }

EnemyAvatarInfo AvatarsManager::GetRandomAvatar() { return FromConfig(&AvatarsConfig::EnemyDefaultAvatar); }

int AvatarsManager::GetRating() { return 0; }

}  // namespace Vantu::Managers
