#pragma once
#include "core/util/EnumNames.h"

#include <engine/serialization/FieldVisitor.h>

#include <utility>

namespace Vantu {

#define VANTU_MODIFIER_PARAMETER_TYPE_MEMBERS(X) \
    X(Speed, 0)                                  \
    X(Damage, 1)                                 \
    X(Scale, 2)                                  \
    X(Range, 3)                                  \
    X(AttackSpeed, 4)                            \
    X(HP, 5)                                     \
    X(Energy, 6)
/// Which stat a modifier changes.
enum class ModifierParameterType : int { VANTU_MODIFIER_PARAMETER_TYPE_MEMBERS(VANTU_ENUM_MEMBER) };

#define VANTU_MODIFIER_APPLY_TYPE_MEMBERS(X) \
    X(Multiply, 0)                           \
    X(BaseMultiply, 1)                       \
    X(BaseMultiplyMinus, 2)                  \
    X(Additive, 3)                           \
    X(Override, 4)
/// How a modifier combines its value with the stat: v × current,
/// current + v × base, current − v × base, current + v, or v alone.
enum class ModifierApplyType : int { VANTU_MODIFIER_APPLY_TYPE_MEMBERS(VANTU_ENUM_MEMBER) };

inline constexpr auto MODIFIER_PARAMETER_TYPE_NAMES =
    VANTU_ENUM_NAME_TABLE(ModifierParameterType, VANTU_MODIFIER_PARAMETER_TYPE_MEMBERS);
#undef VANTU_MODIFIER_PARAMETER_TYPE_MEMBERS

inline constexpr auto MODIFIER_APPLY_TYPE_NAMES =
    VANTU_ENUM_NAME_TABLE(ModifierApplyType, VANTU_MODIFIER_APPLY_TYPE_MEMBERS);
#undef VANTU_MODIFIER_APPLY_TYPE_MEMBERS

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
    /// A modifier that changes nothing, for one read from a template.
    MortalEntityStatsModifier() : MortalEntityStatsModifier(ModifierParameterType::Speed, ModifierApplyType::Multiply, 1.0f) {}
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
