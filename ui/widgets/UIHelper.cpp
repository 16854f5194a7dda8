#include "ui/widgets/UIHelper.h"

#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/services/localisation/ILocalisationService.h"
#include "core/services/pools/IPoolService.h"
#include "core/util/Debug.h"
#include "core/util/EnumNames.h"
#include "entities/effects/SkipitParticle.h"

#include <engine/core/StaticSlot.h>
#include <engine/core/Transform.h>
#include <engine/platform/Screen.h>
#include <engine/resources/Resources.h>
#include <engine/ui/Sprite.h>
#include <engine/text/Format.h>
#include <engine/ui/layout/LayoutGroup.h>
#include <engine/ui/layout/LayoutRebuilder.h>

#include <array>
#include <cstddef>
#include <stdexcept>

namespace Vantu::UI {
namespace {

constexpr std::int64_t SECONDS_PER_MINUTE = 60;
constexpr std::int64_t SECONDS_PER_HOUR = 3600;
constexpr std::int64_t SECONDS_PER_DAY = 86400;

// From the largest threshold down: the divisor that leaves two decimals
// after a division by 100, and the suffix.
struct Shortening {
    int threshold;
    int divisor;
    const char* suffix;
};
constexpr std::array<Shortening, 3> SHORTENINGS{{
    {1'000'000'000, 10'000'000, "T"},
    {1'000'000, 10'000, "M"},
    {1'000, 10, "K"},
}};

// The long names of day, hour, minute and second, then their short names,
// in the order they are fetched.
constexpr std::size_t UNIT_COUNT = 4;
constexpr std::array<const char*, 2 * UNIT_COUNT> TIME_UNIT_KEYS = {
    "TimeUI/Day",      "TimeUI/Hour",      "TimeUI/Minute",      "TimeUI/Second",
    "TimeUI/DayShort", "TimeUI/HourShort", "TimeUI/MinuteShort", "TimeUI/SecondShort",
};

std::array<std::string, 2 * UNIT_COUNT>& TimeUnitNames() {
    static StaticSlot<std::array<std::string, 2 * UNIT_COUNT>> slot("UIHelper.timeUnitNames");
    return *slot;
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

std::string UIHelper::ShortenNumber(int num) {
    for (const Shortening& step : SHORTENINGS) {
        if (num < step.threshold) continue;
        // The integer division drops the digits beyond the second decimal, so
        // the value is cut; the single-precision quotient then prints in its
        // shortest form ("1.5", "2.14"), trailing zeros gone.
        const float value = static_cast<float>(num / step.divisor) / 100.0f;
        return FloatToString(value) + step.suffix;
    }
    return std::to_string(num);
}

std::string UIHelper::NumberWithComa(int input) {
    // Widened first: the magnitude of the int minimum does not fit an int.
    const std::int64_t wide = input;
    const std::string digits = std::to_string(wide < 0 ? -wide : wide);
    std::string text = wide < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

Sprite* UIHelper::LoadSprite(const std::string& path) {
    return !path.empty() && Resources::Exists(path) ? Resources::Load<Sprite>(path) : nullptr;
}

UIConfig::RewardInfo UIHelper::GetRewardInfo(RewardType rewardType) {
    if (const UIConfig* config = Configs::Get<UIConfig>()) {
        for (const UIConfig::RewardInfo& info : config->RewardsData) {
            if (info.RewardType() == rewardType) return info;
        }
    }
    throw std::logic_error(Format("Don't have RewatdImage with {0}", EnumNames::NameOrNumber(rewardType)));
}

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

std::string UIHelper::FormateTime(std::int64_t seconds) {
    seconds = NotNegative(seconds);
    return Format("{0:00}:{1:00}:{2:00}", seconds / SECONDS_PER_HOUR, seconds % SECONDS_PER_HOUR / SECONDS_PER_MINUTE,
                  seconds % SECONDS_PER_MINUTE);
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

std::string UIHelper::FormateTimeDominate(std::int64_t seconds) {
    seconds = NotNegative(seconds);
    struct Unit {
        std::int64_t length;
        TimeCode code;
    };
    constexpr std::array<Unit, 3> LARGER_UNITS{{
        {SECONDS_PER_DAY, TimeCode::Day},
        {SECONDS_PER_HOUR, TimeCode::Hour},
        {SECONDS_PER_MINUTE, TimeCode::Minute},
    }};
    for (const Unit& unit : LARGER_UNITS) {
        if (seconds >= unit.length) {
            return Format("{0} {1}", seconds / unit.length, GetLocalisedTimeCode(unit.code, false));
        }
    }
    return Format("{0} {1}", seconds, GetLocalisedTimeCode(TimeCode::Second, false));
}

std::string UIHelper::GetLocalisedTimeCode(TimeCode timeCode, bool shorten) {
    UpdateLocalisatedValues();
    const int unit = static_cast<int>(timeCode);
    if (unit < 0 || unit >= static_cast<int>(UNIT_COUNT)) return {};
    return TimeUnitNames()[static_cast<std::size_t>(unit) + (shorten ? UNIT_COUNT : 0)];
}

Entities::SkipitParticle* UIHelper::PlaySkipitUseParticle(::Transform* parent, int count) {
    IPoolService* pools = Services::Pools();
    if (pools == nullptr) {
        // A bare scene without the services: the spend itself stands, only its effect is missing.
        Debug::LogWarning("PlaySkipitUseParticle: no pool service");
        return nullptr;
    }
    // Placed while still inactive, so it wakes up where it is shown.
    Entities::SkipitParticle* particle =
        pools->TakeElement<Entities::SkipitParticle>([parent](Entities::SkipitParticle* taken) {
            Transform* transform = taken->transform();
            transform->SetParent(parent, false);
            transform->SetAsLastSibling();
            transform->SetLocalPosition(Vector3::zero());
            transform->SetLocalRotation(Quaternion::identity());
            transform->SetLocalScale(Vector3::one());
        });
    if (particle != nullptr) particle->Init(count);
    return particle;
}

}  // namespace Vantu::UI
