/*
 * Places a newborn particle inside a box, a disc or along a line and gives it a heading. Apply
 * picks one sampler by Type, and that sampler draws from the context's random generator, adds an
 * offset to Position and overwrites Direction. Because the offset is added, Position must already
 * hold the emission point. With RectVolume the dimensions come from the graphic's rectangle on
 * each call, so a resized graphic changes where later particles start.
 */
#include "ui/particles/ShapeModule.h"

#include "ui/particles/ParticleSystemUI.h"

#include <algorithm>
#include <cmath>

namespace Vantu::VFX {

namespace {

constexpr float MIN_DIRECTION_LENGTH = 1e-5f;

}  // namespace

// The IsBorn test keeps this to the first step: the samplers add to Position, so a second run
// would move the particle again. Enabled is not tested here.
void ShapeModule::Apply(ParticleSystemUI& context, ParticleUI& particle) {
    if (!particle.IsBorn) return;
    switch (Type) {
        case ShapeType::Box: ApplyBox(context, particle); break;
        case ShapeType::Circle: ApplyCircle(context, particle); break;
        case ShapeType::Edge: ApplyEdge(context, particle); break;
    }
}

void ShapeModule::ApplyBox(ParticleSystemUI& context, ParticleUI& particle) const {
    Vector2 box = RectVolume ? context.GetRectSize() : Size;
    const float halfW = box.x / 2.0f, halfH = box.y / 2.0f;
    float x = box.x * Mathf::Clamp01(context.NextRandom()) - halfW;
    float y = box.y * Mathf::Clamp01(context.NextRandom()) - halfH;
    Vector2 point{x, y};
    float length = point.magnitude();
    // A point almost at the centre has no usable direction, so it gets zero instead of a division
    // by a tiny length.
    Vector2 direction = length > MIN_DIRECTION_LENGTH ? point / length : Vector2::zero();
    if (Thickness >= 0.0f) {
        // Pushed outward past the border, then clamped back onto it.
        point += direction * Vector2(box.x - Thickness, box.y - Thickness).magnitude();
    }
    // The absolute values keep the lower bound below the upper one for a negative size, as
    // std::clamp requires.
    particle.Position += Vector2(std::clamp(point.x, -std::abs(halfW), std::abs(halfW)),
                                 std::clamp(point.y, -std::abs(halfH), std::abs(halfH)));
    particle.Direction = direction;
}

void ShapeModule::ApplyCircle(ParticleSystemUI& context, ParticleUI& particle) const {
    Vector2 rect = context.GetRectSize();
    float outer = RectVolume ? std::min(rect.x / 2.0f, rect.y / 2.0f) : Radius;
    float radius;
    if (Thickness >= 0.0f) {
        // With Radius 100 and Thickness 20 the ring runs from 80 to 100, and a draw of 0.5 gives
        // 90. A Thickness above the radius stops at 0 and fills the disc.
        float inner = std::max(outer - Thickness, 0.0f);
        radius = inner + (outer - inner) * Mathf::Clamp01(context.NextRandom());
    } else {
        radius = outer * context.NextRandom();
    }
    float angle = context.NextRandom() * 360.0f * Mathf::Deg2Rad;
    particle.Direction = {std::cos(angle), std::sin(angle)};
    particle.Position += particle.Direction * radius;
}

void ShapeModule::ApplyEdge(ParticleSystemUI& context, ParticleUI& particle) const {
    float half = RectVolume ? context.GetRectSize().x / 2.0f : Radius;
    // With half 100, a draw of 0.25 gives x = -50.
    Vector2 offset{-half + 2.0f * half * Mathf::Clamp01(context.NextRandom()), 0.0f};
    if (Thickness >= 0.0f) offset.y = -Thickness / 2.0f + Thickness * context.NextRandom();
    particle.Position += offset;
    particle.Direction = {0.0f, 1.0f};
}

void ShapeModule::VisitFields(FieldVisitor& v) {
    Visit(v, "Enabled", Enabled);
    Visit(v, "Type", Type);
    Visit(v, "RectVolume", RectVolume);
    Visit(v, "Thickness", Thickness);
    Visit(v, "Radius", Radius);
    Visit(v, "Size", Size);
}

}  // namespace Vantu::VFX
