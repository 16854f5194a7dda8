#pragma once
// Advertisement tuning: the interstitial fallbacks and the daily limits of
// rewarded advertisements by limit group. The day's show counts are kept in
// the game save (its RewardShowsCounts list, one entry per RvLimitType).

#include <cstddef>
#include <utility>
#include <vector>

#include "core/config/Config.h"
#include "core/util/EnumNames.h"
#include <engine/serialization/FieldVisitor.h>

class AdsConfig : public Vantu::Configs::Config {
public:
    #define VANTU_RV_LIMIT_TYPE_MEMBERS(X) \
        X(None, 0)                         \
        X(Gold, 1)                         \
        X(Cards, 2)                        \
        X(Powerups, 3)                     \
        X(Multiply, 4)                     \
        X(PvpTickets, 5)                   \
        X(UpgradePack, 6)
    /// The daily limit group of a rewarded advertisement. The numbers index
    /// the save's show counts, so they never move.
    enum class RvLimitType : int { VANTU_RV_LIMIT_TYPE_MEMBERS(VANTU_ENUM_MEMBER) };
    /// How many members RvLimitType has (the length of the save's count list).
    static constexpr std::size_t RV_LIMIT_TYPE_COUNT = VANTU_ENUM_COUNT(VANTU_RV_LIMIT_TYPE_MEMBERS);

    /// The daily allowance of one limit group.
    struct RvLimitData {
        AdsConfig::RvLimitType RvLimitType = AdsConfig::RvLimitType::None;
        /// Rewarded ads of this group allowed per day.
        int RvCount = 0;

        /// Attempts left given today's shows (may be negative).
        int GeAttempts(int showsToday) const { return RvCount - showsToday; }
        /// The group None is never limited.
        bool IsAvailable(int showsToday) const {
            return RvLimitType == AdsConfig::RvLimitType::None || GeAttempts(showsToday) > 0;
        }

        /// The same, read from the game save's counts of today.
        int GetShowsCount() const;
        int GeAttempts() const;
        bool IsAvailable() const;
        /// Counts one more show today (None included, at entry 0) and queues the save.
        void OnShowed() const;

        VANTU_RECORD(RvLimitType, RvCount)
    };

    /// Only passed on as the fallback of the remote InterstitialPlace.
    int InterstitialPlacement = 0;
    int InterstitialPressure = 1;
    int InterstitialCooldown = 200;
    /// Only passed on as the fallback of the remote FirstInterLevel.
    int FirstInterstitialLevel = 10;
    int InterstitialRVCooldown = 30;
    /// Only passed on as the fallback of the remote NoAdsOfferLevel.
    int NoAdsOfferLevel = 9;
    std::vector<RvLimitData> RvLimitDatas;

    VANTU_FIELDS(Vantu::Configs::Config, InterstitialPlacement, InterstitialPressure, InterstitialCooldown,
                 FirstInterstitialLevel, InterstitialRVCooldown, NoAdsOfferLevel, RvLimitDatas)
};

namespace Vantu {
inline constexpr auto RV_LIMIT_TYPE_NAMES =
    VANTU_ENUM_NAME_TABLE(AdsConfig::RvLimitType, VANTU_RV_LIMIT_TYPE_MEMBERS);
#undef VANTU_RV_LIMIT_TYPE_MEMBERS
constexpr const char* ToString(AdsConfig::RvLimitType value) { return EnumNames::Find(RV_LIMIT_TYPE_NAMES, value); }
}  // namespace Vantu

template <> struct EnumNames<AdsConfig::RvLimitType> {
    static constexpr const auto& entries = Vantu::RV_LIMIT_TYPE_NAMES;
};
