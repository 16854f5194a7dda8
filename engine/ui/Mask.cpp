/*
 * Filters raycasts by the rectangle of the mask's own object, and only while a graphic there is
 * enabled to give the mask its shape.
 */
#include <engine/ui/Mask.h>

#include <engine/core/GameObject.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/RectTransform.h>

void Mask::SetShowMaskGraphic(bool value) {
    if (_showMaskGraphic == value) return;
    _showMaskGraphic = value;
    if (Graphic* g = graphic()) g->SetMaterialDirty();
}

// Looked up on every call and not cached, so a graphic added or removed later counts at once.
Graphic* Mask::graphic() const { return gameObject() != nullptr ? GetComponent<Graphic>() : nullptr; }

bool Mask::MaskEnabled() const {
    Graphic* g = graphic();
    return isActiveAndEnabled() && g != nullptr && g->enabled();
}

bool Mask::IsRaycastLocationValid(const Vector2& screenPoint) const {
    if (!MaskEnabled()) return true;
    auto* rt = dynamic_cast<RectTransform*>(transform());
    // Without a RectTransform there is no shape to test, so the point passes.
    return rt == nullptr || rt->ContainsWorldPoint(screenPoint);
}

void Mask::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Visit(v, "showMaskGraphic", _showMaskGraphic);
}
