#pragma once
// One simulated member of the leaderboard: an opponent avatar with a fixed
// score of stars and its place on the whole board (1 at the top).

#include "core/types/AvatarInfo.h"

namespace Vantu::Managers {

struct LeaderboardMember {
    /// The member's own copy: its VIP badge is the board's roll, not the pool's.
    EnemyAvatarInfo AvatarInfo;
    int Place = 0;
    int Score = 0;

    friend bool operator==(const LeaderboardMember& a, const LeaderboardMember& b) {
        return a.Place == b.Place && a.Score == b.Score && a.AvatarInfo.AvatarSprite == b.AvatarInfo.AvatarSprite &&
               a.AvatarInfo.FlagSprite == b.AvatarInfo.FlagSprite && a.AvatarInfo.Name == b.AvatarInfo.Name &&
               a.AvatarInfo.IsVIP() == b.AvatarInfo.IsVIP();
    }
};

}  // namespace Vantu::Managers
