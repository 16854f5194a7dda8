#pragma once
#include "core/util/EnumNames.h"

#include <engine/serialization/FieldVisitor.h>

#include <utility>

namespace Vantu {

/// Which stat a modifier changes.
enum class ModifierParameterType : int {
    Speed = 0,
    Damage = 1,
    Scale = 2,
    Range = 3,
    AttackSpeed = 4,
    HP = 5,
    Energy = 6,
};

/// How a modifier combines its value with the stat: v × current,
/// current + v × base, current − v × base, current + v, or v alone.
enum class ModifierApplyType : int {
    Multiply = 0,
    BaseMultiply = 1,
    BaseMultiplyMinus = 2,
    Additive = 3,
    Override = 4,
};

inline constexpr EnumNameTable<ModifierParameterType, 7> MODIFIER_PARAMETER_TYPE_NAMES{{
    {ModifierParameterType::Speed, "Speed"},
    {ModifierParameterType::Damage, "Damage"},
    {ModifierParameterType::Scale, "Scale"},
    {ModifierParameterType::Range, "Range"},
    {ModifierParameterType::AttackSpeed, "AttackSpeed"},
    {ModifierParameterType::HP, "HP"},
    {ModifierParameterType::Energy, "Energy"},
}};

inline constexpr EnumNameTable<ModifierApplyType, 5> MODIFIER_APPLY_TYPE_NAMES{{
    {ModifierApplyType::Multiply, "Multiply"},
    {ModifierApplyType::BaseMultiply, "BaseMultiply"},
    {ModifierApplyType::BaseMultiplyMinus, "BaseMultiplyMinus"},
    {ModifierApplyType::Additive, "Additive"},
    {ModifierApplyType::Override, "Override"},
}};

constexpr const char* ToString(ModifierParameterType value) {
    return EnumNames::Find(MODIFIER_PARAMETER_TYPE_NAMES, value);
}
constexpr const char* ToString(ModifierApplyType value) { return EnumNames::Find(MODIFIER_APPLY_TYPE_NAMES, value); }

/// One change attached to a live entity's stats by a spell, skill, powerup,
/// the adaptive difficulty, a power gate or a totem. Attached and removed by
/// identity: callers hold theirs in a std::shared_ptr and give the same
/// object back to remove it; two equal-valued objects are two modifiers.
class MortalEntityStatsModifier {
public:
    MortalEntityStatsModifier(ModifierParameterType name, ModifierApplyType type, float value)
        : Name(name), Type(type), Value(value) {}

    ModifierParameterType Name;
    ModifierApplyType Type;
    float Value;

    VANTU_RECORD(Name, Type, Value)
};

}  // namespace Vantu

template <> struct EnumNames<Vantu::ModifierParameterType> {
    static constexpr const auto& entries = Vantu::MODIFIER_PARAMETER_TYPE_NAMES;
};
template <> struct EnumNames<Vantu::ModifierApplyType> {
    static constexpr const auto& entries = Vantu::MODIFIER_APPLY_TYPE_NAMES;
};
