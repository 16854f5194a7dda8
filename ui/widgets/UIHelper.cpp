#include "ui/widgets/UIHelper.h"

#include "core/app/Services.h"
#include "core/services/localisation/ILocalisationService.h"

#include <engine/core/StaticState.h>
#include <engine/platform/Screen.h>
#include <engine/ui/layout/LayoutGroup.h>
#include <engine/ui/layout/LayoutRebuilder.h>

#include <array>
#include <cstddef>

namespace Vantu::UI {
namespace {

constexpr std::int64_t SECONDS_PER_MINUTE = 60;
constexpr std::int64_t SECONDS_PER_HOUR = 3600;

// The long names of day, hour, minute and second, then their short names,
// in the order they are fetched.
constexpr std::size_t UNIT_COUNT = 4;
constexpr std::array<const char*, 2 * UNIT_COUNT> TIME_UNIT_KEYS = {
    "TimeUI/Day",      "TimeUI/Hour",      "TimeUI/Minute",      "TimeUI/Second",
    "TimeUI/DayShort", "TimeUI/HourShort", "TimeUI/MinuteShort", "TimeUI/SecondShort",
};

std::array<std::string, 2 * UNIT_COUNT>& TimeUnitNames() {
    static std::array<std::string, 2 * UNIT_COUNT> names = [] {
        StaticState::Register("UIHelper.timeUnitNames", [] { TimeUnitNames() = {}; });
        return std::array<std::string, 2 * UNIT_COUNT>{};
    }();
    return names;
}

// Fills the names still empty. A name once known is kept for the run, so a
// later language change keeps the units of the first language.
void UpdateLocalisatedValues() {
    auto& names = TimeUnitNames();
    ILocalisationService* localisation = Services::Localisation();
    if (localisation == nullptr) return;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!names[i].empty()) continue;
        std::string value;
        if (localisation->TryGetLocalizedValue(TIME_UNIT_KEYS[i], value) && !value.empty()) {
            names[i] = std::move(value);
        }
    }
}

std::int64_t NotNegative(std::int64_t seconds) { return seconds < 0 ? 0 : seconds; }

std::string Pair(std::int64_t first, UIHelper::TimeCode firstUnit, std::int64_t second,
                 UIHelper::TimeCode secondUnit) {
    return std::to_string(first) + UIHelper::GetLocalisedTimeCode(firstUnit, true) + " " +
           std::to_string(second) + UIHelper::GetLocalisedTimeCode(secondUnit, true);
}

}  // namespace

float UIHelper::GetScreenWidth() {
    const int height = Screen::height();
    // A screen without height has no aspect; answer the reference square.
    if (height <= 0) return REFERENCE_HEIGHT;
    return REFERENCE_HEIGHT / static_cast<float>(height) * static_cast<float>(Screen::width());
}

void UIHelper::ForceUpdateLayout(LayoutGroup* layoutGroup) {
    if (layoutGroup == nullptr) return;
    layoutGroup->CalculateLayoutInputHorizontal();
    layoutGroup->CalculateLayoutInputVertical();
    layoutGroup->SetLayoutHorizontal();
    layoutGroup->SetLayoutVertical();
}

void UIHelper::ForceUpdateLayout(::RectTransform* rect) {
    if (rect == nullptr) return;
    LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

std::string UIHelper::FormatTimeSmart(std::int64_t seconds) {
    return seconds >= SECONDS_PER_HOUR ? FormateTimeHM(seconds) : FormateTimeMS(seconds);
}

std::string UIHelper::FormateTimeHM(std::int64_t seconds) {
    seconds = NotNegative(seconds);
    return Pair(seconds / SECONDS_PER_HOUR, TimeCode::Hour, seconds % SECONDS_PER_HOUR / SECONDS_PER_MINUTE,
                TimeCode::Minute);
}

std::string UIHelper::FormateTimeMS(std::int64_t seconds) {
    seconds = NotNegative(seconds);
    return Pair(seconds % SECONDS_PER_HOUR / SECONDS_PER_MINUTE, TimeCode::Minute, seconds % SECONDS_PER_MINUTE,
                TimeCode::Second);
}

std::string UIHelper::GetLocalisedTimeCode(TimeCode timeCode, bool shorten) {
    UpdateLocalisatedValues();
    const int unit = static_cast<int>(timeCode);
    if (unit < 0 || unit >= static_cast<int>(UNIT_COUNT)) return {};
    return TimeUnitNames()[static_cast<std::size_t>(unit) + (shorten ? UNIT_COUNT : 0)];
}

SkipitParticle* UIHelper::PlaySkipitUseParticle(::Transform* parent, int count) {
    // The skip-token particle and its pool arrive with the particle effects;
    // until then the spend shows no effect.
    (void)parent;
    (void)count;
    return nullptr;
}

}  // namespace Vantu::UI
