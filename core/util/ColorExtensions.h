#pragma once
#include <engine/math/Color.h>

class Graphic;

/// Colour operations on UI graphics.
class ColorExtensions {
public:
    /// Replaces the alpha of the graphic's colour, keeping red, green and
    /// blue, and answers the new colour; nothing (clear black) for null.
    static Color SetAlpha(Graphic* image, float alpha);
};
