#pragma once
#include <engine/serialization/FieldVisitor.h>

/// Insets from the four edges of a rectangle, in canvas units: a layout
/// group's padding.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    constexpr int horizontal() const { return left + right; }
    constexpr int vertical() const { return top + bottom; }

    friend constexpr bool operator==(const RectOffset&, const RectOffset&) = default;

    VANTU_RECORD(left, right, top, bottom)
};
