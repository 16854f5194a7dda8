#pragma once
#include "core/config/UIConfig.h"
#include "core/types/MetaTypes.h"

#include <cstdint>
#include <string>

class LayoutGroup;
class RectTransform;
class Sprite;
class Transform;

namespace Vantu::Entities {
class SkipitParticle;
}

namespace Vantu::UI {

/// Static helpers every screen shares: number and duration texts (with
/// localised unit names), the UI's reference size, forced layouts, reward
/// pictures and the skip-token effect.
class UIHelper {
public:
    /// The units of a duration text.
    enum class TimeCode { Day = 0, Hour = 1, Minute = 2, Second = 3 };

    /// The UI's reference height: every canvas is laid out 1920 units high.
    static constexpr float REFERENCE_HEIGHT = 1920.0f;

    /// Always the reference height.
    static float GetScreenHeight() { return REFERENCE_HEIGHT; }
    /// The reference width of the device's aspect: screen width × 1920 /
    /// screen height (1080 on a 1080 × 1920 screen).
    static float GetScreenWidth();

    /// Makes the group compute its horizontal and vertical input, then set
    /// its horizontal and vertical layout, now and in that order, so a caller
    /// reads final sizes in the same frame. Nothing for null.
    static void ForceUpdateLayout(LayoutGroup* layoutGroup);
    /// The whole layout pass over `rect` and everything it controls, now.
    static void ForceUpdateLayout(::RectTransform* rect);

    /// Below 1,000 the number itself (negatives included); from 1,000 with K,
    /// from a million with M, from a billion with T, at most two decimals,
    /// cut rather than rounded: 1,999 reads "1.99K".
    static std::string ShortenNumber(int num);
    /// The digits grouped in threes with commas: -1234567 reads "-1,234,567".
    static std::string NumberWithComa(int input);

    /// The sprite asset of that name; null for an empty name or one with no
    /// asset yet, so pictures named before they are drawn show blank.
    static Sprite* LoadSprite(const std::string& path);

    /// The first reward entry of the UI config of that type. Throws
    /// std::logic_error "Don't have RewatdImage with <type>" when none is configured.
    static UIConfig::RewardInfo GetRewardInfo(RewardType rewardType);

    // Durations are whole seconds; a negative one reads as 0.

    /// "hh:mm:ss" with the hours in total, each part at least two digits.
    static std::string FormateTime(std::int64_t seconds);

    /// Hours and minutes from one hour on, else minutes and seconds.
    static std::string FormatTimeSmart(std::int64_t seconds);
    /// "{hours}{h} {minutes}{m}": hours in total (days counted in), minutes of the hour.
    static std::string FormateTimeHM(std::int64_t seconds);
    /// "{minutes}{m} {seconds}{s}": minutes of the hour, seconds of the minute.
    static std::string FormateTimeMS(std::int64_t seconds);
    /// "{n} {unit}": the largest unit that is not zero with its long name,
    /// smaller units dropped ("0 <second>" for no time at all).
    static std::string FormateTimeDominate(std::int64_t seconds);
    /// The localised long or short name of a unit; "" for any other code.
    /// Names are fetched on first use and kept for the run; one the
    /// localisation lacks stays empty and is asked for again next time.
    static std::string GetLocalisedTimeCode(TimeCode timeCode, bool shorten);

    /// The small "skip token spent" effect, taken from its pool and placed as
    /// the last child of `parent` (local origin, no rotation, scale 1),
    /// showing minus `count`. Null (logged) without a pool service.
    static Entities::SkipitParticle* PlaySkipitUseParticle(::Transform* parent, int count);
};

}  // namespace Vantu::UI
