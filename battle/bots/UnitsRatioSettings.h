#pragma once
#include <map>
#include <vector>

#include <engine/resources/ScriptableObject.h>
#include <engine/serialization/FieldVisitor.h>
#include "core/types/EntityTypes.h"

namespace Vantu {

/// The adaptive bot's matchup table: how many units of one type a unit of
/// another type is worth, and from it each type's power.
class UnitsRatioSettings : public ScriptableObject {
public:
    struct UnitRatioInfo {
        MortalEntityType AUnitType = MortalEntityType::None;
        MortalEntityType BUnitType = MortalEntityType::None;
        /// How many units of type B one unit of type A is worth.
        float ABRatio = 1.0f;

        /// The pair matches in either order.
        bool HasUnits(MortalEntityType a, MortalEntityType b) const {
            return (AUnitType == a && BUnitType == b) || (AUnitType == b && BUnitType == a);
        }

        VANTU_RECORD(AUnitType, BUnitType, ABRatio)
    };

    std::vector<UnitRatioInfo> UnitRatioInfos;

    /// The first entry pairing the two types, in either order.
    bool HasRatio(MortalEntityType from, MortalEntityType to, UnitRatioInfo& info) const;
    /// 1 without an entry; the entry's ratio when `from` is its A type, else its inverse.
    float GetRatio(MortalEntityType from, MortalEntityType to) const;
    /// The mean ratio of `type` against every type number from 0 up to the
    /// member count that the table pairs it with; 0 when it pairs with none.
    /// Computed once per type and kept.
    float GetUnitPower(MortalEntityType type);

    VANTU_FIELDS(ScriptableObject, UnitRatioInfos)

private:
    std::map<MortalEntityType, float> _unitsPower;
};

}  // namespace Vantu
