/*
 * Answers one question: how large an object wants to be along an axis. The named getters for width
 * and height forward to the by-axis ones, and those pick one field out of GetLayoutSizes, which
 * does the work. It runs three independent contests over the object's active layout elements, so
 * min, preferred and flexible may each come from a different component.
 */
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
        // Zero is an opinion and can win; only negative values abstain.
        if (candidate < 0.0f) return false;  // no opinion
        // Priority is compared before size: after 50 at priority 0, an offer of 20 at priority 1
        // takes the lead, and then 30 at priority 1 beats that 20. An equal value at equal
        // priority changes nothing.
        if (found && (candidatePriority < priority || (candidatePriority == priority && candidate <= value))) {
            return false;
        }
        value = candidate;
        priority = candidatePriority;
        found = true;
        return true;
    }
};

}  // namespace

LayoutUtility::Sizes LayoutUtility::GetLayoutSizes(const RectTransform* rect, int axis) {
    Sizes sizes;
    if (rect == nullptr || rect->gameObject() == nullptr) return sizes;
    // Every layout group asks this of every child in each pass: all three
    // values from one look at the components.
    LayoutComponentCache::Scope scope;
    // These starting values are the answer when no element has an opinion.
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
    // With a winning min of 100 and a winning preferred of 60, the preferred size reported is 100.
    sizes.preferred = std::max(min.value, preferred.value);
    sizes.flexible = flexible.value;
    return sizes;
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) { return GetLayoutSizes(rect, axis).min; }
float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    return GetLayoutSizes(rect, axis).preferred;
}
float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return GetLayoutSizes(rect, axis).flexible;
}

float LayoutUtility::GetMinWidth(const RectTransform* rect) { return GetMinSize(rect, 0); }
float LayoutUtility::GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
float LayoutUtility::GetFlexibleWidth(const RectTransform* rect) { return GetFlexibleSize(rect, 0); }
float LayoutUtility::GetMinHeight(const RectTransform* rect) { return GetMinSize(rect, 1); }
float LayoutUtility::GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }
float LayoutUtility::GetFlexibleHeight(const RectTransform* rect) { return GetFlexibleSize(rect, 1); }
