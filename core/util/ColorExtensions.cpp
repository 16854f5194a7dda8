/*
 * Changes a graphic's alpha by editing a copy of its colour and writing it back.
 */
#include "core/util/ColorExtensions.h"

#include <engine/ui/Graphic.h>

Color ColorExtensions::SetAlpha(Graphic* image, float alpha) {
    if (image == nullptr) return Color::clear();
    Color color = image->color();
    color.a = alpha;
    image->SetColor(color);
    return color;
}
