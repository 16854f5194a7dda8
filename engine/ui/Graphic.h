#pragma once
#include <engine/core/Behaviour.h>
#include <engine/core/Ref.h>
#include <engine/math/Color.h>
#include <engine/math/Vector2.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/VertexHelper.h>

#include <string>

class Canvas;
class Material;

/// Lets a component on a graphic's object or above it veto a raycast at a
/// screen point (masks clip to their rectangle, canvas groups that do not
/// block raycasts refuse everything).
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(const Vector2& screenPoint) const = 0;
};

/// Something drawn on a canvas: a rectangle with a colour and a mesh.
///
/// The mesh is built lazily: SetVerticesDirty (a colour, size or content
/// change) marks it, and `mesh()` rebuilds it through OnPopulateMesh before
/// answering. Mesh positions are local to the RectTransform (origin at its
/// pivot). The default mesh is the rectangle as one quad.
///
/// Raycast(screenPoint) answers whether a pointer at that point hits this
/// graphic: it is active and enabled, a raycast target, the point is inside
/// its world quad, and no raycast filter on its object or above (masks,
/// canvas groups) refuses it. Under a screen-space canvas world x/y are
/// screen pixels, so screen points are compared directly.
///
/// `depth()` is the graphic's index in its canvas's draw order
/// (Canvas::graphics(): depth first, later siblings on top); -1 when it is
/// not drawn (outside a canvas, inactive or disabled).
class Graphic : public Behaviour, public IRectTransformDimensionsListener {
public:
    const Color& color() const { return _color; }
    void SetColor(const Color& color);
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }
    /// A material asset path; empty for the default UI material.
    const std::string& material() const { return _material; }
    void SetMaterial(std::string path);
    /// A material object drawn instead of the `material()` asset while set (a
    /// graphic's own copy, for instance). Held weakly: its owner keeps it.
    Material* materialObject() const { return _materialObject.Get(); }
    void SetMaterialObject(Material* material);
    /// What the graphic is drawn with: the material object when set, else the
    /// asset at `material()`, else the shared default UI material.
    Material* materialForRendering() const;

    /// Null when the object has a plain Transform.
    RectTransform* rectTransform() const;
    /// The nearest enabled canvas up the hierarchy; null outside one.
    Canvas* canvas() const;
    int depth() const;

    virtual bool Raycast(const Vector2& screenPoint) const;

    /// The mesh needs rebuilding (colour, size, content).
    virtual void SetVerticesDirty();
    /// The layout inputs changed (a text's content, an image's sprite):
    /// tells the layout module through RectTransform::onLayoutDirty.
    virtual void SetLayoutDirty();
    virtual void SetMaterialDirty() { ++_materialVersion; }
    /// Both of the above and the mesh.
    void SetAllDirty();
    bool verticesDirty() const { return _verticesDirty; }

    /// The current mesh, rebuilt first when dirty.
    const VertexHelper& mesh();
    /// Rebuilds the mesh now.
    void Rebuild();

    /// The renderer-side alpha multiplier that CrossFadeAlpha animates
    /// (separate from colour, as a fade must not lose the authored colour).
    float canvasRendererAlpha() const { return _rendererAlpha; }
    void SetCanvasRendererAlpha(float alpha) { _rendererAlpha = alpha; }
    /// Fades canvasRendererAlpha to `alpha` over `duration` seconds (scaled
    /// or real time). A duration of zero or less, or a graphic not active in
    /// hierarchy, sets it at once. A new fade replaces a running one.
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    /// The colour and renderer alpha with every canvas group above applied:
    /// what the renderer multiplies the vertex colours by.
    Color effectiveColor() const;

    void OnRectTransformDimensionsChange() override { SetVerticesDirty(); }

    void VisitFields(FieldVisitor& visitor) override;

protected:
    /// Fills the mesh for the current rectangle. The default is one quad
    /// over rect() in the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& vh);
    /// The rectangle the mesh covers (rect(), or zero without a RectTransform).
    Rect GetPixelAdjustedRect() const;

    /// Subclasses overriding these call them: they also tell the canvases
    /// that their draw order changed.
    void OnEnable() override;
    void OnDisable() override;
    void DestroyNow() override;

private:
    Routine FadeRoutine(float from, float to, float duration, bool ignoreTimeScale);

    Color _color = Color::white();
    bool _raycastTarget = true;
    std::string _material;
    Ref<Material> _materialObject;

    VertexHelper _mesh;
    bool _verticesDirty = true;
    int _materialVersion = 0;
    float _rendererAlpha = 1.0f;
    RoutineHandle _fade;
    // An object keeps its transform for life, so the cast is made once:
    // raycasts ask for it for every graphic of a canvas.
    mutable RectTransform* _rectTransform = nullptr;
    mutable bool _rectTransformKnown = false;
};
