#pragma once
#include "core/storage/AvatarsStorage.h"
#include "core/types/AvatarInfo.h"

namespace Vantu {
struct PlayerAvatarInfo;
}

namespace Vantu::Managers {

/// The player's avatars: which are unlocked and which are new, and the
/// opponents' avatars the match making hands out. Static; the shown/preview
/// flags live in AvatarsStorage, the avatars in AvatarsConfig. Only what the
/// avatar badge of the menu and the game service read is here (no profile or
/// offer).
// STAND-IN: avatars
class AvatarsManager {
public:
    /// Some user avatar is unlocked, its preview has been shown and it has
    /// not been marked as seen. False without a config.
    static bool HasNewAvatar();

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
    /// An avatar unlocked since its popup was last shown, or null.
    // STAND-IN: avatars
    static const PlayerAvatarInfo* GetNewAvatar();

    /// The tutorial opponent (the config's bot avatar); empty without a config.
    static EnemyAvatarInfo GetBotAvatar();
    /// The story levels' opponent (the config's story avatar).
    static EnemyAvatarInfo GetStoryAvatar();
    /// An opponent for the other levels: the config's default opponent until
    /// the random opponents' pool is drawn from.
    // STAND-IN: avatars
    static EnemyAvatarInfo GetRandomAvatar();
    /// The opponent at `index` of the opponents' list (any index: modulo its
    /// length), as a copy: the config's avatars pool in order, or the default
    /// opponent while the pool is empty; empty without a config.
    // STAND-IN: avatars
    static EnemyAvatarInfo GetAvatarByIndex(int index);
    /// The same opponent for the same seed (the raiders of the castle).
    // STAND-IN: avatars
    static EnemyAvatarInfo GetAvatarBySeed(int seed);
    /// The rating shown for an opponent: 0 until the leagues rate opponents.
    // STAND-IN: avatars
    static int GetRating();
};

}  // namespace Vantu::Managers
