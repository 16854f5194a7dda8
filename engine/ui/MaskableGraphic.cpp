/*
 * Works out which world rectangle the masks above leave visible, and from it whether the graphic
 * lies wholly outside. Both answers are computed afresh from the hierarchy on each call, so moving
 * a mask or reparenting needs no notification here.
 */
#include <engine/ui/MaskableGraphic.h>

#include <engine/core/GameObject.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/Canvas.h>
#include <engine/ui/RectMask2D.h>

#include <algorithm>

std::optional<Rect> MaskableGraphic::clipRect() const {
    if (!_maskable || gameObject() == nullptr) return std::nullopt;
    std::optional<Rect> clip;
    // Starts at the graphic's own object, so a RectMask2D beside it clips it too.
    for (const Transform* t = transform(); t != nullptr; t = t->parent()) {
        for (RectMask2D* mask : t->gameObject()->GetComponents<RectMask2D>()) {
            if (!mask->isActiveAndEnabled()) continue;
            Rect r = mask->clipWorldRect();
            if (!clip.has_value()) {
                clip = r;
            } else {
                clip = Rect::MinMaxRect(std::max(clip->xMin(), r.xMin()), std::max(clip->yMin(), r.yMin()),
                                        std::min(clip->xMax(), r.xMax()), std::min(clip->yMax(), r.yMax()));
                // Disjoint masks give a negative size: x ranges 0..10 and 20..30 meet as 20..10,
                // width -10. Collapsing to size zero keeps "everything clipped" distinct from
                // nullopt, which means "no clip".
                if (clip->width < 0.0f || clip->height < 0.0f) clip = Rect(clip->x, clip->y, 0.0f, 0.0f);
            }
        }
        // A canvas with its own sorting is not clipped by what lies above it.
        Canvas* canvas = t->gameObject()->GetComponent<Canvas>();
        if (canvas != nullptr && canvas->enabled() && canvas->overrideSorting()) break;
    }
    return clip;
}

bool MaskableGraphic::isCulled() const {
    std::optional<Rect> clip = clipRect();
    RectTransform* rt = rectTransform();
    if (!clip.has_value() || rt == nullptr) return false;
    return !clip->Overlaps(rt->worldRect());
}

void MaskableGraphic::VisitFields(FieldVisitor& v) {
    Graphic::VisitFields(v);
    Visit(v, "maskable", _maskable);
}
