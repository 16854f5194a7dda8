/*
 * Decides whether the leaderboard is open, by castle first and by level only at the opening castle
 * itself.
 */
#include "meta/config/LeaderboardConfig.h"

#include "core/storage/GameStorage.h"
#include "meta/castle/CastlesManager.h"

bool LeaderboardConfig::IsLeaderboardAvailable(int castleIndex, int levelIndexInLocation) const {
    // With the defaults, castle 2 is open at level 0, while castle 1 waits for level 2.
    if (castleIndex != LeaderboardAvailableCastle) return castleIndex > LeaderboardAvailableCastle;
    return levelIndexInLocation >= LeaderboardAvailableLocationIndex;
}

bool LeaderboardConfig::IsLeaderboardAvailable() const {
    return IsLeaderboardAvailable(Vantu::Managers::CastlesManager::GetCurrentCastleIndex(),
                                  Vantu::GameStorage::Data().LevelIndexInLocation);
}
