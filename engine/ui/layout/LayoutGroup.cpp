#include <engine/ui/layout/LayoutGroup.h>

#include <engine/core/GameObject.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/layout/LayoutComponents.h>
#include <engine/ui/layout/LayoutRebuilder.h>

#include <algorithm>

namespace {

// A child takes no part when one of its active components says so.
bool IgnoresLayout(const GameObject* child) {
    for (const LayoutComponents::Ignorer& i : LayoutComponentCache::Of(child).ignorers) {
        if (LayoutComponents::IsActive(i.behaviour) && i.ignorer->ignoreLayout()) return true;
    }
    return false;
}

}  // namespace

RectTransform* LayoutGroup::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

const std::vector<RectTransform*>& LayoutGroup::rectChildren() const {
    // Refreshed by each horizontal input pass; a child destroyed since must
    // not be handed out.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _rectChildIds.size(); ++i) {
        if (!Object::IsAlive(_rectChildIds[i])) continue;
        _rectChildIds[kept] = _rectChildIds[i];
        _rectChildren[kept] = _rectChildren[i];
        ++kept;
    }
    _rectChildIds.resize(kept);
    _rectChildren.resize(kept);
    return _rectChildren;
}

void LayoutGroup::CollectRectChildren() {
    // This pass lays out the children there are now, so the per-frame watch
    // starts from them.
    ChildrenChanged();
    LayoutComponentCache::Scope scope;
    _rectChildren.clear();
    _rectChildIds.clear();
    const Transform* self = transform();
    if (self == nullptr) return;
    for (int i = 0; i < self->childCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(self->GetChild(i));
        if (child == nullptr || !child->gameObject()->activeInHierarchy()) continue;
        if (IgnoresLayout(child->gameObject())) continue;
        _rectChildren.push_back(child);
        _rectChildIds.push_back(child->GetInstanceID());
    }
}

void LayoutGroup::CalculateLayoutInputHorizontal() { CollectRectChildren(); }

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    _totalMinSize[axis] = totalMin;
    _totalPreferredSize[axis] = totalPreferred;
    _totalFlexibleSize[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    // Vertical insets run down from the top edge, against the anchor's y.
    return axis == 0 ? TextAnchorHorizontal(_childAlignment) : 1.0f - TextAnchorVertical(_childAlignment);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const RectTransform* rect = rectTransform();
    return GetStartOffsetIn(rect != nullptr ? rect->rect().size()[axis] : 0.0f, axis, requiredSpaceWithoutPadding);
}

float LayoutGroup::GetStartOffsetIn(float available, int axis, float requiredSpaceWithoutPadding) const {
    const float padding = static_cast<float>(axis == 0 ? _padding.horizontal() : _padding.vertical());
    const float surplus = available - (requiredSpaceWithoutPadding + padding);
    const float leading = static_cast<float>(axis == 0 ? _padding.left : _padding.top);
    return leading + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos) {
    SetChildAlongAxisWithScale(rect, axis, pos, 1.0f);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) {
    SetChildAlongAxisWithScale(rect, axis, pos, size, 1.0f);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float scaleFactor) {
    if (rect == nullptr) return;
    // Once anchored to a point, the size is the size delta.
    SetChildAlongAxisWithScale(rect, axis, pos, rect->sizeDelta()[axis], scaleFactor);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float size,
                                             float scaleFactor) {
    if (rect == nullptr) return;
    // A scaled child covers size × scale from `pos`; the parent-edge placement
    // assumes an unscaled one, so shift the inset by the pivot's share of the
    // difference.
    const float pivot = rect->pivot()[axis];
    const float pivotShare = axis == 0 ? pivot : 1.0f - pivot;
    const float inset = pos + size * pivotShare * (scaleFactor - 1.0f);
    rect->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, inset,
                                        size);
}

bool LayoutGroup::isRootLayoutGroup() const {
    const Transform* parent = transform() != nullptr ? transform()->parent() : nullptr;
    if (parent == nullptr) return true;
    LayoutComponentCache::Scope scope;
    return !LayoutComponentCache::Of(parent->gameObject()).HasActiveGroup();
}

void LayoutGroup::SetDirty() {
    if (!isActiveAndEnabled()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::OnRectTransformDimensionsChange() {
    const RectTransform* rect = rectTransform();
    if (rect == nullptr) return;
    const Vector2 size = rect->rect().size();
    // A move keeps the children's places relative to us; only a new size
    // re-flows them. A nested group is sized by its parent's pass.
    if (size == _lastSize) return;
    _lastSize = size;
    if (isRootLayoutGroup()) SetDirty();
}

bool LayoutGroup::ChildrenChanged() {
    // Compared in place and rewritten from the first difference on, so a
    // frame without changes allocates nothing.
    const Transform* self = transform();
    const int count = self != nullptr ? self->childCount() : 0;
    std::size_t seen = 0;
    bool changed = false;
    for (int i = 0; i < count; ++i) {
        const Transform* child = self->GetChild(i);
        if (!child->gameObject()->activeInHierarchy()) continue;
        const InstanceId id = child->GetInstanceID();
        if (seen < _watchedChildren.size() && _watchedChildren[seen] == id) {
            ++seen;
            continue;
        }
        if (!changed) _watchedChildren.resize(seen);
        changed = true;
        _watchedChildren.push_back(id);
        ++seen;
    }
    if (seen != _watchedChildren.size()) {
        _watchedChildren.resize(seen);
        changed = true;
    }
    return changed;
}

void LayoutGroup::OnEnable() {
    LayoutRebuilder::EnsureInstalled();
    LayoutRebuilder::RegisterGroup(this);
    if (const RectTransform* rect = rectTransform()) _lastSize = rect->rect().size();
    SetDirty();
}

void LayoutGroup::OnDisable() {
    LayoutRebuilder::UnregisterGroup(this);
    // Our parent's layout may have counted on us.
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Visit(v, "padding", _padding);
    Visit(v, "childAlignment", _childAlignment);
    if (v.reading() && isActiveAndEnabled()) SetDirty();
}
