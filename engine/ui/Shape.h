#pragma once
#include <engine/ui/MaskableGraphic.h>

#include <vector>

/// Vector shapes drawn from their rectangle: a colour (the graphic's), a
/// blur (a fringe of that width outside the shape fading to transparent)
/// and their own outline settings. Curves are cut into straight segments.
class Shape : public MaskableGraphic {
public:
    float blur() const { return _blur; }
    /// Not below 0.
    void SetBlur(float blur);

    void VisitFields(FieldVisitor& visitor) override;

protected:
    /// Adds the band between two outlines of equal length (inner first),
    /// coloured `innerColor` inside and `outerColor` outside; a closed band
    /// also joins the last points to the first.
    static void AddBand(VertexHelper& vh, const std::vector<Vector2>& inner, const std::vector<Vector2>& outer,
                        const Color& innerColor, const Color& outerColor, bool closed);
    /// Fills the outline in the graphic's colour as a fan around `centre`;
    /// a closed outline also joins its last point to the first.
    void AddFan(VertexHelper& vh, Vector2 centre, const std::vector<Vector2>& outline, bool closed) const;
    /// The blur fringe: from `outline` in the graphic's colour out to `grown`, transparent.
    void AddFringe(VertexHelper& vh, const std::vector<Vector2>& outline, const std::vector<Vector2>& grown,
                   bool closed) const;

    float _blur = 0.0f;
};

/// A rounded rectangle over the graphic's rectangle: an outline `thickness`
/// wide inside the edge, or filled when thickness is 0 or less. The radius
/// is clamped to half the shorter side.
class RoundedRectangle : public Shape {
public:
    static constexpr int CORNER_SEGMENTS = 8;

    float radius() const { return _radius; }
    void SetRadius(float radius);
    float thickness() const { return _thickness; }
    void SetThickness(float thickness);

    /// The outline of the rectangle `r` with corner `radius`, anticlockwise
    /// from the right end of the bottom edge: 4 × (CORNER_SEGMENTS + 1) points.
    static std::vector<Vector2> Outline(const Rect& r, float radius);

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    float _radius = 10.0f;
    float _thickness = 2.0f;
};

/// An ellipse inscribed in the rectangle, drawn as a pie of `fillAmount`
/// (0..1, clockwise from the top) — a ring `thickness` wide, or a filled
/// pie when thickness is 0 or less.
class Circle : public Shape {
public:
    static constexpr int SEGMENTS = 64;

    float fillAmount() const { return _fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount);
    float thickness() const { return _thickness; }
    void SetThickness(float thickness);

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    float _fillAmount = 1.0f;
    float _thickness = 0.0f;
};
