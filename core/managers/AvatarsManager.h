#pragma once
#include <string>
#include <vector>

#include "core/storage/AvatarsStorage.h"
#include "core/types/AvatarInfo.h"

namespace Vantu {
struct PlayerAvatarInfo;
}

namespace Vantu::Managers {

/// The player's profile (name and chosen avatar), which of the player's
/// avatars are unlocked and which are new, and the opponents' avatars: the
/// tutorial bot, the story opponent, random ones, one per seed, and the
/// shuffled opponents' list the leaderboard draws from. Static; the profile
/// and the shown/preview flags live in AvatarsStorage, the avatars in
/// AvatarsConfig.
class AvatarsManager {
public:
    /// Builds the opponents' list and, on a save without a name, stores the
    /// default name and avatar. The managers' bootstrap calls it at start-up.
    static void Init();

    // ---- the player's profile ----

    /// The name prefix followed by the user random id, the id's text cut so
    /// that the whole name fits the name length limit.
    static std::string DefaultUserName();
    /// The saved name or avatar differs from the defaults.
    static bool IsUserAvatarChanged();
    /// Stores and saves the name, then raises OnUserNameChanged.
    static void SaveUserName(const std::string& newUserName);
    /// Stores and saves the avatar's id, then raises OnUserAvatarChanged.
    static void SaveUserAvatar(const PlayerAvatarInfo& avatarInfo);

    /// The config's user avatars; empty without a config.
    static const std::vector<PlayerAvatarInfo>& GetUserAvatars();
    /// The first user avatar; null when there is none.
    static const PlayerAvatarInfo* GetUserDefaultAvatar();
    /// The first user avatar with that id, else the default one (or null).
    static const PlayerAvatarInfo* GetUserAvatarByID(const std::string& id);
    /// The saved avatar (the default one for an unknown id), or null.
    static const PlayerAvatarInfo* GetCurrentUserAvatar();
    /// GetCurrentUserAvatar as the shared record, for the widgets below meta.
    static const AvatarInfo* GetCurrentUserAvatarInfo();

    // ---- unlocking and new avatars ----

    /// Some user avatar is unlocked, its preview has been shown and it has
    /// not been marked as seen. False without a config.
    static bool HasNewAvatar();
    /// The first user avatar that is unlocked and whose preview has not been
    /// shown, or null.
    static const PlayerAvatarInfo* GetNewAvatar();
    /// Marks the preview of every avatar GetNewAvatar would return as shown.
    static void SetAllNewAvatarsPreviewShowed();
    /// Not yet marked seen and unlocked at the current level.
    static bool IsAvailableAndNotShowed(const PlayerAvatarInfo& avatar);
    /// Preview not yet shown and unlocked at the current level.
    static bool IsPreviewNotShowedAndUnlocked(const PlayerAvatarInfo& avatar);

    /// The save of an avatar id, created and saved on first use with both
    /// flags set when the avatar is unlocked at that moment, so an avatar the
    /// player already had is never reported as new. The reference holds until
    /// another save is appended.
    static AvatarsStorage::AvatarSave& GetAvatarSave(const PlayerAvatarInfo& avatar);
    /// By levels: `level` reaches the unlock index. By castles: unlocked in a
    /// later castle, locked in an earlier one, and in its own castle once as
    /// many parts are built as its unlock index.
    static bool IsAvatarAvailableAtLevel(const PlayerAvatarInfo& avatar, int level);
    /// `IsAvatarAvailableAtLevel` at the player's current level.
    static bool IsAvatarAvailable(const PlayerAvatarInfo& avatar);

    // ---- opponents ----

    /// The tutorial opponent (the config's bot avatar); empty without a config.
    static EnemyAvatarInfo GetBotAvatar();
    /// The story opponent: the config's story picture, no flag, no VIP, and
    /// its name used as a format with {0} = the player's level.
    static EnemyAvatarInfo GetStoryAvatar();
    /// A random country, one of its avatars and one of its flags, drawn from
    /// the engine's random source; the config's default opponent while the
    /// pool has no avatars.
    static EnemyAvatarInfo GetRandomAvatar();
    /// The same opponent for the same seed (the raiders of the castle),
    /// drawn from a generator of its own: the engine's random source is left
    /// as it was.
    static EnemyAvatarInfo GetAvatarBySeed(int seed);
    /// The opponent at `index` of the opponents' list (any index: modulo its
    /// length). The list is shuffled once per run by the user random id, so
    /// it is the same on every run of a save; its objects are shared. The
    /// config's default opponent while the pool has no avatars.
    static EnemyAvatarInfo& GetAvatarByIndex(int index);
    /// The rating shown for an opponent: the player's league score scaled by
    /// the opponent's deck rating over the player's, plus the smart bot's
    /// trophy spread; never below the opponent's deck rating.
    static int GetRating();
};

}  // namespace Vantu::Managers
