#include <engine/ui/layout/LayoutUtility.h>

#include <engine/core/Behaviour.h>
#include <engine/core/GameObject.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/layout/ILayoutElement.h>
#include <engine/ui/layout/LayoutComponents.h>

#include <algorithm>
#include <climits>

namespace {

// The winner so far of one property: the highest priority with an opinion,
// the largest value among equals.
struct Best {
    float value;
    int priority = INT_MIN;
    bool found = false;

    /// True when the candidate takes the lead.
    bool Offer(float candidate, int candidatePriority) {
        if (candidate < 0.0f) return false;  // no opinion
        if (found && (candidatePriority < priority || (candidatePriority == priority && candidate <= value))) {
            return false;
        }
        value = candidate;
        priority = candidatePriority;
        found = true;
        return true;
    }
};

float MinWidthOf(const ILayoutElement& e) { return e.minWidth(); }
float PreferredWidthOf(const ILayoutElement& e) { return e.preferredWidth(); }
float FlexibleWidthOf(const ILayoutElement& e) { return e.flexibleWidth(); }
float MinHeightOf(const ILayoutElement& e) { return e.minHeight(); }
float PreferredHeightOf(const ILayoutElement& e) { return e.preferredHeight(); }
float FlexibleHeightOf(const ILayoutElement& e) { return e.flexibleHeight(); }

}  // namespace

float LayoutUtility::GetLayoutProperty(const RectTransform* rect, Property property, float defaultValue,
                                       const ILayoutElement** source) {
    if (source != nullptr) *source = nullptr;
    if (rect == nullptr || rect->gameObject() == nullptr) return defaultValue;
    LayoutComponentCache::Scope scope;
    Best best{defaultValue};
    for (const LayoutComponents::Element& e : LayoutComponentCache::Of(rect->gameObject()).elements) {
        if (!LayoutComponents::IsActive(e.behaviour)) continue;
        if (best.Offer(property(*e.element), e.element->layoutPriority()) && source != nullptr) *source = e.element;
    }
    return best.value;
}

LayoutUtility::Sizes LayoutUtility::GetLayoutSizes(const RectTransform* rect, int axis) {
    Sizes sizes;
    if (rect == nullptr || rect->gameObject() == nullptr) return sizes;
    // Every layout group asks this of every child in each pass: all three
    // values from one look at the components.
    LayoutComponentCache::Scope scope;
    Best min{0.0f}, preferred{0.0f}, flexible{0.0f};
    for (const LayoutComponents::Element& e : LayoutComponentCache::Of(rect->gameObject()).elements) {
        if (!LayoutComponents::IsActive(e.behaviour)) continue;
        const ILayoutElement* element = e.element;
        const int priority = element->layoutPriority();
        min.Offer(axis == 0 ? element->minWidth() : element->minHeight(), priority);
        preferred.Offer(axis == 0 ? element->preferredWidth() : element->preferredHeight(), priority);
        flexible.Offer(axis == 0 ? element->flexibleWidth() : element->flexibleHeight(), priority);
    }
    sizes.min = min.value;
    sizes.preferred = std::max(min.value, preferred.value);
    sizes.flexible = flexible.value;
    return sizes;
}

float LayoutUtility::GetMinWidth(const RectTransform* rect) { return GetLayoutProperty(rect, &MinWidthOf, 0.0f); }
float LayoutUtility::GetPreferredWidth(const RectTransform* rect) {
    return std::max(GetMinWidth(rect), GetLayoutProperty(rect, &PreferredWidthOf, 0.0f));
}
float LayoutUtility::GetFlexibleWidth(const RectTransform* rect) {
    return GetLayoutProperty(rect, &FlexibleWidthOf, 0.0f);
}
float LayoutUtility::GetMinHeight(const RectTransform* rect) { return GetLayoutProperty(rect, &MinHeightOf, 0.0f); }
float LayoutUtility::GetPreferredHeight(const RectTransform* rect) {
    return std::max(GetMinHeight(rect), GetLayoutProperty(rect, &PreferredHeightOf, 0.0f));
}
float LayoutUtility::GetFlexibleHeight(const RectTransform* rect) {
    return GetLayoutProperty(rect, &FlexibleHeightOf, 0.0f);
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetMinWidth(rect) : GetMinHeight(rect);
}
float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetPreferredWidth(rect) : GetPreferredHeight(rect);
}
float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetFlexibleWidth(rect) : GetFlexibleHeight(rect);
}
