#pragma once
#include <string>

class FieldVisitor;

/// The kinds of animator parameter (the numbers are the ones data may use).
enum class AnimatorParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

/// "Bool", "Int", ... for messages.
const char* AnimatorParameterTypeName(AnimatorParameterType type);

/// One declared parameter: {"name": "IsAlive", "type": "Bool", "default": true}.
/// Its default is a bool for Bool and Trigger parameters and a number for
/// the others; either form reads.
struct AnimatorParameterRecord {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float value = 0.0f;
    int intValue = 0;

    void VisitFields(FieldVisitor& visitor);
};
