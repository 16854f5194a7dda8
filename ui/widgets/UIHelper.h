#pragma once
#include <cstdint>
#include <string>

class LayoutGroup;
class RectTransform;
class Transform;

namespace Vantu {
class SkipitParticle;
}

namespace Vantu::UI {

/// Static helpers every screen shares: the UI's reference size, forced
/// layouts, the duration texts with localised unit names and the skip-token
/// effect. The number texts join them with the widgets that show them.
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

    // Durations are whole seconds; a negative one reads as 0.

    /// Hours and minutes from one hour on, else minutes and seconds.
    static std::string FormatTimeSmart(std::int64_t seconds);
    /// "{hours}{h} {minutes}{m}": hours in total (days counted in), minutes of the hour.
    static std::string FormateTimeHM(std::int64_t seconds);
    /// "{minutes}{m} {seconds}{s}": minutes of the hour, seconds of the minute.
    static std::string FormateTimeMS(std::int64_t seconds);
    /// The localised long or short name of a unit; "" for any other code.
    /// Names are fetched on first use and kept for the run; one the
    /// localisation lacks stays empty and is asked for again next time.
    static std::string GetLocalisedTimeCode(TimeCode timeCode, bool shorten);

    /// The small "skip token spent" effect under `parent`, showing minus
    /// `count`. Null until the skip-token particle has a pool.
    static SkipitParticle* PlaySkipitUseParticle(::Transform* parent, int count);
};

}  // namespace Vantu::UI
