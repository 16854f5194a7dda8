/*
 * Resizes a rectangle to the min or preferred size of its content, one axis at a time. Setters,
 * loading, enabling and outside size changes only mark the layout; the new size is applied later,
 * when the layout pass calls FitAlongAxis for each axis. The last known size is kept to tell a
 * real change from a repeated notice.
 */
#include <engine/ui/layout/ContentSizeFitter.h>

#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/layout/LayoutRebuilder.h>
#include <engine/ui/layout/LayoutUtility.h>

RectTransform* ContentSizeFitter::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void ContentSizeFitter::SetHorizontalFit(FitMode value) {
    if (_horizontalFit == value) return;
    _horizontalFit = value;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode value) {
    if (_verticalFit == value) return;
    _verticalFit = value;
    SetDirty();
}

void ContentSizeFitter::FitAlongAxis(int axis) {
    RectTransform* rect = rectTransform();
    if (rect == nullptr) return;
    const FitMode fit = axis == 0 ? _horizontalFit : _verticalFit;
    if (fit == FitMode::Unconstrained) return;
    const float size =
        fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis) : LayoutUtility::GetPreferredSize(rect, axis);
    rect->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
    // Records the fitted size, so a later notice that reports the same size does not ask for
    // another rebuild.
    _lastSize = rect->rect().size();
}

void ContentSizeFitter::SetDirty() {
    if (!isActiveAndEnabled()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void ContentSizeFitter::OnRectTransformDimensionsChange() {
    const RectTransform* rect = rectTransform();
    if (rect == nullptr) return;
    // Sized from outside (a new parent size on stretched anchors): fit again.
    const Vector2 size = rect->rect().size();
    if (size == _lastSize) return;
    // Stored before marking, so the same outside size triggers one request only.
    _lastSize = size;
    SetDirty();
}

void ContentSizeFitter::OnEnable() {
    LayoutRebuilder::EnsureInstalled();
    // Takes the present size as the starting point for later comparisons.
    if (const RectTransform* rect = rectTransform()) _lastSize = rect->rect().size();
    SetDirty();
}

// Calls the rebuilder directly because the active test in SetDirty could drop the request while
// the component is being disabled.
void ContentSizeFitter::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

void ContentSizeFitter::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Visit(v, "horizontalFit", _horizontalFit);
    Visit(v, "verticalFit", _verticalFit);
    // Loading writes the fields without the setters, so the rebuild is requested here; saving
    // requests none.
    if (v.reading()) SetDirty();
}
