/*
 * Names the parameter types and reads or writes one declared parameter. The type is visited before
 * the default because it decides the default's form: Int keeps it in intValue, while the other
 * types use value, with flags held as 0 or 1.
 */
#include <engine/animation/AnimatorParameter.h>

#include <engine/serialization/FieldVisitor.h>

#include <cstdint>
#include <utility>

template <> struct EnumNames<AnimatorParameterType> {
    static constexpr std::pair<AnimatorParameterType, const char*> entries[] = {
        {AnimatorParameterType::Float, "Float"},
        {AnimatorParameterType::Int, "Int"},
        {AnimatorParameterType::Bool, "Bool"},
        {AnimatorParameterType::Trigger, "Trigger"},
    };
};

const char* AnimatorParameterTypeName(AnimatorParameterType type) {
    for (const auto& [value, name] : EnumNames<AnimatorParameterType>::entries) {
        if (value == type) return name;
    }
    // Reached by a number that matches no enumerator.
    return "?";
}

void AnimatorParameterRecord::VisitFields(FieldVisitor& v) {
    Visit(v, "name", name);
    Visit(v, "type", type, FieldFlags::EnumAsName);
    bool asBool = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    if (v.reading()) {
        // The kind found in the data picks the reader, so a Bool parameter takes either true or 1.
        FieldKind kind = v.Peek("default", FieldFlags::None);
        if (kind == FieldKind::Bool) {
            bool flag = false;
            v.VisitBool("default", flag, FieldFlags::None);
            value = flag ? 1.0f : 0.0f;
            return;
        }
        // Without a default the fields keep what they held, which is zero in a new record.
        if (kind == FieldKind::Missing || kind == FieldKind::Null) return;
        if (type == AnimatorParameterType::Int) {
            std::int64_t whole = 0;
            v.VisitInt("default", whole, INT32_MIN, INT32_MAX, FieldFlags::None);
            intValue = static_cast<int>(whole);
            return;
        }
        v.VisitFloat("default", value, FieldFlags::None);
        return;
    }
    if (asBool) {
        // Nonzero counts as true, so 0.5 is written as true.
        bool flag = value != 0.0f;
        v.VisitBool("default", flag, FieldFlags::None);
    } else if (type == AnimatorParameterType::Int) {
        std::int64_t whole = intValue;
        v.VisitInt("default", whole, INT32_MIN, INT32_MAX, FieldFlags::None);
    } else {
        v.VisitFloat("default", value, FieldFlags::None);
    }
}
