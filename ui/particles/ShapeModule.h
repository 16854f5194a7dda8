#pragma once
#include "core/util/EnumNames.h"
#include <engine/math/Vector2.h>
#include <engine/serialization/FieldVisitor.h>

#include "ui/particles/IModule.h"

#include <utility>

namespace Vantu::VFX {

#define VANTU_VFX_SHAPE_TYPE_MEMBERS(X) \
    X(Edge, 0)                          \
    X(Circle, 1)                        \
    X(Box, 2)
enum class ShapeType { VANTU_VFX_SHAPE_TYPE_MEMBERS(VANTU_ENUM_MEMBER) };

}  // namespace Vantu::VFX

template <> struct EnumNames<Vantu::VFX::ShapeType> {
    static constexpr auto entries = VANTU_ENUM_NAME_TABLE(Vantu::VFX::ShapeType, VANTU_VFX_SHAPE_TYPE_MEMBERS);
};
#undef VANTU_VFX_SHAPE_TYPE_MEMBERS

namespace Vantu::VFX {

/// Where a new particle starts relative to its emission point and which way
/// it heads: along a line, inside a disc or inside a box. Acts only on a
/// particle's first step.
struct ShapeModule : IModule {
    bool Enabled = true;
    ShapeType Type = ShapeType::Circle;
    /// Sizes the shape from the graphic's rectangle instead of Radius/Size.
    bool RectVolume = false;
    /// How far in from the border particles start; negative: anywhere in the shape.
    float Thickness = -1.0f;
    float Radius = 100.0f;
    Vector2 Size{100.0f, 100.0f};

    bool IsEnabled() const override { return Enabled; }
    void Apply(ParticleSystemUI& context, ParticleUI& particle) override;

    void VisitFields(FieldVisitor& v);

private:
    void ApplyBox(ParticleSystemUI& context, ParticleUI& particle) const;
    void ApplyCircle(ParticleSystemUI& context, ParticleUI& particle) const;
    void ApplyEdge(ParticleSystemUI& context, ParticleUI& particle) const;
};

}  // namespace Vantu::VFX
