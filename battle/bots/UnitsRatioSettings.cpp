#include "battle/bots/UnitsRatioSettings.h"

namespace Vantu {

namespace {

/// The entry's ratio read from `from`'s side: as stored for its A unit, else inverted.
float RatioFrom(const UnitsRatioSettings::UnitRatioInfo& info, MortalEntityType from) {
    if (info.AUnitType == from) return info.ABRatio;
    return info.ABRatio != 0.0f ? 1.0f / info.ABRatio : 0.0f;
}

}  // namespace

bool UnitsRatioSettings::HasRatio(MortalEntityType from, MortalEntityType to, UnitRatioInfo& info) const {
    for (const UnitRatioInfo& entry : UnitRatioInfos) {
        if (entry.HasUnits(from, to)) {
            info = entry;
            return true;
        }
    }
    return false;
}

float UnitsRatioSettings::GetRatio(MortalEntityType from, MortalEntityType to) const {
    UnitRatioInfo info;
    return HasRatio(from, to, info) ? RatioFrom(info, from) : 1.0f;
}

float UnitsRatioSettings::GetUnitPower(MortalEntityType type) {
    if (auto cached = _unitsPower.find(type); cached != _unitsPower.end()) return cached->second;
    // The walk is over type numbers, not members: numbers past the member
    // count (the buildings, spells and heroes) never take part.
    const int numbers = static_cast<int>(MORTAL_ENTITY_TYPE_NAMES.size());
    float sum = 0.0f;
    int count = 0;
    for (int number = 0; number < numbers; ++number) {
        const auto other = static_cast<MortalEntityType>(number);
        UnitRatioInfo info;
        if (!HasRatio(type, other, info)) continue;
        sum += RatioFrom(info, type);
        ++count;
    }
    const float power = count > 0 ? sum / static_cast<float>(count) : 0.0f;
    _unitsPower.emplace(type, power);
    return power;
}

}  // namespace Vantu
